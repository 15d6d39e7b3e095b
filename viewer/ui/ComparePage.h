#pragma once

#include "catalogue/ClassComparison.h"
#include "reports/StatsReport.h"
#include "viewer/ui/PrintedReport.h"

#include <QWidget>

#include <optional>

class QBarCategoryAxis;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QPercentBarSeries;
class QProgressBar;
class QPushButton;
class QTableWidget;

// The classes side by side on a lesson, as the viewer shows them: which of
// a pupil's results count, the reading's progress, a table of each class's
// figures with all of them below, the shares of their marks as bars, and
// each question's facility per class, tinted from red (nobody got it
// right) to green (everybody did).
class ComparePage : public QWidget {
    Q_OBJECT

public:
    explicit ComparePage(QWidget* parent = nullptr);

    void showNone();
    void showReading(const LessonName& lesson);
    void showProgress(int done, int total);
    // The reading failed: nothing to show but why.
    void showFailed(const QString& message);
    void showStopped();
    void showComparison(ClassComparison comparison, const LessonName& lesson);

    Attempts attempts() const;
    // Chosen without attemptsChanged(): the choice kept in the settings.
    void setAttempts(Attempts attempts);

    bool hasComparison() const { return shown_.has_value(); }
    const LessonName& lesson() const { return shown_->second; }
    // The classes, then the questions by class, a sheet each.
    QList<ReportTable> sheets(const ReportScope& within) const;
    PrintedReport printed(const ReportScope& within) const;

    // The tint of a facility's cell: red at 0, yellow at 50, green at 100,
    // light enough for dark text.
    static QColor facilityTint(double facility);

signals:
    void stopRequested();
    void attemptsChanged(Attempts attempts);

private:
    void createChart();
    void clear(const QString& text);
    void showMarks(const ClassComparison& comparison);

    QLabel* CompareTitle;
    QComboBox* ComboBoxCompareAttempts;
    QProgressBar* CompareProgress;
    QPushButton* SBStopCompare;
    QLabel* CompareState;
    QTableWidget* CompareClasses;
    QChart* chart_;
    QPercentBarSeries* marks_;
    QBarCategoryAxis* classesAxis_;
    QChartView* CompareChart;
    QLabel* CompareQuestionsTitle;
    QTableWidget* CompareQuestions;
    std::optional<std::pair<ClassComparison, LessonName>> shown_;
};
