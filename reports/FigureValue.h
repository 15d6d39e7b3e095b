#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <variant>

// The lowest and the highest of a figure: "40.0–95.0" to read, two numbers
// in a spreadsheet.
struct FigureRange {
    double low = 0;
    double high = 0;
};

// One figure of one row of a table: none, a whole number, a number shown
// with its column's decimals, a text, texts (the pupils who gave an
// answer), a range or a yes or no (whether a result is a retake).
using FigureValue =
    std::variant<std::monostate, qint64, double, QString, QStringList, FigureRange, bool>;

namespace Figure {

FigureValue number(std::optional<double> value);
FigureValue whole(std::optional<qint64> value);
FigureValue text(std::optional<QString> text);
// None unless both ends are there.
FigureValue range(std::optional<double> low, std::optional<double> high);
FigureValue yesNo(bool value);

// As a person reads it: nothing for none, numbers with the decimals, texts
// one after another (", " between), a range "40.0–95.0", "да" or "нет".
QString read(const FigureValue& value, int decimals);
// As a report's cell holds it: an empty cell for none, a number as a
// number, anything else as it reads.
QVariant cell(const FigureValue& value, int decimals);
// As a line above a report holds it after its label: a range as its two
// numbers, anything else as its cell.
QVariantList lineCells(const FigureValue& value, int decimals);

// Whether it orders a sort: a figure that is none, or an empty text, goes
// after every other either way.
bool sortable(const FigureValue& value);
// Numbers as numbers, texts as the user's language orders them.
bool less(const FigureValue& a, const FigureValue& b);

} // namespace Figure
