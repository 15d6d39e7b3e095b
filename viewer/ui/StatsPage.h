#pragma once

#include "catalogue/LessonStats.h"
#include "reports/StatsReport.h"
#include "viewer/ui/PrintedReport.h"

#include <QWidget>

#include <optional>

class QChart;
class QChartView;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class StatsModel;

// The statistics of a lesson as the viewer shows them: the lesson, the
// reading's progress while its results are read, the summary figures, a bar
// chart of the marks and the table of the questions.
class StatsPage : public QWidget {
    Q_OBJECT

public:
    explicit StatsPage(QWidget* parent = nullptr);

    // No lesson: a hint what to do.
    void showNone();
    // The lesson's results are being read.
    void showReading(const LessonName& lesson);
    void showProgress(int done, int total);
    // The reading was stopped before its end: nothing to show.
    void showStopped();
    void showStats(LessonStats stats, const LessonName& lesson);

    // The statistics on show, when they are whole, within the class, pupil
    // and dates the list was narrowed to.
    bool hasStats() const { return shown_.has_value(); }
    const LessonName& lesson() const { return shown_->second; }
    ReportTable report(const ReportScope& within) const;
    // Title, whose data, summary, chart and questions, for paper.
    PrintedReport printed(const ReportScope& within) const;

signals:
    void stopRequested();

private:
    void createChart();
    void showMarks(const std::map<int, int>& marks);
    void showSummary(const LessonStats& stats);

    QLabel* StatsTitle;
    QProgressBar* StatsProgress;
    QPushButton* SBStopStats;
    QLabel* StatsSummary;
    QChart* chart_;
    QChartView* StatsChart;
    QTableView* StatsTable;
    StatsModel* model_;
    std::optional<std::pair<LessonStats, LessonName>> shown_;
};
