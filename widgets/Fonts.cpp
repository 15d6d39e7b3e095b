/*
 * Makes fonts from a list of families tried in order, sized in points or in pixels.
 */
#include "widgets/Fonts.h"

#include <QStringList>

namespace {

QFont tahomaFamily(bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    font.setBold(bold);
    return font;
}

} // namespace

QFont tahoma(int points, bool bold) {
    QFont font = tahomaFamily(bold);
    font.setPointSize(points);
    return font;
}

// Unlike a point size, a pixel size does not change with the screen's logical resolution.
QFont tahomaPixels(int pixels, bool bold) {
    QFont font = tahomaFamily(bold);
    font.setPixelSize(pixels);
    return font;
}
