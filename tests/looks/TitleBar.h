#pragma once

// The title bars of a program started as its main starts it, as the desktop
// shows them.

#include "widgets/ProgramStart.h"

#include <QString>

#include <memory>

class QWidget;

// What the title bar shows of a window's title on xcb (and Windows): Qt's own
// formatting of it, which adds the application's display name wherever one is
// set and the title does not end with it. The offscreen platform shows no
// title bar and never calls it, so this calls it, through the symbol Qt
// exports for its platform plugins.
QString titleBarText(QWidget* window);

// The names a program's main gives its start.
struct ProgramNames {
    const char* name;
    const char* title;
    const char* desktopEntry;
};

std::unique_ptr<ProgramStart> startAs(const ProgramNames& program);

// The program's message boxes show its title alone, and its settings stay in
// the folder named after its own name.
void expectOwnBoxTitleAndSettingsFolder(const ProgramNames& program);
