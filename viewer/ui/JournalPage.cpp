/*
 * Shows the class journal in a table, lets the teacher join a class list file to it, and hands the
 * journal over as a report. The model's resets drive the page: each one refreshes the line about
 * the class list, the title and state, and the column widths. The model in turn calls back into
 * the page for the class list, which is found through classListFiles_ and read from its file. So
 * whatever changes that map must then rebuild the model, and call showClassList() itself, since a
 * model off show sends no reset. The order and the map are kept in the settings.
 */
#include "viewer/ui/JournalPage.h"

#include "common/Messages.h"
#include "formats/IniFile.h"
#include "reports/JournalReport.h"
#include "viewer/ui/JournalModel.h"
#include "viewer/ui/MarkLook.h"
#include "widgets/EventGuard.h"
#include "widgets/FileDialogs.h"
#include "widgets/ItemToolTips.h"
#include "widgets/Named.h"
#include "widgets/PlainText.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <tuple>

namespace {

const QString kClassListFilter = QStringLiteral("Файлы списков учеников|*.cls|Все файлы|*.*");

// The order of a class list's pupils, and the class list file of each class
// by its name ("8В").
const QString kJournalSection = QStringLiteral("Journal");
const QString kOrderKey = QStringLiteral("Order");
const QString kOrderByName = QStringLiteral("name");
const QString kClassListsSection = QStringLiteral("JournalClassLists");

// The hint is copied at the call, so the buddy must have its own before its label is made.
QLabel* buddyLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    label->setToolTip(buddy->toolTip());
    return label;
}

} // namespace

JournalPage::JournalPage(ShownCatalogue& shown, QWidget* parent)
    : FiguresPage({.page = "JournalPage",
                   .title = "JournalTitle",
                   .progress = "JournalProgress",
                   .stop = "SBStopJournal",
                   .state = "JournalState",
                   .choice = "ComboBoxJournalAttempts",
                   .choiceHint = QStringLiteral(
                       "Какие оценки показывать и считать, когда ученик писал урок не один раз: "
                       "все, первую, последнюю или лучшую (с большим процентом баллов). Выбор "
                       "общий для журнала, статистики и сравнения классов"),
                   .noneTitle = QStringLiteral("Журнал")},
                  parent)
    , shown_(shown) {
    JournalTable = named(new QTableView(this), "JournalTable");
    model_ = new JournalModel(shown_, JournalTable);
    // The file is read again for each journal of one class, so an edited list is picked up at the
    // next build. A failure to read is left to the model, which catches IoError and keeps its
    // message.
    model_->setClassLists([this](const QString& className) -> std::optional<ClassList> {
        const QString file = classListFile(className);
        return file.isEmpty() ? std::nullopt : std::optional(ClassList::read(file));
    });
    JournalTable->setModel(model_);
    JournalTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    JournalTable->setSelectionMode(QAbstractItemView::SingleSelection);
    JournalTable->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    ItemToolTips::install(JournalTable);
    JournalTable->setToolTip(
        QStringLiteral("Двойной щелчок по оценкам открывает последний из этих результатов"));
    JournalMenu = named(new QMenu(this), "JournalMenu");
    ActionPupilCard =
        named(JournalMenu->addAction(QStringLiteral("Карточка ученика")), "ActionPupilCard");
    ActionPupilCard->setToolTip(
        QStringLiteral("Результаты ученика за год, средние и тренд — для разговора с родителями"));
    // Without this policy the table would not send customContextMenuRequested, on which the menu
    // depends.
    JournalTable->setContextMenuPolicy(Qt::CustomContextMenu);

    SBClassList = named(new QPushButton(QStringLiteral("Список класса…"), this), "SBClassList");
    SBClassList->setToolTip(QStringLiteral(
        "Показать в журнале всех учеников из файла списка класса, и тех, кто ещё не сдавал"));
    SBClassListOff =
        named(new QPushButton(QStringLiteral("Убрать список"), this), "SBClassListOff");
    SBClassListOff->setToolTip(QStringLiteral("Показывать только учеников с результатами"));
    LabelClassList = named(PlainText::label({}, this), "LabelClassList");
    LabelClassList->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long note wraps rather than widen the page past the list beside it.
    LabelClassList->setWordWrap(true);
    ComboBoxJournalOrder = named(new QComboBox(this), "ComboBoxJournalOrder");
    // Each item carries its order as a number, which order() reads back and setOrder() searches
    // for, so the items may be moved or reworded freely.
    ComboBoxJournalOrder->addItem(QStringLiteral("Как в списке"), int(ClassList::Order::File));
    ComboBoxJournalOrder->addItem(QStringLiteral("По алфавиту"), int(ClassList::Order::Name));
    ComboBoxJournalOrder->setToolTip(QStringLiteral("В каком порядке идут ученики списка класса"));
    LabelJournalWaiting = named(PlainText::label({}, this), "LabelJournalWaiting");
    LabelJournalWaiting->hide();
    // Rich text, because the legend is set as HTML.
    JournalLegend = named(new QLabel(this), "JournalLegend");
    JournalLegend->setTextFormat(Qt::RichText);
    JournalLegend->setWordWrap(true);

    // Two rows, so that the page is no wider than the list beside it needs.
    auto* listBar = new QHBoxLayout;
    listBar->addWidget(SBClassList);
    listBar->addWidget(SBClassListOff);
    listBar->addWidget(LabelClassList, 1);
    auto* choiceBar = new QHBoxLayout;
    choiceBar->addWidget(buddyLabel(QStringLiteral("Порядок:"), ComboBoxJournalOrder, this));
    choiceBar->addWidget(ComboBoxJournalOrder);
    choiceBar->addStretch(1);
    body()->addLayout(listBar);
    body()->addLayout(choiceBar);
    body()->addWidget(LabelJournalWaiting);
    body()->addWidget(JournalTable, 1);
    body()->addWidget(JournalLegend);

    connect(SBClassList, &QPushButton::clicked, this,
            [this] { guarded([this] { SBClassListClick(); }); });
    connect(SBClassListOff, &QPushButton::clicked, this,
            [this] { guarded([this] { SBClassListOffClick(); }); });
    connect(ComboBoxJournalOrder, &QComboBox::activated, this,
            [this] { guarded([this] { model_->setOrder(order()); }); });
    connect(model_, &QAbstractItemModel::modelReset, this, &JournalPage::showClassList);
    connect(model_, &QAbstractItemModel::modelReset, this, &JournalPage::showJournalState);
    // Connected after setModel(), so the view has taken in the reset before its columns are
    // measured.
    connect(model_, &QAbstractItemModel::modelReset, JournalTable,
            &QTableView::resizeColumnsToContents);
    // Rows of figures, the last two columns and cells without results give no file, so a double
    // click there does nothing.
    connect(JournalTable, &QTableView::doubleClicked, this, [this](const QModelIndex& cell) {
        if (const QString fn = model_->latestFile(cell); !fn.isEmpty())
            emit resultChosen(fn);
    });
    connect(JournalTable, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { guarded([&] { JournalTableContextPopup(at); }); });
    // The file and name were stored when the menu opened; value() gives an empty string should
    // either be absent.
    connect(ActionPupilCard, &QAction::triggered, this, [this] {
        const QStringList latestAndName = ActionPupilCard->data().toStringList();
        emit pupilCardChosen(latestAndName.value(0), latestAndName.value(1));
    });
    connect(model_, &JournalModel::percentsProgress, this, &JournalPage::showWaiting);
    // Needs both the model and the legend, so it comes after they are made. The calls here fill
    // the page for the first time, before any reset has come.
    setCounting(counting());
    showClassList();
    showJournalState();
}

// The base takes the choice first, because showLegend() reads it back through counting().
void JournalPage::setCounting(Attempts counting) {
    FiguresPage::setCounting(counting);
    model_->setAttempts(counting);
    showLegend();
}

void JournalPage::showLegend() {
    JournalLegend->setText(MarkLook::legendHtml(counting(), palette().color(QPalette::Base)));
}

// The argument plays no part: the title depends only on the class on show, as in "Журнал класса
// 8В", and is plain "Журнал" when the results are of several classes or none.
QString JournalPage::titleOf(const QVariant&) const {
    return model_->shownClass().isEmpty() ? QStringLiteral("Журнал")
                                          : QStringLiteral("Журнал класса ") + model_->shownClass();
}

// isVisible() is already true when this event comes, so the state left blank while the page was
// hidden can be filled in now.
void JournalPage::showEvent(QShowEvent* event) {
    FiguresPage::showEvent(event);
    showJournalState();
}

void JournalPage::showJournalState() {
    // The title is set before the early return, since it needs the class name and not a built
    // journal.
    title()->setText(titleOf({}));
    // Off show the journal is not built, and not to be built for this.
    if (!isVisible() || folderBeingRead_ || model_->waiting()) {
        setState({});
        return;
    }
    // The journal is built only while on show: counted from what it holds.
    int results = 0;
    // Pupils with 3, 0 and 2 results make 5. If journal() has to build first, the reset calls this
    // method again from within; that inner call finds the journal built and goes no deeper.
    for (const Journal::Student& student : model_->journal().students())
        results += student.count;
    setBasis(counting(), results,
             QStringLiteral("Средние и показатели школы — по тем же результатам, что в клетках"));
}

// Waiting is asked about first, as the journal is empty in that case too and the second message
// would mislead.
QString JournalPage::notReady() const {
    if (model_->waiting())
        return QStringLiteral("Журнал ещё не готов: дождитесь, пока прочитаются результаты, "
                              "чтобы выбрать лучшие попытки.");
    return QStringLiteral("В журнале нет результатов.");
}

std::optional<FiguresPage::Report> JournalPage::report(const ReportScope& within) const {
    // Asked for before waiting(): this call may build the journal, and only the build settles
    // whether percents are awaited.
    const Journal& journal = model_->journal();
    if (model_->waiting() || journal.students().empty())
        return std::nullopt;
    ReportScope scope = within;
    // A joined list names the class itself, in place of what the filters gave.
    if (journal.classList())
        scope.schoolClass = journal.classList()->className();
    const ReportTable table = journalReport(journal, scope);
    // The same table goes to the saved file and to print, so the two agree. The message keeps its
    // %1 unfilled, as the final file name is not known here.
    return Report{{table},
                  PrintedReport::of(table),
                  scope.fileName(QStringLiteral("Журнал"), {}),
                  QStringLiteral("Журнал сохранён в файл %1")};
}

void JournalPage::readSettings(const IniFile& ini) {
    // Only "name" means by name; a missing key, "file" or any other word gives the order of the
    // file.
    setOrder(ini.readString(kJournalSection, kOrderKey, {}) == kOrderByName
                 ? ClassList::Order::Name
                 : ClassList::Order::File);
    QMap<QString, QString> classLists;
    for (const QString& className : ini.keys(kClassListsSection))
        classLists.insert(className, ini.readString(kClassListsSection, className, {}));
    setClassListFiles(classLists);
}

void JournalPage::writeSettings(IniFile& ini) const {
    ini.writeString(kJournalSection, kOrderKey,
                    order() == ClassList::Order::Name ? kOrderByName : QStringLiteral("file"));
    for (auto it = classListFiles_.cbegin(); it != classListFiles_.cend(); ++it)
        ini.writeString(kClassListsSection, it.key(), it.value());
}

// To be called when a reading of the folder starts and again when it ends: both the waiting label
// and the state line depend on the flag.
void JournalPage::setFolderBeingRead(bool reading) {
    folderBeingRead_ = reading;
    showClassList();
    showJournalState();
}

ClassList::Order JournalPage::order() const {
    return ClassList::Order(ComboBoxJournalOrder->currentData().toInt());
}

// Choosing an item from code does not send activated(), so the model is told here directly.
void JournalPage::setOrder(ClassList::Order order) {
    ComboBoxJournalOrder->setCurrentIndex(ComboBoxJournalOrder->findData(int(order)));
    model_->setOrder(order);
}

// Replaces the whole map rather than adding to it. The last call is needed because off show
// rebuild() sends no reset to refresh the line.
void JournalPage::setClassListFiles(const QMap<QString, QString>& files) {
    classListFiles_ = files;
    model_->rebuild();
    showClassList();
}

// The map's own lookup minds the case of letters, so the keys are gone through one by one: a file
// kept under "8в" is found for "8В". Of keys that differ only in case, the first in the map's
// order wins.
QString JournalPage::classListFile(const QString& className) const {
    for (auto it = classListFiles_.cbegin(); it != classListFiles_.cend(); ++it)
        if (it.key().compare(className, Qt::CaseInsensitive) == 0)
            return it.value();
    return {};
}

void JournalPage::SBClassListClick() {
    // A copy, so that the check and the entry below concern the class the dialog was opened for,
    // even if the journal changes meanwhile.
    const QString className = model_->shownClass();
    const QString fn = FileDialogs::openFileName(this, classListFile(className), kClassListFilter,
                                                 QStringLiteral(".cls"));
    if (fn.isEmpty())
        return;
    // Read before anything is remembered: if it fails, the error leaves this method and the
    // earlier choice stands.
    const ClassList list = ClassList::read(fn);
    // Both names go through key(), so that spellings it treats as equal are accepted.
    if (ClassList::key(wideToAnsi(list.className())) != ClassList::key(wideToAnsi(className))) {
        Messages::show(QStringLiteral("В файле %1 список класса %2, а в журнале класс %3. "
                                      "Выберите список класса %3.")
                           .arg(fn, list.className(), className));
        return;
    }
    // Entries of the same class in another case go first; with "8в" left beside "8В",
    // classListFile() could return the old file. keys() gives a separate list, so removing from
    // the map does not disturb the loop.
    for (const QString& other : classListFiles_.keys())
        if (other.compare(className, Qt::CaseInsensitive) == 0)
            classListFiles_.remove(other);
    classListFiles_.insert(className, fn);
    model_->rebuild();
    showClassList();
}

void JournalPage::SBClassListOffClick() {
    // The model's class does not change until the rebuild after the loop, so every key is compared
    // with the same name.
    for (const QString& other : classListFiles_.keys())
        if (other.compare(model_->shownClass(), Qt::CaseInsensitive) == 0)
            classListFiles_.remove(other);
    model_->rebuild();
    showClassList();
}

// What the class list of the journal on show is, or why there is none.
void JournalPage::showClassList() {
    const QString className = model_->shownClass();
    const QString file = classListFile(className);
    SBClassList->setEnabled(!className.isEmpty());
    // These two go by the remembered file, not by whether it was joined, so a list that can't be
    // read can still be taken away.
    SBClassListOff->setEnabled(!file.isEmpty());
    ComboBoxJournalOrder->setEnabled(!file.isEmpty());
    LabelJournalWaiting->setVisible(folderBeingRead_ || model_->waiting());
    LabelJournalWaiting->setText(
        folderBeingRead_ ? QStringLiteral("Идёт чтение папки…")
                         : QStringLiteral("Читаются результаты, чтобы выбрать лучшие попытки…"));
    // The cases go in order: a problem is told before the file is named, or a list that was not
    // joined would be shown as if it were.
    if (className.isEmpty())
        LabelClassList->setText(
            QStringLiteral("Выберите в фильтрах класс и литеру, чтобы показать список класса"));
    else if (!model_->classListProblem().isEmpty())
        LabelClassList->setText(model_->classListProblem());
    else if (file.isEmpty())
        LabelClassList->setText(QStringLiteral("Класс %1: список класса не выбран").arg(className));
    else
        LabelClassList->setText(
            QStringLiteral("Класс %1: список %2").arg(className, QFileInfo(file).fileName()) +
            (model_->classListNote().isEmpty() ? QString() : ". " + model_->classListNote()));
    // The label gives the bare file name, the hint its full path.
    LabelClassList->setToolTip(PlainText::asWritten(file));
}

// While the folder is being read the label speaks of that, and progress of the percents must not
// overwrite it. Otherwise it reads, say, "3 из 40".
void JournalPage::showWaiting(int done, int total) {
    if (folderBeingRead_)
        return;
    LabelJournalWaiting->setText(
        QStringLiteral("Читаются результаты, чтобы выбрать лучшие попытки: %1 из %2")
            .arg(done)
            .arg(total));
}

void JournalPage::JournalTableContextPopup(const QPoint& at) {
    // The point is in the viewport's coordinates, as indexAt() expects. Where there is no cell the
    // row is -1.
    const int row = JournalTable->indexAt(at).row();
    const Journal& journal = model_->journal();
    // The rows under the students are the lessons' figures.
    if (row < 0 || row >= int(journal.students().size()))
        return;
    // The row's latest result, taken now: the journal may be made anew while
    // the menu is open. Its pupil is the card's, spelt as the results spell
    // the name, which a class list may spell otherwise.
    const auto& records = shown_.catalogue().aTWorkFilesRec();
    const TWorkFilesRec* latest = nullptr;
    for (int lesson = 0; lesson < int(journal.lessons().size()); ++lesson)
        for (const int index : journal.results(row, lesson)) {
            const TWorkFilesRec& r = records[size_t(index)];
            // Compared by date and then by file name, so of two results with the same time the
            // same one is picked whatever their order. Results of 12 and 14 December give that of
            // the 14th.
            if (!latest || std::tie(r.MyDateTime, r.FN) > std::tie(latest->MyDateTime, latest->FN))
                latest = &r;
        }
    // A pupil of the list without results has no latest one: the name then goes with an empty file
    // name. The strings are copied, so they outlive the records they came from.
    ActionPupilCard->setData(
        QStringList{latest ? latest->FN : QString(), journal.studentName(row)});
    // popup() returns at once, and the choice arrives later through triggered(), which is why the
    // data had to be stored beforehand.
    JournalMenu->popup(JournalTable->viewport()->mapToGlobal(at));
}
