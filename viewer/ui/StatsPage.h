#pragma once

#include "catalogue/LessonStats.h"
#include "reports/StatsReport.h"
#include "viewer/ui/PrintedReport.h"

#include <QWidget>

#include <optional>

class QBarCategoryAxis;
class QBarSet;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class QValueAxis;
class ResponsesModel;
class StatsModel;

// The statistics of a lesson as the viewer shows them: the lesson and which
// of a pupil's results count, the reading's progress while its results are
// read, the summary figures, a bar chart of the marks beside the legend of
// the verdicts, the table of the questions, and below it the answers given
// to the question chosen in it.
class StatsPage : public QWidget {
    Q_OBJECT

public:
    explicit StatsPage(QWidget* parent = nullptr);

    // No lesson: a hint what to do.
    void showNone();
    // The lesson's results are being read.
    void showReading(const LessonName& lesson);
    void showProgress(int done, int total);
    // The reading failed: nothing to show but why.
    void showFailed(const QString& message);
    // The reading was stopped before its end: nothing to show.
    void showStopped();
    void showStats(LessonStats stats, const LessonName& lesson);

    // Which of a pupil's results count, as chosen on the page.
    Attempts attempts() const;
    // Chosen without attemptsChanged(): the choice kept in the settings.
    void setAttempts(Attempts attempts);

    // The statistics on show, when they are whole, within the class, pupil
    // and dates the list was narrowed to.
    bool hasStats() const { return shown_.has_value(); }
    const LessonName& lesson() const { return shown_->second; }
    ReportTable report(const ReportScope& within) const;
    // The statistics and every answer given, a sheet each.
    QList<ReportTable> sheets(const ReportScope& within) const;
    // Title, whose data, summary, chart and questions, then the answers, for
    // paper.
    PrintedReport printed(const ReportScope& within) const;

protected:
    // The question's column takes the table's width that the figures leave.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void stopRequested();
    // The teacher chose other attempts to count.
    void attemptsChanged(Attempts attempts);

private:
    void createChart();
    QWidget* createLegend();
    QWidget* createResponses();
    void showMarks(const std::map<int, int>& marks);
    void showSummary(const LessonStats& stats);
    void clearSummary(const QString& text);
    void fitQuestionColumn();
    // The answers to the question on that row of the table; none for -1.
    void showResponses(int row);
    void chooseAgain();

    QLabel* StatsTitle;
    QComboBox* ComboBoxAttempts;
    QProgressBar* StatsProgress;
    QPushButton* SBStopStats;
    QLabel* StatsSummary;
    QLabel* StatsReliability;
    QLabel* StatsUnreadable;
    QChart* chart_;
    QBarSet* marks_;
    QBarCategoryAxis* marksAxis_;
    QValueAxis* countAxis_;
    QChartView* StatsChart;
    QLabel* StatsLegend;
    QTableView* StatsTable;
    StatsModel* model_;
    QLabel* ResponsesTitle;
    QTableView* ResponsesTable;
    ResponsesModel* responses_;
    std::optional<std::pair<LessonStats, LessonName>> shown_;
    // The question whose answers the teacher opened, of which lesson.
    struct ChosenQuestion {
        QString lesson;
        qint32 TestID = 0;
        AnsiString MyTestText;
        static ChosenQuestion of(const LessonStats::Question& q, const LessonName& lesson);
        bool operator==(const ChosenQuestion&) const = default;
    };
    std::optional<ChosenQuestion> chosen_;
};
