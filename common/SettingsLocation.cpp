/*
 * Picks the folder of a settings file: the program's own where it is writable and not a system
 * one, else a configuration folder of the user. Both path functions put that question about the
 * running program's folder, so another program's file is looked for by the same choice.
 */
#include "common/SettingsLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool isSystemFolder(const QString& folder) {
    // With the slash added, /opt itself matches "/opt/" while /optional does not.
    const QString path = QDir::cleanPath(folder) + u'/';
    for (const char* system : {"/usr/", "/bin/", "/sbin/", "/opt/"})
        if (path.startsWith(QLatin1String(system)))
            return true;
    return false;
}

} // namespace

bool keepsSettingsBeside(const QString& programFolder) {
    return QFileInfo(programFolder).isWritable() && !isSystemFolder(programFolder);
}

QString settingsFilePath(const QString& fileName) {
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (keepsSettingsBeside(programFolder))
        return QDir(programFolder).filePath(fileName);
    const QString configFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // Opening a file for writing does not make its folder, which may be missing on a first run.
    QDir().mkpath(configFolder);
    return QDir(configFolder).filePath(fileName);
}

QString settingsFilePathOf(const QString& program) {
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString fileName = program + QStringLiteral(".ini");
    if (keepsSettingsBeside(programFolder))
        return QDir(programFolder).filePath(fileName);
    // Where that program's own configuration folder is: named after it.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(program + u'/' + fileName);
}
