#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class StringGrid;

// One result as the viewer shows it, made into a document for paper or PDF:
// the student, the header lines with their captions, the counts, and the
// question table, whose header row heads every page and whose rows a page's
// end does not cut (but for a row taller than a page).
struct ResultReport {
    struct Line {
        QString caption; // "Класс:"; none for a text that names itself
        QString text;
    };

    QString student;
    QList<Line> header;
    QStringList counts;
    const StringGrid* questions = nullptr;

    // Lays the document out on the device's pages and paints it there.
    void print(QPagedPaintDevice* device) const;
};
