#pragma once

#include "catalogue/PupilCard.h"
#include "reports/PupilReport.h"
#include "viewer/ui/PrintedReport.h"

#include <QWidget>

#include <optional>

class QChart;
class QChartView;
class QDateTimeAxis;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class QValueAxis;
class PupilModel;

// A pupil's card as the viewer shows it, for a talk with the parents: who,
// the reading's progress while the results are read, the mean mark, the
// mean percent and the trend, a line of the percents over time with the
// marks at its points, and the table of the results.
class PupilPage : public QWidget {
    Q_OBJECT

public:
    explicit PupilPage(QWidget* parent = nullptr);

    // No pupil: a hint what to do.
    void showNone();
    // The pupil's results are being read.
    void showReading(const PupilCard::Pupil& pupil);
    void showProgress(int done, int total);
    // The reading failed: nothing to show but why.
    void showFailed(const QString& message);
    // The reading was stopped before its end: nothing to show.
    void showStopped();
    void showCard(PupilCard card, const PupilCard::Pupil& pupil);

    // The card on show, when it is whole, within the subject and dates the
    // list was narrowed to.
    bool hasCard() const { return shown_.has_value(); }
    const PupilCard::Pupil& pupil() const { return shown_->second; }
    ReportTable report(const ReportScope& within) const;
    // Title, whose card, figures, chart and results, for paper.
    PrintedReport printed(const ReportScope& within) const;

    // "Котов Илья, 7Б".
    static QString pupilName(const PupilCard::Pupil& pupil);
    // The figures above the chart: "Результатов: 5    Средний балл: 4.20 …".
    static QString summaryText(const PupilCard& card);

signals:
    void stopRequested();

private:
    void createChart();
    void showChart(const std::vector<PupilCard::Result>& results);
    void clearSummary(const QString& text);

    QLabel* PupilTitle;
    QProgressBar* PupilProgress;
    QPushButton* SBStopPupil;
    QLabel* PupilSummary;
    QLabel* PupilUnreadable;
    QChart* chart_;
    QDateTimeAxis* timeAxis_;
    QValueAxis* percentAxis_;
    QChartView* PupilChart;
    QTableView* PupilTable;
    PupilModel* model_;
    std::optional<std::pair<PupilCard, PupilCard::Pupil>> shown_;
};
