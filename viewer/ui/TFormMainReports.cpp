// The pages of the viewer beside the selected result: the class journal and
// the lesson statistics, and their export and print.

#include "catalogue/Journal.h"
#include "common/Messages.h"
#include "reports/JournalReport.h"
#include "reports/ReportFiles.h"
#include "service/ResultsService.h"
#include "viewer/ui/JournalModel.h"
#include "viewer/ui/ReportPrint.h"
#include "viewer/ui/ResultPane.h"
#include "viewer/ui/ResultTexts.h"
#include "viewer/ui/StatsPage.h"
#include "viewer/ui/TFormMain.h"
#include "widgets/FileDialogs.h"
#include "widgets/GridView.h"
#include "widgets/RibbonBar.h"
#include "widgets/StatusPanels.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>

namespace {

const QString kStatsNotReady =
    QStringLiteral("Статистика урока ещё не готова: выберите результат в списке и дождитесь, "
                   "пока прочитаются результаты урока.");

QString inDocuments(const QString& name) {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(name);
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
    journalModel_->setFollowing(PageControlMain->currentWidget() == JournalTable);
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

void TFormMain::statsMayHaveChanged(bool readStoppedAgain) {
    // Read only while on show: the results of a lesson are many files.
    if (PageControlMain->currentWidget() == statsPage_)
        service_->followSelectedLesson(readStoppedAgain);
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
        const Journal& journal = journalModel_->journal();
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
    // What is printed is taken now: the page may change while the dialog is open.
    std::function<void(QPrinter*)> paint;
    QString docName;
    QString fileOffered; // to "print to file", when the page names one
    if (page == JournalTable) {
        const Journal& journal = journalModel_->journal();
        if (journal.students().empty()) {
            Messages::show(QStringLiteral("В журнале нет результатов для печати."));
            return;
        }
        paint = [document = ReportPrint::Document{ReportFiles::html(journalReport(journal))}](
                    QPrinter* printer) { document.print(printer); };
        docName = QStringLiteral("Журнал");
    } else if (page == statsPage_) {
        if (!statsPage_->hasStats()) {
            Messages::show(kStatsNotReady);
            return;
        }
        paint = [document = statsPage_->printDocument()](QPrinter* printer) {
            document.print(printer);
        };
        docName = QStringLiteral("Статистика урока");
    } else {
        // The result pane is blank while the list is empty, whatever was opened.
        if (curFN.isEmpty() || shown().rowCount() == 0) {
            Messages::show(QStringLiteral("Не выбран результат для печати."));
            return;
        }
        paint = [result = RezultLists](QPrinter* printer) { ResultPane::print(result, printer); };
        docName = ResultTexts::of(RezultLists).documentName;
        fileOffered = inDocuments(docName + QStringLiteral(".pdf"));
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape); // the tables are wide
    printer.setDocName(docName);
    offerFile(printer, fileOffered);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString file =
        printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    const QDateTime before = QFileInfo(file).lastModified();
    paint(&printer);
    if (file.isEmpty())
        return;
    // Painting does not say whether it could write: the file does.
    const QFileInfo written(file);
    if (written.size() > 0 && written.lastModified() != before)
        StatusBar1->hint()->setText(QStringLiteral("Сохранено в файл ") + file);
    else
        Messages::show(QStringLiteral("Не удалось сохранить в файл ") + file);
}
