#pragma once

#include "reports/ReportAuthor.h"
#include "reports/ReportTable.h"

#include <QString>
#include <QStringList>

#include <functional>

class Arguments;

// Where a command's output goes, and in what form: --format, else the
// suffix of the --output file, else the command's default. A file whose
// suffix is not its form's is refused before any work, so that a script
// never finds JSON in "8в.xls" nor a CSV under ".xlsx".
struct Destination {
    QString format;
    QString file;        // empty: standard output
    ReportAuthor author; // whose report a PDF names: --school, --teacher, else the viewer's

    // The forms of a report, and the options that choose where it goes.
    static const QStringList kReportFormats;
    static const QStringList kReportOptions;

    // UsageError for an unknown format, an empty --output, a file suffix
    // that is not the format's or names none, and a workbook or a PDF to a
    // terminal.
    static Destination of(const Arguments& args, const QStringList& formats,
                          const QString& defaultFormat);

    // The text printed, or written into the file whole or not at all (the
    // earlier file then stays) and the writing told; IoError when it cannot
    // be.
    void deliver(const QString& text) const;
    // Tells that the file is written.
    void tellWritten() const;
};

// A report in the chosen form, printed, or written into the file whole or
// not at all (the earlier file then stays) and the writing told. A workbook
// has a sheet a table; CSV has the tables one after another; a PDF is the
// tables printed on A4, as the viewer prints them. IoError naming
// the file when it cannot be written.
void deliver(const Destination& to, const std::function<QString()>& json,
             const std::function<QList<ReportTable>()>& tables);
