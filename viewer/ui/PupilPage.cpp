#include "viewer/ui/PupilPage.h"

#include "common/DateTimeValue.h"
#include "viewer/ui/FigureChart.h"
#include "viewer/ui/PupilModel.h"
#include "widgets/ItemToolTips.h"
#include "widgets/Named.h"
#include "widgets/PlainText.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

#include <map>

namespace {

// The line and its points: the statistics' bars' colour.
const QColor kPercentColour(70, 130, 180);

QString figure(const std::optional<double>& value, int decimals) {
    return value ? QString::number(*value, 'f', decimals) : QStringLiteral("—");
}

qint64 msecsOf(double dateTime) { return DateTimeValue::toQDateTime(dateTime).toMSecsSinceEpoch(); }

} // namespace

PupilPage::PupilPage(QWidget* parent)
    : FiguresPage({.page = "PupilPage",
                   .title = "PupilTitle",
                   .progress = "PupilProgress",
                   .stop = "SBStopPupil",
                   .state = "PupilState",
                   .choice = nullptr,
                   .choiceHint = {},
                   .noneTitle = QStringLiteral("Выберите результат в списке или ученика в журнале: "
                                               "здесь появится его карточка")},
                  parent) {
    PupilSummary = named(PlainText::label({}, this), "PupilSummary");
    PupilSummary->setToolTip(QStringLiteral(
        "Средний процент — по результатам с баллами. Тренд — на сколько пунктов в среднем "
        "меняется процент от теста к тесту (наклон прямой по методу наименьших квадратов); "
        "его нет, пока тестов с баллами меньше трёх."));
    PupilUnreadable = named(PlainText::label({}, this), "PupilUnreadable");
    for (QLabel* label : {PupilSummary, PupilUnreadable}) {
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    createChart();
    PupilTable = named(new QTableView(this), "PupilTable");
    model_ = new PupilModel(PupilTable);
    PupilTable->setModel(model_);
    PupilTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PupilTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    PupilTable->setSelectionMode(QAbstractItemView::SingleSelection);
    PupilTable->verticalHeader()->hide();
    PupilTable->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    PupilTable->horizontalHeader()->setStretchLastSection(true);
    ItemToolTips::install(PupilTable);
    PupilTable->setWordWrap(false);

    auto* splitter = named(new QSplitter(Qt::Vertical, this), "PupilSplitter");
    splitter->addWidget(PupilChart);
    splitter->addWidget(PupilTable);
    splitter->setSizes({220, 260});
    body()->addWidget(PupilSummary);
    body()->addWidget(PupilUnreadable);
    body()->addWidget(splitter, 1);
    showNone();
}

void PupilPage::createChart() {
    chart_ = newFigureChart(QStringLiteral("Процент баллов и оценки"), palette());
    chart_->legend()->hide();
    timeAxis_ = new QDateTimeAxis;
    timeAxis_->setFormat(QStringLiteral("dd.MM"));
    percentAxis_ = new QValueAxis;
    percentAxis_->setRange(0, 100);
    percentAxis_->setLabelFormat(QStringLiteral("%d"));
    percentAxis_->setTitleText(QStringLiteral("%"));
    chart_->addAxis(timeAxis_, Qt::AlignBottom);
    chart_->addAxis(percentAxis_, Qt::AlignLeft);
    PupilChart = named(new QChartView(chart_, this), "PupilChart");
    PupilChart->setRenderHint(QPainter::Antialiasing);
    PupilChart->setMinimumHeight(160);
}

QString PupilPage::pupilName(const PupilCard::Pupil& pupil) {
    return ansiToWide(pupil.FIO) + QStringLiteral(", ") +
           ReportScope::className(ansiToWide(pupil.MyClass), ansiToWide(pupil.MyClassLitera));
}

QString PupilPage::summaryText(const PupilCard& card) {
    return QStringLiteral("Результатов: %1    Средний балл: %2    Средний процент баллов: %3    "
                          "Тренд: %4")
        .arg(card.results.size())
        .arg(figure(card.meanMark, 2), figure(card.meanPercent, 1), trendText(card.trend));
}

QString PupilPage::titleOf(const QVariant& whose) const {
    return pupilName(whose.value<PupilCard::Pupil>());
}

void PupilPage::clearFigures() {
    shown_.reset();
    PupilSummary->clear();
    PupilUnreadable->clear();
    PupilUnreadable->hide();
    model_->show({});
    showChart({});
}

void PupilPage::showWhole(const QVariant& figures, const QVariant& whose) {
    PupilCard card = figures.value<PupilCard>();
    // Every result of the pupil's that the list shows counts.
    setBasis(Attempts::All, int(card.results.size()));
    PupilSummary->setText(summaryText(card));
    constexpr qsizetype kNamed = 3; // files by name; the rest counted
    PupilUnreadable->setText(
        card.unreadable.isEmpty()
            ? QString()
            : QStringLiteral("Не удалось прочитать результатов: %1 (%2)")
                  .arg(card.unreadable.size())
                  .arg(card.unreadable.mid(0, kNamed).join(QStringLiteral(", ")) +
                       (card.unreadable.size() > kNamed ? QStringLiteral(", …") : QString())));
    PupilUnreadable->setToolTip(PlainText::asWritten(card.unreadable.join(u'\n')));
    PupilUnreadable->setVisible(!card.unreadable.isEmpty());
    model_->show(card.results);
    PupilTable->resizeColumnsToContents();
    showChart(card.results);
    shown_.emplace(std::move(card), whose.value<PupilCard::Pupil>());
}

void PupilPage::showChart(const std::vector<PupilCard::Result>& results) {
    chart_->removeAllSeries();
    auto* line = new QLineSeries;
    line->setColor(kPercentColour);
    // A set of points a mark, each point labelled with it.
    std::map<qint32, QScatterSeries*> marks;
    qint64 first = 0, last = 0;
    for (const PupilCard::Result& r : results) {
        if (!r.percent || !r.MyDateTime)
            continue; // nothing to put on the line
        const qint64 at = msecsOf(*r.MyDateTime);
        first = line->count() == 0 ? at : std::min(first, at);
        last = std::max(last, at);
        line->append(qreal(at), *r.percent);
        QScatterSeries*& points = marks[r.ResScore];
        if (!points) {
            points = new QScatterSeries;
            points->setMarkerSize(9);
            points->setColor(kPercentColour);
            points->setPointLabelsFormat(QString::number(r.ResScore));
            points->setPointLabelsVisible(true);
            points->setPointLabelsClipping(false);
            points->setPointLabelsColor(palette().color(QPalette::WindowText));
        }
        points->append(qreal(at), *r.percent);
    }
    chart_->addSeries(line);
    line->attachAxis(timeAxis_);
    line->attachAxis(percentAxis_);
    for (const auto& [mark, points] : marks) {
        chart_->addSeries(points);
        points->attachAxis(timeAxis_);
        points->attachAxis(percentAxis_);
    }
    // A day on either side, so that the first and last marks are not cut.
    constexpr qint64 kDay = 24 * 60 * 60 * 1000;
    const QDateTime from = QDateTime::fromMSecsSinceEpoch(line->count() ? first - kDay : 0);
    timeAxis_->setRange(from, line->count() ? QDateTime::fromMSecsSinceEpoch(last + kDay)
                                            : from.addDays(1));
}

QString PupilPage::notReady() const {
    return QStringLiteral("Карточка ученика ещё не готова: выберите результат в списке и "
                          "дождитесь, пока прочитаются результаты ученика.");
}

std::optional<FiguresPage::Report> PupilPage::report(const ReportScope& within) const {
    if (!shown_)
        return std::nullopt;
    const ReportScope scope = pupilScope(shown_->second, within);
    const ReportTable table = pupilReport(shown_->first, scope);
    PrintedReport printed = PrintedReport::of(table);
    printed.picture = PupilChart->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return Report{{table},
                  printed,
                  scope.fileName(QStringLiteral("Карточка ученика"), {}),
                  QStringLiteral("Карточка ученика сохранена в файл %1")};
}
