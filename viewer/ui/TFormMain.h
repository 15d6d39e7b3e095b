#pragma once

// How the members are named: a part of the form is named as the form names
// it, and that name is also its object name, by which tests find it
// (SGFiles, LabelStudent, SBDelFile); its event handlers are named after
// the part and the event (SBDelFileClick). Members of our own end in an
// underscore. The window arranges and connects; the work beside it lives
// in ResultsService.

#include "catalogue/PupilCard.h"
#include "formats/TRezultListsKind.h"
#include "reports/ReportScope.h"
#include "reports/ReportTable.h"
#include "service/ShownCatalogue.h"
#include "viewer/ui/PrintedReport.h"
#include "viewer/ui/TRecOptions.h"

#include <QMainWindow>

#include <optional>

class GridView;
class JournalModel;
class JournalPage;
class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableView;
class QToolButton;
class PupilPage;
class ResultListModel;
class ResultPane;
class ResultsService;
class RibbonBar;
class ComparePage;
class StatsPage;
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
    bool AllDates() const { return FAllDates; }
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
    void setAllDates(bool value);

    void ReshowAll();
    // What the work beside the window tells.
    void scanStarted();
    void scanEnded(const QStringList& messages, bool stopped);
    void liveUpdated(int arrived, bool selectionMoved);
    // Results left out until their testing stations have written them whole.
    void showStillWriting(const QStringList& files);
    void showScanRunning(bool running);
    void fillFilterLists();

    void ShowWithFilter();
    ShownCatalogue::Filter filterOnShow() const;
    // After any change of the list: its selected row, and the statistics.
    void listChanged();
    // The selected row's result read afresh and shown, or the blank pane.
    void showSelectedResult();
    void openFromJournal(const QModelIndex& cell);
    // The menu of a student's row of the journal.
    void JournalTableContextPopup(const QPoint& at);
    // The card of a journal row's pupil, given the row's latest result and
    // the row's name: that result chosen in the list, as the card is of the
    // selected result's pupil.
    void openPupilCard(const QStringList& latestAndName);
    // The statistics and the comparison of classes follow the selected
    // result's lesson while on show, the pupil's card its pupil; a reading
    // the teacher stopped is read again only when she asks.
    void statsMayHaveChanged(bool readStoppedAgain = false);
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
    // What the filters narrowed the results to, for whose data a report is.
    ReportScope reportScope() const;
    // The journal or the statistics as a report, with what it is saved as
    // and says when saved; none (and a message why) when there is none.
    struct PageReport {
        // The page first, which CSV holds; a workbook holds them all, a
        // sheet each.
        QList<ReportTable> sheets;
        PrintedReport printed;
        QString fileName;      // without a suffix
        QString saved;         // "… сохранён в файл %1"
        bool csvWhole = false; // CSV holds every sheet, one after another
    };
    std::optional<PageReport> pageReport(const QWidget* page, const char* emptyWhat);
    void exportPage(const QString& suffix, const QString& filter);
    void exportList();
    void RibbonFormTableHelpButtonClick();
    void SBReshowAllClick() { ReshowAll(); }
    void sortShown(ShownCatalogue::Sort sort);
    // A click on a column's header sorts by it; again, the other way.
    void sortByHeader(int column);
    // The sort on the header, and why an empty list is empty.
    void showListState();
    // Once the list first has rows: as wide as its columns, up to half the
    // window; later the teacher's own dragging stands.
    void giveTheListItsRoom();
    void SBSortAllBydateClick() { sortShown({SortKey::MyDateTime, Order::Up}); }
    void SBSortFilesByDTClick() { sortShown({SortKey::MyDateTime, Order::Down}); }
    void SBSortByTerminalDwnClick() { sortShown({SortKey::FIO, Order::Up}); }
    void SBSortByTerminalUpClick() { sortShown({SortKey::FIO, Order::Down}); }
    void SBDelFileClick();
    void SBAllDatesClick();
    void ComboBoxMyClassChange() { ShowWithFilter(); }
    void ComboBoxMyLiteraChange() { ShowWithFilter(); }
    void ComboBoxFilterBySubjectChange() { ShowWithFilter(); }
    void CBFilterByFIOChange() { ShowWithFilter(); }
    void DTPFilterFromChange() { ShowWithFilter(); }
    void DTPFilterToChange() { ShowWithFilter(); }
    void SGFilesClick();

    void FormCreate();
    void FormClose();
    void startWithResults();

    void createComponents();
    QWidget* createRibbon();
    QWidget* createLeftPage();
    QWidget* createToolButtons();
    QWidget* createFilterPanel();
    QWidget* createRightPage();
    void createStatusBar();
    void connectEvents();
    void connectService();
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
    QToolButton* SBReshowAll;
    QToolButton* SBSortAllBydate;
    QToolButton* SBSortFilesByDT;
    QToolButton* SBSortByTerminalDwn;
    QToolButton* SBSortByTerminalUp;
    QToolButton* SBDelFile;
    QComboBox* ComboBoxMyClass;
    QComboBox* ComboBoxMyLitera;
    QToolButton* SBAllDates;
    QLabel* LabelDateFrom;
    QDateEdit* DTPFilterFrom;
    QLabel* LabelDateTo;
    QDateEdit* DTPFilterTo;
    QComboBox* ComboBoxFilterBySubject;
    QComboBox* CBFilterByFIO;
    GridView* SGFiles;
    QLabel* ListEmptyNote;
    ResultListModel* filesModel_;
    QTabWidget* PageControlMain;
    ResultPane* resultPane_;
    JournalPage* journalPage_;
    QTableView* JournalTable;
    JournalModel* journalModel_;
    StatsPage* statsPage_;
    PupilPage* pupilPage_;
    QMenu* JournalMenu;
    QAction* ActionPupilCard;
    ComparePage* comparePage_;

    QString settingsFile_;
    bool FAllDates = true;
    bool started_ = false;
    bool listRoomGiven_ = false;
    TAboutDLG* about_ = nullptr;
    TMyOptionsDialog* options_ = nullptr;
    TFormShowStudentErrors* answer_ = nullptr;
};
