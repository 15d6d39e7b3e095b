/*
 * Moves a window's position and size to and from the INI section "Form". Reading falls back either
 * on the struct's own values or on the window's present ones, and writing uses the same four keys.
 */
#include "widgets/WindowPlacement.h"

#include "formats/IniFile.h"

#include <QWidget>

namespace {

const QString kSection = QStringLiteral("Form");

} // namespace

void WindowPlacement::readInto(QWidget* window, const IniFile& ini) const {
    const int y = ini.readInteger(kSection, QStringLiteral("Top"), top);
    const int x = ini.readInteger(kSection, QStringLiteral("Left"), left);
    window->move(x, y);
    // The window's minimum size still applies.
    window->resize(ini.readInteger(kSection, QStringLiteral("Width"), width),
                   ini.readInteger(kSection, QStringLiteral("Height"), height));
}

void WindowPlacement::readOver(QWidget* window, const IniFile& ini) {
    const std::optional<qint32> y = ini.integer(kSection, QStringLiteral("Top"));
    const std::optional<qint32> x = ini.integer(kSection, QStringLiteral("Left"));
    // Without either, the window goes where the desktop puts a new one.
    if (x || y)
        window->move(x.value_or(window->x()), y.value_or(window->y()));
    window->resize(ini.integer(kSection, QStringLiteral("Width")).value_or(window->width()),
                   ini.integer(kSection, QStringLiteral("Height")).value_or(window->height()));
}

// x() and y() count the window frame while width() and height() do not, just as move() and
// resize() take them, so a written placement reads back unchanged.
void WindowPlacement::write(const QWidget* window, IniFile& ini) {
    ini.writeInteger(kSection, QStringLiteral("Top"), window->y());
    ini.writeInteger(kSection, QStringLiteral("Left"), window->x());
    ini.writeInteger(kSection, QStringLiteral("Width"), window->width());
    ini.writeInteger(kSection, QStringLiteral("Height"), window->height());
}
