#include "viewer/ui/TFormMain.h"

#include "catalogue/ScanOutcome.h"
#include "common/DateTimeValue.h"
#include "common/FileExists.h"
#include "common/FreedMemory.h"
#include "common/Messages.h"
#include "common/RegularFile.h"
#include "formats/IniFile.h"
#include "reports/ResultListCsv.h"
#include "viewer/ui/FolderWatch.h"
#include "viewer/ui/JournalModel.h"
#include "viewer/ui/ResultListModel.h"
#include "viewer/ui/ResultPane.h"
#include "viewer/ui/TAboutDLG.h"
#include "viewer/ui/TFormShowStudentErrors.h"
#include "viewer/ui/TMyOptionsDialog.h"
#include "widgets/ChoiceCombo.h"
#include "widgets/EventGuard.h"
#include "widgets/FileDialogs.h"
#include "widgets/GridView.h"
#include "widgets/RibbonBar.h"
#include "widgets/SettingsFile.h"
#include "widgets/StatusPanels.h"
#include "widgets/WindowPlacement.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace {

const QString kFirstRunMessage = QStringLiteral(
    "Возможно это первый запуск программы. Не указан путь к результатам тестирования. Для "
    "полноценного функционирования рекомендуется правильно выполнить настройки.");

enum class Removal { Trashed, Deleted, Failed };

// Into the desktop's trash where it takes the file, else deleted for good.
Removal removeResultFile(const QString& fn) {
    // The home trash lives in the user's data folder; without that folder
    // Qt 6.4 "trashes" into the working folder instead.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    QString inTrash;
    if (QFile::moveToTrash(fn, &inTrash)) {
        if (QDir::isAbsolutePath(inTrash))
            return Removal::Trashed;
        // Moved somewhere that is no trash: gone for good, as asked.
        return QFile::remove(inTrash) ? Removal::Deleted : Removal::Failed;
    }
    // Some shares delete for good and still say the trash failed.
    return QFile::remove(fn) || !QFileInfo::exists(fn) ? Removal::Deleted : Removal::Failed;
}

// The first result file among the dropped things, or nothing.
QString droppedResultFile(const QMimeData* data) {
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() &&
            url.toLocalFile().endsWith(QStringLiteral(".rsl"), Qt::CaseInsensitive))
            return url.toLocalFile();
    return {};
}

} // namespace

TFormMain::TFormMain(const QString& settingsFile, QWidget* parent)
    : QMainWindow(parent)
    , settingsFile_(settingsFile) {
    createComponents();
    connectEvents();
    FormCreate();
}

TFormMain::~TFormMain() {
    // The worker uses the window's stop flag until it ends.
    stopScan_ = true;
    stopLive_ = true;
    if (scanning_)
        scanWatcher_->waitForFinished();
    if (liveScanning_)
        liveWatcher_->waitForFinished();
    savingCache_.waitForFinished();
    delete SGFiles; // with its model, before the records it shows
}

void TFormMain::setDialogs(TAboutDLG* about, TMyOptionsDialog* options,
                           TFormShowStudentErrors* answer) {
    about_ = about;
    options_ = options;
    answer_ = answer;
}

void TFormMain::FormCreate() {
    LoadMyParam(settingsFile_);
    const QSignalBlocker fromBlocker(DTPFilterFrom);
    const QSignalBlocker toBlocker(DTPFilterTo);
    DTPFilterFrom->setDate(QDate::currentDate());
    DTPFilterTo->setDate(QDate::currentDate());
    setAllDates(true);
}

void TFormMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (started_)
        return;
    started_ = true;
    // The window shows at once; the scan follows with its progress in view.
    QTimer::singleShot(0, this, [this] { guarded([this] { startWithResults(); }); });
}

void TFormMain::startWithResults() {
    if (!MyRecOptions.MyPathForResult.isEmpty())
        ReshowAll();
    else
        Messages::show(kFirstRunMessage);
}

void TFormMain::setAllDates(bool value) {
    FAllDates = value;
    for (QWidget* w :
         std::initializer_list<QWidget*>{LabelDateFrom, DTPFilterFrom, LabelDateTo, DTPFilterTo})
        w->setVisible(!value);
}

void TFormMain::setCatalogueCommandsEnabled(bool enabled) {
    // The list with its filters, sorts, F5 and Delete, and the export of the
    // list; opening, printing and the settings do not touch the catalogue.
    PageControlLeft->setEnabled(enabled);
    ActionExportCSV->setEnabled(enabled);
    ActionExportExcel->setEnabled(enabled);
}

void TFormMain::ReshowAll() {
    if (scanning_)
        return;          // one scan at a time; a second F5 is not queued
    stopLiveReading();   // what it would find, this scan finds too
    statsFiles_.clear(); // the lesson's results are read again after it
    stopScan_ = false;
    arrived_ = 0;
    StatusBar1->hint()->clear();
    showScanRunning(true);
    scannedFolder_ = MyRecOptions.MyPathForResult;
    scanWatcher_->setFuture(runScan(scannedFolder_, &stopScan_, ScanProgress));
}

QFuture<ScanOutcome> TFormMain::runScan(const QString& folder, std::atomic_bool* stop,
                                        QProgressBar* bar) {
    // The worker reads only the folder, the flag and the bar's address; the
    // window waits for it before it goes (the destructor). It reads the cache
    // that the last scan is perhaps still writing once that is written.
    return QtConcurrent::run([folder, stop, bar, saving = savingCache_]() mutable {
        saving.waitForFinished();
        return scanKeepingMessages(folder, [stop, bar](int done, int total) {
            constexpr int kShowEvery = 64; // files; the bar needs no more
            if (bar && total > 0 && done % kShowEvery == 0)
                QMetaObject::invokeMethod(
                    bar,
                    [bar, done, total] {
                        bar->setRange(0, total);
                        bar->setValue(done);
                    },
                    Qt::QueuedConnection);
            return !stop->load();
        });
    });
}

void TFormMain::finishScan() {
    // The window is free again whatever the worker left.
    showScanRunning(false);
    ScanOutcome outcome = scanWatcher_->future().takeResult();
    if (std::exchange(rescanAfterScan_, false) && !closeAfterScan_) {
        // The folder read is no longer the chosen one: not shown.
        saveCacheLater(std::move(outcome.cacheToSave));
        ReshowAll();
        return;
    }
    adoptCatalogue(std::move(outcome.catalogue));
    catalogueWhole_ = outcome.whole;
    if (outcome.stopped)
        StatusBar1->hint()->setText(
            QStringLiteral("Просмотр папки остановлен; прочитано результатов: %1")
                .arg(MyWFL.Count()));
    // The teacher sees the list before the cache is written.
    saveCacheLater(std::move(outcome.cacheToSave));
    if (closeAfterScan_) {
        close();
        return;
    }
    fillFilterLists();
    ShowWithFilter();
    // A scan the teacher stopped (a slow share) is not carried on quietly;
    // F5 reads the folder again.
    folderWatch_->watch(outcome.stopped ? QString() : scannedFolder_);
    // After the list, so that no message box waits over the old one.
    for (const QString& message : outcome.messages)
        Messages::show(message);
    returnFreedMemory();
}

void TFormMain::adoptCatalogue(TWorkFilesListKind catalogue) {
    // The list and the journal let go of the old records before they go.
    MyFilteredWFL.clear();
    filesModel_->reload();
    journalModel_->show({});
    journalStale_ = true;
    MyWFL = std::move(catalogue);
}

void TFormMain::saveCacheLater(CacheToSave toSave) {
    savingCache_ = QtConcurrent::run([toSave = std::move(toSave)]() mutable {
        std::exchange(toSave, {}).save();
        returnFreedMemory(); // what the scan and the cache took
    });
}

void TFormMain::showScanRunning(bool running) {
    scanning_ = running;
    setCatalogueCommandsEnabled(!running);
    ScanProgress->setRange(0, 0); // busy until the files are counted
    ScanProgress->setVisible(running);
    SBStopScan->setVisible(running);
    SBStopScan->setEnabled(running);
}

void TFormMain::fillFilterLists() {
    ChoiceList choices;
    MyWFL.MyClassToFilterCB(&choices);
    showChoices(ComboBoxMyClass, choices);
    MyWFL.MyClassLiteraToFilterCB(&choices);
    showChoices(ComboBoxMyLitera, choices);
    MyWFL.MySubjectToFilterCB(&choices);
    showChoices(ComboBoxFilterBySubject, choices);
    MyWFL.SortByFIOUp();
    MyWFL.FIOToFilterCB(&choices);
    showChoices(CBFilterByFIO, choices);
}

void TFormMain::ShowWithFilter() {
    selectShown();
    shownSort_ = {SortKey::FIO, Order::Up};
    ShowSimpleCur();
}

void TFormMain::selectShown() {
    double from = 0;
    double to = 0;
    if (!AllDates()) {
        // From the first millisecond of the "от" day to the last of the "до" day.
        from = DateTimeValue::fromQDateTime(DTPFilterFrom->date().startOfDay());
        to = DateTimeValue::fromQDateTime(QDateTime(DTPFilterTo->date(), QTime(23, 59, 59, 999)));
    }
    MyFilteredWFL.select(wideToAnsi(ComboBoxMyClass->currentText()),
                         wideToAnsi(ComboBoxMyLitera->currentText()),
                         wideToAnsi(ComboBoxFilterBySubject->currentText()),
                         wideToAnsi(CBFilterByFIO->currentText()), from, to);
    MyFilteredWFL.sort(SortKey::FIO, Order::Up);
}

void TFormMain::ShowSimpleCur() {
    SGFiles->refresh();
    // Before the result, whose reading may fail or wait for a message.
    journalStale_ = true;
    journalMayHaveChanged();
    statsMayHaveChanged();
    showSelectedResult();
}

void TFormMain::showSelectedResult() {
    if (MyFilteredWFL.Count() > 0)
        OpenResult(MyFilteredWFL.GetFN(SGFiles->row() - 1));
    ReshowResult();
}

void TFormMain::OpenResult(const QString& fn) {
    if (!fileExists(fn)) {
        Messages::show(QStringLiteral("Не найден файл результатов ") + fn);
        return;
    }
    // Read aside first: a read that fails leaves the shown result, its name
    // and the caption together, so a print never mixes two students.
    TRezultListsKind loaded;
    loaded.LoadFromFile(fn);
    RezultLists = std::move(loaded);
    curFN = fn;
    RibbonFormTable->setCaption(QStringLiteral("Дальвента: ") + QFileInfo(fn).fileName());
}

void TFormMain::ReshowResult() {
    if (MyFilteredWFL.Count() == 0) {
        RezultLists.Clear();
        resultPane_->showBlank();
    } else {
        resultPane_->showResult(RezultLists);
    }
}

void TFormMain::PrepareAndShowCurAnsver() {
    if (ResultTable->Count() == 0 || !answer_)
        return;
    TResultRec r;
    ResultTable->GetTResultRec(resultPane_->selectedQuestion(), r);
    answer_->PrepareAndShowModal(r);
}

void TFormMain::ActionFileOpenExecute() {
    const QString fn = FileDialogs::openFileName(
        this, MyRecOptions.MyPathForResult, QStringLiteral("Файлы результатов|*.rsl|Все файлы|*.*"),
        QStringLiteral(".rsl"));
    if (fn.isEmpty())
        return;
    openAndShow(fn);
}

void TFormMain::openAndShow(const QString& fn) {
    OpenResult(fn);
    ReshowResult();
}

void TFormMain::ActionExportCSVExecute() {
    if (MyFilteredWFL.Count() == 0) {
        Messages::show(QStringLiteral("В списке нет результатов для экспорта."));
        return;
    }
    const QString offered =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(QStringLiteral("Результаты.csv"));
    const QString fn = FileDialogs::saveFileName(
        this, offered, QStringLiteral("Файлы CSV|*.csv|Все файлы|*.*"), QStringLiteral(".csv"));
    if (fn.isEmpty())
        return;
    const QString csv =
        ResultListCsv::text(MyFilteredWFL.Count(), [this](int row) -> const TWorkFilesRec& {
            return MyFilteredWFL.record(row);
        });
    writeWholeFile(fn, csv.toUtf8());
    StatusBar1->hint()->setText(QStringLiteral("Список результатов (%1) сохранён в файл %2")
                                    .arg(MyFilteredWFL.Count())
                                    .arg(fn));
}

void TFormMain::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedResultFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TFormMain::dropEvent(QDropEvent* event) {
    const QString fn = droppedResultFile(event->mimeData());
    if (fn.isEmpty())
        return;
    event->acceptProposedAction();
    guarded([&] { openAndShow(fn); });
}

void TFormMain::ActionOptionsExecute() {
    if (!options_ || options_->PrepareAndShowModal(QStringLiteral("Настройки"), MyRecOptions) !=
                         QDialog::Accepted)
        return;
    options_->GetRecOptions(MyRecOptions);
    if (MyRecOptions.MyPathForResult == scannedFolder_)
        return;
    // Another folder is read at once; a scan of the old one is stopped and
    // the new one read when it has ended.
    if (scanning_) {
        stopScan_ = true;
        rescanAfterScan_ = true;
        return;
    }
    ReshowAll();
}

void TFormMain::RibbonFormTableHelpButtonClick() {
    if (about_)
        about_->exec();
}

void TFormMain::sortShown(ShownSort sort) {
    shownSort_ = sort;
    MyFilteredWFL.sort(sort.key, sort.order);
    ShowSimpleCur();
}

void TFormMain::SBAllDatesClick() {
    setAllDates(SBAllDates->isChecked());
    ShowWithFilter();
}

void TFormMain::SGFilesClick() {
    OpenResult(MyFilteredWFL.GetFN(SGFiles->row() - 1));
    ReshowResult();
    statsMayHaveChanged();
}

int TFormMain::selectedRecord() const {
    const int record = SGFiles->row() - 1;
    return record >= 0 && record < MyFilteredWFL.Count() ? record : -1;
}

void TFormMain::SBDelFileClick() {
    const int record = selectedRecord();
    if (record < 0)
        return;
    // A copy, found again in the catalogue by its file after the question.
    const TWorkFilesRec r = MyFilteredWFL.record(record);
    const QString question =
        QStringLiteral("Вы действительно желаете удалть резутьтат тестирования?\r") +
        ansiToWide(r.FIO) + u'\r' + ansiToWide(r.MySubject) + u'\r' + ansiToWide(r.MyTheme) +
        u'\r' + ansiToWide(r.MySubTheme) + u'\r' + DateTimeValue::format(r.MyDateTime);
    if (!Messages::ask(question))
        return;
    if (!fileExists(r.FN)) {
        Messages::show(QStringLiteral("Файл ") + r.FN +
                       QStringLiteral(" не найден. Удаление не требуется."));
        return;
    }
    switch (removeResultFile(r.FN)) {
    case Removal::Trashed:
        StatusBar1->hint()->setText(QStringLiteral("Результат перемещён в корзину: ") + r.FN);
        break;
    case Removal::Deleted:
        StatusBar1->hint()->setText(QStringLiteral("Результат удалён: ") + r.FN);
        break;
    case Removal::Failed:
        Messages::show(QStringLiteral("Не удалось удалить ") + r.FN);
        break;
    }
    // Gone from the list either way, until the next refresh. The journal
    // holds the records' numbers: it lets go of them first.
    journalModel_->show({});
    journalStale_ = true;
    MyWFL.Del(MyWFL.GetNumByFN(r.FN));
    ShowWithFilter();
}

void TFormMain::LoadMyParam(const QString& fn) {
    SettingsFile::load("LoadMyParam", fn, [this](const IniFile& ini) {
        WindowPlacement{10, 10, 500, 500}.readInto(this, ini);
        MyRecOptions.MyPathForResult = ini.readString(QStringLiteral("MyRecOptions"),
                                                      QStringLiteral("MyPathForResult"), QString());
    });
}

void TFormMain::SaveMyParam(const QString& fn) {
    // Written anew: keys added by hand do not survive.
    SettingsFile::save("SaveMyParam", fn, [this](IniFile& ini) {
        WindowPlacement::write(this, ini);
        ini.writeString(QStringLiteral("MyRecOptions"), QStringLiteral("MyPathForResult"),
                        MyRecOptions.MyPathForResult);
    });
}

void TFormMain::FormClose() { SaveMyParam(settingsFile_); }

void TFormMain::closeEvent(QCloseEvent* event) {
    stopLive_ = true;
    // A scan is stopped first; the window closes when it has ended.
    if (scanning_) {
        stopScan_ = true;
        closeAfterScan_ = true;
        event->ignore();
        return;
    }
    FormClose();
    QMainWindow::closeEvent(event);
}
