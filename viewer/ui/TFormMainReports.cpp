// The pages of the viewer beside the selected result: the class journal and
// the lesson statistics, and their export and print.

#include "catalogue/Journal.h"
#include "common/Messages.h"
#include "common/widgets/FileDialogs.h"
#include "common/widgets/GridView.h"
#include "common/widgets/RibbonBar.h"
#include "common/widgets/StatusPanels.h"
#include "reports/JournalReport.h"
#include "reports/ReportFiles.h"
#include "viewer/ui/JournalModel.h"
#include "viewer/ui/ReportPrint.h"
#include "viewer/ui/ResultPane.h"
#include "viewer/ui/StatsPage.h"
#include "viewer/ui/TFormMain.h"

#include <QDir>
#include <QFutureWatcher>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QtConcurrent/QtConcurrentRun>

namespace {

const QString kStatsNotReady =
    QStringLiteral("Статистика урока ещё не готова: выберите результат в списке и дождитесь, "
                   "пока прочитаются результаты урока.");

QString inDocuments(const QString& name) {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(name);
}

} // namespace

void TFormMain::journalMayHaveChanged() {
    if (PageControlMain->currentWidget() != JournalTable) {
        // Not on show: nothing of the old list stays in it meanwhile.
        if (journalStale_)
            journalModel_->show({});
        return;
    }
    if (!journalStale_)
        return;
    journalModel_->show(Journal::of(MyWFL, MyFilteredWFL.indexes()));
    JournalTable->resizeColumnsToContents();
    journalStale_ = false;
}

void TFormMain::openFromJournal(const QModelIndex& cell) {
    const QString fn = journalModel_->latestFile(cell);
    if (fn.isEmpty())
        return;
    openAndShow(fn);
    PageControlMain->setCurrentWidget(resultPane_);
}

void TFormMain::statsMayHaveChanged() {
    // Read only while on show: the results of a lesson are many files.
    if (PageControlMain->currentWidget() != statsPage_)
        return;
    const int row = selectedRecord();
    if (row < 0) {
        stopStats_ = true;
        statsAgain_ = false;
        statsFiles_.clear();
        statsPage_->showNone();
        return;
    }
    const int record = MyFilteredWFL.catalogueIndex(row);
    QStringList files = LessonStats::lessonFiles(MyWFL, MyFilteredWFL.indexes(), record);
    if (files == statsFiles_)
        return; // the same results: shown, or being read
    statsFiles_ = std::move(files);
    const TWorkFilesRec& r = MyWFL.aTWorkFilesRec()[size_t(record)];
    statsLesson_ = {ansiToWide(r.MySubject), ansiToWide(r.MyTheme), ansiToWide(r.MySubTheme)};
    statsPage_->showReading(statsLesson_);
    if (statsRunning_) {
        // The reading under way ends first; this one follows it.
        stopStats_ = true;
        statsAgain_ = true;
        return;
    }
    startStats();
}

void TFormMain::startStats() {
    stopStats_ = false;
    statsRunning_ = true;
    // The worker has its own list of files, the flag, and the page to move
    // the bar on; the window waits for it before it goes.
    statsWatcher_->setFuture(
        QtConcurrent::run([files = statsFiles_, stop = &stopStats_, page = statsPage_] {
            return LessonStats::of(files, [stop, page](int done, int total) {
                constexpr int kShowEvery = 16; // files
                if (done % kShowEvery == 0 || done == total)
                    QMetaObject::invokeMethod(
                        page, [page, done, total] { page->showProgress(done, total); },
                        Qt::QueuedConnection);
                return !stop->load();
            });
        }));
}

void TFormMain::finishStats() {
    statsRunning_ = false;
    LessonStats stats = statsWatcher_->future().takeResult();
    if (statsAgain_) {
        statsAgain_ = false;
        startStats();
        return;
    }
    if (stats.stopped) {
        statsFiles_.clear(); // the next look reads them again
        statsPage_->showStopped();
        return;
    }
    statsPage_->showStats(std::move(stats), statsLesson_);
}

void TFormMain::stopStats() {
    stopStats_ = true;
    statsAgain_ = false;
}

void TFormMain::ActionExportExcelExecute() {
    const bool stats = PageControlMain->currentWidget() == statsPage_;
    ReportTable table;
    if (stats) {
        if (!statsPage_->hasStats()) {
            Messages::show(kStatsNotReady);
            return;
        }
        table = statsPage_->report();
    } else {
        const Journal journal = Journal::of(MyWFL, MyFilteredWFL.indexes());
        if (journal.students().empty()) {
            Messages::show(QStringLiteral("В журнале нет результатов для экспорта."));
            return;
        }
        table = journalReport(journal);
    }
    const QString fn = FileDialogs::saveFileName(
        this,
        inDocuments(stats ? QStringLiteral("Статистика урока.xlsx")
                          : QStringLiteral("Журнал.xlsx")),
        QStringLiteral("Книги Excel|*.xlsx|Файлы CSV|*.csv|Все файлы|*.*"),
        QStringLiteral(".xlsx"));
    if (fn.isEmpty())
        return;
    ReportFiles::write(table, fn);
    StatusBar1->hint()->setText((stats ? QStringLiteral("Статистика урока сохранена в файл %1")
                                       : QStringLiteral("Журнал сохранён в файл %1"))
                                    .arg(fn));
}

void TFormMain::ActionPrintExecute() {
    QWidget* page = PageControlMain->currentWidget();
    std::function<void(QPrinter*)> paint;
    QString docName;
    if (page == JournalTable) {
        const Journal journal = Journal::of(MyWFL, MyFilteredWFL.indexes());
        if (journal.students().empty()) {
            Messages::show(QStringLiteral("В журнале нет результатов для печати."));
            return;
        }
        paint = [html = ReportFiles::html(journalReport(journal))](QPrinter* printer) {
            ReportPrint::print(html, printer);
        };
        docName = QStringLiteral("Журнал");
    } else if (page == statsPage_) {
        if (!statsPage_->hasStats()) {
            Messages::show(kStatsNotReady);
            return;
        }
        paint = [this](QPrinter* printer) { statsPage_->print(printer); };
        docName = QStringLiteral("Статистика урока");
    } else {
        // The result pane is blank while the list is empty, whatever was opened.
        if (curFN.isEmpty() || MyFilteredWFL.Count() == 0) {
            Messages::show(QStringLiteral("Не выбран результат для печати."));
            return;
        }
        paint = [this](QPrinter* printer) { ResultPane::print(RezultLists, printer); };
        docName = RibbonFormTable->caption();
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape); // the tables are wide
    printer.setDocName(docName);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    paint(&printer);
}
