#include "widgets/ProgramStart.h"

#include "common/AnsiCodePage.h"
#include "common/Messages.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

namespace {

// The buttons of the standard dialogs (file, print, message boxes) and the
// names of keys. Without Debian's Qt translations the texts stay English; the
// program runs all the same.
void installRussianQtTexts() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

ProgramStart::ProgramStart(const QString& name, const QString& title, const QString& desktopEntry)
    : messageBoxes_(title) {
    installRussianQtTexts();
    QApplication::setApplicationName(name);
    // No display name: the platforms add it to every title bar that does not
    // end with it ("Рольвейн: 9А.cls — Рольвейн"), and each window's title
    // is its caption alone.
    QGuiApplication::setDesktopFileName(desktopEntry);
    Messages::install(&messageBoxes_);
}

ProgramStart::~ProgramStart() { Messages::install(nullptr); }

bool ProgramStart::codePageAvailable() {
    const QString problem = codePageProblem();
    if (problem.isEmpty())
        return true;
    Messages::show(problem);
    return false;
}

int ProgramStart::run(QWidget* mainWindow) {
    QApplication::setWindowIcon(mainWindow->windowIcon());
    mainWindow->show();
    return QApplication::exec();
}
