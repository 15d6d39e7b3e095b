#include "viewer/ui/PrintedReport.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>

namespace {

const QString kStyleSheet =
    QStringLiteral("h2 { margin-bottom: 6px; } h3 { margin-top: 16px; margin-bottom: 0px; } "
                   "p { margin: 1px; } table { margin-top: 10px; } "
                   "th { background-color: #e8e8e8; }");
const QString kPictureName = QStringLiteral("report-picture");

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

QString linesHtml(const QList<PrintedReport::Line>& texts) {
    QString html;
    for (const PrintedReport::Line& line : texts) {
        if (line.text.trimmed().isEmpty())
            continue;
        html += QStringLiteral("<p>");
        if (!line.caption.isEmpty())
            html += QStringLiteral("<b>%1</b> ").arg(escaped(line.caption));
        html += escaped(line.text) + QStringLiteral("</p>");
    }
    return html;
}

QString tableRow(const QStringList& cells) {
    QString html = QStringLiteral("<tr>");
    for (const QString& cell : cells)
        html += QStringLiteral("<td>%1</td>").arg(escaped(cell));
    return html + QStringLiteral("</tr>");
}

// What each column must hold unbroken, by a measure of a word: the longest
// word of its header, and of a group's header over the group's columns, and
// of its cells (where a word longer than a name's may break).
QList<qreal> leastWidths(const PrintedReport::Table& table,
                         const std::function<qreal(const QString&)>& measure) {
    const auto longestWord = [&](const QString& text, qsizetype cap) {
        qreal longest = 0;
        for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
            if (word.size() <= cap)
                longest = std::max(longest, measure(word));
        return longest;
    };
    constexpr qsizetype kAnyWord = std::numeric_limits<qsizetype>::max();
    constexpr qsizetype kLongestUnbrokenInCells = 16; // characters
    QList<qreal> least;
    for (qsizetype col = 0; col < table.headers.size(); ++col) {
        qreal longest = longestWord(table.headers[col], kAnyWord);
        for (const QStringList& row : table.rows)
            longest = std::max(longest, longestWord(row.value(col), kLongestUnbrokenInCells));
        least.append(longest);
    }
    qsizetype first = 0;
    for (const ReportTable::Group& group : table.groups) {
        const auto columns = least.begin() + first;
        const qreal held = std::accumulate(columns, columns + group.span, qreal(0));
        const qreal lacking = longestWord(group.text, kAnyWord) - held;
        for (int col = 0; lacking > 0 && col < group.span; ++col)
            *(columns + col) += lacking / group.span;
        first += group.span;
    }
    return least;
}

// Each column's width in characters where the table names none: its longest
// text (but a long text wraps), and no less than its headers' words.
QList<int> widthsFromTexts(const PrintedReport::Table& table) {
    constexpr qsizetype kWrapAt = 30;
    const QList<qreal> least =
        leastWidths(table, [](const QString& word) { return qreal(word.size()); });
    QList<int> widths;
    for (qsizetype col = 0; col < table.headers.size(); ++col) {
        qsizetype widest = std::max<qsizetype>(2, qsizetype(std::ceil(least[col])));
        for (const QStringList& row : table.rows)
            widest = std::max(widest, std::min(row.value(col).size(), kWrapAt));
        widths.append(int(widest));
    }
    return widths;
}

// Each column's share of the page's width in percent, the same for every
// part of a table cut into parts: the widths in proportion, but no less than the
// longest words of its headers and cells take in bold (the width of two "M"
// for the padding), taken from the wider columns. None when those words do
// not fit the page at this font.
std::optional<QList<qreal>> columnShares(const PrintedReport::Table& table, const QFont& font,
                                         QPaintDevice* device, qreal pageWidth) {
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF metrics(bold, device);
    const QList<int> widths = table.widths.isEmpty() ? widthsFromTexts(table) : table.widths;
    QList<qreal> least =
        leastWidths(table, [&](const QString& word) { return metrics.horizontalAdvance(word); });
    for (qreal& width : least)
        width = (width + 2 * metrics.horizontalAdvance(u'M')) * 100 / pageWidth;
    // What the borders between the cells leave.
    constexpr qreal room = 98;
    if (std::accumulate(least.begin(), least.end(), qreal(0)) > room)
        return std::nullopt;
    // The narrow columns get what they need; the others share the rest in
    // proportion to their widths, until none of them is narrow either.
    QList<bool> narrow(least.size(), false);
    QList<qreal> shares(least.size(), 0);
    for (bool settled = false; !settled;) {
        settled = true;
        qreal rest = room;
        qreal restWidth = 0;
        for (qsizetype col = 0; col < least.size(); ++col) {
            if (narrow[col])
                rest -= least[col];
            else
                restWidth += widths.value(col);
        }
        for (qsizetype col = 0; col < least.size(); ++col) {
            shares[col] =
                narrow[col] ? least[col] : rest * widths.value(col) / std::max(restWidth, qreal(1));
            if (shares[col] < least[col] && !narrow[col]) {
                narrow[col] = true;
                settled = false;
            }
        }
    }
    return shares;
}

QString headerRows(const PrintedReport::Table& table, const QList<qreal>& shares) {
    QString html = QStringLiteral("<thead>");
    if (!table.groups.isEmpty()) {
        html += QStringLiteral("<tr>");
        for (const ReportTable::Group& group : table.groups)
            html += QStringLiteral("<th colspan=\"%1\">%2</th>")
                        .arg(group.span)
                        .arg(escaped(group.text));
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("<tr>");
    for (qsizetype col = 0; col < table.headers.size(); ++col)
        html += QStringLiteral("<th width=\"%1%\">%2</th>")
                    .arg(shares.value(col), 0, 'f', 2)
                    .arg(escaped(table.headers[col]));
    return html + QStringLiteral("</tr></thead>");
}

// The table in parts, a part starting a new page before each of the rows
// breaks names; its rows are numbered from firstRow across the report's
// tables. A break before its first row takes its heading along.
QString tableHtml(const PrintedReport::Table& table, const QList<qreal>& shares,
                  const QList<int>& breaks, int firstRow) {
    QString html;
    const bool headed = !table.heading.isEmpty();
    if (headed) {
        html += QStringLiteral("<h3");
        if (breaks.contains(firstRow))
            html += QStringLiteral(" style=\"page-break-before: always\"");
        html += u'>' + escaped(table.heading) + QStringLiteral("</h3>");
    }
    for (int row = 0; row < table.rows.size(); ++row) {
        const bool broken = breaks.contains(firstRow + row) && !(headed && row == 0);
        if (row == 0 || broken) {
            if (row > 0)
                html += QStringLiteral("</table>");
            html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                                   "width=\"100%\"");
            if (broken)
                html += QStringLiteral(" style=\"page-break-before: always\"");
            html += u'>' + headerRows(table, shares);
        }
        html += tableRow(table.rows[row]);
    }
    return html + QStringLiteral("</table>");
}

// The tables that are printed, in their order: those with rows.
QList<const PrintedReport::Table*> printedTables(const PrintedReport& report) {
    QList<const PrintedReport::Table*> tables;
    if (!report.table.rows.isEmpty())
        tables.append(&report.table);
    for (const PrintedReport::Table& more : report.moreTables)
        if (!more.rows.isEmpty())
            tables.append(&more);
    return tables;
}

// The picture up to nine tenths as wide as the page: page is the page's size
// in the units of the HTML, the pixels of a screen.
QString reportHtml(const PrintedReport& report, const QList<QList<qreal>>& shares,
                   const QList<int>& breaks, const QSizeF& page) {
    QString html =
        QStringLiteral("<html><body><h2>") + escaped(report.title) + QStringLiteral("</h2>");
    // Side by side in a table without a header, which no page break looks at.
    if (report.besides.isEmpty())
        html += linesHtml(report.lines);
    else
        html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                               "<td width=\"50%\">%1</td><td width=\"50%\">%2</td></tr></table>")
                    .arg(linesHtml(report.lines), linesHtml(report.besides));
    if (!report.picture.isNull()) {
        // A chart squeezed on screen comes out tall: no taller than a third
        // of a page, so that it stays on one page with the lines above it.
        const QSizeF printed =
            QSizeF(report.picture.size())
                .scaled(page.width() * 0.9, page.height() / 3, Qt::KeepAspectRatio);
        html += QStringLiteral("<p><img src=\"%1\" width=\"%2\" height=\"%3\"></p>")
                    .arg(kPictureName)
                    .arg(int(printed.width()))
                    .arg(int(printed.height()));
    }
    int firstRow = 0;
    const QList<const PrintedReport::Table*> tables = printedTables(report);
    for (qsizetype t = 0; t < tables.size(); ++t) {
        html += tableHtml(*tables[t], shares.value(t), breaks, firstRow);
        firstRow += int(tables[t]->rows.size());
    }
    return html + QStringLiteral("</body></html>");
}

// The pages, from 0, on which the text lines of a block begin and end; none
// for a block without lines.
std::optional<std::pair<int, int>> blockPages(const QTextBlock& block, qreal pageHeight) {
    const QAbstractTextDocumentLayout* layout = block.document()->documentLayout();
    const qreal top = layout->blockBoundingRect(block).top();
    const QTextLayout* blockLines = block.layout();
    if (!blockLines || blockLines->lineCount() == 0)
        return std::nullopt;
    const QRectF first = blockLines->lineAt(0).rect().translated(0, top);
    const QRectF last = blockLines->lineAt(blockLines->lineCount() - 1).rect().translated(0, top);
    return std::pair{int(first.top() / pageHeight), int((last.bottom() - 1) / pageHeight)};
}

// The pages on which the text lines of a table row begin and end.
std::pair<int, int> rowPages(const QTextTable& table, int row, qreal pageHeight) {
    int first = INT_MAX;
    int last = -1;
    for (int col = 0; col < table.columns(); ++col) {
        const QTextTableCell cell = table.cellAt(row, col);
        for (auto it = cell.begin(); !it.atEnd(); ++it)
            if (const auto pages = blockPages(it.currentBlock(), pageHeight)) {
                first = std::min(first, pages->first);
                last = std::max(last, pages->second);
            }
    }
    return {first, last};
}

// Qt lets a page end fall between the text lines of a table row, and after
// a table's heading. The first row that a new page would keep whole, or
// whose table's heading it would keep with it (from 0, across the tables),
// or none: a row that already starts a part is taller than a page and is
// cut where it stands. headedStarts: the first rows of the tables under a
// heading.
std::optional<int> firstRowToMove(const QTextDocument& document, const QList<int>& breaks,
                                  const QList<int>& headedStarts) {
    const qreal pageHeight = document.pageSize().height();
    int partStart = 0;
    int headingPage = -1; // of the last block with text before a table, none: -1
    for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        const auto* table = qobject_cast<const QTextTable*>(it.currentFrame());
        if (!table) {
            const QTextBlock block = it.currentBlock();
            if (!block.text().trimmed().isEmpty())
                if (const auto pages = blockPages(block, pageHeight))
                    headingPage = pages->second;
            continue;
        }
        const int headed = table->format().headerRowCount();
        if (headed == 0)
            continue; // the lines side by side
        if (headedStarts.contains(partStart) && headingPage >= 0 && table->rows() > headed &&
            !breaks.contains(partStart) && rowPages(*table, headed, pageHeight).first > headingPage)
            return partStart;
        headingPage = -1;
        for (int row = headed; row < table->rows(); ++row) {
            const int reportRow = partStart + row - headed;
            const auto [first, last] = rowPages(*table, row, pageHeight);
            if (first < last && !breaks.contains(reportRow))
                return reportRow;
        }
        partStart += table->rows() - headed;
    }
    return std::nullopt;
}

// The document on pages of the device's paper less the margin a side, each page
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

PrintedReport PrintedReport::of(const ReportTable& report, qsizetype firstBeside) {
    PrintedReport printed;
    printed.title = report.title.isEmpty() ? report.name : report.title;
    for (qsizetype i = 0; i < report.above.size(); ++i) {
        QStringList texts;
        for (const QVariant& cell : report.above[i])
            texts.append(cell.toString());
        const QString caption = texts.isEmpty() ? QString() : texts.takeFirst() + u':';
        (firstBeside >= 0 && i >= firstBeside ? printed.besides : printed.lines)
            .append({caption, report.aboveTexts.value(i, texts.join(QStringLiteral(", ")))});
    }
    printed.table.groups = report.groups;
    printed.table.headers = report.headers;
    for (qsizetype row = 0; row < report.rows.size(); ++row) {
        const QVariantList& cells = report.rows[row];
        QStringList texts;
        for (qsizetype col = 0; col < cells.size(); ++col)
            texts.append(report.text(cells[col], row, col));
        printed.table.rows.append(texts);
    }
    return printed;
}

bool PrintedReport::wide() const {
    constexpr int kPortraitCharacters = 110;
    const auto tooWide = [](const Table& printed) {
        int characters = 0;
        for (const int width : widthsFromTexts(printed))
            characters += width + 2;
        return characters > kPortraitCharacters;
    };
    return tooWide(table) || std::ranges::any_of(moreTables, [&](const Table& more) {
               return !more.rows.isEmpty() && tooWide(more);
           });
}

void PrintedReport::print(QPagedPaintDevice* device) const {
    QPainter painter(device);
    if (!painter.isActive())
        return;
    QTextDocument document;
    document.setDefaultStyleSheet(kStyleSheet);
    if (!picture.isNull())
        document.addResource(QTextDocument::ImageResource, QUrl(kPictureName), picture);
    // Laid out in the device's own pixels, so that the pages measured here
    // are the pages painted.
    document.documentLayout()->setPaintDevice(device);
    const qreal margin = 1.5 / 2.54 * device->logicalDpiY();
    document.setPageSize(QSizeF(device->width() - 2 * margin, device->height() - 2 * margin));
    // A table too wide for its headers' words is fitted to the page by a
    // smaller print, down to a size still read; one print size for all the
    // tables.
    constexpr qreal kSmallestPoints = 6;
    const QList<const Table*> tables = printedTables(*this);
    QFont font = document.defaultFont();
    QList<std::optional<QList<qreal>>> fitted;
    for (;;) {
        fitted.clear();
        for (const Table* printed : tables)
            fitted.append(columnShares(*printed, font, device, document.pageSize().width()));
        const bool fit = std::ranges::all_of(fitted, [](const auto& f) { return f.has_value(); });
        if (fit || font.pointSizeF() <= kSmallestPoints)
            break;
        font.setPointSizeF(std::max(kSmallestPoints, font.pointSizeF() * 0.9));
    }
    document.setDefaultFont(font);
    QList<QList<qreal>> shares;
    for (const auto& f : fitted)
        shares.append(f.value_or(QList<qreal>())); // none: the words break where they must
    // Where each table under a heading begins, counting rows across the tables.
    QList<int> headedStarts;
    int firstRow = 0;
    for (const Table* printed : tables) {
        if (!printed->heading.isEmpty())
            headedStarts.append(firstRow);
        firstRow += int(printed->rows.size());
    }
    // The HTML's pixels are a screen's, which the device's layout scales.
    const QSizeF htmlPage = document.pageSize() * 96 / device->logicalDpiX();
    // A row a page's end would cut starts a new part of the table on the
    // next page, headed again; the parts after it move with it. So does a
    // table whose heading would stay behind at a page's foot.
    QList<int> breaks;
    for (;;) {
        document.setHtml(reportHtml(*this, shares, breaks, htmlPage));
        document.setDocumentMargin(0); // the page's margin is margin
        const std::optional<int> row = firstRowToMove(document, breaks, headedStarts);
        if (!row)
            break;
        breaks.append(*row);
    }
    paintPages(document, device, painter, margin);
}
