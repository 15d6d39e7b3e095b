#pragma once

#include "catalogue/PupilCard.h"
#include "reports/PupilReport.h"
#include "viewer/ui/FigureModel.h"
#include "viewer/ui/FiguresPage.h"

#include <optional>

class QAbstractSeries;
class QChart;
class QChartView;
class QDateTimeAxis;
class QLabel;
class QTableView;
class QValueAxis;
class PupilModel;

// A pupil's card as the viewer shows it, for a talk with the parents: who,
// the reading's progress while the results are read, the mean mark, the
// mean percent and the trend, the same per subject, a line of the percents
// over time a subject with the marks at its points, and the table of the
// results with the retakes marked.
class PupilPage : public FiguresPage {
    Q_OBJECT

public:
    explicit PupilPage(QWidget* parent = nullptr);

    // Title, whose card, figures, chart and results.
    std::optional<Report> report(const ReportScope& within) const override;
    QString notReady() const override;

    // "Котов Илья, 7Б".
    static QString pupilName(const PupilCard::Pupil& pupil);
    // The figures above the chart: "Результатов: 5    Средний балл: 4.20 …".
    static QString summaryText(const PupilCard& card);

protected:
    QString titleOf(const QVariant& whose) const override;
    void clearFigures() override;
    void showWhole(const QVariant& figures, const QVariant& whose) override;

private:
    void createSubjectTable();
    void createChart();
    void showChart(const PupilCard& card);
    void addToChart(QAbstractSeries* series);

    QLabel* PupilSummary;
    QLabel* PupilUnreadable;
    QTableView* PupilSubjectTable;
    FigureModel<PupilCard::Subject>* subjects_;
    QChart* chart_;
    QDateTimeAxis* timeAxis_;
    QValueAxis* percentAxis_;
    QChartView* PupilChart;
    QTableView* PupilTable;
    PupilModel* model_;
    std::optional<std::pair<PupilCard, PupilCard::Pupil>> shown_;
};
