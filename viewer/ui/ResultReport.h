#pragma once

#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class StringGrid;

// One result as the viewer shows it, made into a document for paper or PDF:
// the student, the header lines, the counts, and the question table with its
// header row and numbered rows.
struct ResultReport {
    QString student;
    QStringList header;
    QStringList counts;
    const StringGrid* questions = nullptr;

    QString toHtml() const;
    // Lays the document out on the device's pages and paints it there.
    void print(QPagedPaintDevice* device) const;
};
