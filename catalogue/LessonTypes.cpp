/*
 * Turns a comma-separated filter text into a set of lesson types, kept as one bit per type, and
 * answers questions about that set. Parsing folds and trims each part and ORs its bits together.
 * The test, the code list and the report names then read the same bits, where no bits means no
 * restriction.
 */
#include "catalogue/LessonTypes.h"

#include "catalogue/FoldedText.h"

#include <QStringList>

namespace {

// A word as typed, folded, and the types it names.
std::optional<quint8> typesOfWord(const QString& word) {
    bool isNumber = false;
    const int number = word.toInt(&isNumber);
    // A number is settled here, its range checked before the shift: "2" gives 1 << 2 = 0b0100, "4"
    // gives none.
    if (isNumber)
        return number >= 0 && number <= LessonTypes::kLast ? std::optional<quint8>(1 << number)
                                                           : std::nullopt;
    static const struct {
        const char16_t* word;
        quint8 types;
    } kWords[] = {{u"тренировочный", 0b0011}, {u"тренировочные", 0b0011}, {u"опрос", 0b0100},
                  {u"опросы", 0b0100},        {u"контрольная", 0b1000},   {u"контрольные", 0b1000}};
    for (const auto& known : kWords)
        if (word == QStringView(known.word))
            return known.types;
    return std::nullopt;
}

} // namespace

std::optional<LessonTypes> LessonTypes::parse(const QString& text) {
    quint8 chosen = 0;
    // Empty parts are kept, so "" or "2," gives none. Each accepted part sets a bit, so a parsed
    // choice is never isAll().
    for (const QString& part : text.split(u',')) {
        const std::optional<quint8> types = typesOfWord(FoldedText::of(part.trimmed()));
        if (!types)
            return std::nullopt;
        chosen |= *types;
    }
    return LessonTypes(chosen);
}

bool LessonTypes::passes(qint32 type) const {
    // The range test comes first, as shifting by a negative or too large type is undefined.
    return isAll() || (type >= 0 && type <= kLast && (chosen_ & (1 << type)));
}

QList<qint32> LessonTypes::codes() const {
    QList<qint32> codes;
    if (isAll())
        return codes;
    for (qint32 type = 0; type <= kLast; ++type)
        if (passes(type))
            codes.append(type);
    return codes;
}

QString LessonTypes::names() const {
    if (isAll())
        return QStringLiteral("все");
    // Training tests with and without a time limit are one kind to a reader.
    QStringList kinds;
    if (passes(0) || passes(1))
        kinds.append(QStringLiteral("тренировочные тесты"));
    if (passes(2))
        kinds.append(QStringLiteral("опросы с оценкой"));
    if (passes(3))
        kinds.append(QStringLiteral("контрольные работы"));
    return kinds.join(QStringLiteral(", "));
}
