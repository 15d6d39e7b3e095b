#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

#include <functional>

// The operations the fault sweep fails call by call: the companion's
// commands, and the loads and saves of each file format through the
// libraries, each run as a process of its own.
struct FaultOperation {
    QString name;
    // The companion's arguments, or empty for a library operation, which the
    // sweep program itself runs with "--op NAME FOLDER".
    std::function<QStringList(const QDir&)> companionArguments = {};
    // Writes the files the operation starts from into an empty folder.
    std::function<void(const QDir&)> prepare;
    // Files that must stay as they are, whatever happens.
    QStringList inputs = {};
    // The file the operation replaces, or empty.
    QString target = {};
};

const QList<FaultOperation>& faultOperations();

// Runs a library operation in the folder: exit code 0 when it succeeded, 1
// when it reported a failure, 3 when it succeeded with a wrong result.
int runLibraryOperation(const QString& name, const QDir& folder);
