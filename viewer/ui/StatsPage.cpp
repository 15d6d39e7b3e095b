#include "viewer/ui/StatsPage.h"

#include "viewer/ui/StatsModel.h"
#include "widgets/Named.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

QString figure(const std::optional<double>& value, int decimals) {
    return value ? QString::number(*value, 'f', decimals) : QStringLiteral("—");
}

} // namespace

StatsPage::StatsPage(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("StatsPage"));
    StatsTitle = named(new QLabel(this), "StatsTitle");
    QFont bold = StatsTitle->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    StatsTitle->setFont(bold);
    StatsTitle->setWordWrap(true);
    StatsProgress = named(new QProgressBar(this), "StatsProgress");
    StatsProgress->setFormat(QStringLiteral("Прочитано %v из %m"));
    SBStopStats = named(new QPushButton(QStringLiteral("Остановить"), this), "SBStopStats");
    connect(SBStopStats, &QPushButton::clicked, this, &StatsPage::stopRequested);
    StatsSummary = named(new QLabel(this), "StatsSummary");
    StatsSummary->setWordWrap(true);
    StatsSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    createChart();
    StatsTable = named(new QTableView(this), "StatsTable");
    model_ = new StatsModel(StatsTable);
    StatsTable->setModel(model_);
    StatsTable->setSortingEnabled(true);
    StatsTable->sortByColumn(StatsModel::Facility, Qt::AscendingOrder); // hardest first
    StatsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StatsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    StatsTable->verticalHeader()->hide();
    StatsTable->horizontalHeader()->setSectionResizeMode(StatsModel::Text, QHeaderView::Stretch);
    StatsTable->setWordWrap(false);

    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(StatsProgress, 1);
    progressRow->addWidget(SBStopStats);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(StatsChart);
    splitter->addWidget(StatsTable);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({180, 300});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StatsTitle);
    layout->addLayout(progressRow);
    layout->addWidget(StatsSummary);
    layout->addWidget(splitter, 1);
    showNone();
}

void StatsPage::createChart() {
    chart_ = new QChart;
    chart_->setTitle(QStringLiteral("Оценки"));
    chart_->legend()->hide();
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->setBackgroundRoundness(0);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    // Light or dark as the window, so that the counts read on it.
    if (palette().color(QPalette::Window).lightness() < 128)
        chart_->setTheme(QChart::ChartThemeDark);
    StatsChart = named(new QChartView(chart_, this), "StatsChart");
    StatsChart->setRenderHint(QPainter::Antialiasing);
    StatsChart->setMinimumHeight(140);
}

void StatsPage::showNone() {
    shown_.reset();
    StatsTitle->setText(
        QStringLiteral("Выберите результат в списке: здесь появится статистика его урока"));
    StatsProgress->hide();
    SBStopStats->hide();
    StatsSummary->clear();
    StatsSummary->setToolTip({});
    showMarks({});
    model_->show({});
}

void StatsPage::showReading(const LessonName& lesson) {
    shown_.reset();
    StatsTitle->setText(lesson.subject + QStringLiteral(" — ") + lesson.theme +
                        QStringLiteral(" — ") + lesson.lesson);
    StatsProgress->setRange(0, 0);
    StatsProgress->show();
    SBStopStats->show();
    SBStopStats->setEnabled(true);
    StatsSummary->setText(QStringLiteral("Читаются результаты урока…"));
    StatsSummary->setToolTip({});
    showMarks({});
    model_->show({});
}

void StatsPage::showProgress(int done, int total) {
    StatsProgress->setRange(0, total);
    StatsProgress->setValue(done);
}

void StatsPage::showStopped() {
    StatsProgress->hide();
    SBStopStats->hide();
    StatsSummary->setText(QStringLiteral(
        "Чтение остановлено. Выберите результат в списке снова, чтобы прочитать урок заново."));
}

void StatsPage::showStats(LessonStats stats, const LessonName& lesson) {
    StatsProgress->hide();
    SBStopStats->hide();
    showSummary(stats);
    showMarks(stats.marks);
    model_->show(stats.questions);
    // In the order the teacher chose last, hardest first at the start.
    StatsTable->sortByColumn(StatsTable->horizontalHeader()->sortIndicatorSection(),
                             StatsTable->horizontalHeader()->sortIndicatorOrder());
    StatsTable->resizeColumnsToContents();
    // The question takes what the figures leave; a long wrong answer is cut
    // (its whole text in the tool-tip).
    constexpr int kWrongAnswerWidth = 170;
    StatsTable->setColumnWidth(
        StatsModel::CommonWrong,
        std::min(StatsTable->columnWidth(StatsModel::CommonWrong), kWrongAnswerWidth));
    StatsTable->horizontalHeader()->setSectionResizeMode(StatsModel::Text, QHeaderView::Stretch);
    shown_.emplace(std::move(stats), lesson);
}

void StatsPage::showSummary(const LessonStats& stats) {
    QString text = QStringLiteral("Результатов: %1    Средний балл: %2    "
                                  "Средний процент баллов: %3")
                       .arg(stats.attempts)
                       .arg(figure(stats.meanMark, 2), figure(stats.meanPercent, 1));
    // A few of the files left out by name, all of them in the tool-tip.
    constexpr qsizetype kNamed = 3;
    if (!stats.unreadable.isEmpty())
        text += QStringLiteral("\nНе удалось прочитать результатов: %1 (%2%3). Нажмите F5, "
                               "чтобы прочитать их снова.")
                    .arg(stats.unreadable.size())
                    .arg(stats.unreadable.mid(0, kNamed).join(QStringLiteral(", ")),
                         stats.unreadable.size() > kNamed ? QStringLiteral(", …") : QString());
    StatsSummary->setText(text);
    StatsSummary->setToolTip(stats.unreadable.join(u'\n'));
}

void StatsPage::showMarks(const std::map<int, int>& marks) {
    chart_->removeAllSeries();
    for (QAbstractAxis* axis : chart_->axes()) {
        chart_->removeAxis(axis);
        delete axis; // the chart lets go of it, and no one else holds it
    }
    // Every mark of the usual scale, so that a missing one shows as none.
    std::map<int, int> shown{{2, 0}, {3, 0}, {4, 0}, {5, 0}};
    for (const auto& [mark, count] : marks)
        shown[mark] = count;
    auto* set = new QBarSet(QStringLiteral("Результатов"));
    set->setColor(QColor(70, 130, 180));
    set->setLabelColor(palette().color(QPalette::WindowText));
    QStringList categories;
    int most = 0;
    for (const auto& [mark, count] : shown) {
        categories.append(QString::number(mark));
        set->append(count);
        most = std::max(most, count);
    }
    auto* series = new QBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    chart_->addSeries(series);
    auto* marksAxis = new QBarCategoryAxis;
    marksAxis->append(categories);
    // The bars carry their counts; the count axis only gives them room.
    auto* countAxis = new QValueAxis;
    countAxis->setRange(0, std::max(1, most) * 1.25);
    countAxis->setLabelsVisible(false);
    countAxis->setGridLineVisible(false);
    countAxis->setLineVisible(false);
    chart_->addAxis(marksAxis, Qt::AlignBottom);
    chart_->addAxis(countAxis, Qt::AlignLeft);
    series->attachAxis(marksAxis);
    series->attachAxis(countAxis);
}

ReportTable StatsPage::report(const ReportScope& within) const {
    // The questions as the teacher sorted them.
    return shown_ ? statsReport(shown_->first, lessonScope(shown_->second, within),
                                model_->questions())
                  : ReportTable{};
}

PrintedReport StatsPage::printed(const ReportScope& within) const {
    // The figures beside whose data they are.
    PrintedReport printed = PrintedReport::of(report(within), within.lines().size());
    printed.picture = StatsChart->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return printed;
}
