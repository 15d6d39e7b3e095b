#pragma once

#include "reports/ReportTable.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

// A page of figures made into a document for paper or PDF, in one style: a
// title, lines of a caption and a text, a picture, and tables, each under a
// heading that a page's end never leaves behind. A table's columns are as
// wide as their texts, its text columns wrap at words, and a table wider
// than the paper goes on in bands of columns with its names repeated, as a
// spreadsheet prints. Its header heads every page; a page's end never cuts
// a row (but one taller than a page). Every page names the school, the
// teacher and the report, and says "стр. N из M".
struct PrintedReport {
    struct Line {
        QString caption; // "Класс:"; none for a text that names itself
        QString text;
    };
    struct Table {
        QString heading;                  // above it, for a table after the first
        QList<ReportTable::Group> groups; // over the headers, or none
        QStringList headers;
        QList<QStringList> rows;
        QList<bool> figures; // per column: its cells are numbers, set right
        int repeated = 1;    // the columns on every band: the names
        // The leading columns whose cells print blank where they repeat the
        // row above: a question over its answers.
        int grouped = 0;
    };

    QString title;
    QString school;  // whose data: in every page's head, when given
    QString teacher; // likewise
    QList<Line> lines;
    QList<Line> besides; // a column beside the lines, that the page be short
    QImage picture;      // below the lines
    Table table;
    QList<Table> moreTables; // after the table, in their order; one without rows is left out

    // The report's title, the lines above it (those from its besideFrom
    // beside the others), and its table, a figure and its bounds in one
    // column: "Решаемость, %" reads "24.1 (12.2…42.1)".
    static PrintedReport of(const ReportTable& report);
    // The first report as above, the others' tables after its own, each
    // under its title.
    static PrintedReport of(const QList<ReportTable>& reports);

    // It takes fewer pages across A4 than upright: it goes across.
    bool wide() const;

    // Lays the document out on the device's pages and paints there the
    // pages of the range asked for; false when the device took none.
    bool print(QPagedPaintDevice* device) const;
    // The document on A4, across when wide, as a PDF file's bytes; IoError
    // when it cannot be made.
    QByteArray pdf() const;
};
