/*
 * Draws SVG files into pixmaps, one of a given size or a set of square ones for an icon. An
 * unreadable file gives a null pixmap or an empty icon.
 */
#include "widgets/SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

QPixmap rendered(QSvgRenderer& renderer, QSize size) {
    QPixmap picture(size);
    // A new pixmap's contents are undefined until filled.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter);
    return picture;
}

} // namespace

QPixmap SvgPicture::pixmap(const QString& fileName, QSize size) {
    QSvgRenderer renderer(fileName);
    if (!renderer.isValid())
        return {};
    // A 100 by 50 picture asked for at 32 by 32 is drawn 32 by 16.
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    return rendered(renderer, size);
}

QIcon SvgPicture::icon(const QString& fileName) {
    // The file is read and parsed once for all the sizes.
    QSvgRenderer renderer(fileName);
    QIcon icon;
    if (!renderer.isValid())
        return icon;
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(rendered(renderer, QSize(side, side)));
    return icon;
}
