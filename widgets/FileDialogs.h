#pragma once

#include <QString>

class QWidget;

// How the windows ask for a file or a folder. The programs use the platform's
// dialogs; tests install answers, so no test waits on a dialog.
class FileDialogHandler {
public:
    virtual ~FileDialogHandler() = default;
    // start is the folder to start in, or a file name to offer. Empty text
    // when the user cancels.
    virtual QString openFileName(QWidget* parent, const QString& start, const QString& filter,
                                 const QString& defaultSuffix) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& start, const QString& filter,
                                 const QString& defaultSuffix) = 0;
    virtual QString folderName(QWidget* parent, const QString& prompt) = 0;
};

namespace FileDialogs {

QString openFileName(QWidget* parent, const QString& start, const QString& filter,
                     const QString& defaultSuffix);
QString saveFileName(QWidget* parent, const QString& start, const QString& filter,
                     const QString& defaultSuffix);
QString folderName(QWidget* parent, const QString& prompt);

// Returns the handler installed before; nullptr restores the platform's.
FileDialogHandler* install(FileDialogHandler* handler);

} // namespace FileDialogs
