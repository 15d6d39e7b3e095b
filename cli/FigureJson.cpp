/*
 * Turns one figure into JSON text by asking the variant for each kind of value in turn; the kind
 * it holds decides the form. Whole numbers keep their own branch, so a large count is not rounded
 * by passing through a double, and a value of none of the kinds asked for becomes null.
 */
#include "cli/FigureJson.h"

QString figureJson(const FigureValue& value) {
    using namespace TextOutput;
    if (const auto* whole = std::get_if<qint64>(&value))
        return QString::number(*whole);
    if (const auto* number = std::get_if<double>(&value))
        return jsonNumber(*number);
    if (const auto* text = std::get_if<QString>(&value))
        return jsonString(*text);
    if (const auto* texts = std::get_if<QStringList>(&value)) {
        QStringList strings;
        for (const QString& t : *texts)
            strings.append(jsonString(t));
        return jsonArray(strings, QStringLiteral(", "));
    }
    if (const auto* yes = std::get_if<bool>(&value))
        return jsonValue(*yes);
    if (const auto* range = std::get_if<FigureRange>(&value))
        return jsonArray({jsonNumber(range->low), jsonNumber(range->high)}, QStringLiteral(", "));
    return QStringLiteral("null");
}
