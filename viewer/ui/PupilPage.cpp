/*
 * Shows one pupil's results as a summary line, a table of subjects, a chart over time and a table
 * of results, and makes the report of the same card. The constructor builds the widgets once;
 * after that showWhole fills them from a card and clearFigures empties them. Both keep shown_ in
 * step with the screen: it holds the card and the pupil on view, and report gives nothing while it
 * is empty. The chart is not updated piece by piece: showChart drops its series and draws them
 * anew, for an empty card too.
 */
#include "viewer/ui/PupilPage.h"

#include "common/DateTimeValue.h"
#include "reports/PupilColumns.h"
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
#include <QLegendMarker>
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

// A subject's line and its points, the subjects in the card's order: the
// first the statistics' bars' colour, the others as far from it and from
// each other as a few colours can be, each readable on a light and a dark
// chart.
const QColor kSubjectColours[] = {QColor(70, 130, 180), QColor(230, 126, 34),
                                  QColor(46, 139, 87),  QColor(155, 89, 182),
                                  QColor(192, 57, 43),  QColor(127, 140, 141)};

// An absent value gives a dash, so that a missing mean is not read as zero; 4.2 with two decimals
// gives "4.20".
QString figure(const std::optional<double>& value, int decimals) {
    return value ? QString::number(*value, 'f', decimals) : QStringLiteral("—");
}

// Milliseconds since the epoch are the unit in which QDateTimeAxis places its points.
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
    // Wrapping lets a long line of figures or file names grow downward instead of widening the
    // page.
    for (QLabel* label : {PupilSummary, PupilUnreadable}) {
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    createSubjectTable();
    createChart();
    PupilTable = named(new QTableView(this), "PupilTable");
    // The table is the model's parent and so deletes it; setModel by itself takes no ownership.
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
    // Starting shares of the height: the splitter scales them to the room it gets.
    splitter->setSizes({220, 260});
    body()->addWidget(PupilSummary);
    body()->addWidget(PupilUnreadable);
    body()->addWidget(PupilSubjectTable, 0, Qt::AlignLeft);
    // The splitter alone has a stretch factor, so spare height goes to the chart and the results,
    // not to the labels.
    body()->addWidget(splitter, 1);
    showNone();
}

// As large as its rows and columns, no larger, without scroll bars: a
// pupil has a few subjects, and each stays in view.
void PupilPage::createSubjectTable() {
    PupilSubjectTable = named(new QTableView(this), "PupilSubjectTable");
    subjects_ = new FigureModel<PupilCard::Subject>(PupilSubjects::columns(), PupilSubjectTable);
    PupilSubjectTable->setModel(subjects_);
    PupilSubjectTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PupilSubjectTable->setSelectionMode(QAbstractItemView::NoSelection);
    PupilSubjectTable->setFocusPolicy(Qt::NoFocus);
    PupilSubjectTable->verticalHeader()->hide();
    PupilSubjectTable->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    PupilSubjectTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PupilSubjectTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Makes the size hint follow the cells; showWhole reads that hint to fix the table's height.
    PupilSubjectTable->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    PupilSubjectTable->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    PupilSubjectTable->setWordWrap(false);
    ItemToolTips::install(PupilSubjectTable);
}

void PupilPage::createChart() {
    chart_ = newFigureChart(QStringLiteral("Процент баллов и оценки"), palette());
    chart_->legend()->setAlignment(Qt::AlignBottom);
    timeAxis_ = new QDateTimeAxis;
    timeAxis_->setFormat(QStringLiteral("dd.MM"));
    percentAxis_ = new QValueAxis;
    // A fixed range, so that the same height means the same percent on every card.
    percentAxis_->setRange(0, 100);
    percentAxis_->setLabelFormat(QStringLiteral("%d"));
    percentAxis_->setTitleText(QStringLiteral("%"));
    // The chart owns the axes from here on. They stay when showChart removes the series, and
    // addToChart ties each new series to them.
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
    // The count fills %1 first; the three texts then fill %2 to %4 in one pass, so a percent sign
    // inside one of them is not taken for a place to fill.
    return QStringLiteral("Результатов: %1    Средний балл: %2    Средний процент баллов: %3    "
                          "Тренд: %4")
        .arg(card.results.size())
        .arg(figure(card.meanMark, 2), figure(card.meanPercent, 1), trendText(card.trend));
}

QString PupilPage::titleOf(const QVariant& whose) const {
    // A variant of another type would give a default Pupil without an error, so whose must carry a
    // PupilCard::Pupil, here and in showWhole.
    return pupilName(whose.value<PupilCard::Pupil>());
}

// Dropping shown_ makes report return nothing until the next card. The empty card passed to
// showChart removes the lines and points and hides the legend.
void PupilPage::clearFigures() {
    shown_.reset();
    PupilSummary->clear();
    PupilUnreadable->clear();
    PupilUnreadable->hide();
    subjects_->show({});
    PupilSubjectTable->hide();
    model_->show({});
    showChart({});
}

void PupilPage::showWhole(const QVariant& figures, const QVariant& whose) {
    // A copy of its own, which the widgets are filled from and which is moved away at the end.
    PupilCard card = figures.value<PupilCard>();
    // Every result of the pupil's that the list shows counts.
    setBasis(Attempts::All, int(card.results.size()));
    PupilSummary->setText(summaryText(card));
    constexpr qsizetype kNamed = 3; // files by name; the rest counted
    // With five unreadable files the text gives the count 5, three names and an ellipsis; with
    // three, the names alone. The names go in last, so a "%1" in a file name stays as it is.
    PupilUnreadable->setText(
        card.unreadable.isEmpty()
            ? QString()
            : QStringLiteral("Не удалось прочитать результатов: %1 (%2)")
                  .arg(card.unreadable.size())
                  .arg(card.unreadable.mid(0, kNamed).join(QStringLiteral(", ")) +
                       (card.unreadable.size() > kNamed ? QStringLiteral(", …") : QString())));
    // The tool-tip lists every file, one to a line, those the label leaves out as well.
    PupilUnreadable->setToolTip(PlainText::asWritten(card.unreadable.join(u'\n')));
    PupilUnreadable->setVisible(!card.unreadable.isEmpty());
    subjects_->show(card.subjects);
    // Columns do not follow new contents by themselves, so their widths are fitted again for each
    // card.
    PupilSubjectTable->resizeColumnsToContents();
    // No taller than its rows, even one: a scroll area's least height is
    // more than a row.
    PupilSubjectTable->setFixedHeight(PupilSubjectTable->sizeHint().height());
    PupilSubjectTable->setVisible(!card.subjects.empty());
    model_->show(card.results);
    PupilTable->resizeColumnsToContents();
    showChart(card);
    // This comes last because it moves the card, which all the steps above read. From here on
    // report has something to give.
    shown_.emplace(std::move(card), whose.value<PupilCard::Pupil>());
}

// A line a subject through its results with a percent, each point
// labelled with its mark; the legend names the subjects when there are
// several.
void PupilPage::showChart(const PupilCard& card) {
    // The chart deletes the series it removes, so no pointer to one may be kept from one call to
    // the next.
    chart_->removeAllSeries();
    chart_->legend()->setVisible(card.subjects.size() > 1);
    // Stays empty when no result has both a percent and a date; the axis then gets a stand-by
    // range below.
    std::optional<std::pair<qint64, qint64>> span; // first and last on the chart
    for (size_t s = 0; s < card.subjects.size(); ++s) {
        const PupilCard::Subject& subject = card.subjects[s];
        // There are six colours, so a seventh subject (s = 6) takes the first one again.
        const QColor colour = kSubjectColours[s % std::size(kSubjectColours)];
        auto* line = new QLineSeries;
        line->setName(ansiToWide(subject.MySubject).toHtmlEscaped()); // a legend's labels are HTML
        line->setColor(colour);
        // A set of points a mark, each point labelled with it.
        std::map<qint32, QScatterSeries*> marks;
        // The places are indexes into card.results, so they hold only for the results of this same
        // card. The line joins its points in the order of the places.
        for (const int place : subject.places) {
            const PupilCard::Result& r = card.results[size_t(place)];
            if (!r.percent || !r.MyDateTime)
                continue; // nothing to put on the line
            const qint64 at = msecsOf(*r.MyDateTime);
            // Widens the span to take in each point, in whatever order they come: times 500, 300
            // and 800 give (500, 500), (300, 500) and (300, 800).
            span = span ? std::pair(std::min(span->first, at), std::max(span->second, at))
                        : std::pair(at, at);
            line->append(qreal(at), *r.percent);
            // For a mark not met before the map adds a null pointer; the reference lets the series
            // made below be stored straight in the map.
            QScatterSeries*& points = marks[r.ResScore];
            if (!points) {
                points = new QScatterSeries;
                points->setMarkerSize(9);
                points->setColor(colour);
                // The format has no @xPoint or @yPoint in it, so each label is the mark itself and
                // not a coordinate.
                points->setPointLabelsFormat(QString::number(r.ResScore));
                points->setPointLabelsVisible(true);
                // With clipping on, the label of a point near 100 percent would be cut at the edge
                // of the plot area.
                points->setPointLabelsClipping(false);
                points->setPointLabelsColor(palette().color(QPalette::WindowText));
            }
            points->append(qreal(at), *r.percent);
        }
        // A subject without a single point still adds its empty line, so the legend names it too.
        addToChart(line);
        for (const auto& [mark, points] : marks) {
            addToChart(points);
            // The legend has markers for a series only once the chart holds it, so hiding them
            // must follow addToChart.
            for (QLegendMarker* marker : chart_->legend()->markers(points))
                marker->setVisible(false); // the legend names the lines alone
        }
    }
    // A day on either side, so that the first and last marks are not cut.
    constexpr qint64 kDay = 24 * 60 * 60 * 1000;
    // A single result gives an axis of two days with the point in the middle; with none, one day
    // from the epoch keeps the range from being empty.
    const QDateTime from = QDateTime::fromMSecsSinceEpoch(span ? span->first - kDay : 0);
    timeAxis_->setRange(from, span ? QDateTime::fromMSecsSinceEpoch(span->second + kDay)
                                   : from.addDays(1));
}

// The order matters: a series can be attached only to axes of the chart it is already in. The
// chart takes ownership of the series.
void PupilPage::addToChart(QAbstractSeries* series) {
    chart_->addSeries(series);
    series->attachAxis(timeAxis_);
    series->attachAxis(percentAxis_);
}

QString PupilPage::notReady() const {
    return QStringLiteral("Карточка ученика ещё не готова: выберите результат в списке и "
                          "дождитесь, пока прочитаются результаты ученика.");
}

std::optional<FiguresPage::Report> PupilPage::report(const ReportScope& within) const {
    if (!shown_)
        return std::nullopt;
    const ReportScope scope = pupilScope(shown_->second, within);
    const QList<ReportTable> tables = pupilReports(shown_->first, scope);
    PrintedReport printed = PrintedReport::of(tables);
    // Taken from the widget as it is drawn now, so the picture has the size and colours the chart
    // has on the screen. RGB32 leaves out transparency.
    printed.picture = PupilChart->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The %1 in the text is left for ReportOutput::save, which puts the chosen file's name there.
    return Report{tables, printed, scope.fileName(QStringLiteral("Карточка ученика"), {}),
                  QStringLiteral("Карточка ученика сохранена в файл %1"),
                  true}; // the subjects are the card's as its results are
}
