/*
 * Maps marks to translucent colours and explains them in rich text. tintingMark picks the mark
 * that counts and tint gives its colour; legendHtml draws its swatches through the same tint, so a
 * changed colour shows in the legend too.
 */
#include "viewer/ui/MarkLook.h"

#include "catalogue/Journal.h"
#include "widgets/Colours.h"

#include <utility>

namespace MarkLook {

namespace {

QString tintedBy(Attempts attempts) {
    switch (attempts) {
    case Attempts::All:
        break;
    case Attempts::First:
        return QStringLiteral("в клетке первая попытка, цвет по ней");
    case Attempts::Last:
        return QStringLiteral("в клетке последняя попытка, цвет по ней");
    case Attempts::Best:
        return QStringLiteral("в клетке лучшая попытка, цвет по ней");
    }
    // Reached for Attempts::All, whose case only breaks.
    return QStringLiteral("где оценок несколько, цвет по последней");
}

} // namespace

std::optional<QColor> tint(int mark) {
    constexpr int kAlpha = 90;
    switch (mark) {
    case 5:
        return QColor(46, 157, 46, kAlpha);
    case 4:
        return QColor(120, 190, 60, kAlpha);
    case 3:
        return QColor(230, 170, 30, kAlpha);
    default:
        // Anything below 3 is red, 0 and negatives included; 6 and above get no tint.
        return mark < 3 ? std::optional(QColor(210, 50, 50, kAlpha)) : std::nullopt;
    }
}

std::optional<int> tintingMark(const QList<int>& shown) {
    return shown.isEmpty() ? std::nullopt : std::optional(shown.last());
}

QString legendHtml(Attempts attempts, const QColor& background) {
    QStringList swatches;
    for (const auto& [mark, text] : {std::pair{5, "5"}, {4, "4"}, {3, "3"}, {2, "2 и ниже"}}) {
        // Dereferenced unchecked: each mark listed here must have a tint.
        const QColor hue = *tint(mark);
        // name() drops alpha, so the hue is blended with the background beforehand.
        swatches.append(QStringLiteral("<span style=\"background-color: %1\">&nbsp;%2&nbsp;</span>")
                            .arg(Colours::mixed(background, hue, hue.alphaF()).name(),
                                 QString::fromUtf8(text)));
    }
    // Only the last part is escaped; the swatches must stay markup.
    return QStringLiteral("Цвет клетки по оценке: ") + swatches.join(u' ') +
           QStringLiteral("; %1. «%2»: у ученика из списка класса нет результата.")
               .arg(tintedBy(attempts), Journal::noResultText())
               .toHtmlEscaped();
}

} // namespace MarkLook
