#pragma once

#include "widgets/MessageBoxHandler.h"

#include <QString>

class QWidget;

// What each program does around its main window: its names, Qt's own texts
// in Russian, messages as message boxes; then the window shown and the
// program run until it closes.
class ProgramStart {
public:
    // name is the program's own (for its settings folder), title the one its
    // message boxes show, desktopEntry the name of its menu entry without
    // ".desktop", which lets the desktop match the windows to it and its icon.
    ProgramStart(const QString& name, const QString& title, const QString& desktopEntry);
    ~ProgramStart();
    ProgramStart(const ProgramStart&) = delete;
    ProgramStart& operator=(const ProgramStart&) = delete;

    // False, once the user has been told why, when the code page of the
    // result and class files cannot be converted here: the program must not
    // start and misread every file.
    static bool codePageAvailable();

    // Shows the window, whose icon becomes the dialogs' too, and runs the
    // program; its exit code.
    int run(QWidget* mainWindow);

private:
    MessageBoxHandler messageBoxes_;
};
