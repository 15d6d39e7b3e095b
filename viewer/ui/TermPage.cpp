/*
 * Makes and shows the totals over the results within the list's dates and lesson types, lazily and
 * in one place. Whatever may change the figures sets stale_ through remake, and rebuild does the
 * work only when the page is both followed and stale. make either returns the figures or starts
 * reading missing percents and returns nothing; the ready signal then leads through remake to a
 * second pass. term_ holds the last outcome, and the tables, the journal choice and the report all
 * draw on it, so it is empty while percents are being read.
 */
#include "viewer/ui/TermPage.h"

#include "common/DateTimeValue.h"
#include "reports/TermReport.h"
#include "service/ResultPercents.h"
#include "service/ShownCatalogue.h"
#include "viewer/ui/ReportTableWidget.h"
#include "widgets/Named.h"

#include <QDate>
#include <QLabel>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Zero in the filter stands for an open end, so it becomes no date at all; any other value loses
// its time of day.
std::optional<QDate> dayOf(double value) {
    if (value == 0)
        return std::nullopt;
    return DateTimeValue::toQDateTime(value).date();
}

} // namespace

// The page keeps a reference to shown, so the catalogue has to outlive it.
TermPage::TermPage(ShownCatalogue& shown, QWidget* parent)
    : FiguresPage({.page = "TermPage",
                   .title = "TermTitle",
                   .progress = "TermProgress",
                   .stop = "SBStopTerm",
                   .state = "TermState",
                   .choice = "ComboBoxTermAttempts",
                   .choiceHint = QStringLiteral(
                       "Какой результат ученика за урок считать, когда он писал урок не один "
                       "раз: обычно последний. Выбор общий для журнала, статистики, сравнения "
                       "классов и итогов"),
                   .noneTitle = QStringLiteral("Итоги по классам и предметам")},
                  parent)
    , shown_(shown)
    , percents_(new ResultPercents(this)) {
    title()->setText(titleOf({}));
    // The classes' table, the longest, over the parallels' and the
    // school's side by side; splitters give each what the teacher wants.
    auto* splitter = named(new QSplitter(Qt::Vertical, this), "TermSplitter");
    body()->addWidget(splitter, 1);
    auto* below = new QSplitter(Qt::Horizontal, splitter);
    // Builds a captioned table and appends it to the given splitter; the order of the calls is the
    // order on screen.
    const auto add = [](QSplitter* into, const QString& heading, const char* name) {
        auto* part = new QWidget(into);
        auto* layout = new QVBoxLayout(part);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* label = new QLabel(heading, part);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        layout->addWidget(label);
        QTableWidget* table = ReportTableWidget::create(part, name);
        layout->addWidget(table, 1);
        into->addWidget(part);
        return table;
    };
    TermClasses = add(splitter, QStringLiteral("Классы"), "TermClasses");
    // below entered the splitter as its first child when it was created with it as parent. Adding
    // it again moves it behind the classes; otherwise it would stand on top and take the stretch
    // factor meant for index 0.
    splitter->addWidget(below);
    // Extra height is shared 3 to 2: of 100 added pixels the classes get 60 and the lower tables
    // 40.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    TermParallels = add(below, QStringLiteral("Параллели"), "TermParallels");
    TermSchool = add(below, QStringLiteral("Школа"), "TermSchool");
    TermClasses->setToolTip(QStringLiteral("Двойной щелчок по строке — журнал класса по предмету"));
    connect(TermClasses, &QTableWidget::cellDoubleClicked, this,
            [this](int row) { chooseJournal(row); });
    connect(&shown_, &ShownCatalogue::changed, this, &TermPage::catalogueChanged);
    connect(percents_, &ResultPercents::progress, this, &TermPage::showProgress);
    // When the reading ends the figures are made from the start again, this time with the percents
    // at hand.
    connect(percents_, &ResultPercents::ready, this, &TermPage::remake);
    connect(this, &FiguresPage::stopRequested, this, &TermPage::stopReading);
}

// Leaving the page stops no reading. If it ends meanwhile, remake marks the page stale and the
// figures are made on return.
void TermPage::setFollowing(bool on) {
    following_ = on;
    rebuild();
}

TermPage::Basis TermPage::basisNow() const {
    const ShownCatalogue::Filter& filter = shown_.filter();
    return {shown_.revision(), filter.from, filter.to, filter.types};
}

void TermPage::catalogueChanged() {
    // Re-sorting the list or narrowing it to a class leaves the basis equal, so a page already
    // made is kept. A new revision, another date or another set of types has it made again.
    if (stale_ || basisNow() != builtOn_)
        remake();
}

void TermPage::remake() {
    stale_ = true;
    rebuild();
}

void TermPage::setCounting(Attempts counting) {
    // The base class must take the new counting first, because make asks counting() for it.
    FiguresPage::setCounting(counting);
    remake();
}

void TermPage::stopReading() {
    // rebuild is not called from here: with the page on show it would start the same reading
    // again.
    percents_->cancel();
    stale_ = true; // made again when next on show
    showStopped();
    setState(QStringLiteral("Чтение остановлено: итоги по лучшим попыткам не подведены"));
}

QString TermPage::titleOf(const QVariant&) const {
    return QStringLiteral("Итоги по классам и предметам");
}

void TermPage::setClassesFolder(const QString& folder) {
    if (folder == classesFolder_)
        return;
    classesFolder_ = folder;
    remake();
}

void TermPage::forgetPercents(const QStringList& files) {
    // Files whose percents were not held give no reason to make the page again.
    if (percents_->forget(files))
        remake();
}

// Returns indexes into the catalogue, not records, so they hold only until the catalogue changes;
// make uses them at once. The dates are narrowed by the catalogue's own search, the lesson types
// here. The four empty criteria keep the list's other narrowings out of the totals.
std::vector<int> TermPage::recordsWithin() const {
    const ShownCatalogue::Filter& filter = shown_.filter();
    std::vector<int> within =
        shown_.catalogue().IndexesComplex({}, {}, {}, {}, filter.from, filter.to);
    const auto& records = shown_.catalogue().aTWorkFilesRec();
    std::erase_if(within, [&](int index) {
        return !filter.types.passes(records[size_t(index)].MyLessonType);
    });
    return within;
}

// Returns nothing while percents are still to be read. A class folder that cannot be used does not
// stop the figures: they are made without class lists, and problem carries the reason to showTerm.
std::optional<TermFigures> TermPage::make(QString* problem) {
    const std::optional<ClassFolder> classes =
        classesFolder_.isEmpty() ? std::nullopt : ClassFolder::readOrTell(classesFolder_, problem);
    TermFigures::Options options;
    options.attempts = counting();
    // Points into the local classes above, which therefore has to live until TermFigures::of has
    // run.
    options.classes = classes ? &*classes : nullptr;
    const TWorkFilesListKind& catalogue = shown_.catalogue();
    // Collects the results whose percents are not known yet. Only Best compares attempts by
    // percent; under another counting the list stays empty and no file is read.
    QList<ResultPercents::Wanted> unread;
    if (options.attempts == Attempts::Best)
        options.percentOf = percents_->lookup(catalogue, &unread);
    TermFigures term = TermFigures::of(catalogue, recordsWithin(), options);
    if (unread.isEmpty()) {
        // A reading begun earlier may still run, say after a switch from Best to another counting.
        // Its ready signal would make these finished figures over again.
        percents_->cancel();
        return term;
    }
    // Nothing half chosen is shown: the figures come when they are read.
    percents_->read(unread);
    return std::nullopt;
}

void TermPage::rebuild() {
    if (!following_ || !stale_)
        return;
    // Cleared before make, so a remake that comes during the work is not wiped out afterwards. It
    // stays clear while percents are read, which keeps a mere re-sort or a return to the page from
    // starting the reading again.
    stale_ = false;
    builtOn_ = basisNow();
    QString problem;
    term_ = make(&problem);
    if (!term_) {
        showReading({});
        setState(QStringLiteral("Читаются результаты, сданные не раз, чтобы выбрать лучшие"));
        // The old rows go, so that figures of another basis are not taken for the new ones.
        for (QTableWidget* table : {TermClasses, TermParallels, TermSchool})
            table->setRowCount(0);
        return;
    }
    showFigures({}, {});
    showTerm(problem);
}

// Puts the filter into the form the report headings take. All lesson types together give an empty
// text, so a type is named only when the list is narrowed to some.
ReportScope TermPage::scope() const {
    ReportScope scope;
    scope.from = dayOf(shown_.filter().from);
    scope.to = dayOf(shown_.filter().to);
    const LessonTypes& types = shown_.filter().types;
    scope.lessonType = types.isAll() ? QString() : types.names();
    return scope;
}

void TermPage::showTerm(const QString& problem) {
    const QList<ReportTable> tables = termReports(*term_, scope());
    // Paired with tables by position: termReports has to give the classes, the parallels and the
    // school in this order.
    const QList<QTableWidget*> widgets = {TermClasses, TermParallels, TermSchool};
    for (qsizetype i = 0; i < widgets.size(); ++i)
        ReportTableWidget::fill(widgets[i], tables[i]);
    ReportTableWidget::bold(TermSchool, TermSchool->rowCount() - 1); // the total
    if (term_->rows.empty()) {
        setState(QStringLiteral("В выбранные даты и типы уроков результатов нет"));
        return;
    }
    // One remark fits the state line. Trouble with the class folder goes first, then the hint to
    // choose one; with a folder read without trouble there is none.
    const QString more = !problem.isEmpty() ? problem
                         : classesFolder_.isEmpty()
                             ? QStringLiteral("Кто не сдавал: укажите в настройках папку "
                                              "списков классов")
                             : QString();
    setBasis(counting(), term_->total.figures.results, more);
}

void TermPage::chooseJournal(int row) {
    // The table row is used as an index into term_->rows, so the table must keep that order. With
    // 12 rows, 0 to 11 pass.
    if (!term_ || row < 0 || size_t(row) >= term_->rows.size())
        return;
    const TermFigures::Row& r = term_->rows[size_t(row)];
    emit journalChosen(ansiToWide(r.MyClass), ansiToWide(r.MyClassLitera), ansiToWide(r.MySubject));
}

// An empty answer makes the caller show notReady instead. The figures are those already made;
// nothing is computed or read for an export.
std::optional<FiguresPage::Report> TermPage::report(const ReportScope& within) const {
    if (!term_ || term_->rows.empty())
        return std::nullopt;
    // Over every class, subject and lesson, whatever the list narrows to.
    ReportScope scope = within;
    scope.schoolClass.clear();
    scope.subject.clear();
    scope.theme.clear();
    scope.lesson.clear();
    scope.student.clear();
    Report report;
    report.sheets = termReports(*term_, scope);
    report.printed = PrintedReport::of(termPaperReport(*term_, scope));
    // No suffix is given, since the same name serves the CSV file, the workbook and the print job.
    report.fileName = scope.fileName(QStringLiteral("Итоги"), {});
    report.saved = QStringLiteral("Итоги сохранены в файл %1");
    report.csvWhole = true;
    return report;
}

QString TermPage::notReady() const {
    // A term_ without rows was made and found nothing; no term_ means there are no figures to
    // speak of yet.
    return term_ ? QStringLiteral("Итогов нет: в выбранные даты и типы уроков результатов нет")
                 : QStringLiteral("Итоги ещё не подведены: откройте страницу \"Итоги\"");
}
