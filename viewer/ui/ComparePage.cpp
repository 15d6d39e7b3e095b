/*
 * Compares the classes that sat one lesson: a table of figures and a chart of mark shares stand
 * above a table of how each class solved each question. The constructor builds the widgets empty,
 * and showWhole fills them from a comparison and its lesson, keeping that pair in shown_. report
 * makes its tables again from the pair but takes its picture from the chart on screen. It
 * therefore has something to give only between a showWhole that found classes and the next
 * clearFigures.
 */
#include "viewer/ui/ComparePage.h"

#include "reports/CompareColumns.h"
#include "reports/CompareReport.h"
#include "viewer/ui/AbsentTexts.h"
#include "viewer/ui/FigureChart.h"
#include "viewer/ui/ReportTableWidget.h"
#include "widgets/ItemToolTips.h"
#include "widgets/Named.h"
#include "widgets/PlainText.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPercentBarSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

const QString kWholeParallel =
    QStringLiteral("Сравниваются классы, результаты которых показывает список: чтобы "
                   "увидеть всю параллель, выберите номер класса и литеру «Все».");

// The bars' colours, by mark: the worst red, the best green.
QColor markColour(int mark) {
    // Whatever is not 1 to 4 takes the green of a 5; createChart asks for 1 to 5 only.
    switch (mark) {
    case 1:
        return QColor(140, 30, 40);
    case 2:
        return QColor(214, 69, 65);
    case 3:
        return QColor(240, 173, 78);
    case 4:
        return QColor(140, 198, 100);
    default:
        return QColor(46, 139, 87);
    }
}

} // namespace

ComparePage::ComparePage(QWidget* parent)
    : FiguresPage({.page = "ComparePage",
                   .title = "CompareTitle",
                   .progress = "CompareProgress",
                   .stop = "SBStopCompare",
                   .state = "CompareState",
                   .choice = "ComboBoxCompareAttempts",
                   .choiceHint = QStringLiteral(
                       "Какой результат ученика считать, когда он писал урок не один раз: "
                       "обычно последний. Выбор общий для журнала, статистики и сравнения "
                       "классов"),
                   .noneTitle = QStringLiteral("Выберите результат в списке: здесь появятся "
                                               "классы, писавшие его урок")},
                  parent) {
    CompareAbsent = named(PlainText::label({}, this), "CompareAbsent");
    CompareAbsent->setWordWrap(true);
    CompareAbsent->setTextInteractionFlags(Qt::TextSelectableByMouse);
    CompareClasses = ReportTableWidget::create(this, "CompareClasses");
    // Has to run before the layouts below, which take in the CompareChart it makes.
    createChart();
    CompareQuestionsTitle =
        named(new QLabel(QStringLiteral("Решаемость вопросов по классам, %: от красного (никто не "
                                        "решил) через жёлтый (половина) к зелёному (решили все); "
                                        "пустая клетка — вопрос классу не задавался"),
                         this),
              "CompareQuestionsTitle");
    CompareQuestionsTitle->setWordWrap(true);
    CompareQuestions = ReportTableWidget::create(this, "CompareQuestions");

    auto* classes = new QWidget(this);
    auto* classesRow = new QHBoxLayout(classes);
    classesRow->setContentsMargins(0, 0, 0, 0);
    classesRow->addWidget(CompareClasses, 2);
    classesRow->addWidget(CompareChart, 1);
    auto* questions = new QWidget(this);
    auto* questionsColumn = new QVBoxLayout(questions);
    questionsColumn->setContentsMargins(0, 4, 0, 0);
    questionsColumn->addWidget(CompareQuestionsTitle);
    questionsColumn->addWidget(CompareQuestions, 1);
    auto* splitter = named(new QSplitter(Qt::Vertical, this), "CompareSplitter");
    splitter->addWidget(classes);
    splitter->addWidget(questions);
    // QSplitter shares out the real height in this proportion, 2 to 3, so the numbers need not add
    // up to the height of the page.
    splitter->setSizes({220, 330});
    body()->addWidget(CompareAbsent);
    body()->addWidget(splitter, 1);
    showNone();
}

// Builds the chart once, with five empty bar sets in the order of the marks. showMarks relies on
// that order, as it takes the set at index i for the mark i + 1.
void ComparePage::createChart() {
    // Of the marks 1 to 5, as the figures beside it are.
    chart_ = newFigureChart(QStringLiteral("Доли оценок, %"), palette());
    chart_->legend()->setAlignment(Qt::AlignBottom);
    // A percent series scales each category to 100 by itself, so showMarks hands it plain counts:
    // 2, 3 and 5 pupils are drawn as 20, 30 and 50 %.
    marks_ = new QPercentBarSeries;
    for (const int mark : {1, 2, 3, 4, 5}) {
        auto* set = new QBarSet(QStringLiteral("«%1»").arg(mark));
        set->setColor(markColour(mark));
        marks_->append(set);
    }
    chart_->addSeries(marks_);
    classesAxis_ = new QBarCategoryAxis;
    auto* shareAxis = new QValueAxis;
    shareAxis->setRange(0, 100);
    shareAxis->setLabelFormat(QStringLiteral("%d"));
    // The series and both axes must belong to the chart before attachAxis can join them.
    chart_->addAxis(classesAxis_, Qt::AlignBottom);
    chart_->addAxis(shareAxis, Qt::AlignLeft);
    marks_->attachAxis(classesAxis_);
    marks_->attachAxis(shareAxis);
    // The view takes over the chart, and the chart owns its series and axes, so the pointers kept
    // for later calls must not be deleted by hand.
    CompareChart = named(new QChartView(chart_, this), "CompareChart");
    CompareChart->setRenderHint(QPainter::Antialiasing);
    CompareChart->setMinimumSize(260, 180);
}

// Runs the hue from red at 0 to green at 120 degrees, with saturation and lightness fixed. A
// facility of 50 gives 0.5 * 120 / 360, about 0.167 or 60 degrees, which is yellow. The clamp
// keeps a value such as 104 at green and a negative one at red, within the hues QColor accepts.
QColor ComparePage::facilityTint(double facility) {
    const double share = std::clamp(facility, 0.0, 100.0) / 100;
    constexpr double kGreenHue = 120.0 / 360;
    return QColor::fromHslF(float(share * kGreenHue), 0.7f, 0.78f);
}

QString ComparePage::titleOf(const QVariant& whose) const { return lessonTitle(whose); }

// Drops shown_ along with the widgets' contents, so that report cannot give out figures that have
// left the screen. The bar sets are emptied but stay in the series, since showMarks fills the same
// five again.
void ComparePage::clearFigures() {
    shown_.reset();
    CompareAbsent->clear();
    CompareAbsent->hide();
    CompareClasses->setRowCount(0);
    CompareQuestions->setRowCount(0);
    for (QBarSet* set : marks_->barSets())
        set->remove(0, set->count());
    classesAxis_->clear();
}

void ComparePage::showWhole(const QVariant& figures, const QVariant& whose) {
    ClassComparison comparison = figures.value<ClassComparison>();
    const LessonName lesson = whose.value<LessonName>();
    // Leaves before shown_ is set, so a comparison without classes never becomes a report; the
    // state names the results that could not be read.
    if (comparison.classes.empty()) {
        setState(QStringLiteral("Ни один результат урока не удалось прочитать: %1")
                     .arg(comparison.unreadable.join(QStringLiteral(", "))));
        return;
    }
    const ReportScope scope = lessonScope(lesson, {});
    const ReportTable classes = classesReport(comparison, scope);
    ReportTableWidget::fill(CompareClasses, classes);
    ReportTableWidget::bold(CompareClasses, CompareClasses->rowCount() - 1); // all of them
    const ReportTable questions = questionsByClassReport(comparison, scope);
    ReportTableWidget::fill(CompareQuestions, questions);
    // Tinting starts after the frozen columns. An invalid cell keeps its plain background, while a
    // valid 0 turns fully red, so the two stay distinct. The widget is addressed by the report's
    // own row and column numbers, so its order must remain that of the report.
    for (qsizetype row = 0; row < questions.rows.size(); ++row)
        for (qsizetype column = questions.frozenColumns; column < questions.rows[row].size();
             ++column)
            if (const QVariant& cell = questions.rows[row][column]; cell.isValid()) {
                QTableWidgetItem* item = CompareQuestions->item(int(row), int(column));
                item->setBackground(facilityTint(cell.toDouble()));
                item->setForeground(Qt::black); // the tints are light in a dark theme too
            }
    // The names of who did not sit it whole in the cell's tool-tip.
    constexpr int kAbsentWidth = 220;
    const int absentColumn = int(classes.headers.indexOf(compareAbsenceColumns().back().header));
    // The width is only ever cut: a column of 150 stays as it is, one of 400 becomes 220. indexOf
    // gives -1 when the table lacks this column, and then nothing is resized.
    if (absentColumn >= 0)
        CompareClasses->setColumnWidth(
            absentColumn, std::min(CompareClasses->columnWidth(absentColumn), kAbsentWidth));
    constexpr int kQuestionWidth = 380;
    CompareQuestions->setColumnWidth(1, std::min(CompareQuestions->columnWidth(1), kQuestionWidth));
    showMarks(comparison);
    const AbsentTexts absent = AbsentTexts::of(comparison.all.absentees);
    CompareAbsent->setText(absent.line);
    CompareAbsent->setToolTip(PlainText::asWritten(absent.toolTip));
    CompareAbsent->setVisible(!absent.line.isEmpty());
    QStringList more;
    // The figures stand without absentees when the lists cannot be read.
    if (!comparison.all.absentees.failure.isEmpty())
        more.append(QStringLiteral("Кто не сдавал, не показано: %1.")
                        .arg(comparison.all.absentees.failure));
    if (!comparison.unreadable.isEmpty())
        more.append(QStringLiteral("Не удалось прочитать результатов: %1")
                        .arg(comparison.unreadable.size()));
    // One class alone: the list is most likely narrowed to it.
    if (comparison.classes.size() < 2)
        more.append(kWholeParallel);
    setBasis(comparison.counting, comparison.all.figures.results, more.join(u' '));
    // Must stay last: the move empties the comparison that the steps above read.
    shown_.emplace(std::move(comparison), lesson);
}

// Makes one category for each class and a last one for all of them together. Labels and counts
// both follow the order of groups, which is what keeps a bar above its own label: two classes give
// three labels, and three counts in each set.
void ComparePage::showMarks(const ClassComparison& comparison) {
    QStringList classes;
    // Pointers into the caller's comparison, used only during this call, let the classes and the
    // whole go through the same loops without copying.
    std::vector<const ClassComparison::Group*> groups;
    for (const ClassComparison::Group& group : comparison.classes)
        groups.push_back(&group);
    groups.push_back(&comparison.all);
    for (const ClassComparison::Group* group : groups)
        classes.append(
            ClassComparison::groupName(*group).toHtmlEscaped()); // a chart's labels are HTML
    const QList<QBarSet*> sets = marks_->barSets();
    for (qsizetype i = 0; i < sets.size(); ++i) {
        const int mark = int(i) + 1;
        QList<qreal> counts;
        for (const ClassComparison::Group* group : groups) {
            // A mark that nobody in the group got has no entry and must still be counted as 0;
            // skipping it would shift the counts of later groups under the wrong labels.
            const auto count = group->marks.find(mark);
            counts.append(count == group->marks.end() ? 0 : count->second);
        }
        // append adds to what a set already holds, so without this the bars of an earlier lesson
        // would stay in front of the new ones.
        sets[i]->remove(0, sets[i]->count());
        sets[i]->append(counts);
    }
    classesAxis_->setCategories(classes);
}

QString ComparePage::notReady() const {
    return QStringLiteral("Сравнение классов ещё не готово: выберите результат в списке и "
                          "дождитесь, пока прочитаются результаты урока.");
}

// An empty result means that no comparison is shown. Otherwise both tables are built again,
// because the scope now also carries what the caller passes in within, where showWhole gave an
// empty one.
std::optional<FiguresPage::Report> ComparePage::report(const ReportScope& within) const {
    if (!shown_)
        return std::nullopt;
    const ReportScope scope = lessonScope(shown_->second, within);
    const QList<ReportTable> tables{classesReport(shown_->first, scope),
                                    questionsByClassReport(shown_->first, scope)};
    PrintedReport printed = PrintedReport::of(tables);
    // Grabs the chart as it looks now, at its size on screen and in its current colours; RGB32
    // leaves the picture without transparency.
    printed.picture = CompareChart->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return Report{tables, printed, scope.fileName(QStringLiteral("Сравнение классов"), {}),
                  QStringLiteral("Сравнение классов сохранено в файл %1"),
                  true}; // both tables are the page
}
