#include "common/SettingsLocation.h"
#include "common/widgets/MessageBoxHandler.h"
#include "editor/ui/TAboutDLG.h"
#include "editor/ui/TFormTable.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rolvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Рольвейн"));
    MessageBoxHandler messageBoxes;
    Messages::install(&messageBoxes);

    TFormTable form(settingsFilePath(QStringLiteral("Rolvane.ini")),
                    settingsFilePath(QStringLiteral("Rolvane.fnm")));
    TAboutDLG about(&form);
    form.setAboutBox(&about);
    form.show();
    const int exitCode = QApplication::exec();
    Messages::install(nullptr);
    return exitCode;
}
