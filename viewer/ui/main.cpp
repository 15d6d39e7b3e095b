/*
 * Starts the viewer: builds the main window and its three dialogs on the stack, hands the dialogs
 * to the window and gives control to the program's run.
 */
#include "common/FreedMemory.h"
#include "common/SettingsLocation.h"
#include "viewer/ui/TAboutDLG.h"
#include "viewer/ui/TFormMain.h"
#include "viewer/ui/TFormShowStudentErrors.h"
#include "viewer/ui/TMyOptionsDialog.h"
#include "widgets/ProgramStart.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    shareOneHeap();
    QApplication app(argc, argv);
    ProgramStart program(QStringLiteral("Quorbin"), QStringLiteral("Дальвента"),
                         QStringLiteral("dalventa-quorbin"));
    if (!ProgramStart::codePageAvailable())
        return 1;

    TFormMain form(settingsFilePath(QStringLiteral("Quorbin.ini")));
    // Locals are destroyed in reverse order, so the dialogs go before the form they were given.
    TAboutDLG about(&form);
    TMyOptionsDialog options(&form);
    TFormShowStudentErrors answer(&form);
    form.setDialogs(&about, &options, &answer);
    return program.run(&form);
}
