// dalventa: the tool set's companion for work in bulk at the command line.

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/TextOutput.h"
#include "common/IoError.h"

#include <QCoreApplication>

#include <cstdio>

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
    return text + QStringLiteral("\nСправка по команде: dalventa КОМАНДА --help\n");
}

int runCommand(const Command& command, const QStringList& words) {
    const QString help = QString::fromUtf8(command.help);
    try {
        if (words.contains(QStringLiteral("--help"))) {
            out(help);
            return 0;
        }
        return command.run(words);
    } catch (const UsageError& error) {
        err(error.message() + QStringLiteral("\n\n") + help);
        return 2;
    } catch (const IoError& error) {
        err(error.message() + u'\n');
        return 1;
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // Output goes out record by record: a large buffer keeps the writes few.
    static char outputBuffer[1 << 16];
    std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args.first() == QStringLiteral("--help")) {
        (args.isEmpty() ? err : out)(overview());
        return args.isEmpty() ? 2 : 0;
    }
    for (const Command& command : commands())
        if (args.first() == QLatin1String(command.name))
            return runCommand(command, args.mid(1));
    err(QStringLiteral("Неизвестная команда %1\n\n").arg(args.first()) + overview());
    return 2;
}
