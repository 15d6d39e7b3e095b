/*
 * Mixes two colours channel by channel, and recolours widgets through their palettes.
 */
#include "widgets/Colours.h"

#include <QWidget>

namespace {

void setRoles(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles,
              const QColor& colour) {
    // A changed copy is set back, so roles that are not listed keep their colours.
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : roles)
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

QColor Colours::mixed(const QColor& background, const QColor& hue, double share) {
    const auto mix = [share](int under, int over) {
        // Adding 0.5 rounds to the nearest, as int() cuts: 255 under 46 at a share of 0.25 is
        // 202.75, which gives 203.
        return int(under * (1 - share) + over * share + 0.5);
    };
    return QColor(mix(background.red(), hue.red()), mix(background.green(), hue.green()),
                  mix(background.blue(), hue.blue()));
}

void Colours::setText(QWidget* widget, const QColor& colour) {
    setRoles(widget, {QPalette::WindowText, QPalette::Text}, colour);
}

void Colours::setBar(QWidget* bar, const QColor& colour) {
    setRoles(bar, {QPalette::Highlight}, colour);
}
