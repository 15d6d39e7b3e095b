/*
 * Parses a subcommand's words with QCommandLineParser and keeps the positional words, option
 * values and flags for the getters. All parsing happens in the constructor: words the parser
 * rejects raise UsageError there, with a Russian text made here. A missing positional word is
 * noticed only when positional is asked for it.
 */
#include "cli/Arguments.h"

#include <QCommandLineParser>

namespace {

// The parser's own error texts are English: what it found wrong with a
// value, said in Russian. Words after "--" are file names.
QString valueProblem(const QStringList& words, const QStringList& optionNames,
                     const QStringList& switches) {
    for (int i = 0; i < words.size() && words[i] != QStringLiteral("--"); ++i) {
        const QString word = words[i];
        if (!word.startsWith(u'-'))
            continue;
        // Takes off one or two dashes and whatever follows "=": "--format=csv" gives "format".
        const QString name =
            word.mid(word.startsWith(QStringLiteral("--")) ? 2 : 1).section(u'=', 0, 0);
        if (switches.contains(name) && word.contains(u'='))
            return QStringLiteral("Параметр --%1 не принимает значения").arg(name);
        // Only the last word can lack its value, because an option standing earlier takes the next
        // word as its own.
        if (optionNames.contains(name) && !word.contains(u'=') && i + 1 == words.size())
            return QStringLiteral("Не указано значение параметра --%1").arg(name);
    }
    return QStringLiteral("Неверно заданы параметры: %1").arg(words.join(u' '));
}

} // namespace

Arguments::Arguments(const QStringList& words, const QStringList& optionNames,
                     const QStringList& flagNames) {
    // One parser for the subcommand's own options: "--name value" and
    // "--name=value" alike, "--" before a file name that starts with a dash.
    const QStringList switches = flagNames + QStringList{QStringLiteral("help")};
    QCommandLineParser parser;
    // Makes "-format" mean the same as "--format" instead of a row of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QString& name : optionNames)
        parser.addOption(QCommandLineOption(name, QString(), name));
    for (const QString& name : switches)
        parser.addOption(QCommandLineOption(name));

    // The parser takes the first word for the program's name and skips it, so one is put in front
    // to keep the first real word.
    if (!parser.parse(QStringList{QStringLiteral("dalventa")} + words)) {
        const QStringList unknown = parser.unknownOptionNames();
        throw UsageError(unknown.isEmpty()
                             ? valueProblem(words, optionNames, switches)
                             : QStringLiteral("Неизвестный параметр --%1").arg(unknown.first()));
    }

    positional_ = parser.positionalArguments();
    // Only options that were given are stored, so has() can tell an empty value from a missing
    // option.
    for (const QString& name : optionNames)
        if (parser.isSet(name))
            options_.insert(name, parser.value(name));
    for (const QString& name : switches)
        if (parser.isSet(name))
            flags_.insert(name);
}

QString Arguments::positional(int index, const char* what) const {
    if (index >= positional_.size())
        throw UsageError(QStringLiteral("Не указан %1").arg(QString::fromUtf8(what)));
    return positional_[index];
}
