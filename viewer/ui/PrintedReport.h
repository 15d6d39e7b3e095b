#pragma once

#include "reports/ReportTable.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

// A page of the viewer made into a document for paper or PDF, in one style:
// a title, lines of a caption and a text, a picture, and a table whose
// header rows head every page and whose rows a page's end does not cut (but
// for a row taller than a page), perhaps followed by more tables, each under
// a heading that a page's end never leaves behind. A table fills the page's
// width; no column is narrower than the longest word of its header.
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
        // Each column's share of the width in any unit; none: from the texts.
        QList<int> widths;
    };

    QString title;
    QList<Line> lines;
    QList<Line> besides; // a column beside the lines, that the page be short
    QImage picture;      // below the lines
    Table table;
    QList<Table> moreTables; // after the table, in their order; one without rows is left out

    // The report's title, the lines above it (the first of them beside the
    // others when there are many), and its table.
    static PrintedReport of(const ReportTable& report, qsizetype firstBeside = -1);

    // One of its tables is wider than a portrait page holds at the print's
    // size: it goes across the page.
    bool wide() const;

    // Lays the document out on the device's pages and paints it there, the
    // pages of the range asked for numbered at their foot.
    void print(QPagedPaintDevice* device) const;
};
