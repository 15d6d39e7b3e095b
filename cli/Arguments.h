#pragma once

#include <QHash>
#include <QSet>
#include <QStringList>

#include <stdexcept>

// A usage error: told on the error stream with the subcommand's help, exit 2.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& message)
        : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// The words after a subcommand: positional ones, "--name value" (or
// "--name=value") options and "--flag" switches, each known by name before
// parsing.
class Arguments {
public:
    Arguments(const QStringList& words, const QStringList& optionNames,
              const QStringList& flagNames);

    QString positional(int index, const char* what) const;
    int positionalCount() const { return int(positional_.size()); }
    QString option(const QString& name, const QString& defaultValue = {}) const {
        return options_.value(name, defaultValue);
    }
    bool has(const QString& name) const { return options_.contains(name) || flags_.contains(name); }
    bool helpRequested() const { return flags_.contains(QStringLiteral("help")); }

private:
    QStringList positional_;
    QHash<QString, QString> options_;
    QSet<QString> flags_;
};
