#include "common/widgets/MessageBoxHandler.h"
#include "common/widgets/RussianQtTexts.h"
#include "recorder/ui/TFormMediaPlayer.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    installRussianQtTexts(app);
    QApplication::setApplicationName(QStringLiteral("Pellacor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Сонвела"));
    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("dalventa-pellacor"));
    MessageBoxHandler messageBoxes;
    Messages::install(&messageBoxes);

    TFormMediaPlayer form;
    // Centred on the screen.
    form.move(QApplication::primaryScreen()->availableGeometry().center() - form.rect().center());
    QApplication::setWindowIcon(form.windowIcon()); // the dialogs' too
    form.show();
    const int exitCode = QApplication::exec();
    Messages::install(nullptr);
    return exitCode;
}
