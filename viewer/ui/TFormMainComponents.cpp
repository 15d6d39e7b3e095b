// The components of the viewer's window, laid out as its form declares them.

#include "desktop/ProgramPictures.h"
#include "service/ResultsService.h"
#include "viewer/ui/ComparePage.h"
#include "viewer/ui/JournalModel.h"
#include "viewer/ui/JournalPage.h"
#include "viewer/ui/ProductVersion.h"
#include "viewer/ui/PupilPage.h"
#include "viewer/ui/ResultListModel.h"
#include "viewer/ui/ResultPane.h"
#include "viewer/ui/StatsPage.h"
#include "viewer/ui/TFormMain.h"
#include "viewer/ui/ViewerParts.h"
#include "widgets/CutCellToolTips.h"
#include "widgets/EventGuard.h"
#include "widgets/Fonts.h"
#include "widgets/GridView.h"
#include "widgets/Named.h"
#include "widgets/PlainText.h"
#include "widgets/RibbonBar.h"
#include "widgets/Shortcuts.h"
#include "widgets/StatusPanels.h"
#include "widgets/SvgPicture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A hint shows as a tooltip and in the status bar's first panel.
void setHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
}

QToolButton* toolButton(const char* name, const QIcon& icon, const QString& hint, QWidget* parent) {
    auto* button = named(new QToolButton(parent), name);
    button->setIcon(icon);
    button->setAutoRaise(true);
    button->setFixedSize(28, 26);
    if (!hint.isEmpty())
        setHint(button, hint);
    return button;
}

QComboBox* dropDownList(const char* name, QWidget* parent) {
    auto* combo = named(new QComboBox(parent), name);
    combo->setEditable(false); // pick an item, never type
    combo->setFont(tahoma(10, true));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(3);
    return combo;
}

// Room for the list, the result and the pages beside it, on a screen that
// has it.
QSize firstStartSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize wanted(1100, 700);
    return screen ? wanted.boundedTo(screen->availableGeometry().size()) : wanted;
}

QDateEdit* datePicker(const char* name, QWidget* parent) {
    auto* picker = named(new QDateEdit(parent), name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setHint(picker, QStringLiteral("Фильтр выбора даты"));
    return picker;
}

} // namespace

void TFormMain::createComponents() {
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("Кворбин"));
    setFont(tahoma(8));
    setMinimumSize(500, 473);
    resize(firstStartSize()); // the settings, when there are any, say otherwise
    setWindowIcon(SvgPicture::icon(ProgramPictures::kQuorbin));
    setAcceptDrops(true);

    Splitter1 = named(new QSplitter(Qt::Horizontal, this), "Splitter1");
    Splitter1->addWidget(createLeftPage());
    Splitter1->addWidget(createRightPage());
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setCollapsible(0, false);
    // Once the teacher drags it, the list keeps the width they gave it.
    connect(Splitter1, &QSplitter::splitterMoved, this, [this] { listRoomGiven_ = true; });
    // A third until the list has rows to measure.
    Splitter1->setSizes({width() / 3, width() - width() / 3});

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createRibbon());
    layout->addWidget(Splitter1, 1);
    setCentralWidget(central);
    createStatusBar();
}

QWidget* TFormMain::createRibbon() {
    ActionFileOpen = named(new QAction(style()->standardIcon(QStyle::SP_DialogOpenButton),
                                       QStringLiteral("Открыть"), this),
                           "ActionFileOpen");
    ActionOptions = named(new QAction(style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                      QStringLiteral("Настройки"), this),
                          "ActionOptions");
    ActionExportCSV =
        named(new QAction(QIcon::fromTheme(QStringLiteral("document-export"),
                                           style()->standardIcon(QStyle::SP_DialogSaveButton)),
                          QStringLiteral("Экспорт в CSV"), this),
              "ActionExportCSV");
    ActionExportCSV->setToolTip(
        QStringLiteral("Сохранить показанный список результатов для таблиц"));
    ActionPrint = named(new QAction(QIcon::fromTheme(QStringLiteral("document-print"),
                                                     style()->standardIcon(QStyle::SP_FileIcon)),
                                    QStringLiteral("Печать"), this),
                        "ActionPrint");
    ActionPrint->setToolTip(QStringLiteral(
        "Напечатать показанную страницу (результат, журнал или статистику) или сохранить в PDF"));
    ActionExportExcel = named(
        new QAction(QIcon::fromTheme(QStringLiteral("x-office-spreadsheet"),
                                     style()->standardIcon(QStyle::SP_FileDialogDetailedView)),
                    QStringLiteral("Экспорт в Excel"), this),
        "ActionExportExcel");
    ActionExportExcel->setToolTip(
        QStringLiteral("Сохранить для Excel журнал, а когда открыта статистика урока — её"));
    // Before the ribbon shows them: its buttons take their tool-tips from here.
    Shortcuts::assign(ActionFileOpen, QKeySequence::Open);
    Shortcuts::assign(ActionPrint, QKeySequence::Print);
    RibbonFormTable = named(new RibbonBar(QStringLiteral("Дальвента"), this), "RibbonFormTable");
    ActionWatchFolder = named(new QAction(style()->standardIcon(QStyle::SP_BrowserReload),
                                          QStringLiteral("Следить за папкой"), this),
                              "ActionWatchFolder");
    ActionWatchFolder->setCheckable(true);
    ActionWatchFolder->setChecked(true);
    ActionWatchFolder->setToolTip(
        QStringLiteral("Показывать новые результаты в списке, как только они появятся в папке"));
    RibbonFormTable->addGroup(QStringLiteral("Файл"), {ActionFileOpen, ActionWatchFolder});
    RibbonFormTable->addGroup(QStringLiteral("Экспорт"),
                              {ActionExportCSV, ActionExportExcel, ActionPrint});
    RibbonFormTable->addGroup(QStringLiteral("Настройки"), {ActionOptions});
    return RibbonFormTable;
}

QWidget* TFormMain::createLeftPage() {
    auto* page = named(new QWidget(this), "TabSheetAllTests");
    auto* tools = named(new QWidget(page), "PanelToolsFiles");
    auto* toolsLayout = new QVBoxLayout(tools);
    toolsLayout->setContentsMargins(2, 2, 2, 2);
    toolsLayout->addWidget(createToolButtons());
    toolsLayout->addWidget(createFilterPanel());

    SGFiles = new GridView(page);
    filesModel_ = new ResultListModel(shown(), SGFiles);
    SGFiles->setGridModel(filesModel_);
    ViewerParts::styleResultGrid(SGFiles, "SGFiles");
    // Room for a long lesson's title; a longer one is cut, its tool-tip whole.
    SGFiles->setColumnsFittedToContents(240);
    SGFiles->horizontalHeader()->setSectionsClickable(true);
    SGFiles->horizontalHeader()->setSortIndicatorShown(true);
    SGFiles->setTabKeyNavigation(false); // Tab leaves the read-only list for the filters
    CutCellToolTips::install(SGFiles);
    ListEmptyNote = named(PlainText::label({}, page), "ListEmptyNote");
    ListEmptyNote->setAlignment(Qt::AlignCenter);
    ListEmptyNote->setWordWrap(true);
    ListEmptyNote->setMargin(12);
    ListEmptyNote->hide();
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addWidget(SGFiles, 1);
    layout->addWidget(ListEmptyNote);
    layout->addStretch(0);

    PageControlLeft = named(new QTabWidget(this), "PageControlLeft");
    PageControlLeft->addTab(page, QStringLiteral("Список результатов тестирования"));
    PageControlLeft->setMinimumWidth(200);
    return PageControlLeft;
}

QWidget* TFormMain::createToolButtons() {
    auto* row = new QWidget(this);
    QStyle* s = style();
    const QString byDate = QStringLiteral("Сортировка по дате и времени");
    SBReshowAll = toolButton("SBReshowAll", s->standardIcon(QStyle::SP_BrowserReload),
                             QStringLiteral("Обновить"), row);
    SBSortAllBydate =
        toolButton("SBSortAllBydate", s->standardIcon(QStyle::SP_ArrowUp), byDate, row);
    SBSortFilesByDT =
        toolButton("SBSortFilesByDT", s->standardIcon(QStyle::SP_ArrowDown), byDate, row);
    SBSortByTerminalDwn =
        toolButton("SBSortByTerminalDwn", s->standardIcon(QStyle::SP_TitleBarShadeButton),
                   QStringLiteral("Сортировка по терминалу"), row);
    SBSortByTerminalUp =
        toolButton("SBSortByTerminalUp", s->standardIcon(QStyle::SP_TitleBarUnshadeButton),
                   QStringLiteral("Сортировка по ученику"), row);
    // Which way each sorts, in the tool-tip as the keys of other buttons are;
    // the status bar keeps the hint alone.
    const std::pair<QToolButton*, const char*> ways[] = {{SBSortAllBydate, "сначала старые"},
                                                         {SBSortFilesByDT, "сначала новые"},
                                                         {SBSortByTerminalDwn, "а–я"},
                                                         {SBSortByTerminalUp, "я–а"}};
    for (const auto& [button, way] : ways)
        button->setToolTip(button->statusTip() +
                           QStringLiteral(" (%1)").arg(QString::fromUtf8(way)));
    SBDelFile = toolButton("SBDelFile", s->standardIcon(QStyle::SP_TrashIcon),
                           QStringLiteral("Удалить файл"), row);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    for (QToolButton* b : {SBReshowAll, SBSortAllBydate, SBSortFilesByDT, SBSortByTerminalDwn,
                           SBSortByTerminalUp, SBDelFile})
        layout->addWidget(b);
    layout->addStretch(1);
    return row;
}

QWidget* TFormMain::createFilterPanel() {
    auto* panel = named(new QWidget(this), "PanelFilterFiles");
    ComboBoxMyClass = dropDownList("ComboBoxMyClass", panel);
    ComboBoxMyLitera = dropDownList("ComboBoxMyLitera", panel);
    ComboBoxFilterBySubject = dropDownList("ComboBoxFilterBySubject", panel);
    CBFilterByFIO = dropDownList("CBFilterByFIO", panel);
    SBAllDates = named(new QToolButton(panel), "SBAllDates");
    SBAllDates->setText(QStringLiteral("Все даты"));
    SBAllDates->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    SBAllDates->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SBAllDates->setCheckable(true);
    SBAllDates->setChecked(true);
    SBAllDates->setAutoRaise(true);
    setHint(SBAllDates, QStringLiteral("Отображать за все даты"));
    LabelDateFrom = ViewerParts::label("LabelDateFrom", QStringLiteral("от"), panel);
    DTPFilterFrom = datePicker("DTPFilterFrom", panel);
    LabelDateTo = ViewerParts::label("LabelDateTo", QStringLiteral("до"), panel);
    DTPFilterTo = datePicker("DTPFilterTo", panel);

    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(ViewerParts::label("Label1", QStringLiteral("Класс:"), panel, true), 0, 0);
    auto* classRow = new QHBoxLayout;
    classRow->addWidget(ComboBoxMyClass);
    classRow->addWidget(ComboBoxMyLitera);
    classRow->addStretch(1);
    layout->addLayout(classRow, 0, 1);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(SBAllDates);
    dateRow->addWidget(LabelDateFrom);
    dateRow->addWidget(DTPFilterFrom);
    dateRow->addWidget(LabelDateTo);
    dateRow->addWidget(DTPFilterTo);
    dateRow->addStretch(1);
    layout->addLayout(dateRow, 1, 0, 1, 2);
    layout->addWidget(ViewerParts::label("Label3", QStringLiteral("Предмет"), panel), 2, 0);
    layout->addWidget(ComboBoxFilterBySubject, 2, 1);
    layout->addWidget(ViewerParts::label("Label2", QStringLiteral("Ученик"), panel), 3, 0);
    layout->addWidget(CBFilterByFIO, 3, 1);
    layout->setColumnStretch(1, 1);
    return panel;
}

QWidget* TFormMain::createRightPage() {
    resultPane_ = new ResultPane(this);
    PageControlMain = named(new QTabWidget(this), "PageControlMain");
    PageControlMain->addTab(resultPane_, QStringLiteral("Выбранный результат"));
    journalPage_ = new JournalPage(shown(), this);
    JournalTable = journalPage_->table();
    journalModel_ = journalPage_->model();
    PageControlMain->addTab(journalPage_, QStringLiteral("Журнал"));
    statsPage_ = new StatsPage(this);
    PageControlMain->addTab(statsPage_, QStringLiteral("Статистика урока"));
    pupilPage_ = new PupilPage(this);
    PageControlMain->addTab(pupilPage_, QStringLiteral("Ученик"));
    JournalMenu = named(new QMenu(this), "JournalMenu");
    ActionPupilCard =
        named(JournalMenu->addAction(QStringLiteral("Карточка ученика")), "ActionPupilCard");
    ActionPupilCard->setToolTip(
        QStringLiteral("Результаты ученика за год, средние и тренд — для разговора с родителями"));
    JournalTable->setContextMenuPolicy(Qt::CustomContextMenu);
    comparePage_ = new ComparePage(this);
    PageControlMain->addTab(comparePage_, QStringLiteral("Сравнение классов"));
    return PageControlMain;
}

void TFormMain::createStatusBar() {
    StatusBar1 = new StatusPanels(this, kProductVersionLine);
    ScanProgress = named(new QProgressBar(this), "ScanProgress");
    ScanProgress->setMinimumWidth(200);
    ScanProgress->setFormat(QStringLiteral("Прочитано %v из %m"));
    ScanProgress->hide();
    statusBar()->addWidget(ScanProgress);
    SBStopScan = named(new QPushButton(QStringLiteral("Остановить"), this), "SBStopScan");
    SBStopScan->setToolTip(
        QStringLiteral("Остановить просмотр папки; найденное останется в списке"));
    SBStopScan->hide();
    statusBar()->addWidget(SBStopScan);
}

void TFormMain::connectService() {
    connect(service_, &ResultsService::scanStarted, this, &TFormMain::scanStarted);
    connect(service_, &ResultsService::scanProgress, ScanProgress, [this](int done, int total) {
        ScanProgress->setRange(0, total);
        ScanProgress->setValue(done);
    });
    connect(service_, &ResultsService::scanEnded, this,
            [this](const QStringList& messages, bool stopped) {
                guarded([&] { scanEnded(messages, stopped); });
            });
    connect(service_, &ResultsService::liveUpdated, this,
            [this](int arrived, bool moved) { guarded([&] { liveUpdated(arrived, moved); }); });
    connect(&shown(), &ShownCatalogue::changed, this, &TFormMain::listChanged);
    connect(service_, &ResultsService::stillWriting, this, &TFormMain::showStillWriting);
    connect(service_, &ResultsService::filesRewritten, this, [this](const QStringList& files) {
        guarded([&] {
            journalModel_->forgetPercents(files);
            statsMayHaveChanged();
        });
    });
    connect(service_, &ResultsService::shownFileChanged, this,
            [this] { guarded([this] { openAndShow(curFN); }); });
    connect(service_, &ResultsService::shutDownDone, this, &QWidget::close);
    // The worker stops at its next look; till then the button says it was
    // heard.
    connect(SBStopScan, &QPushButton::clicked, this, [this] {
        service_->stopScan();
        SBStopScan->setEnabled(false);
    });
    connect(ActionWatchFolder, &QAction::toggled, service_, &ResultsService::setWatching);
    // A dialog or an open drop-down over the list holds its changes.
    service_->holdUpdatesWhile(
        [] { return QApplication::activeModalWidget() || QApplication::activePopupWidget(); });

    connect(service_, &ResultsService::statsNone, statsPage_, &StatsPage::showNone);
    connect(service_, &ResultsService::statsReading, statsPage_, &StatsPage::showReading);
    connect(service_, &ResultsService::statsProgress, statsPage_, &StatsPage::showProgress);
    connect(service_, &ResultsService::statsReady, this,
            [this](const LessonStats& stats, const LessonName& lesson) {
                guarded([&] { statsPage_->showStats(stats, lesson); });
            });
    connect(service_, &ResultsService::statsStopped, statsPage_, &StatsPage::showStopped);
    connect(service_, &ResultsService::statsFailed, statsPage_, &StatsPage::showFailed);
    connect(statsPage_, &StatsPage::stopRequested, service_, &ResultsService::stopStats);

    connect(service_, &ResultsService::pupilNone, pupilPage_, &PupilPage::showNone);
    connect(service_, &ResultsService::pupilReading, pupilPage_, &PupilPage::showReading);
    connect(service_, &ResultsService::pupilProgress, pupilPage_, &PupilPage::showProgress);
    connect(service_, &ResultsService::pupilReady, this,
            [this](const PupilCard& card, const PupilCard::Pupil& pupil) {
                guarded([&] { pupilPage_->showCard(card, pupil); });
            });
    connect(service_, &ResultsService::pupilStopped, pupilPage_, &PupilPage::showStopped);
    connect(service_, &ResultsService::pupilFailed, pupilPage_, &PupilPage::showFailed);
    connect(pupilPage_, &PupilPage::stopRequested, service_, &ResultsService::stopPupil);
    connect(statsPage_, &StatsPage::attemptsChanged, this, [this](Attempts counting) {
        guarded([&] {
            service_->countAttempts(counting);
            statsMayHaveChanged();
        });
    });

    connect(service_, &ResultsService::comparisonNone, comparePage_, &ComparePage::showNone);
    connect(service_, &ResultsService::comparisonReading, comparePage_, &ComparePage::showReading);
    connect(service_, &ResultsService::comparisonProgress, comparePage_,
            &ComparePage::showProgress);
    connect(service_, &ResultsService::comparisonReady, this,
            [this](const ClassComparison& comparison, const LessonName& lesson) {
                guarded([&] { comparePage_->showComparison(comparison, lesson); });
            });
    connect(service_, &ResultsService::comparisonStopped, comparePage_, &ComparePage::showStopped);
    connect(service_, &ResultsService::comparisonFailed, comparePage_, &ComparePage::showFailed);
    connect(comparePage_, &ComparePage::stopRequested, service_, &ResultsService::stopComparison);
    connect(comparePage_, &ComparePage::attemptsChanged, this, [this](Attempts counting) {
        guarded([&] {
            service_->compareAttempts(counting);
            statsMayHaveChanged();
        });
    });
}

void TFormMain::connectEvents() {
    const auto on = [this](auto* sender, auto signal, void (TFormMain::*handler)()) {
        connect(sender, signal, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    on(ActionFileOpen, &QAction::triggered, &TFormMain::ActionFileOpenExecute);
    on(ActionOptions, &QAction::triggered, &TFormMain::ActionOptionsExecute);
    on(ActionExportCSV, &QAction::triggered, &TFormMain::ActionExportCSVExecute);
    on(ActionExportExcel, &QAction::triggered, &TFormMain::ActionExportExcelExecute);
    on(ActionPrint, &QAction::triggered, &TFormMain::ActionPrintExecute);
    on(RibbonFormTable, &RibbonBar::helpButtonClicked, &TFormMain::RibbonFormTableHelpButtonClick);
    on(SBReshowAll, &QToolButton::clicked, &TFormMain::SBReshowAllClick);
    on(SBSortAllBydate, &QToolButton::clicked, &TFormMain::SBSortAllBydateClick);
    on(SBSortFilesByDT, &QToolButton::clicked, &TFormMain::SBSortFilesByDTClick);
    on(SBSortByTerminalDwn, &QToolButton::clicked, &TFormMain::SBSortByTerminalDwnClick);
    on(SBSortByTerminalUp, &QToolButton::clicked, &TFormMain::SBSortByTerminalUpClick);
    on(SBDelFile, &QToolButton::clicked, &TFormMain::SBDelFileClick);
    on(SBAllDates, &QToolButton::clicked, &TFormMain::SBAllDatesClick);
    // Only the user's choices: the program fills the lists and sets the
    // pickers with their signals blocked.
    on(ComboBoxMyClass, &QComboBox::activated, &TFormMain::ComboBoxMyClassChange);
    on(ComboBoxMyLitera, &QComboBox::activated, &TFormMain::ComboBoxMyLiteraChange);
    on(ComboBoxFilterBySubject, &QComboBox::activated, &TFormMain::ComboBoxFilterBySubjectChange);
    on(CBFilterByFIO, &QComboBox::activated, &TFormMain::CBFilterByFIOChange);
    on(DTPFilterFrom, &QDateEdit::dateChanged, &TFormMain::DTPFilterFromChange);
    on(DTPFilterTo, &QDateEdit::dateChanged, &TFormMain::DTPFilterToChange);
    on(SGFiles, &GridView::rowSelected, &TFormMain::SGFilesClick);
    connect(SGFiles->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { guarded([&] { sortByHeader(column); }); });
    connect(filesModel_, &QAbstractItemModel::modelReset, this, &TFormMain::showListState);
    connect(PageControlMain, &QTabWidget::currentChanged, this,
            [this] { guarded([this] { pageChanged(); }); });
    connect(journalModel_, &QAbstractItemModel::modelReset, JournalTable,
            &QTableView::resizeColumnsToContents);
    connect(JournalTable, &QTableView::doubleClicked, this,
            [this](const QModelIndex& cell) { guarded([&] { openFromJournal(cell); }); });
    connect(JournalTable, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { guarded([&] { JournalTableContextPopup(at); }); });
    connect(ActionPupilCard, &QAction::triggered, this,
            [this] { guarded([this] { openPupilCard(ActionPupilCard->data().toStringList()); }); });
    // From the list on to the filters, in their order on the page.
    const QList<QWidget*> order{
        SGFiles,       ComboBoxMyClass, ComboBoxMyLitera,        SBAllDates,
        DTPFilterFrom, DTPFilterTo,     ComboBoxFilterBySubject, CBFilterByFIO};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    on(resultPane_, &ResultPane::answerRequested, &TFormMain::PrepareAndShowCurAnsver);
    assignShortcuts();
}

void TFormMain::assignShortcuts() {
    Shortcuts::assign(SBReshowAll, Qt::Key_F5);
    // Delete acts on the list only while it has the focus.
    const QKeySequence del(QKeySequence::Delete);
    Shortcuts::whileFocused(SGFiles, {del}, [this] { SBDelFile->click(); });
    Shortcuts::nameInToolTip(SBDelFile, del);
}
