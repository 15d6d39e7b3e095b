#include "viewer/ui/ResultReport.h"

#include "common/StringGrid.h"
#include "viewer/ui/ReportPrint.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <utility>

namespace {

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

QString lines(const QList<ResultReport::Line>& texts) {
    QString html;
    for (const ResultReport::Line& line : texts) {
        if (line.text.trimmed().isEmpty())
            continue;
        html += QStringLiteral("<p>");
        if (!line.caption.isEmpty())
            html += QStringLiteral("<b>%1</b> ").arg(escaped(line.caption));
        html += escaped(line.text) + QStringLiteral("</p>");
    }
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

// Each column's share of the page's width in percent, the same for every
// part of a table cut into parts: the grid's widths in proportion, but no
// less than the longest word of the column's header takes in bold (the
// width of two "M" for the padding), taken from the wider columns.
QList<int> columnShares(const StringGrid& grid, const QFont& font, QPaintDevice* device,
                        qreal pageWidth) {
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF metrics(bold, device);
    QList<qreal> shares;
    QList<qreal> least;
    qreal total = 0;
    for (int col = 0; col < grid.colCount(); ++col) {
        qreal widest = 0;
        for (const QString& word : grid.cell(col, 0).split(u' ', Qt::SkipEmptyParts))
            widest = std::max(widest, metrics.horizontalAdvance(word));
        least.append((widest + 2 * metrics.horizontalAdvance(u'M')) * 100 / pageWidth);
        shares.append(grid.colWidth(col));
        total += grid.colWidth(col);
    }
    qreal lifted = 0; // what the narrow columns take from the wide ones
    qreal wide = 0;
    QList<bool> narrow;
    for (qsizetype col = 0; col < shares.size(); ++col) {
        shares[col] = shares[col] * 100 / std::max(total, qreal(1));
        narrow.append(shares[col] < least[col]);
        if (narrow[col]) {
            lifted += least[col] - shares[col];
            shares[col] = least[col];
        } else {
            wide += shares[col];
        }
    }
    QList<int> percents;
    int sum = 0;
    for (qsizetype col = 0; col < shares.size(); ++col) {
        const qreal share =
            narrow[col] || wide <= 0 ? shares[col] : shares[col] * (wide - lifted) / wide;
        percents.append(int(narrow[col] ? std::ceil(share) : share));
        sum += percents.last();
    }
    // What the whole numbers left out, to the widest column.
    if (!percents.isEmpty())
        *std::max_element(percents.begin(), percents.end()) += 100 - sum;
    return percents;
}

QString headerRow(const StringGrid& grid, const QList<int>& shares) {
    QString html = QStringLiteral("<thead><tr>");
    for (int col = 0; col < grid.colCount(); ++col)
        html += QStringLiteral("<th width=\"%1%\">%2</th>")
                    .arg(shares.value(col))
                    .arg(col == 0 ? QStringLiteral("№") : escaped(grid.cell(col, 0)));
    return html + QStringLiteral("</tr></thead>");
}

// The question table in parts, a part starting a new page before each of the
// rows breaks names (grid rows; 1 the first).
QString questionTable(const StringGrid& grid, const QList<int>& shares, const QList<int>& breaks) {
    QString html;
    for (int row = 1; row < grid.rowCount(); ++row) {
        const bool broken = breaks.contains(row);
        if (row == 1 || broken) {
            if (row > 1)
                html += QStringLiteral("</table>");
            html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                                   "width=\"100%\"");
            if (broken)
                html += QStringLiteral(" style=\"page-break-before: always\"");
            html += u'>' + headerRow(grid, shares);
        }
        html += tableRow(grid, row, "td");
    }
    return html + QStringLiteral("</table>");
}

QString reportHtml(const ResultReport& report, const QList<int>& shares, const QList<int>& breaks) {
    QString html = QStringLiteral("<html><body><h2>") + escaped(report.student) +
                   QStringLiteral("</h2>") + lines(report.header);
    for (const QString& count : report.counts)
        if (!count.trimmed().isEmpty())
            html += QStringLiteral("<p>") + escaped(count) + QStringLiteral("</p>");
    if (report.questions && report.questions->rowCount() > 1)
        html += questionTable(*report.questions, shares, breaks);
    return html + QStringLiteral("</body></html>");
}

// Whether a page's end falls between the text lines of a table row.
bool cut(const QTextTable& table, int row, qreal pageHeight) {
    const QAbstractTextDocumentLayout* layout = table.document()->documentLayout();
    int first = INT_MAX;
    int last = -1;
    for (int col = 0; col < table.columns(); ++col) {
        const QTextTableCell cell = table.cellAt(row, col);
        for (auto it = cell.begin(); !it.atEnd(); ++it) {
            const QTextBlock block = it.currentBlock();
            const qreal top = layout->blockBoundingRect(block).top();
            const QTextLayout* blockLines = block.layout();
            for (int i = 0; i < blockLines->lineCount(); ++i) {
                const QRectF line = blockLines->lineAt(i).rect().translated(0, top);
                first = std::min(first, int(line.top() / pageHeight));
                last = std::max(last, int((line.bottom() - 1) / pageHeight));
            }
        }
    }
    return first < last;
}

// Qt lets a page end fall between the text lines of a table row. The first
// such row that a new page would keep whole (grid rows; 1 the first), or
// none: a row that already starts a part is taller than a page and is cut
// where it stands.
std::optional<int> firstRowToMove(const QTextDocument& document, const QList<int>& breaks) {
    const qreal pageHeight = document.pageSize().height();
    int partStart = 1;
    for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        const auto* table = qobject_cast<const QTextTable*>(it.currentFrame());
        if (!table)
            continue;
        for (int row = 1; row < table->rows(); ++row) {
            const int gridRow = partStart + row - 1;
            if (cut(*table, row, pageHeight) && !breaks.contains(gridRow))
                return gridRow;
        }
        partStart += table->rows() - 1;
    }
    return std::nullopt;
}

// The document on pages of the device's paper less 2 cm a side, each page
// numbered at its foot, as QTextDocument::print numbers them; only the pages
// of the range the print dialog asked for.
void paintPages(const QTextDocument& document, QPagedPaintDevice* device, QPainter& painter,
                qreal margin) {
    const QSizeF body = document.pageSize();
    const QPageRanges ranges = device->pageRanges();
    bool first = true;
    for (int page = 1; page <= document.pageCount(); ++page) {
        if (!ranges.isEmpty() && !ranges.contains(page))
            continue;
        if (!std::exchange(first, false))
            device->newPage();
        painter.save();
        painter.translate(margin, margin - (page - 1) * body.height());
        const QRectF view(0, (page - 1) * body.height(), body.width(), body.height());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black); // paper, whatever the theme
        document.documentLayout()->draw(&painter, context);
        painter.setClipping(false);
        painter.setFont(document.defaultFont());
        const QString number = QString::number(page);
        painter.drawText(QPointF(view.right() - painter.fontMetrics().horizontalAdvance(number),
                                 view.bottom() + margin / 2),
                         number);
        painter.restore();
    }
}

} // namespace

void ResultReport::print(QPagedPaintDevice* device) const {
    QPainter painter(device);
    if (!painter.isActive())
        return;
    QTextDocument document;
    document.setDefaultStyleSheet(ReportPrint::kStyleSheet);
    // Laid out in the device's own pixels, so that the pages measured here
    // are the pages painted.
    document.documentLayout()->setPaintDevice(device);
    const qreal margin = 2 / 2.54 * device->logicalDpiY();
    document.setPageSize(QSizeF(device->width() - 2 * margin, device->height() - 2 * margin));
    // A row a page's end would cut starts a new part of the table on the
    // next page, headed again; the parts after it move with it.
    const QList<int> shares = questions ? columnShares(*questions, document.defaultFont(), device,
                                                       document.pageSize().width())
                                        : QList<int>();
    QList<int> breaks;
    for (;;) {
        document.setHtml(reportHtml(*this, shares, breaks));
        document.setDocumentMargin(0); // the page's margin is margin
        const std::optional<int> row = firstRowToMove(document, breaks);
        if (!row)
            break;
        breaks.append(*row);
    }
    paintPages(document, device, painter, margin);
}
