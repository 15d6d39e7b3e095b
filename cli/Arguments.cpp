#include "cli/Arguments.h"

#include <QCommandLineParser>

Arguments::Arguments(const QStringList& words, const QStringList& optionNames,
                     const QStringList& flagNames) {
    // One parser for the subcommand's own options: "--name value" and
    // "--name=value" alike, "--" before a file name that starts with a dash.
    const QStringList switches = flagNames + QStringList{QStringLiteral("help")};
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QString& name : optionNames)
        parser.addOption(QCommandLineOption(name, QString(), name));
    for (const QString& name : switches)
        parser.addOption(QCommandLineOption(name));

    // Only the last word can lack the value it needs.
    const QString last = words.value(words.size() - 1);
    if (last.startsWith(QStringLiteral("--")) && optionNames.contains(last.mid(2)))
        throw UsageError(QStringLiteral("Не указано значение параметра %1").arg(last));
    if (!parser.parse(QStringList{QStringLiteral("dalventa")} + words)) {
        const QStringList unknown = parser.unknownOptionNames();
        throw UsageError(unknown.isEmpty()
                             ? parser.errorText()
                             : QStringLiteral("Неизвестный параметр --%1").arg(unknown.first()));
    }

    positional_ = parser.positionalArguments();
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
