#pragma once

#include "catalogue/ClassComparison.h"
#include "reports/StatsReport.h"
#include "viewer/ui/FiguresPage.h"

#include <optional>

class QBarCategoryAxis;
class QChart;
class QChartView;
class QLabel;
class QPercentBarSeries;
class QTableWidget;

// The classes side by side on a lesson, as the viewer shows them: which of
// a pupil's results count, the reading's progress, who of the class lists
// did not sit it (when a folder of lists is set), a table of each class's
// figures with all of them below, the shares of their marks as bars, and
// each question's facility per class, tinted from red (nobody got it
// right) to green (everybody did).
class ComparePage : public FiguresPage {
    Q_OBJECT

public:
    explicit ComparePage(QWidget* parent = nullptr);

    // The classes, then the questions by class, a sheet each.
    std::optional<Report> report(const ReportScope& within) const override;
    QString notReady() const override;

    // The tint of a facility's cell: red at 0, yellow at 50, green at 100,
    // light enough for dark text.
    static QColor facilityTint(double facility);

protected:
    QString titleOf(const QVariant& whose) const override;
    void clearFigures() override;
    void showWhole(const QVariant& figures, const QVariant& whose) override;

private:
    void createChart();
    void showMarks(const ClassComparison& comparison);

    QLabel* CompareAbsent;
    QTableWidget* CompareClasses;
    QChart* chart_;
    QPercentBarSeries* marks_;
    QBarCategoryAxis* classesAxis_;
    QChartView* CompareChart;
    QLabel* CompareQuestionsTitle;
    QTableWidget* CompareQuestions;
    std::optional<std::pair<ClassComparison, LessonName>> shown_;
};
