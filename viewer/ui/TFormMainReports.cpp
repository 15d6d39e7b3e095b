// The pages of the viewer beside the selected result: the class journal, the
// lesson statistics and the pupil's card; the export and print of the page
// on show, each naming whose data it holds.

#include "catalogue/Journal.h"
#include "common/Messages.h"
#include "common/RegularFile.h"
#include "reports/JournalReport.h"
#include "reports/ReportFiles.h"
#include "reports/ResultListCsv.h"
#include "service/ResultsService.h"
#include "viewer/ui/ComparePage.h"
#include "viewer/ui/JournalModel.h"
#include "viewer/ui/JournalPage.h"
#include "viewer/ui/PrintedReport.h"
#include "viewer/ui/PupilPage.h"
#include "viewer/ui/ResultPane.h"
#include "viewer/ui/ResultTexts.h"
#include "viewer/ui/StatsPage.h"
#include "viewer/ui/TFormMain.h"
#include "widgets/FileDialogs.h"
#include "widgets/GridView.h"
#include "widgets/RibbonBar.h"
#include "widgets/StatusPanels.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>

#include <tuple>

namespace {

const QString kCardNotReady =
    QStringLiteral("Карточка ученика ещё не готова: выберите результат в списке и дождитесь, "
                   "пока прочитаются результаты ученика.");

const QString kStatsNotReady =
    QStringLiteral("Статистика урока ещё не готова: выберите результат в списке и дождитесь, "
                   "пока прочитаются результаты урока.");
const QString kComparisonNotReady =
    QStringLiteral("Сравнение классов ещё не готово: выберите результат в списке и дождитесь, "
                   "пока прочитаются результаты урока.");
const QString kJournalNotReady =
    QStringLiteral("Журнал ещё не готов: дождитесь, пока прочитаются результаты, чтобы выбрать "
                   "лучшие попытки.");

// Where a file is offered: the user's documents where that folder exists,
// else the home folder.
QString inDocuments(const QString& name) {
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    return (documents.exists() ? documents : QDir::home()).filePath(name);
}

// The print dialog offers the file to "print to file", while a printer, where
// there is one, stays its first choice. Qt's own dialog only: Windows' would
// print the printer's data into that file.
void offerFile(QPrinter& printer, const QString& file) {
#ifndef Q_OS_WIN
    if (file.isEmpty())
        return;
    printer.setOutputFileName(file); // a PDF file: this chooses PDF
    printer.setOutputFormat(QPrinter::NativeFormat);
#else
    Q_UNUSED(printer);
    Q_UNUSED(file);
#endif
}

} // namespace

void TFormMain::pageChanged() {
    // The journal is built only while on show: a school's catalogue is large.
    journalModel_->setFollowing(PageControlMain->currentWidget() == journalPage_);
    statsMayHaveChanged();
}

void TFormMain::openFromJournal(const QModelIndex& cell) {
    const QString fn = journalModel_->latestFile(cell);
    if (fn.isEmpty())
        return;
    // Chosen in the list too, so that delete and the statistics act on the
    // result on show.
    const int row = shown().rowOf(fn);
    if (row >= 0) {
        shown().select(row);
        SGFiles->setRow(row + 1);
        showSelectedResult();
    } else {
        openAndShow(fn);
    }
    PageControlMain->setCurrentWidget(resultPane_);
}

void TFormMain::JournalTableContextPopup(const QPoint& at) {
    const int row = JournalTable->indexAt(at).row();
    const Journal& journal = journalModel_->journal();
    // The rows under the students are the lessons' figures.
    if (row < 0 || row >= int(journal.students().size()))
        return;
    // The row's latest result, taken now: the journal may be made anew while
    // the menu is open. Its pupil is the card's, spelt as the results spell
    // the name, which a class list may spell otherwise.
    const auto& records = catalogue().aTWorkFilesRec();
    const TWorkFilesRec* latest = nullptr;
    for (int lesson = 0; lesson < int(journal.lessons().size()); ++lesson)
        for (const int index : journal.results(row, lesson)) {
            const TWorkFilesRec& r = records[size_t(index)];
            if (!latest || std::tie(r.MyDateTime, r.FN) > std::tie(latest->MyDateTime, latest->FN))
                latest = &r;
        }
    ActionPupilCard->setData(
        QStringList{latest ? latest->FN : QString(), journal.studentName(row)});
    JournalMenu->popup(JournalTable->viewport()->mapToGlobal(at));
}

void TFormMain::openPupilCard(const QStringList& latestAndName) {
    const int row = shown().rowOf(latestAndName.value(0));
    if (latestAndName.value(0).isEmpty() || row < 0) {
        // A pupil of the class list who has not written a test yet, or whose
        // results left the list since.
        Messages::show(
            QStringLiteral("У ученика %1 нет результатов в списке.").arg(latestAndName.value(1)));
        return;
    }
    shown().select(row);
    SGFiles->setRow(row + 1);
    showSelectedResult();
    PageControlMain->setCurrentWidget(pupilPage_);
}

void TFormMain::statsMayHaveChanged(bool readStoppedAgain) {
    // Read only while on show: the results of a lesson are many files.
    if (PageControlMain->currentWidget() == statsPage_)
        service_->followSelectedLesson(readStoppedAgain);
    if (PageControlMain->currentWidget() == pupilPage_)
        service_->followSelectedPupil(readStoppedAgain);
    if (PageControlMain->currentWidget() == comparePage_)
        service_->followSelectedClasses(readStoppedAgain);
}

ReportScope TFormMain::reportScope() const {
    // A list's first choice, "Все", narrows nothing.
    const auto chosen = [](const QComboBox* list) {
        return list->currentIndex() > 0 ? list->currentText() : QString();
    };
    ReportScope scope;
    scope.schoolClass = ReportScope::className(chosen(ComboBoxMyClass), chosen(ComboBoxMyLitera));
    scope.subject = chosen(ComboBoxFilterBySubject);
    scope.student = chosen(CBFilterByFIO);
    if (!AllDates()) {
        scope.from = DTPFilterFrom->date();
        scope.to = DTPFilterTo->date();
    }
    return scope;
}

std::optional<TFormMain::PageReport> TFormMain::pageReport(const QWidget* page,
                                                           const char* emptyWhat) {
    const ReportScope scope = reportScope();
    if (page == pupilPage_) {
        if (!pupilPage_->hasCard()) {
            Messages::show(kCardNotReady);
            return std::nullopt;
        }
        return PageReport{
            {pupilPage_->report(scope)},
            pupilPage_->printed(scope),
            pupilScope(pupilPage_->pupil(), scope).fileName(QStringLiteral("Карточка ученика"), {}),
            QStringLiteral("Карточка ученика сохранена в файл %1")};
    }
    if (page == comparePage_) {
        if (!comparePage_->hasComparison()) {
            Messages::show(kComparisonNotReady);
            return std::nullopt;
        }
        return PageReport{comparePage_->sheets(scope), comparePage_->printed(scope),
                          lessonScope(comparePage_->lesson(), scope)
                              .fileName(QStringLiteral("Сравнение классов"), {}),
                          QStringLiteral("Сравнение классов сохранено в файл %1"),
                          true}; // both tables are the page
    }
    if (page == statsPage_) {
        if (!statsPage_->hasStats()) {
            Messages::show(kStatsNotReady);
            return std::nullopt;
        }
        return PageReport{statsPage_->sheets(scope), statsPage_->printed(scope),
                          lessonScope(statsPage_->lesson(), scope)
                              .fileName(QStringLiteral("Статистика урока"), {}),
                          QStringLiteral("Статистика урока сохранена в файл %1")};
    }
    const Journal& journal = journalModel_->journal();
    if (journalModel_->waiting()) {
        Messages::show(kJournalNotReady);
        return std::nullopt;
    }
    if (journal.students().empty()) {
        Messages::show(
            QStringLiteral("В журнале нет результатов для %1.").arg(QString::fromUtf8(emptyWhat)));
        return std::nullopt;
    }
    ReportScope journalScope = scope;
    if (journal.classList())
        journalScope.schoolClass = journal.classList()->className();
    const ReportTable table = journalReport(journal, journalScope);
    return PageReport{{table},
                      PrintedReport::of(table),
                      journalScope.fileName(QStringLiteral("Журнал"), {}),
                      QStringLiteral("Журнал сохранён в файл %1")};
}

void TFormMain::ActionExportCSVExecute() {
    if (PageControlMain->currentWidget() == resultPane_) {
        exportList();
        return;
    }
    exportPage(QStringLiteral(".csv"), QStringLiteral("Файлы CSV|*.csv|Все файлы|*.*"));
}

void TFormMain::ActionExportExcelExecute() {
    exportPage(QStringLiteral(".xlsx"),
               QStringLiteral("Книги Excel|*.xlsx|Файлы CSV|*.csv|Все файлы|*.*"));
}

void TFormMain::exportPage(const QString& suffix, const QString& filter) {
    const std::optional<PageReport> page = pageReport(PageControlMain->currentWidget(), "экспорта");
    if (!page)
        return;
    const QString fn =
        FileDialogs::saveFileName(this, inDocuments(page->fileName + suffix), filter, suffix);
    if (fn.isEmpty())
        return;
    if (fn.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        ReportFiles::writeXlsx(page->sheets, fn);
    else
        ReportFiles::write(page->csvWhole ? page->sheets : page->sheets.mid(0, 1), fn,
                           ReportFiles::CsvForm::Spreadsheet);
    StatusBar1->hint()->setText(page->saved.arg(fn));
}

void TFormMain::exportList() {
    if (shown().rowCount() == 0) {
        Messages::show(QStringLiteral("В списке нет результатов для экспорта."));
        return;
    }
    const QString fn = FileDialogs::saveFileName(
        this,
        inDocuments(reportScope().fileName(QStringLiteral("Результаты"), QStringLiteral(".csv"))),
        QStringLiteral("Файлы CSV|*.csv|Все файлы|*.*"), QStringLiteral(".csv"));
    if (fn.isEmpty())
        return;
    const QString csv =
        ResultListCsv::text(shown().rowCount(), [this](int row) -> const TWorkFilesRec& {
            return shown().record(row);
        });
    writeWholeFile(fn, csv.toUtf8());
    StatusBar1->hint()->setText(QStringLiteral("Список результатов (%1) сохранён в файл %2")
                                    .arg(shown().rowCount())
                                    .arg(fn));
}

void TFormMain::ActionPrintExecute() {
    QWidget* page = PageControlMain->currentWidget();
    // What is printed is taken now: the page may change while the dialog is open.
    PrintedReport report;
    QString docName;
    if (page == resultPane_) {
        // The result pane is blank while the list is empty, whatever was opened.
        if (curFN.isEmpty() || shown().rowCount() == 0) {
            Messages::show(QStringLiteral("Не выбран результат для печати."));
            return;
        }
        report = ResultPane::printed(RezultLists);
        docName = ResultTexts::of(RezultLists).documentName;
    } else {
        const std::optional<PageReport> pageReported = pageReport(page, "печати");
        if (!pageReported)
            return;
        report = pageReported->printed;
        docName = pageReported->fileName;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // A result's table goes across; a journal or statistics when wide.
    const bool across = page == resultPane_ || report.wide();
    printer.setPageOrientation(across ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setDocName(docName);
    offerFile(printer, inDocuments(docName + QStringLiteral(".pdf")));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString file =
        printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    const QDateTime before = QFileInfo(file).lastModified();
    report.print(&printer);
    if (file.isEmpty())
        return;
    // Painting does not say whether it could write: the file does.
    const QFileInfo written(file);
    if (written.size() > 0 && written.lastModified() != before)
        StatusBar1->hint()->setText(QStringLiteral("Сохранено в файл ") + file);
    else
        Messages::show(QStringLiteral("Не удалось сохранить в файл ") + file);
}
