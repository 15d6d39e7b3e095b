#pragma once

#include "catalogue/LessonStats.h"
#include "reports/StatsReport.h"
#include "viewer/ui/FiguresPage.h"

#include <optional>

class QBarCategoryAxis;
class QBarSet;
class QChart;
class QChartView;
class QLabel;
class QTableView;
class QValueAxis;
class ResponsesModel;
class StatsModel;

// The statistics of a lesson as the viewer shows them: the lesson and which
// of a pupil's results count, the reading's progress while its results are
// read, the summary figures, who of the class lists did not sit it (when a
// folder of lists is set), a bar chart of the marks beside the legend of
// the verdicts, the table of the questions, and below it the answers given
// to the question chosen in it.
class StatsPage : public FiguresPage {
    Q_OBJECT

public:
    explicit StatsPage(QWidget* parent = nullptr);

    std::optional<Report> report(const ReportScope& within) const override;
    QString notReady() const override;

protected:
    QString titleOf(const QVariant& whose) const override;
    void clearFigures() override;
    void showWhole(const QVariant& figures, const QVariant& whose) override;
    // The question's column takes the table's width that the figures leave.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createChart();
    QWidget* createLegend();
    QWidget* createResponses();
    void showMarks(const std::map<int, int>& marks);
    void showSummary(const LessonStats& stats);
    void fitQuestionColumn();
    // The answers to the question on that row of the table; none for -1.
    void showResponses(int row);
    void chooseAgain();

    QLabel* StatsSummary;
    QLabel* StatsReliability;
    QLabel* StatsUnreadable;
    QLabel* StatsAbsent;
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
