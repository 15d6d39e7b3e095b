// The components of the editor's window, laid out as its form declares them.

#include "desktop/ProgramPictures.h"
#include "editor/ui/EditorVersion.h"
#include "editor/ui/TFormTable.h"
#include "widgets/EventGuard.h"
#include "widgets/Fonts.h"
#include "widgets/RibbonBar.h"
#include "widgets/Shortcuts.h"
#include "widgets/StatusPanels.h"
#include "widgets/StringGridView.h"
#include "widgets/SvgPicture.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char16_t kRussianCapitals[] = u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";

// The object name is read as Latin-1, so names stay in Latin letters; the caption doubles as the
// status tip.
QAction* action(const char* name, const QIcon& icon, const QString& caption, QObject* parent) {
    auto* a = new QAction(icon, caption, parent);
    a->setObjectName(QLatin1String(name));
    a->setStatusTip(caption);
    return a;
}

QComboBox* editableCombo(const char* name, const QStringList& items, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(true); // any text may be typed
    // Without NoInsert, Enter would add each typed text to the choices; the typed text still
    // counts, through currentText.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setFont(tahomaPixels(16, true));
    // The first item added becomes the current one, so the box is not empty at start: FormCreate
    // reads "1" and "А" from here.
    combo->addItems(items);
    combo->setMinimumWidth(70);
    return combo;
}

void clearMenu(QMenu* menu) {
    // An entry may be the one whose click rebuilds the menu: it goes later.
    for (QAction* old : menu->actions()) {
        menu->removeAction(old);
        // Recent items, separators and section headings belong to the menu and are deleted; New,
        // Open, Save and Exit belong to the window and are only taken out, as they are added
        // again. Deleting them would leave the ribbon and the members with dangling pointers.
        if (old->parent() == menu)
            old->deleteLater();
    }
}

} // namespace

// Builds the widgets in the order they depend on each other: the actions first, their shortcuts
// next, then the ribbon that shows the actions. Nothing is connected yet, so filling the boxes
// does not mark the list as changed. FormCreate relies on all of these widgets being there.
void TFormTable::createComponents() {
    setObjectName(QStringLiteral("FormTable"));
    setFont(tahoma(8));
    resize(706, 497);
    setWindowIcon(SvgPicture::icon(ProgramPictures::kRolvane));
    createActions();
    assignShortcuts();

    RibbonFormTable = new RibbonBar(QStringLiteral("Рольвейн"), this);
    RibbonFormTable->setObjectName(QStringLiteral("RibbonFormTable"));
    RibbonFormTable->addGroup(
        QStringLiteral("Файл"),
        {ActionFileNew, ActionFileOpen, ActionFileSaveAs, ActionFileSave, ActionRecentFiles});
    RibbonFormTable->addGroup(QStringLiteral("Редактирование"),
                              {ActionAddRecord, ActionRecordInsert, ActionRecordDel});
    RibbonFormTable->addGroup(QStringLiteral("Перемещение"), {ActionMoveUp, ActionMoveDown});
    RibbonFormTable->applicationMenuButton()->setToolTip(QStringLiteral("Последние списки"));

    SGTable = new StringGridView(this);
    SGTable->setObjectName(QStringLiteral("SGTable"));
    SGTable->setFont(tahomaPixels(13));
    SGTable->verticalHeader()->setDefaultSectionSize(22);
    SGTable->setSelectionBehavior(QAbstractItemView::SelectItems);
    SGTable->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Typing, F2 or a click on the current cell edit it; a double click is the
    // folder chooser's.
    SGTable->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::SelectedClicked);
    SGTable->grid().setColWidth(0, 48);
    SGTable->hide();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(RibbonFormTable);
    layout->addWidget(createClassPage());
    layout->addWidget(SGTable, 1);
    // While the grid is hidden, this spacer takes the free height and keeps the ribbon and class
    // page at the top; with the grid shown, the grid's stretch of 1 wins over 0 and takes it all.
    layout->addStretch(0);
    setCentralWidget(central);

    StatusBar1 = new StatusPanels(this, kEditorVersionLine);
}

void TFormTable::createActions() {
    QStyle* s = style();
    ActionFileNew = action("ActionFileNew", s->standardIcon(QStyle::SP_FileIcon),
                           QStringLiteral("Новый"), this);
    ActionFileOpen = action("ActionFileOpen", s->standardIcon(QStyle::SP_DialogOpenButton),
                            QStringLiteral("Открыть"), this);
    // Themes without this icon fall back to the style's save icon, the same one Save uses, so the
    // two then differ only by caption.
    ActionFileSaveAs = action("ActionFileSaveAs",
                              QIcon::fromTheme(QStringLiteral("document-save-as"),
                                               s->standardIcon(QStyle::SP_DialogSaveButton)),
                              QStringLiteral("Сохранить как.."), this);
    ActionFileSave = action("ActionFileSave", s->standardIcon(QStyle::SP_DialogSaveButton),
                            QStringLiteral("Сохранить"), this);
    // The recent files also drop down from the ribbon, where teachers look
    // for them, not only from the small application menu button.
    ActionRecentFiles = action("ActionRecentFiles",
                               QIcon::fromTheme(QStringLiteral("document-open-recent"),
                                                s->standardIcon(QStyle::SP_FileDialogDetailedView)),
                               QStringLiteral("Последние файлы"), this);
    // setMenu does not take ownership, so the window is made the parent. The menu stays empty
    // until showRecentFiles fills it.
    ActionRecentFiles->setMenu(new QMenu(this));
    ActionAddRecord = action("ActionAddRecord", s->standardIcon(QStyle::SP_FileDialogNewFolder),
                             QStringLiteral("Добавить нового ученика"), this);
    ActionRecordInsert = action("ActionRecordInsert", s->standardIcon(QStyle::SP_ArrowRight),
                                QStringLiteral("Вставить новую запись"), this);
    ActionRecordDel = action("ActionRecordDel", s->standardIcon(QStyle::SP_TrashIcon),
                             QStringLiteral("Удалить запись"), this);
    // Has no ribbon button and no key in assignShortcuts; it is reached from the application menu.
    ActionExit = action("ActionExit", s->standardIcon(QStyle::SP_DialogCloseButton),
                        QStringLiteral("Выход"), this);
    ActionMoveUp = action("ActionMoveUp", s->standardIcon(QStyle::SP_ArrowUp),
                          QStringLiteral("Переместить вверх"), this);
    ActionMoveDown = action("ActionMoveDown", s->standardIcon(QStyle::SP_ArrowDown),
                            QStringLiteral("Переместить вниз"), this);
}

// Before the ribbon shows the actions: its buttons take their tool-tips from
// them.
void TFormTable::assignShortcuts() {
    // Add record, recent files and Exit have no key here. The actions must exist already, so
    // createActions comes first.
    const std::pair<QAction*, QKeySequence> keys[] = {
        {ActionFileNew, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {ActionFileOpen, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {ActionFileSave, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {ActionFileSaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {ActionRecordInsert, QKeySequence(Qt::Key_Insert)},
        {ActionRecordDel, QKeySequence(Qt::Key_Delete)},
        {ActionMoveUp, QKeySequence(Qt::CTRL | Qt::Key_Up)},
        {ActionMoveDown, QKeySequence(Qt::CTRL | Qt::Key_Down)},
    };
    for (const auto& [action, sequence] : keys)
        Shortcuts::assign(action, sequence);
}

// Returns a tab widget with one page, holding the class and letter boxes, and sets both members on
// the way, so it must run before connectEvents and FormCreate use them.
QWidget* TFormTable::createClassPage() {
    QStringList numbers;
    for (int n = 1; n <= 11; ++n)
        numbers.append(QString::number(n));
    QStringList letters;
    // A QStringView of a character array stops at its first null, so the literal's terminator does
    // not become an extra item.
    for (QChar letter : QStringView(kRussianCapitals))
        letters.append(QString(letter));
    CBMyClass = editableCombo("CBMyClass", numbers, this);
    CBMyClassLitera = editableCombo("CBMyClassLitera", letters, this);

    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabSheet1"));
    auto* label = new QLabel(QStringLiteral("Класс"), page);
    label->setObjectName(QStringLiteral("Label1"));
    label->setFont(tahomaPixels(16, true));
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(label);
    layout->addWidget(CBMyClass);
    layout->addWidget(CBMyClassLitera);
    layout->addStretch(1);

    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("PageControl1"));
    pages->addTab(page, QStringLiteral("Класс"));
    // Measured after addTab, or the hint would not count the page. The fixed height leaves the
    // spare room to the grid.
    pages->setFixedHeight(pages->sizeHint().height());
    return pages;
}

// The application menu and the ribbon's drop-down show the same list.
void TFormTable::showRecentFiles() {
    // Both menus are rebuilt whole after each change to the recent list, so the index stored in an
    // item matches its place in MyFilesNames.
    QMenu* menu = RibbonFormTable->applicationMenuButton()->menu();
    clearMenu(menu);
    menu->addActions({ActionFileNew, ActionFileOpen, ActionFileSaveAs, ActionFileSave});
    menu->addSeparator();
    menu->addAction(ActionExit);
    menu->addSection(QStringLiteral("Последние списки"));
    addRecentItems(menu);

    auto* dropDown = ActionRecentFiles->menu<QMenu*>();
    clearMenu(dropDown);
    addRecentItems(dropDown);
    // With no recent files the drop-down would open empty, so its action is disabled.
    ActionRecentFiles->setEnabled(!MyFilesNames.names().isEmpty());
}

void TFormTable::addRecentItems(QMenu* menu) {
    const QStringList& names = MyFilesNames.names();
    for (int i = 0; i < names.size(); ++i) {
        // The menu as parent lets clearMenu know the item as the menu's own and delete it.
        auto* item = new QAction(names[i], menu);
        menu->addAction(item);
        item->setObjectName(QStringLiteral("RecentItem%1").arg(i));
        // Copied into the handler, because the click can change the recent list and rebuild this
        // menu; a reference into names could then point at a removed entry.
        const QString fileName = names[i];
        connect(item, &QAction::triggered, this,
                [this, fileName, i] { guarded([&] { RecentItemClick(fileName, i); }); });
    }
}

// Runs between createComponents and FormCreate. Command handlers go through guarded() because a
// load or save can throw, and Qt does not support exceptions leaving a slot.
void TFormTable::connectEvents() {
    const auto on = [this](QAction* a, void (TFormTable::*handler)()) {
        connect(a, &QAction::triggered, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    on(ActionFileNew, &TFormTable::ActionFileNewExecute);
    on(ActionFileOpen, &TFormTable::ActionFileOpenExecute);
    on(ActionFileSaveAs, &TFormTable::ActionFileSaveAsExecute);
    on(ActionFileSave, &TFormTable::ActionFileSaveExecute);
    on(ActionAddRecord, &TFormTable::ActionAddRecordExecute);
    on(ActionRecordInsert, &TFormTable::ActionRecordInsertExecute);
    on(ActionRecordDel, &TFormTable::ActionRecordDelExecute);
    on(ActionExit, &TFormTable::ActionExitExecute);
    on(ActionMoveUp, &TFormTable::ActionMoveUpExecute);
    on(ActionMoveDown, &TFormTable::ActionMoveDownExecute);
    connect(RibbonFormTable, &RibbonBar::helpButtonClicked, this,
            [this] { guarded([this] { RibbonFormTableHelpButtonClick(); }); });
    // The program sets the texts with signals blocked: only the user's changes
    // arrive here.
    connect(CBMyClass, &QComboBox::editTextChanged, this, [this] { CBMyClassChange(); });
    connect(CBMyClassLitera, &QComboBox::editTextChanged, this,
            [this] { CBMyClassLiteraChange(); });
    connect(SGTable, &QAbstractItemView::doubleClicked, this,
            [this] { guarded([this] { SGTableDblClick(); }); });
    // The callback feeds cell edits into MyClassTable and holds this, so the destructor takes it
    // out again.
    SGTable->gridModel().setCellEdited(
        [this](int col, int row, const QString& value) { SGTableSetEditText(col, row, value); });
}
