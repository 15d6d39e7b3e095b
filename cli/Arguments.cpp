#include "cli/Arguments.h"

Arguments::Arguments(const QStringList& words, const QStringList& optionNames,
                     const QStringList& flagNames) {
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        if (!word.startsWith(QStringLiteral("--"))) {
            positional_.append(word);
            continue;
        }
        const QString name = word.mid(2);
        if (name == QStringLiteral("help") || flagNames.contains(name)) {
            flags_.insert(name);
        } else if (optionNames.contains(name)) {
            if (i + 1 >= words.size())
                throw UsageError(QStringLiteral("Не указано значение параметра %1").arg(word));
            options_.insert(name, words[++i]);
        } else {
            throw UsageError(QStringLiteral("Неизвестный параметр %1").arg(word));
        }
    }
}

QString Arguments::positional(int index, const char* what) const {
    if (index >= positional_.size())
        throw UsageError(QStringLiteral("Не указан %1").arg(QString::fromUtf8(what)));
    return positional_[index];
}
