#pragma once

#include "viewer/ui/TRecOptions.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The settings dialog: the results folder, typed or chosen, the school and
// the teacher that printed pages name, and the folder of the class lists. It edits a working copy;
// the caller takes it only when the dialog closes with OK.
class TMyOptionsDialog : public QDialog {
    Q_OBJECT

public:
    explicit TMyOptionsDialog(QWidget* parent = nullptr);

    // Shows the dialog modally with caption cpt over a copy of r; returns
    // QDialog::Accepted for OK.
    int PrepareAndShowModal(const QString& cpt, const TRecOptions& r);
    static void CopyTRecOptions(const TRecOptions& source, TRecOptions& dest);
    void GetRecOptions(TRecOptions& dest) const { CopyTRecOptions(bufRecOptions, dest); }

private:
    void LEPathForResultChange();
    void SBPathForResultClick();
    void SBClassesFolderClick();
    // OK closes the dialog; a folder that is not there (a share offline,
    // say) is kept only when the teacher says so.
    void BBOkClick();

    QLabel* LabelPathForResult;
    QLineEdit* LEPathForResult;
    QToolButton* SBPathForResult;
    QLineEdit* LESchool;
    QLineEdit* LETeacher;
    QLabel* LabelClassesFolder;
    QLineEdit* LEClassesFolder;
    QToolButton* SBClassesFolder;
    QPushButton* BBOk;
    QPushButton* BBCancel;
    TRecOptions bufRecOptions;
};
