#pragma once

// How the members are named: a part of the form is named as the form names
// it, and that name is also its object name, by which tests find it
// (SGFiles, LabelStudent, SBDelFile); its event handlers are named after
// the part and the event (SBDelFileClick). Members of our own end in an
// underscore. The window arranges and connects; the work beside it lives
// in ResultsService.

#include "formats/TRezultListsKind.h"
#include "reports/ReportScope.h"
#include "service/SelectionFollower.h"
#include "service/ShownCatalogue.h"
#include "viewer/ui/FiguresPage.h"
#include "viewer/ui/TRecOptions.h"

#include <QMainWindow>

#include <vector>

class JournalPage;
class TermPage;
class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTabWidget;
class QToolButton;
class PupilPage;
class ResultListPage;
class ResultPane;
class ResultsService;
class RibbonBar;
class StatusPanels;
class TAboutDLG;
class TFormShowStudentErrors;
class TMyOptionsDialog;

// The grade-book viewer's window: the list of results found in the results
// folder with its filters and sorts on the left, the selected result, the
// class journal and the lesson statistics on the right.
class TFormMain : public QMainWindow {
    Q_OBJECT

public:
    // settingsFile is read now, and written when the settings are confirmed
    // and when the window closes.
    explicit TFormMain(const QString& settingsFile, QWidget* parent = nullptr);
    ~TFormMain() override;

    // The dialogs are created after the window, once, and reused.
    void setDialogs(TAboutDLG* about, TMyOptionsDialog* options, TFormShowStudentErrors* answer);

    // What the window holds, for whoever drives it.
    const QString& shownFile() const { return curFN; }
    const TRezultListsKind& shownResult() const { return RezultLists; }
    const TWorkFilesListKind& catalogue() const;
    const TRecOptions& recOptions() const { return MyRecOptions; }
    bool AllDates() const;
    // The results folder is being read whole; the list's commands wait.
    bool isScanning() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A result file dropped onto the window opens as "Открыть" opens it.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // A test's way to a record that no file behind it could give.
    friend class QuorbinTestAccess;

    using SortKey = ShownCatalogue::SortKey;
    using Order = ShownCatalogue::Order;

    ShownCatalogue& shown();
    const ShownCatalogue& shown() const;

    void ReshowAll();
    // What the work beside the window tells.
    void scanStarted();
    void scanEnded(const QStringList& messages, bool stopped);
    void liveUpdated(int arrived, bool selectionMoved);
    // Results left out until their testing stations have written them whole.
    void showStillWriting(const QStringList& files);
    void showScanRunning(bool running);

    void ShowWithFilter();
    // After any change of the list: its selected row, and the statistics.
    void listChanged();
    // The selected row's result read afresh and shown, or the blank pane.
    void showSelectedResult();
    // A result chosen in the journal: chosen in the list too, where it is.
    void openFromJournal(const QString& fn);
    // The card of a journal row's pupil, given the row's latest result and
    // the row's name: that result chosen in the list, as the card is of the
    // selected result's pupil.
    void openPupilCard(const QString& latestFile, const QString& name);
    // A row of the term's classes: the list narrowed to the class and
    // subject, and their journal on show.
    void openJournalOf(const QString& myClass, const QString& letter, const QString& subject);
    // The pages of figures follow the selected result while on show; a
    // reading the teacher stopped is read again only when she asks.
    void statsMayHaveChanged(bool readStoppedAgain = false);
    // The teacher chose other attempts on a page: every page counts them.
    void countAttempts(Attempts counting);
    void pageChanged();
    void OpenResult(const QString& fn);
    void ReshowResult();
    void PrepareAndShowCurAnsver();
    void openAndShow(const QString& fn);
    void LoadMyParam(const QString& fn);
    void SaveMyParam(const QString& fn);

    void ActionFileOpenExecute();
    void ActionOptionsExecute();
    // The page on show: the list of results beside a result, else the
    // journal or the statistics.
    void ActionExportCSVExecute();
    // The journal, or the statistics when they are on show, for Excel.
    void ActionExportExcelExecute();
    // The page on show: the result, the journal or the statistics.
    void ActionPrintExecute();
    // The report of the page of figures on show; none, with a message why,
    // when it has none.
    std::optional<FiguresPage::Report> pageReport() const;
    void exportPage(const QString& suffix, const QString& filter);
    void exportList();
    void RibbonFormTableHelpButtonClick();
    void sortShown(const ShownCatalogue::Sort& sort);
    // Once the list first has rows: as wide as its columns, up to half the
    // window; later the teacher's own dragging stands.
    void giveTheListItsRoom();
    void SBDelFileClick();
    void SGFilesClick();

    void FormCreate();
    void FormClose();
    void startWithResults();

    void createComponents();
    QWidget* createRibbon();
    QWidget* createLeftPage();
    QWidget* createRightPage();
    void createStatusBar();
    void connectEvents();
    void connectService();
    void connectPage(FiguresPage* page, SelectionFollower* follower);
    void assignShortcuts();
    void setCatalogueCommandsEnabled(bool enabled);

    QString curFN;
    TRecOptions MyRecOptions;
    TRezultListsKind RezultLists;
    TResultTableKind* ResultTable = &RezultLists.ResultTable;
    // The catalogue, what the list shows of it, and every reading.
    ResultsService* service_;

    RibbonBar* RibbonFormTable;
    QAction* ActionFileOpen;
    QAction* ActionOptions;
    QAction* ActionExportCSV;
    QAction* ActionExportExcel;
    QAction* ActionPrint;
    QAction* ActionWatchFolder;
    StatusPanels* StatusBar1;
    QProgressBar* ScanProgress;
    QPushButton* SBStopScan;
    QSplitter* Splitter1;
    QTabWidget* PageControlLeft;
    ResultListPage* list_;
    QTabWidget* PageControlMain;
    ResultPane* resultPane_;
    JournalPage* journalPage_;
    PupilPage* pupilPage_;
    // Every page of figures, in the order of their tabs, and those that
    // follow the selected result with what reads for them.
    TermPage* termPage_;
    std::vector<FiguresPage*> pages_;
    std::vector<std::pair<FiguresPage*, SelectionFollower*>> followed_;

    QString settingsFile_;
    bool started_ = false;
    bool listRoomGiven_ = false;
    TAboutDLG* about_ = nullptr;
    TMyOptionsDialog* options_ = nullptr;
    TFormShowStudentErrors* answer_ = nullptr;
};
