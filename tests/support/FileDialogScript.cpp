#include "tests/support/FileDialogScript.h"

FileDialogScript::FileDialogScript()
    : previous_(FileDialogs::install(this)) {}

FileDialogScript::~FileDialogScript() { FileDialogs::install(previous_); }

QString FileDialogScript::next() { return answers.isEmpty() ? QString() : answers.takeFirst(); }

QString FileDialogScript::openFileName(QWidget*, const QString& folder, const QString&,
                                       const QString&) {
    askedFolders.append(folder);
    return next();
}

QString FileDialogScript::saveFileName(QWidget*, const QString& folder, const QString&,
                                       const QString&) {
    askedFolders.append(folder);
    return next();
}

QString FileDialogScript::folderName(QWidget*, const QString& prompt) {
    prompts.append(prompt);
    return next();
}
