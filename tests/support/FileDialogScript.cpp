/*
 * Takes the place of the current dialog handler and puts it back on destruction, so nested scripts
 * must end in reverse order. File and folder dialogs share one queue of answers.
 */
#include "tests/support/FileDialogScript.h"

FileDialogScript::FileDialogScript()
    : previous_(FileDialogs::install(this)) {}

FileDialogScript::~FileDialogScript() { FileDialogs::install(previous_); }

// Takes from the front: answers must stand in the order the dialogs come.
QString FileDialogScript::next() { return answers.isEmpty() ? QString() : answers.takeFirst(); }

QString FileDialogScript::openFileName(QWidget*, const QString& start, const QString&,
                                       const QString&) {
    askedStarts.append(start);
    return next();
}

QString FileDialogScript::saveFileName(QWidget*, const QString& start, const QString&,
                                       const QString&) {
    askedStarts.append(start);
    return next();
}

QString FileDialogScript::folderName(QWidget*, const QString& prompt) {
    prompts.append(prompt);
    return next();
}
