#pragma once

#include "formats/TResultRec.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// One question of a result in full: the question, the student's answer
// beside the correct one, the verdict in words and the points.
class TFormShowStudentErrors : public QDialog {
    Q_OBJECT

public:
    explicit TFormShowStudentErrors(QWidget* parent = nullptr);

    // Fills every control from r, so nothing of an earlier question stays,
    // and shows the dialog modally.
    void PrepareAndShowModal(const TResultRec& r);
    // The filling alone.
    void Prepare(const TResultRec& r);

private:
    QPlainTextEdit* MemoMyTestText;
    QLabel* LabelWeightTest;
    QLabel* LabelSecondsTO;
    QLabel* LabelVeryty;
    QLabel* LabelBall;
    QPlainTextEdit* MemoStudentAnswer;
    QPlainTextEdit* MemoVerytyAnswer;
    QPushButton* BitBtnOk;
};
