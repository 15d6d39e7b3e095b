#pragma once

#include <QImage>
#include <QString>

class QPagedPaintDevice;

// A page of the viewer made into a document for paper or PDF, in one style:
// its HTML laid out on the device's pages, with a picture the HTML names.
namespace ReportPrint {

void print(const QString& html, QPagedPaintDevice* device, const QString& pictureName = {},
           const QImage& picture = {});

} // namespace ReportPrint
