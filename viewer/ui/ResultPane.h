#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class StringGridView;
class TRezultListsKind;
struct PrintedReport;
struct ResultTexts;

// One result as the viewer shows it: who and which lesson, the counts with
// their gauges, and the question table; and the same result on paper.
class ResultPane : public QWidget {
    Q_OBJECT

public:
    explicit ResultPane(QWidget* parent = nullptr);

    void showResult(const TRezultListsKind& result);
    // No result: the captions alone and an empty question table.
    void showBlank();
    // The question (a row of the result table) selected, or -1.
    int selectedQuestion() const;

    // The result's header, counts and question table, for paper.
    static PrintedReport printed(const TRezultListsKind& result);

signals:
    // The button, a double click or Enter on the table: show the answer to
    // the selected question.
    void answerRequested();

private:
    QWidget* createHeaderLabels();
    QWidget* createCounts();
    void createQuestionTable();
    void showTexts(const ResultTexts& texts);
    void showQuestions(const TRezultListsKind& result);

    QLabel* LabelStudent;
    QLabel* LabelClass;
    QLabel* LabelSubject;
    QLabel* LabelTheme;
    QLabel* LabelLesson;
    QLabel* LabelTypeLesson;
    QLabel* LabelVersion;
    QPushButton* SBPrepareAndShowCurAnsver;
    QLabel* LabelQQ;
    QLabel* LabelOK;
    QProgressBar* GaugeOK;
    QLabel* LabelError;
    QProgressBar* GaugeError;
    QLabel* LabelqBalls;
    QLabel* LabelResScore;
    StringGridView* SGTable;
};
