#include "common/SettingsLocation.h"
#include "common/widgets/MessageBoxHandler.h"
#include "common/widgets/RussianQtTexts.h"
#include "editor/ui/TAboutDLG.h"
#include "editor/ui/TFormTable.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    installRussianQtTexts(app);
    QApplication::setApplicationName(QStringLiteral("Rolvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Рольвейн"));
    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("dalventa-rolvane"));
    MessageBoxHandler messageBoxes;
    Messages::install(&messageBoxes);

    TFormTable form(settingsFilePath(QStringLiteral("Rolvane.ini")),
                    settingsFilePath(QStringLiteral("Rolvane.fnm")));
    TAboutDLG about(&form);
    form.setAboutBox(&about);
    QApplication::setWindowIcon(form.windowIcon()); // the dialogs' too
    form.show();
    const int exitCode = QApplication::exec();
    Messages::install(nullptr);
    return exitCode;
}
