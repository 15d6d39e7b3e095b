#include "viewer/ui/JournalPage.h"

#include "common/Messages.h"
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
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kClassListFilter = QStringLiteral("Файлы списков учеников|*.cls|Все файлы|*.*");

QLabel* buddyLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    label->setToolTip(buddy->toolTip());
    return label;
}

} // namespace

JournalPage::JournalPage(ShownCatalogue& shown, QWidget* parent)
    : QWidget(parent)
    , shown_(shown) {
    setObjectName(QStringLiteral("JournalPage"));
    JournalTable = named(new QTableView(this), "JournalTable");
    model_ = new JournalModel(shown_, JournalTable);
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
    ComboBoxJournalOrder->addItem(QStringLiteral("Как в списке"), int(ClassList::Order::File));
    ComboBoxJournalOrder->addItem(QStringLiteral("По алфавиту"), int(ClassList::Order::Name));
    ComboBoxJournalOrder->setToolTip(QStringLiteral("В каком порядке идут ученики списка класса"));
    ComboBoxJournalAttempts = named(new QComboBox(this), "ComboBoxJournalAttempts");
    for (const Attempts a : {Attempts::All, Attempts::First, Attempts::Last, Attempts::Best})
        ComboBoxJournalAttempts->addItem(AttemptChoice::label(a), int(a));
    ComboBoxJournalAttempts->setToolTip(QStringLiteral(
        "Какие оценки показывать, когда ученик писал урок не один раз: все, первую, последнюю "
        "или лучшую (с большим процентом баллов)"));
    LabelJournalWaiting = named(PlainText::label({}, this), "LabelJournalWaiting");
    LabelJournalWaiting->hide();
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
    choiceBar->addWidget(buddyLabel(QStringLiteral("Оценки:"), ComboBoxJournalAttempts, this));
    choiceBar->addWidget(ComboBoxJournalAttempts);
    choiceBar->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addLayout(listBar);
    layout->addLayout(choiceBar);
    layout->addWidget(LabelJournalWaiting);
    layout->addWidget(JournalTable, 1);
    layout->addWidget(JournalLegend);

    connect(SBClassList, &QPushButton::clicked, this,
            [this] { guarded([this] { SBClassListClick(); }); });
    connect(SBClassListOff, &QPushButton::clicked, this,
            [this] { guarded([this] { SBClassListOffClick(); }); });
    connect(ComboBoxJournalOrder, &QComboBox::activated, this,
            [this] { guarded([this] { model_->setOrder(order()); }); });
    connect(ComboBoxJournalAttempts, &QComboBox::activated, this,
            [this] { guarded([this] { setAttempts(attempts()); }); });
    connect(model_, &QAbstractItemModel::modelReset, this, &JournalPage::showClassList);
    connect(model_, &JournalModel::percentsProgress, this, &JournalPage::showWaiting);
    showClassList();
    showLegend();
}

Attempts JournalPage::attempts() const {
    return Attempts(ComboBoxJournalAttempts->currentData().toInt());
}

void JournalPage::setAttempts(Attempts attempts) {
    ComboBoxJournalAttempts->setCurrentIndex(ComboBoxJournalAttempts->findData(int(attempts)));
    model_->setAttempts(attempts);
    showLegend();
}

void JournalPage::showLegend() {
    JournalLegend->setText(MarkLook::legendHtml(attempts(), palette().color(QPalette::Base)));
}

void JournalPage::setFolderBeingRead(bool reading) {
    folderBeingRead_ = reading;
    showClassList();
}

ClassList::Order JournalPage::order() const {
    return ClassList::Order(ComboBoxJournalOrder->currentData().toInt());
}

void JournalPage::setOrder(ClassList::Order order) {
    ComboBoxJournalOrder->setCurrentIndex(ComboBoxJournalOrder->findData(int(order)));
    model_->setOrder(order);
}

void JournalPage::setClassListFiles(const QMap<QString, QString>& files) {
    classListFiles_ = files;
    model_->rebuild();
    showClassList();
}

QString JournalPage::classListFile(const QString& className) const {
    for (auto it = classListFiles_.cbegin(); it != classListFiles_.cend(); ++it)
        if (it.key().compare(className, Qt::CaseInsensitive) == 0)
            return it.value();
    return {};
}

void JournalPage::SBClassListClick() {
    const QString className = model_->shownClass();
    const QString fn = FileDialogs::openFileName(this, classListFile(className), kClassListFilter,
                                                 QStringLiteral(".cls"));
    if (fn.isEmpty())
        return;
    const ClassList list = ClassList::read(fn);
    if (ClassList::key(wideToAnsi(list.className())) != ClassList::key(wideToAnsi(className))) {
        Messages::show(QStringLiteral("В файле %1 список класса %2, а в журнале класс %3. "
                                      "Выберите список класса %3.")
                           .arg(fn, list.className(), className));
        return;
    }
    for (const QString& other : classListFiles_.keys())
        if (other.compare(className, Qt::CaseInsensitive) == 0)
            classListFiles_.remove(other);
    classListFiles_.insert(className, fn);
    model_->rebuild();
    showClassList();
}

void JournalPage::SBClassListOffClick() {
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
    SBClassListOff->setEnabled(!file.isEmpty());
    ComboBoxJournalOrder->setEnabled(!file.isEmpty());
    LabelJournalWaiting->setVisible(folderBeingRead_ || model_->waiting());
    LabelJournalWaiting->setText(
        folderBeingRead_ ? QStringLiteral("Идёт чтение папки…")
                         : QStringLiteral("Читаются результаты, чтобы выбрать лучшие попытки…"));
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
    LabelClassList->setToolTip(PlainText::asWritten(file));
}

void JournalPage::showWaiting(int done, int total) {
    if (folderBeingRead_)
        return;
    LabelJournalWaiting->setText(
        QStringLiteral("Читаются результаты, чтобы выбрать лучшие попытки: %1 из %2")
            .arg(done)
            .arg(total));
}
