#include "viewer/ui/TFormMain.h"

#include "common/DateTimeValue.h"
#include "common/FileExists.h"
#include "common/Messages.h"
#include "formats/IniFile.h"
#include "service/ResultsService.h"
#include "viewer/ui/CountingSetting.h"
#include "viewer/ui/FilterPanel.h"
#include "viewer/ui/JournalPage.h"
#include "viewer/ui/ListRoom.h"
#include "viewer/ui/ResultListModel.h"
#include "viewer/ui/ResultListPage.h"
#include "viewer/ui/ResultPane.h"
#include "viewer/ui/TAboutDLG.h"
#include "viewer/ui/TFormShowStudentErrors.h"
#include "viewer/ui/TMyOptionsDialog.h"
#include "viewer/ui/TermPage.h"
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
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

const QString kFirstRunMessage = QStringLiteral(
    "Возможно это первый запуск программы. Не указан путь к результатам тестирования. Для "
    "полноценного функционирования рекомендуется правильно выполнить настройки.");

const QString kReadersKey = QStringLiteral("Readers");
const QString kClassesFolderKey = QStringLiteral("ClassesFolder");
// Beside the pages' tabs: the frame's edge and the tab bar's indent.
constexpr int kTabsFrame = 8;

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
    , service_(new ResultsService(this))
    , settingsFile_(settingsFile) {
    createComponents();
    connectEvents();
    connectService();
    FormCreate();
}

TFormMain::~TFormMain() {
    // The lists' models read the service's catalogue: they go first.
    delete centralWidget();
}

void TFormMain::setDialogs(TAboutDLG* about, TMyOptionsDialog* options,
                           TFormShowStudentErrors* answer) {
    about_ = about;
    options_ = options;
    answer_ = answer;
}

ShownCatalogue& TFormMain::shown() { return service_->shown(); }

const ShownCatalogue& TFormMain::shown() const { return service_->shown(); }

const TWorkFilesListKind& TFormMain::catalogue() const { return shown().catalogue(); }

bool TFormMain::isScanning() const { return service_->isScanning(); }

bool TFormMain::AllDates() const { return list_->filters()->allDates(); }

void TFormMain::FormCreate() {
    LoadMyParam(settingsFile_);
    list_->filters()->showAllDates();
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

void TFormMain::setCatalogueCommandsEnabled(bool enabled) {
    // The list with its filters, sorts, F5 and Delete, and the export of the
    // list; opening, printing and the settings do not touch the catalogue.
    PageControlLeft->setEnabled(enabled);
    ActionExportCSV->setEnabled(enabled);
    ActionExportExcel->setEnabled(enabled);
}

void TFormMain::ReshowAll() {
    StatusBar1->hint()->clear();
    service_->scan(MyRecOptions.MyPathForResult);
}

void TFormMain::scanStarted() { showScanRunning(true); }

void TFormMain::scanEnded(const QStringList& messages, bool stopped) {
    showScanRunning(false);
    if (stopped)
        StatusBar1->hint()->setText(
            QStringLiteral("Просмотр папки остановлен; прочитано результатов: %1")
                .arg(catalogue().Count()));
    list_->filters()->showChoices(shown().choices());
    list_->grid()->refresh(); // columns fitted to the list read anew
    giveTheListItsRoom();
    showSelectedResult();
    // After the list, so that no message box waits over the old one.
    for (const QString& message : messages)
        Messages::show(message);
}

void TFormMain::liveUpdated(int arrived, bool selectionMoved) {
    list_->filters()->showChoices(shown().choices());
    if (arrived > 0)
        StatusBar1->hint()->setText(QStringLiteral("Поступило новых результатов: %1").arg(arrived));
    if (selectionMoved)
        showSelectedResult(); // its result is gone: the first row's is shown
}

void TFormMain::showStillWriting(const QStringList& files) {
    const QString note = QStringLiteral("Ещё записывается: ");
    if (files.isEmpty()) {
        if (StatusBar1->note().startsWith(note))
            StatusBar1->setNote({}); // written whole since
        return;
    }
    // Short enough for the status bar: the files' names, the first few.
    constexpr qsizetype kNamed = 3;
    QStringList names;
    for (const QString& file : files.first(std::min(kNamed, files.size())))
        names.append(QFileInfo(file).fileName());
    if (files.size() > kNamed)
        names.append(QStringLiteral("и ещё %1").arg(files.size() - kNamed));
    // A note: the hints of the controls the mouse passes over do not take it away.
    StatusBar1->setNote(note + names.join(QStringLiteral(", ")));
}

void TFormMain::showScanRunning(bool running) {
    setCatalogueCommandsEnabled(!running);
    ScanProgress->setRange(0, 0); // busy until the files are counted
    ScanProgress->setVisible(running);
    SBStopScan->setVisible(running);
    SBStopScan->setEnabled(running);
    journalPage_->setFolderBeingRead(running);
}

void TFormMain::ShowWithFilter() {
    shown().setFilter(list_->filters()->filter());
    // The lessons offered are the subject's chosen now.
    list_->filters()->showChoices(shown().choices());
    showSelectedResult();
}

void TFormMain::listChanged() {
    list_->grid()->setRowKeepingPlace(shown().selectedRow() + 1);
    statsMayHaveChanged();
}

void TFormMain::showSelectedResult() {
    // Before the result, whose reading may fail or wait for a message.
    statsMayHaveChanged();
    if (shown().rowCount() > 0)
        OpenResult(shown().selectedFile());
    ReshowResult();
}

void TFormMain::OpenResult(const QString& fn) {
    if (!fileExists(fn)) {
        Messages::show(QStringLiteral("Не найден файл результатов ") + fn);
        return;
    }
    // Stamped before it is read: a station's rewrite during the read is a
    // change, and brings the result again.
    service_->showing(fn);
    // Read aside first: a read that fails leaves the shown result, its name
    // and the caption together, so a print never mixes two students.
    TRezultListsKind loaded;
    loaded.LoadFromFile(fn);
    RezultLists = std::move(loaded);
    curFN = fn;
    RibbonFormTable->setCaption(QStringLiteral("Дальвента: ") + QFileInfo(fn).fileName());
}

void TFormMain::ReshowResult() {
    if (shown().rowCount() == 0) {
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
    const QString classesFolder = MyRecOptions.classesFolder;
    options_->GetRecOptions(MyRecOptions);
    // Kept at once: a crash or a power cut must not lose the teacher's choice.
    SaveMyParam(settingsFile_);
    // The pages tell who did not sit by the other lists.
    if (MyRecOptions.classesFolder != classesFolder) {
        for (const auto& [page, follower] : followed_)
            follower->forget();
        termPage_->setClassesFolder(MyRecOptions.classesFolder);
        statsMayHaveChanged();
    }
    // Another folder is read at once; a scan of the old one is stopped and
    // the new one read when it has ended.
    if (MyRecOptions.MyPathForResult != service_->folder())
        ReshowAll();
}

void TFormMain::RibbonFormTableHelpButtonClick() {
    if (about_)
        about_->exec();
}

void TFormMain::sortShown(const ShownCatalogue::Sort& sort) {
    shown().setSort(sort);
    showSelectedResult();
}

void TFormMain::giveTheListItsRoom() {
    if (listRoomGiven_ || shown().rowCount() == 0)
        return;
    listRoomGiven_ = true;
    const QList<int> sizes = Splitter1->sizes();
    // The columns and the page around them.
    const ListRoom room{
        .wanted = list_->columnsWidth() + PageControlLeft->width() - list_->width(),
        .now = sizes.value(0),
        .both = sizes.value(0) + sizes.value(1),
        .pagesLeast = PageControlMain->tabBar()->sizeHint().width() + kTabsFrame,
        .listLeast = PageControlLeft->minimumSizeHint().width(),
    };
    const int list = room.width();
    Splitter1->setSizes({list, room.both - list});
}

void TFormMain::SGFilesClick() {
    shown().select(list_->grid()->row() - 1);
    statsMayHaveChanged(true); // a choice, again: as the stopped page says
    showSelectedResult();
}

void TFormMain::SBDelFileClick() {
    const int row = shown().selectedRow();
    if (row < 0)
        return;
    // A copy: the question waits, and the list may change meanwhile.
    const TWorkFilesRec r = shown().record(row);
    const QString question =
        QStringLiteral("Вы действительно желаете удалть резутьтат тестирования?\r") +
        ansiToWide(r.FIO) + u'\r' + ansiToWide(r.MySubject) + u'\r' + ansiToWide(r.MyTheme) +
        u'\r' + ansiToWide(r.MySubTheme) + u'\r' + DateTimeValue::format(r.MyDateTime);
    if (!Messages::ask(question))
        return;
    switch (service_->remove(r.FN)) {
    case Removal::Missing:
        Messages::show(QStringLiteral("Файл ") + r.FN +
                       QStringLiteral(" не найден. Удаление не требуется."));
        return;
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
    showSelectedResult();
}

void TFormMain::LoadMyParam(const QString& fn) {
    SettingsFile::load("LoadMyParam", fn, [this](const IniFile& ini) {
        WindowPlacement::readOver(this, ini);
        MyRecOptions.MyPathForResult = ini.readString(QStringLiteral("MyRecOptions"),
                                                      QStringLiteral("MyPathForResult"), QString());
        Readers::setCount(
            ini.readInteger(QStringLiteral("MyRecOptions"), kReadersKey, Readers::kDefault));
        MyRecOptions.readers = Readers::count(); // kept within its bounds
        MyRecOptions.author = ReportAuthor::read(ini);
        MyRecOptions.classesFolder =
            ini.readString(QStringLiteral("MyRecOptions"), kClassesFolderKey, QString());
        termPage_->setClassesFolder(MyRecOptions.classesFolder);
        countAttempts(CountingSetting::read(ini));
        for (FiguresPage* page : pages_)
            page->readSettings(ini);
    });
}

void TFormMain::SaveMyParam(const QString& fn) {
    // Written anew: keys added by hand do not survive.
    SettingsFile::save("SaveMyParam", fn, [this](IniFile& ini) {
        WindowPlacement::write(this, ini);
        ini.writeString(QStringLiteral("MyRecOptions"), QStringLiteral("MyPathForResult"),
                        MyRecOptions.MyPathForResult);
        // Only a count of the teacher's own: the default may change.
        if (MyRecOptions.readers != Readers::kDefault)
            ini.writeInteger(QStringLiteral("MyRecOptions"), kReadersKey, MyRecOptions.readers);
        // Only one set: a file without it reads as before.
        if (!MyRecOptions.classesFolder.isEmpty())
            ini.writeString(QStringLiteral("MyRecOptions"), kClassesFolderKey,
                            MyRecOptions.classesFolder);
        MyRecOptions.author.write(ini);
        CountingSetting::write(ini, pages_.front()->counting());
        for (const FiguresPage* page : pages_)
            page->writeSettings(ini);
    });
}

void TFormMain::FormClose() { SaveMyParam(settingsFile_); }

void TFormMain::closeEvent(QCloseEvent* event) {
    // A scan is stopped first; the window closes when it has ended.
    if (!service_->shutDown()) {
        event->ignore();
        return;
    }
    FormClose();
    QMainWindow::closeEvent(event);
}
