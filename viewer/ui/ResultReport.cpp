#include "viewer/ui/ResultReport.h"

#include "common/StringGrid.h"
#include "viewer/ui/ReportPrint.h"

namespace {

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

QString lines(const QStringList& texts) {
    QString html;
    for (const QString& text : texts)
        if (!text.trimmed().isEmpty())
            html += QStringLiteral("<p>") + escaped(text) + QStringLiteral("</p>");
    return html;
}

QString tableRow(const StringGrid& grid, int row, const char* cellTag) {
    QString html = QStringLiteral("<tr>");
    for (int col = 0; col < grid.colCount(); ++col) {
        QString text = grid.cell(col, row);
        if (row == 0 && col == 0)
            text = QStringLiteral("№");
        html += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(cellTag), escaped(text));
    }
    return html + QStringLiteral("</tr>");
}

} // namespace

QString ResultReport::toHtml() const {
    QString html = QStringLiteral("<html><body><h2>") + escaped(student) + QStringLiteral("</h2>") +
                   lines(header) + lines(counts);
    if (questions && questions->rowCount() > 1) {
        html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                               "width=\"100%\">");
        html += tableRow(*questions, 0, "th");
        for (int row = 1; row < questions->rowCount(); ++row)
            html += tableRow(*questions, row, "td");
        html += QStringLiteral("</table>");
    }
    return html + QStringLiteral("</body></html>");
}

void ResultReport::print(QPagedPaintDevice* device) const {
    ReportPrint::Document{toHtml()}.print(device);
}
