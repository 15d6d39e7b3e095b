#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QList>
#include <QString>
#include <QStringList>

#include <sys/resource.h>

// The companion run as a user runs it, in a process of its own, with a
// header cache of the tests' own rather than the user's.
struct Outcome {
    int exitCode;
    QByteArray out;
    QString err;

    QJsonDocument json() const { return QJsonDocument::fromJson(out); }
    QList<QStringList> csv() const;
};

// Where the companion's standard output goes.
enum class Output { Read, FullDisk, ClosedPipe };

// With a file size limit, a write that makes any file larger fails, as on a
// full disk; root is not stopped by file permissions, but by this.
Outcome dalventa(const QStringList& arguments, Output output = Output::Read,
                 rlim_t fileSizeLimit = RLIM_INFINITY);
