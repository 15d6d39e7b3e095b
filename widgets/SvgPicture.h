#pragma once

#include <QIcon>
#include <QPixmap>

// Pictures drawn as SVG, rendered by Qt's SVG module at the size they are
// shown, so they stay sharp on any screen.
namespace SvgPicture {

// The picture scaled to fit size, keeping its proportions, on a transparent
// ground; a null pixmap when the file is no SVG picture.
QPixmap pixmap(const QString& fileName, QSize size);
// The picture as an icon, rendered at the sizes that title bars, task bars
// and menus ask for.
QIcon icon(const QString& fileName);

} // namespace SvgPicture
