// The components of the viewer's window, laid out as its form declares them.

#include "desktop/ProgramPictures.h"
#include "service/FigurePlans.h"
#include "service/ResultsService.h"
#include "viewer/ui/ComparePage.h"
#include "viewer/ui/FilterPanel.h"
#include "viewer/ui/JournalModel.h"
#include "viewer/ui/JournalPage.h"
#include "viewer/ui/ListToolBar.h"
#include "viewer/ui/ProductVersion.h"
#include "viewer/ui/PupilPage.h"
#include "viewer/ui/ResultListPage.h"
#include "viewer/ui/ResultPane.h"
#include "viewer/ui/StatsPage.h"
#include "viewer/ui/TFormMain.h"
#include "viewer/ui/TermPage.h"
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

// Room for the list, the result and the pages beside it, on a screen that
// has it.
QSize firstStartSize() {
    // primaryScreen() is null when no screen is attached; the full 1100 by 700 is then used.
    // boundedTo cuts width and height separately: an available area of 1024 by 728 gives 1024 by
    // 700, and the space taken by a taskbar is already left out of it.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize wanted(1100, 700);
    return screen ? wanted.boundedTo(screen->availableGeometry().size()) : wanted;
}

} // namespace

// Builds the widgets without connecting the commands or the service. service_ has to exist
// beforehand, because createRightPage asks it for followers at once. The functions that connect
// come after this one, since they use the list, the pages, the actions and the progress bar
// through the pointers set here.
void TFormMain::createComponents() {
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("Кворбин"));
    setFont(tahoma(8));
    // The minimum also limits the resize below: on a screen with less room than 500 by 473, the
    // minimum wins over firstStartSize().
    setMinimumSize(500, 473);
    resize(firstStartSize()); // the settings, when there are any, say otherwise
    setWindowIcon(SvgPicture::icon(ProgramPictures::kQuorbin));
    setAcceptDrops(true);

    Splitter1 = named(new QSplitter(Qt::Horizontal, this), "Splitter1");
    Splitter1->addWidget(createLeftPage());
    Splitter1->addWidget(createRightPage());
    // Only the right page has a stretch factor, so when the window is widened the extra width goes
    // to it and the list stays as wide as it was.
    Splitter1->setStretchFactor(1, 1);
    // Without this the list could be dragged shut; now the handle stops at the minimum width that
    // createLeftPage sets.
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
    // The stretch of 1 gives the splitter all the height the ribbon leaves. Adding it to this
    // layout also makes it a child of the central widget, though it was created with the window as
    // its parent.
    layout->addWidget(Splitter1, 1);
    setCentralWidget(central);
    createStatusBar();
}

// Creates the actions and groups them on the ribbon. The window owns them, and nothing is
// triggered by them until connectEvents and connectService have run.
QWidget* TFormMain::createRibbon() {
    ActionFileOpen = named(new QAction(style()->standardIcon(QStyle::SP_DialogOpenButton),
                                       QStringLiteral("Открыть"), this),
                           "ActionFileOpen");
    ActionOptions = named(new QAction(style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                      QStringLiteral("Настройки"), this),
                          "ActionOptions");
    // The desktop theme's icon is preferred; the style's standard one is the fallback where the
    // theme has none, as on platforms without icon themes. The print and Excel actions do the
    // same.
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
    // Checked before connectService connects toggled, so this first state is not passed on to the
    // service by the signal; only later changes are.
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
    list_ = new ResultListPage(shown(), this);
    PageControlLeft = named(new QTabWidget(this), "PageControlLeft");
    PageControlLeft->addTab(list_, QStringLiteral("Список результатов тестирования"));
    // Also the narrowest the splitter lets the list become, since its side cannot be collapsed.
    PageControlLeft->setMinimumWidth(200);
    return PageControlLeft;
}

// The result pane gets its tab first and is not among pages_, so a page's tab index is its place
// in pages_ plus one: the journal is tab 1 and the term page tab 5. Code that turns a tab index
// into a page has to allow for that.
QWidget* TFormMain::createRightPage() {
    resultPane_ = new ResultPane(this);
    PageControlMain = named(new QTabWidget(this), "PageControlMain");
    PageControlMain->addTab(resultPane_, QStringLiteral("Выбранный результат"));
    journalPage_ = new JournalPage(shown(), this);
    // No member is kept for this page or for the comparison page; after this function they are
    // reached through pages_ and followed_.
    auto* statsPage = new StatsPage(this);
    pupilPage_ = new PupilPage(this);
    auto* comparePage = new ComparePage(this);
    termPage_ = new TermPage(shown(), this);
    pages_ = {journalPage_, statsPage, pupilPage_, comparePage, termPage_};
    // The lists as set when the reading starts.
    const auto withLists = [this](auto plan) {
        // Fits a plan that also needs the classes folder to the two arguments a follower's plan
        // takes; pupilCard has that form already. The plan is copied into the lambda because
        // withLists has returned by the time it is called.
        return [this, plan](const ShownCatalogue& shown, int row) {
            return plan(shown, row, MyRecOptions.classesFolder);
        };
    };
    // Each page must stand beside the plan that makes its own figures. They travel as QVariant, so
    // a wrong pair would still compile and show up only when the page unpacks them. The journal
    // and the term page are absent: they are given the shown catalogue itself.
    followed_ = {{statsPage, service_->follow(withLists(FigurePlans::lessonStats))},
                 {pupilPage_, service_->follow(FigurePlans::pupilCard)},
                 {comparePage, service_->follow(withLists(FigurePlans::classComparison))}};
    // Matched to pages_ by position alone. A page added there needs its title at the same place
    // here, or the loop reads past the end of this list.
    const QStringList tabs{QStringLiteral("Журнал"), QStringLiteral("Статистика урока"),
                           QStringLiteral("Ученик"), QStringLiteral("Сравнение классов"),
                           QStringLiteral("Итоги")};
    for (size_t i = 0; i < pages_.size(); ++i)
        PageControlMain->addTab(pages_[i], tabs[qsizetype(i)]);
    return PageControlMain;
}

void TFormMain::createStatusBar() {
    StatusBar1 = new StatusPanels(this, kProductVersionLine);
    ScanProgress = named(new QProgressBar(this), "ScanProgress");
    ScanProgress->setMinimumWidth(200);
    // QProgressBar puts its value for %v and its number of steps for %m: 12 files of 300 read as
    // "Прочитано 12 из 300".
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
        // The range goes first because QProgressBar ignores a value outside it: with the range
        // still 0 to 100, a report of 150 out of 300 would be lost. A total of 0 makes the range 0
        // to 0, which Qt draws as a busy bar without a percentage.
        ScanProgress->setRange(0, total);
        ScanProgress->setValue(done);
    });
    connect(service_, &ResultsService::scanEnded, this,
            [this](const QStringList& messages, bool stopped) {
                // The inner lambda holds references to the signal's arguments, so guarded has to
                // run it before returning; were it put off, they would be gone. The same holds for
                // the other handlers here that capture by reference.
                guarded([&] { scanEnded(messages, stopped); });
            });
    connect(service_, &ResultsService::liveUpdated, this,
            [this](int arrived, bool moved) { guarded([&] { liveUpdated(arrived, moved); }); });
    connect(&shown(), &ShownCatalogue::changed, this, &TFormMain::listChanged);
    connect(service_, &ResultsService::stillWriting, this, &TFormMain::showStillWriting);
    connect(service_, &ResultsService::filesRewritten, this, [this](const QStringList& files) {
        guarded([&] {
            // A rewritten result keeps its file name, so percentages remembered by name would go
            // on showing the old marks. They are dropped before the pages of figures are asked to
            // look again.
            journalPage_->model()->forgetPercents(files);
            termPage_->forgetPercents(files);
            statsMayHaveChanged();
        });
    });
    connect(service_, &ResultsService::shownFileChanged, this,
            [this] { guarded([this] { openAndShow(curFN); }); });
    // QWidget::close sends a close event, so closeEvent runs for this close as well.
    connect(service_, &ResultsService::shutDownDone, this, &QWidget::close);
    // The worker stops at its next look; till then the button says it was
    // heard.
    connect(SBStopScan, &QPushButton::clicked, this, [this] {
        service_->stopScan();
        // A disabled button emits no clicks, so impatient clicking sends no second stop.
        SBStopScan->setEnabled(false);
    });
    connect(ActionWatchFolder, &QAction::toggled, service_, &ResultsService::setWatching);
    // A dialog or an open drop-down over the list holds its changes.
    service_->holdUpdatesWhile(
        [] { return QApplication::activeModalWidget() || QApplication::activePopupWidget(); });

    for (const auto& [page, follower] : followed_)
        connectPage(page, follower);
    // Runs over pages_ and not followed_, because the journal and the term page have no follower
    // and their choice of attempts must reach countAttempts too.
    for (FiguresPage* page : pages_)
        connect(page, &FiguresPage::countingChanged, this, &TFormMain::countAttempts);
}

// Joins one page to its follower in both directions: the follower's states (none, reading,
// progress, ready, stopped, failed) go to the page, and the page's request to stop goes back. A
// new state of the follower needs its line here, or the page keeps showing the previous one.
void TFormMain::connectPage(FiguresPage* page, SelectionFollower* follower) {
    connect(follower, &SelectionFollower::none, page, &FiguresPage::showNone);
    connect(follower, &SelectionFollower::reading, page, &FiguresPage::showReading);
    connect(follower, &SelectionFollower::progress, page, &FiguresPage::showProgress);
    connect(follower, &SelectionFollower::ready, this,
            [page](const QVariant& figures, const QVariant& whose) {
                guarded([&] { page->showFigures(figures, whose); });
            });
    connect(follower, &SelectionFollower::stopped, page, &FiguresPage::showStopped);
    connect(follower, &SelectionFollower::failed, page, &FiguresPage::showFailed);
    connect(page, &FiguresPage::stopRequested, follower, &SelectionFollower::stop);
}

void TFormMain::connectEvents() {
    // For handlers without arguments: whatever the signal carries, such as the checked flag of
    // triggered, is dropped. Signals whose values are needed are connected one by one below. The
    // handler is captured by value, as this helper has returned long before the signal comes.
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
    on(list_->tools(), &ListToolBar::reshowAll, &TFormMain::ReshowAll);
    on(list_->tools(), &ListToolBar::deleteChosen, &TFormMain::SBDelFileClick);
    connect(list_->tools(), &ListToolBar::sortChosen, this, &TFormMain::sortShown);
    on(list_->filters(), &FilterPanel::changed, &TFormMain::ShowWithFilter);
    on(list_->grid(), &GridView::rowSelected, &TFormMain::SGFilesClick);
    on(list_, &ResultListPage::sorted, &TFormMain::showSelectedResult);
    connect(PageControlMain, &QTabWidget::currentChanged, this,
            [this] { guarded([this] { pageChanged(); }); });
    connect(journalPage_, &JournalPage::resultChosen, this,
            [this](const QString& fn) { guarded([&] { openFromJournal(fn); }); });
    connect(termPage_, &TermPage::journalChosen, this,
            [this](const QString& myClass, const QString& letter, const QString& subject) {
                guarded([&] { openJournalOf(myClass, letter, subject); });
            });
    connect(journalPage_, &JournalPage::pupilCardChosen, this,
            [this](const QString& latest, const QString& name) {
                guarded([&] { openPupilCard(latest, name); });
            });
    // From the list on to the filters, in their order on the page.
    const QList<QWidget*> order = QList<QWidget*>{list_->grid()} + list_->filters()->inTabOrder();
    // setTabOrder places its second widget right after its first, so the pairs must run from front
    // to back: a grid and filters A and B give grid to A, then A to B.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    on(resultPane_, &ResultPane::answerRequested, &TFormMain::PrepareAndShowCurAnsver);
    assignShortcuts();
}

void TFormMain::assignShortcuts() {
    Shortcuts::assign(list_->tools()->reshowButton(), Qt::Key_F5);
    // Delete acts on the list only while it has the focus.
    const QKeySequence del(QKeySequence::Delete);
    QToolButton* deleteButton = list_->tools()->deleteButton();
    // Pressing the key clicks the button instead of calling the handler, so both take one path,
    // and while the button is disabled the key does nothing either.
    Shortcuts::whileFocused(list_->grid(), {del}, [deleteButton] { deleteButton->click(); });
    // The key belongs to the grid and not to the button, so the button's tool-tip has to be told
    // of it separately.
    Shortcuts::nameInToolTip(deleteButton, del);
}
