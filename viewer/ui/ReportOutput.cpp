/*
 * Takes a finished report to a file or a printer and answers with a line for the status bar. Both
 * save and print propose a name through inDocuments, and both give an empty string when the dialog
 * is cancelled. The choice made in the dialog decides the rest: the suffix of the name picks the
 * writer in save, and the output format tells print whether there is a file to look at afterwards.
 */
#include "viewer/ui/ReportOutput.h"

#include "common/Messages.h"
#include "reports/ReportFiles.h"
#include "widgets/FileDialogs.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace ReportOutput {

namespace {

// The print dialog offers the file to "print to file", while a printer, where
// there is one, stays its first choice. Qt's own dialog only: Windows' would
// print the printer's data into that file.
void offerFile(QPrinter& printer, const QString& file) {
#ifndef Q_OS_WIN
    if (file.isEmpty())
        return;
    printer.setOutputFileName(file); // a PDF file: this chooses PDF
    // Takes back the choice of PDF made by the name above, while the name stays for the dialog to
    // offer.
    printer.setOutputFormat(QPrinter::NativeFormat);
#else
    Q_UNUSED(printer);
    Q_UNUSED(file);
#endif
}

} // namespace

QString inDocuments(const QString& name) {
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    return (documents.exists() ? documents : QDir::home()).filePath(name);
}

QString save(QWidget* parent, const FiguresPage::Report& report, const QString& suffix,
             const QString& filter) {
    const QString fn =
        FileDialogs::saveFileName(parent, inDocuments(report.fileName + suffix), filter, suffix);
    if (fn.isEmpty())
        return {};
    // Goes by the name that came back, not by the suffix asked for, and "A.XLSX" counts as a
    // workbook. Otherwise the CSV gets all the sheets only when csvWhole is set, else the first
    // alone.
    if (fn.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        ReportFiles::writeXlsx(report.sheets, fn);
    else
        ReportFiles::write(report.csvWhole ? report.sheets : report.sheets.mid(0, 1), fn,
                           ReportFiles::CsvForm::Spreadsheet);
    return report.saved.arg(fn);
}

QString print(QWidget* parent, const PrintedReport& report, const QString& docName, bool across) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(across || report.wide() ? QPageLayout::Landscape
                                                       : QPageLayout::Portrait);
    printer.setDocName(docName);
    offerFile(printer, inDocuments(docName + QStringLiteral(".pdf")));
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // Read after the dialog, where the choice between printer and file may have changed. Empty
    // means paper.
    const QString file =
        printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    // Taken before painting, so that an older file of the same name does not pass for a new one. A
    // file that does not exist yet has an invalid time, which differs from a real one.
    const QDateTime before = QFileInfo(file).lastModified();
    if (!report.print(&printer)) {
        Messages::show(file.isEmpty() ? QStringLiteral("Не удалось напечатать: принтер не "
                                                       "принял ни одной страницы")
                                      : QStringLiteral("Не удалось сохранить в файл ") + file);
        return {};
    }
    if (file.isEmpty())
        return {};
    // Painting does not say whether it could write: the file does.
    const QFileInfo written(file);
    if (written.size() > 0 && written.lastModified() != before)
        return QStringLiteral("Сохранено в файл ") + file;
    Messages::show(QStringLiteral("Не удалось сохранить в файл ") + file);
    return {};
}

} // namespace ReportOutput
