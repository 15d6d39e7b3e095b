/*
 * Lays HTML out in a QTextDocument and paints it on the device. The style sheet goes in before
 * setHtml, since it has no effect on HTML set earlier.
 */
#include "viewer/ui/ReportPrint.h"

#include <QTextDocument>
#include <QUrl>

const QString ReportPrint::kStyleSheet =
    QStringLiteral("h2 { margin-bottom: 6px; } p { margin: 1px; } table { margin-top: 10px; } "
                   "th { background-color: #e8e8e8; }");

void ReportPrint::Document::print(QPagedPaintDevice* device) const {
    QTextDocument document;
    document.setDefaultStyleSheet(kStyleSheet);
    if (!pictureName.isEmpty())
        document.addResource(QTextDocument::ImageResource, QUrl(pictureName), picture);
    document.setHtml(html);
    document.print(device);
}
