#pragma once

#include <QImage>
#include <QString>

class QPagedPaintDevice;

namespace ReportPrint {

// The look of every printed page of the viewer.
extern const QString kStyleSheet;

// A page of the viewer made into a document for paper or PDF, in one style:
// its HTML laid out on the device's pages, with a picture the HTML names.
struct Document {
    QString html;
    QString pictureName = {};
    QImage picture = {};

    void print(QPagedPaintDevice* device) const;
};

} // namespace ReportPrint
