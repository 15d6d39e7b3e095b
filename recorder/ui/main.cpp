#include "common/widgets/MessageBoxHandler.h"
#include "recorder/ui/TFormMediaPlayer.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pellacor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Сонвела"));
    MessageBoxHandler messageBoxes;
    Messages::install(&messageBoxes);

    TFormMediaPlayer form;
    // Centred on the screen.
    form.move(QApplication::primaryScreen()->availableGeometry().center() - form.rect().center());
    form.show();
    const int exitCode = QApplication::exec();
    Messages::install(nullptr);
    return exitCode;
}
