#pragma once

#include "widgets/FileDialogs.h"

#include <QStringList>

// Installed for its lifetime: answers file and folder dialogs from a script
// (empty text, a cancel, once it runs out) and keeps what was asked.
class FileDialogScript : public FileDialogHandler {
public:
    FileDialogScript();
    ~FileDialogScript() override;

    QStringList answers;
    QStringList askedStarts; // where each file dialog started
    QStringList prompts;     // the prompt of each folder dialog

    QString openFileName(QWidget*, const QString& start, const QString&, const QString&) override;
    QString saveFileName(QWidget*, const QString& start, const QString&, const QString&) override;
    QString folderName(QWidget*, const QString& prompt) override;

private:
    QString next();
    FileDialogHandler* previous_;
};
