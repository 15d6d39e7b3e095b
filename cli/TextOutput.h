#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// What the companion prints: UTF-8 on the standard streams, JSON with its
// keys in the order given.
namespace TextOutput {

void out(const QString& text);
void err(const QString& text);

QString jsonString(const QString& text);
// Members already rendered as JSON values, kept in the order given.
using JsonMembers = QList<std::pair<QString, QString>>;
QString jsonObject(const JsonMembers& members);
QString jsonArray(const QStringList& values);

} // namespace TextOutput
