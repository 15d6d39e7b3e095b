#pragma once

#include <QList>
#include <QString>
#include <QStringList>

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
// Members already rendered as JSON values, kept in the order given.
using JsonMembers = QList<std::pair<QString, QString>>;
QString jsonObject(const JsonMembers& members);
QString jsonArray(const QStringList& values);

} // namespace TextOutput
