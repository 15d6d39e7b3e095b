#include "common/SettingsLocation.h"
#include "common/widgets/MessageBoxHandler.h"
#include "common/widgets/RussianQtTexts.h"
#include "viewer/ui/TAboutDLG.h"
#include "viewer/ui/TFormMain.h"
#include "viewer/ui/TFormShowStudentErrors.h"
#include "viewer/ui/TMyOptionsDialog.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    installRussianQtTexts(app);
    QApplication::setApplicationName(QStringLiteral("Quorbin"));
    QApplication::setApplicationDisplayName(QStringLiteral("Дальвента"));
    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("dalventa-quorbin"));
    MessageBoxHandler messageBoxes;
    Messages::install(&messageBoxes);

    TFormMain form(settingsFilePath(QStringLiteral("Quorbin.ini")));
    TAboutDLG about(&form);
    TMyOptionsDialog options(&form);
    TFormShowStudentErrors answer(&form);
    form.setDialogs(&about, &options, &answer);
    QApplication::setWindowIcon(form.windowIcon()); // the dialogs' too
    form.show();
    const int exitCode = QApplication::exec();
    Messages::install(nullptr);
    return exitCode;
}
