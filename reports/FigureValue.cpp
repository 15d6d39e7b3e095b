/*
 * Turns optional inputs into figures, and figures into readable text, report cells and a sort
 * order. The builders fold a missing input into the monostate alternative, so the readers meet
 * absence in one form. cell() keeps numbers numeric and leaves the rest to read(), while
 * lineCells() splits a range before it falls back to cell().
 */
#include "reports/FigureValue.h"

namespace {

// A function for each kind of value, for std::visit.
template <class... Functions> struct Overloads : Functions... { using Functions::operator()...; };
// clang 14 deduces no aggregate's arguments by itself.
template <class... Functions> Overloads(Functions...) -> Overloads<Functions...>;

// Whole and fractional figures become comparable with each other; every other kind gives nullopt.
std::optional<double> numberOf(const FigureValue& value) {
    if (const auto* whole = std::get_if<qint64>(&value))
        return double(*whole);
    if (const auto* number = std::get_if<double>(&value))
        return *number;
    return std::nullopt;
}

} // namespace

FigureValue Figure::number(std::optional<double> value) {
    return value ? FigureValue(*value) : FigureValue();
}

FigureValue Figure::whole(std::optional<qint64> value) {
    return value ? FigureValue(*value) : FigureValue();
}

FigureValue Figure::text(std::optional<QString> text) {
    return text ? FigureValue(std::move(*text)) : FigureValue();
}

// One missing end drops the whole range: a low of 40 without a high gives none.
FigureValue Figure::range(std::optional<double> low, std::optional<double> high) {
    return low && high ? FigureValue(FigureRange{*low, *high}) : FigureValue();
}

FigureValue Figure::yesNo(bool value) { return FigureValue(value); }

// The decimals touch doubles and range ends alone: with 1, a double 95 reads "95.0" but a whole 95
// reads "95".
QString Figure::read(const FigureValue& value, int decimals) {
    const auto fixed = [decimals](double number) { return QString::number(number, 'f', decimals); };
    return std::visit(
        Overloads{
            [](std::monostate) { return QString(); },
            [](qint64 whole) { return QString::number(whole); },
            fixed,
            [](const QString& text) { return text; },
            [](const QStringList& texts) { return texts.join(QStringLiteral(", ")); },
            [&](const FigureRange& range) { return fixed(range.low) + u'–' + fixed(range.high); },
            [](bool yes) { return yes ? QStringLiteral("да") : QStringLiteral("нет"); },
        },
        value);
}

// A double goes out unrounded; a yes or no becomes its word, not a boolean.
QVariant Figure::cell(const FigureValue& value, int decimals) {
    if (std::holds_alternative<std::monostate>(value))
        return {};
    if (const auto* whole = std::get_if<qint64>(&value))
        return QVariant(qlonglong(*whole));
    if (const auto* number = std::get_if<double>(&value))
        return *number;
    return read(value, decimals);
}

QVariantList Figure::lineCells(const FigureValue& value, int decimals) {
    if (const auto* range = std::get_if<FigureRange>(&value))
        return {range->low, range->high};
    return {cell(value, decimals)};
}

bool Figure::sortable(const FigureValue& value) {
    if (std::holds_alternative<std::monostate>(value))
        return false;
    // The optional is tested for presence, so a figure of 0 still sorts, while an empty list of
    // texts does not.
    return numberOf(value) || std::holds_alternative<FigureRange>(value) ||
           !read(value, 0).isEmpty();
}

bool Figure::less(const FigureValue& a, const FigureValue& b) {
    const auto x = numberOf(a);
    const auto y = numberOf(b);
    if (x && y)
        return *x < *y;
    const auto* r = std::get_if<FigureRange>(&a);
    const auto* s = std::get_if<FigureRange>(&b);
    // The low end decides first, then the high: 40–90 comes before 40–95, and both before 50–60.
    if (r && s)
        return std::pair(r->low, r->high) < std::pair(s->low, s->high);
    // Figures of two different kinds, such as a range and a text, also end up here and compare as
    // they read.
    return read(a, 0).localeAwareCompare(read(b, 0)) < 0;
}
