#pragma once

#include "common/AnsiCodePage.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <utility>

// What the companion prints: UTF-8 on the standard streams, JSON with its
// keys in the order given.
namespace TextOutput {

// Standard output could not take what was written: a full disk, a closed
// pipe. The command has failed, whatever it did before.
class OutputError : public std::runtime_error {
public:
    explicit OutputError(int error);
    QString message() const;

private:
    int error_;
};

// OutputError when the text cannot be written.
void out(const QString& text);
// Everything written reaches its destination, or OutputError.
void finishOut();
void err(const QString& text);

QString jsonString(const QString& text);

// A record's field as a JSON value and as plain text (CSV).
QString jsonValue(const AnsiString& text);
QString jsonValue(const QString& text);
QString jsonValue(qint32 value);
QString jsonValue(bool value);
QString fieldText(const AnsiString& text);
QString fieldText(const QString& text);
QString fieldText(qint32 value);
QString fieldText(bool value);
// Members already rendered as JSON values, kept in the order given.
using JsonMembers = QList<std::pair<QString, QString>>;
QString jsonObject(const JsonMembers& members);
// One value a line, or run on with another separator (", ").
QString jsonArray(const QStringList& values, const QString& separator = QStringLiteral(",\n"));
// The shortest form that reads back as the same number; none as null.
QString jsonNumber(std::optional<double> value);

} // namespace TextOutput
