/*
 * Starts the Qt application, makes the recorder window, centres it on the primary screen and hands
 * it to ProgramStart, whose result becomes the exit code.
 */
#include "recorder/ui/TFormMediaPlayer.h"
#include "widgets/ProgramStart.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ProgramStart program(QStringLiteral("Pellacor"), QStringLiteral("Сонвела"),
                         QStringLiteral("dalventa-pellacor"));

    TFormMediaPlayer form;
    // Centred on the screen.
    form.move(QApplication::primaryScreen()->availableGeometry().center() - form.rect().center());
    return program.run(&form);
}
