/*
 * Renders an SVG file into a transparent pixmap, or into an icon drawn afresh at seven sizes; an
 * invalid file gives a null pixmap and an icon without pictures.
 */
#include "common/widgets/SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>

QPixmap SvgPicture::pixmap(const QString& fileName, QSize size) {
    QSvgRenderer renderer(fileName);
    if (!renderer.isValid())
        return {};
    // Without this a picture of other proportions would be stretched.
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter);
    return picture;
}

QIcon SvgPicture::icon(const QString& fileName) {
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256}) {
        const QPixmap picture = pixmap(fileName, QSize(side, side));
        if (!picture.isNull())
            icon.addPixmap(picture);
    }
    return icon;
}
