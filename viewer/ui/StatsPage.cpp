#include "viewer/ui/StatsPage.h"

#include "viewer/ui/FigureChart.h"
#include "viewer/ui/ResponsesModel.h"
#include "viewer/ui/StatsModel.h"
#include "viewer/ui/StatsTexts.h"
#include "viewer/ui/VerdictLook.h"
#include "widgets/ItemToolTips.h"
#include "widgets/Named.h"
#include "widgets/PlainText.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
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

const QString kNoQuestionChosen = QStringLiteral(
    "Щёлкните вопрос в таблице: здесь появятся ответы на него и ученики, которые их дали.");

// A table of figures: whole rows chosen, nothing edited, no row numbers.
void setUpTable(QTableView* table) {
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    ItemToolTips::install(table);
}

// The texts' columns take what the figures leave, but no more than this of
// a column a text is cut in (its whole text in the tool-tip).
void capWidth(QTableView* table, int column, int most) {
    table->setColumnWidth(column, std::min(table->columnWidth(column), most));
}

} // namespace

StatsPage::StatsPage(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("StatsPage"));
    StatsTitle = named(PlainText::label({}, this), "StatsTitle");
    QFont bold = StatsTitle->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    StatsTitle->setFont(bold);
    StatsTitle->setWordWrap(true);
    ComboBoxAttempts = named(new QComboBox(this), "ComboBoxAttempts");
    for (const Attempts a : {Attempts::All, Attempts::First, Attempts::Last, Attempts::Best})
        ComboBoxAttempts->addItem(AttemptChoice::label(a), int(a));
    const QString attemptsHint = QStringLiteral(
        "Какие результаты считать, когда ученик писал урок не один раз: все, первый, "
        "последний или лучший (с большим процентом баллов)");
    ComboBoxAttempts->setToolTip(attemptsHint);
    connect(ComboBoxAttempts, &QComboBox::activated, this,
            [this] { emit attemptsChanged(attempts()); });
    auto* attemptsLabel = new QLabel(QStringLiteral("Учитывать:"), this);
    attemptsLabel->setToolTip(attemptsHint);
    attemptsLabel->setBuddy(ComboBoxAttempts);
    StatsProgress = named(new QProgressBar(this), "StatsProgress");
    StatsProgress->setFormat(QStringLiteral("Прочитано %v из %m"));
    SBStopStats = named(new QPushButton(QStringLiteral("Остановить"), this), "SBStopStats");
    connect(SBStopStats, &QPushButton::clicked, this, &StatsPage::stopRequested);
    StatsSummary = named(PlainText::label({}, this), "StatsSummary");
    StatsReliability = named(PlainText::label({}, this), "StatsReliability");
    StatsUnreadable = named(PlainText::label({}, this), "StatsUnreadable");
    for (QLabel* label : {StatsSummary, StatsReliability, StatsUnreadable}) {
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    createChart();
    StatsTable = named(new QTableView(this), "StatsTable");
    model_ = new StatsModel(StatsTable);
    StatsTable->setModel(model_);
    setUpTable(StatsTable);
    StatsTable->setSortingEnabled(true);
    StatsTable->sortByColumn(StatsModel::Facility, Qt::AscendingOrder); // hardest first
    StatsTable->setWordWrap(false);
    StatsTable->viewport()->installEventFilter(this);
    connect(StatsTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && shown_)
                    chosen_ = ChosenQuestion::of(model_->questions()[size_t(current.row())],
                                                 shown_->second);
                showResponses(current.row());
            });
    // The verdict beside the question, in view however narrow the window.
    StatsTable->horizontalHeader()->moveSection(StatsModel::Verdict, StatsModel::Text + 1);

    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(StatsTitle, 1);
    titleRow->addWidget(attemptsLabel);
    titleRow->addWidget(ComboBoxAttempts);
    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(StatsProgress, 1);
    progressRow->addWidget(SBStopStats);
    auto* marks = new QWidget(this);
    auto* marksRow = new QHBoxLayout(marks);
    marksRow->setContentsMargins(0, 0, 0, 0);
    marksRow->addWidget(StatsChart, 2);
    marksRow->addWidget(createLegend(), 3);
    auto* splitter = named(new QSplitter(Qt::Vertical, this), "StatsSplitter");
    splitter->addWidget(marks);
    splitter->addWidget(StatsTable);
    splitter->addWidget(createResponses());
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({130, 320, 100});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(titleRow);
    layout->addLayout(progressRow);
    layout->addWidget(StatsSummary);
    layout->addWidget(StatsReliability);
    layout->addWidget(StatsUnreadable);
    layout->addWidget(splitter, 1);
    showNone();
}

void StatsPage::createChart() {
    chart_ = newFigureChart(QStringLiteral("Оценки"), palette());
    chart_->legend()->hide();
    // One set of bars and its axes for good: the counts change, not the parts.
    marks_ = new QBarSet(QStringLiteral("Результатов"));
    marks_->setColor(QColor(70, 130, 180));
    marks_->setLabelColor(palette().color(QPalette::WindowText));
    auto* series = new QBarSeries;
    series->append(marks_);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    chart_->addSeries(series);
    marksAxis_ = new QBarCategoryAxis;
    // The bars carry their counts; the count axis only gives them room.
    countAxis_ = new QValueAxis;
    countAxis_->setLabelsVisible(false);
    countAxis_->setGridLineVisible(false);
    countAxis_->setLineVisible(false);
    chart_->addAxis(marksAxis_, Qt::AlignBottom);
    chart_->addAxis(countAxis_, Qt::AlignLeft);
    series->attachAxis(marksAxis_);
    series->attachAxis(countAxis_);
    StatsChart = named(new QChartView(chart_, this), "StatsChart");
    StatsChart->setRenderHint(QPainter::Antialiasing);
    StatsChart->setMinimumHeight(110);
}

QWidget* StatsPage::createLegend() {
    // A swatch of each tint as the table paints it, with what it means.
    const QColor base = QGuiApplication::palette().color(QPalette::Base);
    QString html = QStringLiteral("<table cellspacing=\"3\" cellpadding=\"0\">");
    for (const LessonStats::Verdict verdict : VerdictLook::kLegendOrder)
        html += QStringLiteral("<tr><td style=\"background-color: %1\">&nbsp;&nbsp;&nbsp;&nbsp;"
                               "</td><td>&nbsp;<b>%2</b> — %3</td></tr>")
                    .arg(VerdictLook::tint(verdict, base).name(),
                         LessonStats::verdictText(verdict).toHtmlEscaped(),
                         VerdictLook::meaning(verdict).toHtmlEscaped());
    StatsLegend = named(new QLabel(html + QStringLiteral("</table>"), this), "StatsLegend");
    StatsLegend->setTextFormat(Qt::RichText);
    StatsLegend->setWordWrap(true);
    StatsLegend->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StatsLegend->setToolTip(QStringLiteral("Вывод о каждом вопросе и цвет его строки в таблице"));
    // A page squeezed short cuts the legend rather than the window's other
    // parts: the verdicts are in the table's tool-tips too.
    StatsLegend->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    return StatsLegend;
}

QWidget* StatsPage::createResponses() {
    auto* pane = new QWidget(this);
    ResponsesTitle = named(PlainText::label({}, pane), "ResponsesTitle");
    ResponsesTitle->setWordWrap(true);
    ResponsesTable = named(new QTableView(pane), "ResponsesTable");
    responses_ = new ResponsesModel(ResponsesTable);
    ResponsesTable->setModel(responses_);
    setUpTable(ResponsesTable);
    // Every pupil in view: the names wrap, and the rows grow to hold them.
    ResponsesTable->setWordWrap(true);
    constexpr int kLeastHeight = 48; // the header and a row: the page is short enough
    ResponsesTable->setMinimumHeight(kLeastHeight);
    ResponsesTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ResponsesTable->horizontalHeader()->setSectionResizeMode(ResponsesModel::Pupils,
                                                             QHeaderView::Stretch);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addWidget(ResponsesTitle);
    layout->addWidget(ResponsesTable, 1);
    return pane;
}

Attempts StatsPage::attempts() const { return Attempts(ComboBoxAttempts->currentData().toInt()); }

void StatsPage::setAttempts(Attempts attempts) {
    ComboBoxAttempts->setCurrentIndex(ComboBoxAttempts->findData(int(attempts)));
}

void StatsPage::clearSummary(const QString& text) {
    StatsSummary->setText(text);
    StatsSummary->setToolTip({});
    StatsReliability->clear();
    StatsReliability->setToolTip({});
    StatsReliability->hide();
    StatsUnreadable->clear();
    StatsUnreadable->hide();
}

void StatsPage::showNone() {
    shown_.reset();
    StatsTitle->setText(
        QStringLiteral("Выберите результат в списке: здесь появится статистика его урока"));
    StatsProgress->hide();
    SBStopStats->hide();
    clearSummary({});
    showMarks({});
    model_->show({});
    showResponses(-1);
}

void StatsPage::showReading(const LessonName& lesson) {
    shown_.reset();
    StatsTitle->setText(lesson.subject + QStringLiteral(" — ") + lesson.theme +
                        QStringLiteral(" — ") + lesson.lesson);
    StatsProgress->setRange(0, 0);
    StatsProgress->show();
    SBStopStats->show();
    SBStopStats->setEnabled(true);
    clearSummary(QStringLiteral("Читаются результаты урока…"));
    showMarks({});
    model_->show({});
    showResponses(-1);
}

void StatsPage::showProgress(int done, int total) {
    StatsProgress->setRange(0, total);
    StatsProgress->setValue(done);
}

void StatsPage::showFailed(const QString& message) {
    StatsProgress->hide();
    SBStopStats->hide();
    clearSummary(
        QStringLiteral("Результаты не удалось прочитать: %1. Выберите результат в списке снова, "
                       "чтобы прочитать урок заново.")
            .arg(message));
}

void StatsPage::showStopped() {
    StatsProgress->hide();
    SBStopStats->hide();
    clearSummary(QStringLiteral(
        "Чтение остановлено. Выберите результат в списке снова, чтобы прочитать урок заново."));
}

void StatsPage::showStats(LessonStats stats, const LessonName& lesson) {
    StatsProgress->hide();
    SBStopStats->hide();
    showSummary(stats);
    showMarks(stats.marks);
    model_->show(stats.questions);
    showResponses(-1);
    // In the order the teacher chose last, hardest first at the start.
    StatsTable->sortByColumn(StatsTable->horizontalHeader()->sortIndicatorSection(),
                             StatsTable->horizontalHeader()->sortIndicatorOrder());
    StatsTable->setColumnHidden(StatsModel::Versions, !model_->versionsDiffer());
    StatsTable->resizeColumnsToContents();
    constexpr int kWrongAnswerWidth = 160;
    capWidth(StatsTable, StatsModel::CommonWrong, kWrongAnswerWidth);
    constexpr int kVersionsWidth = 120;
    capWidth(StatsTable, StatsModel::Versions, kVersionsWidth);
    fitQuestionColumn();
    shown_.emplace(std::move(stats), lesson);
    chooseAgain();
}

StatsPage::ChosenQuestion StatsPage::ChosenQuestion::of(const LessonStats::Question& q,
                                                        const LessonName& lesson) {
    return {lesson.subject + u'\n' + lesson.theme + u'\n' + lesson.lesson, q.TestID, q.MyTestText};
}

void StatsPage::chooseAgain() {
    // A new reading of the same lesson (an arrival, F5, another choice of
    // attempts) keeps the question the teacher is looking at.
    if (!chosen_)
        return;
    const auto& questions = model_->questions();
    for (size_t row = 0; row < questions.size(); ++row)
        if (ChosenQuestion::of(questions[row], shown_->second) == *chosen_) {
            StatsTable->setCurrentIndex(model_->index(int(row), StatsModel::Text));
            return;
        }
}

void StatsPage::fitQuestionColumn() {
    // Never so narrow that the question cannot be read: the table scrolls
    // across instead.
    constexpr int kLeastWidth = 220;
    int figures = 0;
    for (int column = 0; column < model_->columnCount(); ++column)
        if (column != StatsModel::Text && !StatsTable->isColumnHidden(column))
            figures += StatsTable->columnWidth(column);
    StatsTable->setColumnWidth(StatsModel::Text,
                               std::max(kLeastWidth, StatsTable->viewport()->width() - figures));
}

bool StatsPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == StatsTable->viewport() && event->type() == QEvent::Resize)
        fitQuestionColumn();
    return QWidget::eventFilter(watched, event);
}

void StatsPage::showSummary(const LessonStats& stats) {
    const StatsTexts texts = StatsTexts::of(stats);
    StatsSummary->setText(texts.summary);
    StatsSummary->setToolTip(PlainText::asWritten(texts.summaryToolTip));
    StatsReliability->setText(texts.reliability);
    StatsReliability->setToolTip(PlainText::asWritten(texts.reliabilityToolTip));
    StatsReliability->show();
    StatsUnreadable->setText(texts.unreadable);
    StatsUnreadable->setToolTip(PlainText::asWritten(texts.unreadableToolTip));
    StatsUnreadable->setVisible(!texts.unreadable.isEmpty());
}

void StatsPage::showResponses(int row) {
    if (row < 0 || row >= model_->rowCount()) {
        responses_->show({});
        ResponsesTitle->setText(kNoQuestionChosen);
    } else {
        const LessonStats::Question& q = model_->questions()[size_t(row)];
        responses_->show(q.responses);
        ResponsesTitle->setText(
            QStringLiteral("Ответы на вопрос %1: %2").arg(q.TestID).arg(ansiToWide(q.MyTestText)));
    }
    ResponsesTable->resizeColumnsToContents();
    constexpr int kAnswerWidth = 220;
    capWidth(ResponsesTable, ResponsesModel::Answer, kAnswerWidth);
    ResponsesTable->horizontalHeader()->setSectionResizeMode(ResponsesModel::Pupils,
                                                             QHeaderView::Stretch);
}

void StatsPage::showMarks(const std::map<int, int>& marks) {
    // Every mark of the usual scale, so that a missing one shows as none.
    std::map<int, int> shown{{2, 0}, {3, 0}, {4, 0}, {5, 0}};
    for (const auto& [mark, count] : marks)
        shown[mark] = count;
    QStringList categories;
    QList<qreal> counts;
    int most = 0;
    for (const auto& [mark, count] : shown) {
        categories.append(QString::number(mark));
        counts.append(count);
        most = std::max(most, count);
    }
    marks_->remove(0, marks_->count());
    marks_->append(counts);
    marksAxis_->setCategories(categories);
    countAxis_->setRange(0, std::max(1, most) * 1.25);
}

ReportTable StatsPage::report(const ReportScope& within) const {
    // The questions as the teacher sorted them.
    return shown_ ? statsReport(shown_->first, lessonScope(shown_->second, within),
                                model_->questions())
                  : ReportTable{};
}

QList<ReportTable> StatsPage::sheets(const ReportScope& within) const {
    if (!shown_)
        return {};
    return {report(within), responsesReport(shown_->first, lessonScope(shown_->second, within))};
}

PrintedReport StatsPage::printed(const ReportScope& within) const {
    // The figures beside whose data they are.
    PrintedReport printed = PrintedReport::of(report(within), within.lines().size());
    printed.picture = StatsChart->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shown_) {
        PrintedReport::Table answers =
            PrintedReport::of(responsesReport(shown_->first, lessonScope(shown_->second, within)))
                .table;
        answers.heading = QStringLiteral("Ответы на вопросы");
        printed.moreTables.append(answers);
    }
    return printed;
}
