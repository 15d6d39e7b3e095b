/*
 * Settles where a command's output goes and in what form, and then sends it there. Destination::of
 * turns the options into a format and a file and throws UsageError for a combination that cannot
 * work, so a command calls it before its slow reading of results. The command later gives the
 * settled value to the free deliver() with two functions, one for the JSON text and one for the
 * tables, and just the one that the format needs is called. Text goes to the terminal or a file,
 * while a workbook and a PDF go to a file only.
 */
#include "cli/Destination.h"

#include "cli/Arguments.h"
#include "cli/TextOutput.h"
#include "common/IoError.h"
#include "common/RegularFile.h"
#include "paper/PrintedReport.h"
#include "reports/ReportFiles.h"

#include <QFileInfo>

using namespace TextOutput;

namespace {

// ".json, .csv или .xlsx"
QString suffixList(const QStringList& formats) {
    // The list must not be empty, because takeLast() needs an element. A single format gives just
    // its suffix, such as ".json", with no joining word.
    QStringList suffixes;
    for (const QString& format : formats)
        suffixes.append(u'.' + format);
    const QString last = suffixes.takeLast();
    return suffixes.isEmpty()
               ? last
               : suffixes.join(QStringLiteral(", ")) + QStringLiteral(" или ") + last;
}

// The format a file is to hold: by its suffix, which must be that of the
// format asked for, if one was.
QString fileFormat(const QString& file, const QString& asked, const QStringList& formats) {
    // suffix() takes what follows the last dot, and lower case lets 8В.JSON pass as json. A name
    // without a dot gives an empty suffix, which fails one of the two checks below.
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (!asked.isEmpty() && suffix != asked)
        throw UsageError(
            QStringLiteral("Расширение файла %1 не совпадает с форматом %2: нужен файл .%2")
                .arg(file, asked));
    if (!formats.contains(suffix))
        throw UsageError(
            QStringLiteral("По расширению файла %1 формат не определить: нужен файл %2")
                .arg(file, suffixList(formats)));
    return suffix;
}

// Files a terminal cannot show.
bool onlyToFile(const QString& format) {
    return format == QStringLiteral("xlsx") || format == QStringLiteral("pdf");
}

} // namespace

const QStringList Destination::kReportFormats = {"json", "csv", "xlsx", "pdf"};
const QStringList Destination::kReportOptions = {"format", "output", "school", "teacher"};

Destination Destination::of(const Arguments& args, const QStringList& formats,
                            const QString& defaultFormat) {
    Destination to{
        args.option(QStringLiteral("format")), args.option(QStringLiteral("output")), {}};
    // has() and not isEmpty() decides here, so an empty --format is refused too and does not turn
    // into the default.
    if (args.has(QStringLiteral("format")) && !formats.contains(to.format))
        throw UsageError(QStringLiteral("Неизвестный формат %1").arg(to.format));
    if (args.has(QStringLiteral("output"))) {
        if (to.file.isEmpty())
            throw UsageError(QStringLiteral("Не указан файл --output"));
        to.format = fileFormat(to.file, to.format, formats);
    } else if (to.format.isEmpty()) {
        // Reached only without --output: with a file the suffix has already decided.
        to.format = defaultFormat;
    }
    // On a terminal a workbook or a PDF would be bytes no one can read.
    if (onlyToFile(to.format) && to.file.isEmpty())
        throw UsageError(
            QStringLiteral("%1 не выводится в терминал: укажите файл, например --output журнал.%2")
                .arg(to.format == QStringLiteral("pdf") ? QStringLiteral("PDF")
                                                        : QStringLiteral("Книга Excel"),
                     to.format));
    if (to.format == QStringLiteral("pdf")) {
        to.author = ReportAuthor::ofViewer();
        to.author.school = args.option(QStringLiteral("school"), to.author.school);
        to.author.teacher = args.option(QStringLiteral("teacher"), to.author.teacher);
    }
    return to;
}

void Destination::deliver(const QString& text) const {
    if (file.isEmpty()) {
        out(text);
        return;
    }
    writeWholeFile(file, text.toUtf8());
    tellWritten();
}

void Destination::tellWritten() const { out(QStringLiteral("Записан файл %1\n").arg(file)); }

// The functions are called inside the try, so an IoError from building the tables is also reported
// as a failure to write.
void deliver(const Destination& to, const std::function<QString()>& json,
             const std::function<QList<ReportTable>()>& tables) {
    try {
        if (to.format == QStringLiteral("xlsx")) {
            ReportFiles::writeXlsx(tables(), to.file);
            to.tellWritten();
        } else if (to.format == QStringLiteral("pdf")) {
            PrintedReport printed = PrintedReport::of(tables());
            printed.school = to.author.school;
            printed.teacher = to.author.teacher;
            writeWholeFile(to.file, printed.pdf());
            to.tellWritten();
        } else {
            to.deliver(to.format == QStringLiteral("json") ? json() + u'\n'
                                                           : ReportFiles::csv(tables()));
        }
    } catch (const IoError& error) {
        // The workbook's own failures, in its scratch folder, do not name
        // the file the user asked for.
        if (error.message().contains(to.file))
            throw;
        // Both values go in with one arg() call, so a "%2" inside the file's name stays as it is.
        throw IoError(
            QStringLiteral("Не удалось записать файл %1: %2").arg(to.file, error.message()));
    }
}
