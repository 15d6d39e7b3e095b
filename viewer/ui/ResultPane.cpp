/*
 * Shows one result in labels, gauges and a table, and makes its printed form. Both ways take their
 * words from ResultTexts::of and their questions from ResultToSG; the screen then goes through
 * showTexts and showQuestions, while printed() is static and touches no widget. The button, a
 * double click and the Enter keys all end in answerRequested, which carries no question:
 * selectedQuestion tells which one is meant.
 */
#include "viewer/ui/ResultPane.h"

#include "common/StringGrid.h"
#include "formats/TRezultListsKind.h"
#include "paper/PrintedReport.h"
#include "viewer/ui/ResultTexts.h"
#include "viewer/ui/ViewerParts.h"
#include "widgets/Colours.h"
#include "widgets/Fonts.h"
#include "widgets/Named.h"
#include "widgets/Shortcuts.h"
#include "widgets/StringGridView.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

using ViewerParts::label;

namespace {

// A gauge shows its value as a coloured bar with the percentage in it.
QProgressBar* gauge(const char* name, const QColor& colour, QWidget* parent) {
    auto* bar = named(new QProgressBar(parent), name);
    bar->setRange(0, 100);
    // A new QProgressBar stands below its minimum and draws no text; an explicit 0 makes it show
    // "0%".
    bar->setValue(0);
    bar->setFormat(QStringLiteral("%p%"));
    bar->setAlignment(Qt::AlignCenter);
    Colours::setBar(bar, colour);
    return bar;
}

// The question table as the grid shows it; none when the grid is hidden.
PrintedReport::Table questionTable(const StringGrid& grid) {
    PrintedReport::Table table;
    if (!grid.isVisible())
        return table;
    // Grid row 0 holds the headers, and its corner cell is replaced by the number sign. A grid of
    // 5 columns and 21 rows gives 5 headers and 20 rows of 5 cells.
    for (int col = 0; col < grid.colCount(); ++col)
        table.headers.append(col == 0 ? QStringLiteral("№") : grid.cell(col, 0));
    for (int row = 1; row < grid.rowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < grid.colCount(); ++col)
            cells.append(grid.cell(col, row));
        table.rows.append(cells);
    }
    return table;
}

} // namespace

// The order of the create calls matters: createQuestionTable uses the button that
// createHeaderLabels makes, and the layout needs SGTable. The members have no initial values, so
// using one earlier would read an unset pointer.
ResultPane::ResultPane(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheetOneLesson"));
    auto* title = named(new QSplitter(Qt::Horizontal, this), "PanelTytle");
    title->addWidget(createHeaderLabels());
    title->addWidget(createCounts());
    // Index 0 is the header labels: they take the extra width when the pane grows, and the counts
    // keep theirs.
    title->setStretchFactor(0, 1);
    // Its design height, or what its texts need at a larger font; the table
    // takes the rest.
    title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    title->setMinimumHeight(185);
    createQuestionTable();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title);
    layout->addWidget(SGTable, 1);
    layout->addStretch(0);
}

QWidget* ResultPane::createHeaderLabels() {
    auto* panel = new QWidget(this);
    LabelStudent = label("LabelStudent", QStringLiteral("Ученик"), panel, true);
    LabelClass = label("LabelClass", QStringLiteral("Класс"), panel, true);
    LabelSubject = label("LabelSubject", QStringLiteral("Предмет:"), panel, true);
    LabelTheme = label("LabelTheme", QStringLiteral("Раздел:"), panel, true);
    LabelLesson = label("LabelLesson", QStringLiteral("Название (тема) урока:"), panel, true);
    LabelTypeLesson = label("LabelTypeLesson", QStringLiteral("Тип урока (задания):"), panel, true);
    LabelVersion = label("LabelVersion", QStringLiteral("Версия"), panel);
    SBPrepareAndShowCurAnsver =
        named(new QPushButton(QStringLiteral("Посмотреть ответ в форме"), panel),
              "SBPrepareAndShowCurAnsver");
    SBPrepareAndShowCurAnsver->setFont(tahoma(8, true));
    SBPrepareAndShowCurAnsver->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(SBPrepareAndShowCurAnsver, &QPushButton::clicked, this, &ResultPane::answerRequested);

    auto* layout = new QVBoxLayout(panel);
    // The order here is the order on the pane, from top to bottom. Text selection by mouse lets
    // the texts be copied.
    for (QLabel* l : {LabelStudent, LabelClass, LabelSubject, LabelTheme, LabelLesson,
                      LabelTypeLesson, LabelVersion}) {
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(l);
    }
    // The stretch takes the spare height, which keeps the labels together at the top and the
    // button at the bottom.
    layout->addStretch(1);
    layout->addWidget(SBPrepareAndShowCurAnsver, 0, Qt::AlignLeft);
    return panel;
}

// The captions given here stand only until the first showResult or showBlank, as showTexts writes
// all these labels anew. A lasting change of wording belongs in ResultTexts.
QWidget* ResultPane::createCounts() {
    auto* panel = named(new QWidget(this), "PanelResult");
    LabelQQ = label("LabelQQ", QStringLiteral("Всего тестов"), panel, true);
    LabelOK = label("LabelOK", QStringLiteral("Правильных ответов "), panel, true);
    GaugeOK = gauge("GaugeOK", Colours::kRight, panel);
    LabelError = label("LabelError", QStringLiteral("Неправильных ответов"), panel, true);
    GaugeError = gauge("GaugeError", Colours::kWrong, panel);
    LabelqBalls = label("LabelqBalls", QStringLiteral("Баллов"), panel, true);
    LabelResScore = label("LabelResScore", QStringLiteral("Оценка"), panel, true);
    Colours::setText(LabelOK, Colours::kRight);
    Colours::setText(LabelError, Colours::kWrong);
    // The totals in the desktop's accent for links: blue on a light theme,
    // a light blue on a dark one.
    for (QLabel* total : {LabelQQ, LabelqBalls, LabelResScore})
        total->setForegroundRole(QPalette::Link);

    auto* layout = new QVBoxLayout(panel);
    // The list's type is spelled out because labels and progress bars are different pointer types,
    // from which none can be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{LabelQQ, LabelOK, GaugeOK, LabelError,
                                                      GaugeError, LabelqBalls, LabelResScore})
        layout->addWidget(w);
    layout->addStretch(1);
    return panel;
}

void ResultPane::createQuestionTable() {
    SGTable = new StringGridView(this);
    ViewerParts::styleResultGrid(SGTable, "SGTable");
    SGTable->grid().setColWidth(0, ViewerParts::kNumberColumnWidth);
    // The signal's index is dropped, so whoever handles the request has to ask for the selected
    // row.
    connect(SGTable, &QTableView::doubleClicked, this, &ResultPane::answerRequested);
    // Qt names the keypad's key Enter and the main one Return, so both are bound; the tool-tip
    // names only the first.
    const QKeySequence enter(Qt::Key_Enter);
    // The keys go through the button's click(), which does nothing while the button is disabled,
    // so they follow its state.
    Shortcuts::whileFocused(SGTable, {enter, QKeySequence(Qt::Key_Return)},
                            [this] { SBPrepareAndShowCurAnsver->click(); });
    SBPrepareAndShowCurAnsver->setToolTip(
        Shortcuts::hintWithKeys(QStringLiteral("Ответ ученика на выбранный вопрос"), enter));
}

void ResultPane::showResult(const TRezultListsKind& result) {
    showTexts(ResultTexts::of(result));
    showQuestions(result);
}

// The type label is cleared by hand because blank() has an empty lessonType, which showTexts
// skips; without this the last result's type would stay on the pane. The gauges go to 0 by the
// default percents.
void ResultPane::showBlank() {
    showTexts(ResultTexts::blank());
    LabelTypeLesson->clear();
    showQuestions(TRezultListsKind());
}

// Row 0 is the header, so grid row 1 is question 0, and a current row of 0 gives -1.
int ResultPane::selectedQuestion() const { return SGTable->row() - 1; }

void ResultPane::showQuestions(const TRezultListsKind& result) {
    // The fill writes straight into the view's own grid; the refresh has to come after it, for the
    // view to show the new cells.
    result.ResultToSG(SGTable->grid());
    SGTable->refresh();
}

void ResultPane::showTexts(const ResultTexts& texts) {
    LabelStudent->setText(texts.student);
    LabelClass->setText(texts.classAndDate);
    LabelSubject->setText(texts.subject);
    LabelTheme->setText(texts.theme);
    LabelLesson->setText(texts.lesson);
    // An unknown lesson type leaves the label as it was; the printed page,
    // made from the result alone, names none.
    if (!texts.lessonType.isEmpty())
        LabelTypeLesson->setText(texts.lessonType);
    LabelVersion->setText(texts.version);
    LabelOK->setText(texts.right);
    LabelError->setText(texts.wrong);
    LabelQQ->setText(texts.total);
    // QProgressBar ignores a value outside its range and would keep the old one; ResultTexts holds
    // both percents within 0 to 100.
    GaugeOK->setValue(texts.rightPercent);
    GaugeError->setValue(texts.wrongPercent);
    LabelqBalls->setText(texts.balls);
    LabelResScore->setText(texts.score);
}

PrintedReport ResultPane::printed(const TRezultListsKind& result) {
    const ResultTexts texts = ResultTexts::of(result);
    // On paper there are no gauges, so the percentage joins the count: "Правильных ответов 7" with
    // 58 becomes "Правильных ответов 7 (58%)".
    const auto withPercent = [](const QString& count, int percent) {
        return count + QStringLiteral(" (%1%)").arg(percent);
    };
    // A grid of its own, so that any result can be printed, whatever the pane shows, and the
    // selection there is left alone.
    StringGrid questions;
    result.ResultToSG(questions);
    PrintedReport report;
    report.title = texts.student;
    report.lines = {{QStringLiteral("Класс:"), texts.classAndLetter},
                    {QStringLiteral("Дата:"), texts.date},
                    {QStringLiteral("Предмет:"), texts.subject},
                    {QStringLiteral("Раздел:"), texts.theme},
                    {QStringLiteral("Тема:"), texts.lesson},
                    {QStringLiteral("Тип урока:"), texts.lessonType},
                    {{}, texts.version}};
    // These texts already begin with their captions, so the caption half of each pair stays empty,
    // as it does for the version above.
    for (const QString& count :
         {texts.total, withPercent(texts.right, texts.rightPercent),
          withPercent(texts.wrong, texts.wrongPercent), texts.balls, texts.score})
        report.besides.append({{}, count});
    // If the fill leaves the grid hidden, the report gets a table without headers or rows.
    report.table = questionTable(questions);
    return report;
}
