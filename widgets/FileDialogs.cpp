/*
 * Sends the programs' questions for a file or a folder to one current handler. At the start that
 * is a static PlatformDialogs, which shows a QFileDialog; install puts another in its place and
 * returns the one before, so that the caller can restore it. The handler is shared by the whole
 * program.
 */
#include "widgets/FileDialogs.h"

#include <QFileDialog>

namespace {

// Filters come in the form "Name|*.ext|Name|*.*"; the dialog wants
// "Name (*.ext);;Name (*.*)".
QString dialogFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // Takes the parts in pairs; the bound i + 1 drops a last name that has no pattern. Both places
    // of the text are filled in one pass, so a "%2" inside a name stays as written.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters.append(QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1]));
    return filters.join(QStringLiteral(";;"));
}

class PlatformDialogs : public FileDialogHandler {
public:
    QString openFileName(QWidget* parent, const QString& start, const QString& filter,
                         const QString& defaultSuffix) override {
        return run(parent, start, filter, defaultSuffix, QFileDialog::AcceptOpen);
    }

    QString saveFileName(QWidget* parent, const QString& start, const QString& filter,
                         const QString& defaultSuffix) override {
        return run(parent, start, filter, defaultSuffix, QFileDialog::AcceptSave);
    }

    QString folderName(QWidget* parent, const QString& prompt) override {
        QFileDialog dialog(parent, prompt);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setOption(QFileDialog::ReadOnly); // no button for making a new folder
        dialog.setLabelText(QFileDialog::LookIn, prompt);
        // Cancelling gives empty text, and value(0) does the same should the list of chosen files
        // be empty.
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }

private:
    static QString run(QWidget* parent, const QString& start, const QString& filter,
                       const QString& defaultSuffix, QFileDialog::AcceptMode mode) {
        QFileDialog dialog(parent, QString(), start, dialogFilter(filter));
        dialog.setAcceptMode(mode);
        // Opening accepts only a file that exists, while saving must also accept a new name.
        dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                           : QFileDialog::AnyFile);
        // The suffix may come with its dot or without: ".txt" and "txt" both become "txt".
        dialog.setDefaultSuffix(defaultSuffix.startsWith(u'.') ? defaultSuffix.mid(1)
                                                               : defaultSuffix);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }
};

PlatformDialogs platformDialogs;
FileDialogHandler* current = &platformDialogs;

} // namespace

QString FileDialogs::openFileName(QWidget* parent, const QString& start, const QString& filter,
                                  const QString& defaultSuffix) {
    return current->openFileName(parent, start, filter, defaultSuffix);
}

QString FileDialogs::saveFileName(QWidget* parent, const QString& start, const QString& filter,
                                  const QString& defaultSuffix) {
    return current->saveFileName(parent, start, filter, defaultSuffix);
}

QString FileDialogs::folderName(QWidget* parent, const QString& prompt) {
    return current->folderName(parent, prompt);
}

// Only the pointer is kept and nothing is deleted, so a handler must live for as long as it is
// installed. The result is never null, as the platform's handler stands in for nullptr.
FileDialogHandler* FileDialogs::install(FileDialogHandler* handler) {
    FileDialogHandler* previous = current;
    current = handler ? handler : &platformDialogs;
    return previous;
}
