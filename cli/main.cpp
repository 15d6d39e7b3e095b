// dalventa: the tool set's companion for work in bulk at the command line.

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/TextOutput.h"
#include "common/AnsiCodePage.h"
#include "common/IoError.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <new>

using namespace TextOutput;

namespace {

QString overview() {
    QString text =
        QStringLiteral("dalventa — работа с результатами, списками классов и звуком из "
                       "командной строки.\n\nИспользование: dalventa КОМАНДА [ПАРАМЕТРЫ]\n\n"
                       "Команды:\n");
    for (const Command& command : commands())
        text += QStringLiteral("  %1  %2\n")
                    .arg(QString::fromUtf8(command.name).leftJustified(14),
                         QString::fromUtf8(command.summary));
    return text +
           QStringLiteral(
               "\nСправка по команде: dalventa КОМАНДА --help\n"
               "Версия программы: dalventa --version\n\n"
               "Фильтры scan, journal, stats и compare сравнивают текст без учёта регистра\n"
               "букв, и «ё» в них равна «е». CSV всех команд — для программ (запятая, десятичная "
               "точка),\n"
               "а текст, который таблица приняла бы за формулу, пишется с апострофом впереди.\n\n"
               "Коды возврата:\n"
               "  0  выполнено\n"
               "  1  файл не удалось прочитать или записать, файл уже есть (а --force нет),\n"
               "     в тексте есть символы, которых нет в кодировке windows-1251, просмотр\n"
               "     папки не завершён, результаты урока не удалось прочитать или вывод не\n"
               "     удалось записать; сообщение в потоке ошибок\n"
               "  2  неверный вызов (параметры, формат, расширение файла --output) или папки\n"
               "     с результатами нет; файл --output не пишется\n"
               "  3  фильтры не пропустили ни одного результата (scan, journal, stats,\n"
               "     compare):\n"
               "     \"Ничего не найдено\" в потоке ошибок, больше ничего не выводится\n");
}

// Runs what writes to standard output and sees that all of it got there; a
// failure to write is told and gives 1.
int withOutput(const std::function<int()>& write) {
    try {
        const int code = write();
        finishOut();
        return code;
    } catch (const OutputError& error) {
        err(error.message() + u'\n');
        return 1;
    }
}

int runCommand(const Command& command, const QStringList& words) {
    return withOutput([&] {
        try {
            if (words.contains(QStringLiteral("--help"))) {
                out(command.help);
                return 0;
            }
            return command.run(words);
        } catch (const UsageError& error) {
            err(error.message() + QStringLiteral("\n\n") + command.help);
            return 2;
        } catch (const IoError& error) {
            err(error.message() + u'\n');
            return 1;
        } catch (const std::bad_alloc&) {
            // Whatever a file asked for, the command fails as a failed read
            // would, never by a signal.
            err(QStringLiteral("Не хватило памяти\n"));
            return 1;
        } catch (const std::exception& error) {
            err(QString::fromUtf8(error.what()) + u'\n');
            return 1;
        }
    });
}

// Whether any word mentions a PDF (by --format, or by the --output file's
// suffix, in any of the parser's spellings): the command may lay out pages.
bool mentionsPdf(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]).toLower().contains("pdf"))
            return true;
    return false;
}

QtMessageHandler qtOwnHandler = nullptr;

// What the platform says as it works (no runtime folder, say) is no concern
// of a command's user, whose error stream it would lead; its errors are.
void platformMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if ((type == QtCriticalMsg || type == QtFatalMsg) && qtOwnHandler)
        qtOwnHandler(type, context, text);
}

// A PDF is laid out in fonts, which a GUI application has: on Qt's
// offscreen platform, so that no display is needed. Other commands start
// without the GUI's cost.
std::unique_ptr<QCoreApplication> application(int& argc, char* argv[]) {
    if (!mentionsPdf(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qtOwnHandler = qInstallMessageHandler(platformMessage);
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int main(int argc, char* argv[]) {
    const std::unique_ptr<QCoreApplication> app = application(argc, argv);
    // A reader that went away is a failed write to report, not a silent
    // death by signal.
    std::signal(SIGPIPE, SIG_IGN);
    const QString codePage = codePageProblem();
    if (!codePage.isEmpty()) {
        err(codePage + u'\n');
        return 1;
    }
    // Output goes out record by record: a large buffer keeps the writes few.
    static char outputBuffer[1 << 16];
    std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty()) {
        err(overview());
        return 2;
    }
    if (args.first() == QStringLiteral("--help"))
        return withOutput([] {
            out(overview());
            return 0;
        });
    if (args.first() == QStringLiteral("--version"))
        return withOutput([] {
            out(QStringLiteral("dalventa " DALVENTA_VERSION "\n"));
            return 0;
        });
    for (const Command& command : commands())
        if (args.first() == QLatin1String(command.name))
            return runCommand(command, args.mid(1));
    err(QStringLiteral("Неизвестная команда %1\n\n").arg(args.first()) + overview());
    return 2;
}
