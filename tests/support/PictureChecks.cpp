/*
 * Judges a picture by counting its pixels, and an icon by putting several of its sizes through the
 * same count.
 */
#include "tests/support/PictureChecks.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSet>

bool showsAPicture(const QPixmap& picture) {
    if (picture.isNull())
        return false;
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    qsizetype painted = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) > 0) {
                ++painted;
                colours.insert(pixel);
            }
        }
    // Tripling avoids the rounding of a division: 16 × 16 = 256 pixels need 86 painted, as 85 · 3
    // = 255 falls short.
    return painted * 3 >= qsizetype(image.width()) * image.height() && colours.size() > 2;
}

bool isAProgramIcon(const QIcon& icon) {
    // The exact size must be listed, since pixmap() may scale down a larger one.
    for (int side : {16, 32, 48, 256})
        if (!icon.availableSizes().contains(QSize(side, side)) ||
            !showsAPicture(icon.pixmap(side, side)))
            return false;
    return true;
}
