#pragma once

#include "catalogue/CatalogueView.h"
#include "catalogue/ScanOutcome.h"
#include "catalogue/TWorkFilesListKind.h"
#include "formats/TRezultListsKind.h"
#include "reports/StatsReport.h"
#include "viewer/ui/TRecOptions.h"

#include <QFuture>
#include <QMainWindow>

#include <atomic>
#include <optional>

class GridView;
class QAction;
class QComboBox;
class QDateEdit;
template <typename T> class QFutureWatcher;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class FolderWatch;
class JournalModel;
class ResultListModel;
class ResultPane;
class StatsPage;
class StatsReader;
class RibbonBar;
class StatusPanels;
class TAboutDLG;
class TFormShowStudentErrors;
class TMyOptionsDialog;

// The grade-book viewer's window: the list of results found in the results
// folder with its filters and sorts on the left, the selected result on the
// right.
class TFormMain : public QMainWindow {
    Q_OBJECT

public:
    // settingsFile is read now and written when the window closes.
    explicit TFormMain(const QString& settingsFile, QWidget* parent = nullptr);
    ~TFormMain() override;

    // The dialogs are created after the window, once, and reused.
    void setDialogs(TAboutDLG* about, TMyOptionsDialog* options, TFormShowStudentErrors* answer);

    // What the window holds, for whoever drives it.
    const QString& shownFile() const { return curFN; }
    const TRezultListsKind& shownResult() const { return RezultLists; }
    const TWorkFilesListKind& catalogue() const { return MyWFL; }
    const TRecOptions& recOptions() const { return MyRecOptions; }
    bool AllDates() const { return FAllDates; }
    // The results folder is being scanned; the catalogue's commands wait.
    bool isScanning() const { return scanning_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A result file dropped onto the window opens as "Открыть" opens it.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // A test's way to a record that no file behind it could give.
    friend class QuorbinTestAccess;

    void setAllDates(bool value);

    void ReshowAll();
    // The scan of the folder on a worker thread; it asks stop before every
    // file and moves the bar, when there is one.
    QFuture<ScanOutcome> runScan(const QString& folder, std::atomic_bool* stop, QProgressBar* bar);
    void finishScan();
    void adoptCatalogue(TWorkFilesListKind catalogue);
    void saveCacheLater(CacheToSave toSave);

    // Results arriving while the window is open: the folder read again
    // quietly, the list updated in place.
    void startLiveScan();
    void finishLiveScan();
    void adoptPendingLive();
    void adoptLiveCatalogue(TWorkFilesListKind catalogue);
    void setWatching(bool on);
    // A live reading running or waiting is dropped.
    void stopLiveReading();
    void showScanRunning(bool running);
    void ShowWithFilter();
    // The records the filters pass, sorted by student, as a filter change
    // shows them.
    void selectShown();
    void ShowSimpleCur();
    void showSelectedResult();
    // The journal follows the list: built at once while it is on show, else
    // when it is next shown.
    void journalMayHaveChanged();
    void openFromJournal(const QModelIndex& cell);
    // The statistics follow the selected result's lesson while on show; its
    // results are read on a worker.
    void statsMayHaveChanged();
    void OpenResult(const QString& fn);
    void ReshowResult();
    void PrepareAndShowCurAnsver();
    void LoadMyParam(const QString& fn);
    void SaveMyParam(const QString& fn);

    void ActionFileOpenExecute();
    void ActionOptionsExecute();
    void ActionExportCSVExecute();
    // The journal, or the statistics when they are on show, for Excel.
    void ActionExportExcelExecute();
    // The page on show: the result, the journal or the statistics.
    void ActionPrintExecute();
    void RibbonFormTableHelpButtonClick();
    void SBReshowAllClick() { ReshowAll(); }
    using SortKey = TWorkFilesList::SortKey;
    using Order = TWorkFilesList::Order;
    struct ShownSort {
        SortKey key;
        Order order;
    };
    void sortShown(ShownSort sort);
    // A click on a column's header sorts by it; again, the other way.
    void sortByHeader(int column);
    // The sort on the header, and why an empty list is empty.
    void showListState();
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
    void assignShortcuts();

    void fillFilterLists();
    void setCatalogueCommandsEnabled(bool enabled);
    // The record of MyFilteredWFL in the selected row of the list, or -1.
    int selectedRecord() const;
    void openAndShow(const QString& fn);

    QString curFN;
    TRecOptions MyRecOptions;
    TRezultListsKind RezultLists;
    TResultTableKind* ResultTable = &RezultLists.ResultTable;
    TWorkFilesListKind MyWFL;
    // What the list of results shows of MyWFL, in the order of the last sort.
    CatalogueView MyFilteredWFL{MyWFL};
    ShownSort shownSort_{SortKey::FIO, Order::Up};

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
    QTableView* JournalTable;
    JournalModel* journalModel_;
    bool journalStale_ = true;
    StatsPage* statsPage_;
    StatsReader* statsReader_;
    QStringList statsFiles_; // the files of the statistics shown or being read
    LessonName statsLesson_;

    QString settingsFile_;
    bool FAllDates = true;
    bool started_ = false;
    bool scanning_ = false;
    bool closeAfterScan_ = false;
    bool rescanAfterScan_ = false; // another folder was chosen during a scan
    std::atomic_bool stopScan_ = false;
    QFutureWatcher<ScanOutcome>* scanWatcher_;
    QFuture<void> savingCache_;
    QString scannedFolder_; // the folder the list shows
    FolderWatch* folderWatch_;
    QFutureWatcher<ScanOutcome>* liveWatcher_;
    std::atomic_bool stopLive_ = false;
    bool liveScanning_ = false;
    // A live scan's catalogue that waits for a dialog over the window.
    std::optional<ScanOutcome> pendingLive_;
    // The list holds every result of the folder: arrivals can be counted.
    bool catalogueWhole_ = false;
    int arrived_ = 0; // results arrived since the list was last read whole
    TAboutDLG* about_ = nullptr;
    TMyOptionsDialog* options_ = nullptr;
    TFormShowStudentErrors* answer_ = nullptr;
};
