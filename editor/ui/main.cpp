/*
 * Starts the editor: creates the application object, returns 1 when the code page check fails, and
 * otherwise hands the main form its about box and runs the program with that form.
 */
#include "common/SettingsLocation.h"
#include "editor/ui/TAboutDLG.h"
#include "editor/ui/TFormTable.h"
#include "widgets/ProgramStart.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ProgramStart program(QStringLiteral("Rolvane"), QStringLiteral("Рольвейн"),
                         QStringLiteral("dalventa-rolvane"));
    if (!ProgramStart::codePageAvailable())
        return 1;

    TFormTable form(settingsFilePath(QStringLiteral("Rolvane.ini")),
                    settingsFilePath(QStringLiteral("Rolvane.fnm")));
    TAboutDLG about(&form);
    form.setAboutBox(&about);
    return program.run(&form);
}
