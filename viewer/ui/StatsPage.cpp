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
    : FiguresPage({.page = "StatsPage",
                   .title = "StatsTitle",
                   .progress = "StatsProgress",
                   .stop = "SBStopStats",
                   .state = "StatsState",
                   .choice = "ComboBoxAttempts",
                   .choiceHint = QStringLiteral(
                       "Какие результаты считать, когда ученик писал урок не один раз: все, "
                       "первый, последний или лучший (с большим процентом баллов). Выбор общий "
                       "для журнала, статистики и сравнения классов"),
                   .noneTitle = QStringLiteral(
                       "Выберите результат в списке: здесь появится статистика его урока")},
                  parent) {
    StatsSummary = named(PlainText::label({}, this), "StatsSummary");
    StatsReliability = named(PlainText::label({}, this), "StatsReliability");
    StatsUnreadable = named(PlainText::label({}, this), "StatsUnreadable");
    StatsAbsent = named(PlainText::label({}, this), "StatsAbsent");
    for (QLabel* label : {StatsSummary, StatsReliability, StatsUnreadable, StatsAbsent}) {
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
    // Rows of a line each: more questions in view above the answers.
    StatsTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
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

    auto* marks = new QWidget(this);
    auto* marksRow = new QHBoxLayout(marks);
    marksRow->setContentsMargins(0, 0, 0, 0);
    marksRow->addWidget(StatsChart, 1);
    marksRow->addWidget(createLegend(), 2);
    auto* splitter = named(new QSplitter(Qt::Vertical, this), "StatsSplitter");
    splitter->addWidget(marks);
    splitter->addWidget(StatsTable);
    splitter->addWidget(createResponses());
    splitter->setStretchFactor(1, 1);
    // Room for five answers under the questions at the window's first size;
    // the questions take the rest, and what a larger window gives.
    splitter->setSizes({120, 210, 145});
    body()->addWidget(StatsSummary);
    body()->addWidget(StatsReliability);
    body()->addWidget(StatsUnreadable);
    body()->addWidget(StatsAbsent);
    body()->addWidget(splitter, 1);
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
    QString html = QStringLiteral("<table cellspacing=\"1\" cellpadding=\"0\">");
    for (const LessonStats::Verdict verdict : VerdictLook::kLegendOrder)
        html += QStringLiteral("<tr><td style=\"background-color: %1\">&nbsp;&nbsp;&nbsp;&nbsp;"
                               "</td><td>&nbsp;<b>%2</b> — %3</td></tr>")
                    .arg(VerdictLook::tint(verdict, base).name(),
                         LessonStats::verdictText(verdict).toHtmlEscaped(),
                         VerdictLook::meaning(verdict).toHtmlEscaped());
    html += QStringLiteral("</table><p>%1</p>").arg(VerdictLook::note().toHtmlEscaped());
    StatsLegend = named(new QLabel(html, this), "StatsLegend");
    StatsLegend->setTextFormat(Qt::RichText);
    StatsLegend->setWordWrap(true);
    StatsLegend->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StatsLegend->setToolTip(QStringLiteral("Вывод о каждом вопросе и цвет его строки в таблице. ") +
                            VerdictLook::note());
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

QString StatsPage::titleOf(const QVariant& whose) const { return lessonTitle(whose); }

void StatsPage::clearFigures() {
    shown_.reset();
    for (QLabel* label : {StatsSummary, StatsReliability, StatsUnreadable, StatsAbsent}) {
        label->clear();
        label->setToolTip({});
        label->hide();
    }
    showMarks({});
    model_->show({});
    showResponses(-1);
}

void StatsPage::showWhole(const QVariant& figures, const QVariant& whose) {
    LessonStats stats = figures.value<LessonStats>();
    // The figures stand without absentees when the lists cannot be read.
    setBasis(stats.counting, stats.attempts,
             stats.absentees.failure.isEmpty()
                 ? QString()
                 : QStringLiteral("Кто не сдавал, не показано: %1.").arg(stats.absentees.failure));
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
    shown_.emplace(std::move(stats), whose.value<LessonName>());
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
    StatsSummary->show();
    StatsReliability->setText(texts.reliability);
    StatsReliability->setToolTip(PlainText::asWritten(texts.reliabilityToolTip));
    StatsReliability->show();
    StatsUnreadable->setText(texts.unreadable);
    StatsUnreadable->setToolTip(PlainText::asWritten(texts.unreadableToolTip));
    StatsUnreadable->setVisible(!texts.unreadable.isEmpty());
    StatsAbsent->setText(texts.absent);
    StatsAbsent->setToolTip(PlainText::asWritten(texts.absentToolTip));
    StatsAbsent->setVisible(!texts.absent.isEmpty());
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

QString StatsPage::notReady() const {
    return QStringLiteral("Статистика урока ещё не готова: выберите результат в списке и "
                          "дождитесь, пока прочитаются результаты урока.");
}

std::optional<FiguresPage::Report> StatsPage::report(const ReportScope& within) const {
    if (!shown_)
        return std::nullopt;
    const ReportScope scope = lessonScope(shown_->second, within);
    // The questions as the teacher sorted them, then why each has its
    // verdict and who answered what.
    const QList<ReportTable> sheets = statsReports(shown_->first, scope, model_->questions(), true);
    PrintedReport printed = PrintedReport::of(sheets);
    printed.picture = StatsChart->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return Report{sheets, printed, scope.fileName(QStringLiteral("Статистика урока"), {}),
                  QStringLiteral("Статистика урока сохранена в файл %1"),
                  true}; // CSV carries the reasons as the workbook does
}
