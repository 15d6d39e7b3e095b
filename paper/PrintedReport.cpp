#include "paper/PrintedReport.h"

#include "common/IoError.h"
#include "paper/ColumnWidths.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <utility>

namespace {

// The paper's margins, and the room of the head and the foot of a page.
const QMarginsF kMargins(15, 10, 15, 10); // millimetres
constexpr qreal kHeadMillimetres = 7;
// Of the PDF written, and of the pages counted to choose its orientation:
// text measured at another resolution takes other room, and a table that
// fits across at one may not at the other.
constexpr int kPdfDotsPerInch = 300;
// A column whose widest cell is longer than so many characters wraps its
// cells at words: the question, the answer, the pupils who gave it.
constexpr qreal kWrappedCharacters = 12;

// The print's sizes, in points: one size of the tables' text, read at
// arm's length, whatever the table's width; narrow letters in the tables,
// where the family has them, that more columns share a page.
struct Fonts {
    QFont text = sized(10);
    QFont title = bolded(sized(14));
    QFont heading = bolded(sized(11));
    QFont cell = condensed(sized(9));
    QFont header = bolded(condensed(sized(8)));
    QFont margin = sized(8);

    static QFont sized(qreal points) {
        QFont font;
        font.setPointSizeF(points);
        return font;
    }
    static QFont condensed(QFont font) {
        font.setStretch(QFont::Condensed);
        return font;
    }
    static QFont bolded(QFont font) {
        font.setBold(true);
        return font;
    }
};

// A text laid out in lines of a width, at words; one longer than the width
// alone breaks where it must.
struct Paragraph {
    std::shared_ptr<QTextLayout> layout;
    qreal height = 0;

    // boldTo: the characters from the start set in bold, a caption's.
    static Paragraph of(const QString& text, const QFont& font, qreal width, QPaintDevice* device,
                        Qt::Alignment align = Qt::AlignLeft, int boldTo = 0) {
        QString lines = text;
        lines.replace(u'\n', QChar::LineSeparator);
        auto layout = std::make_shared<QTextLayout>(lines, font, device);
        QTextOption option(align);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        if (boldTo > 0) {
            QTextLayout::FormatRange bold;
            bold.start = 0;
            bold.length = boldTo;
            bold.format.setFontWeight(QFont::Bold);
            layout->setFormats({bold});
        }
        qreal y = 0;
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout->endLayout();
        return {std::move(layout), y};
    }

    void draw(QPainter& painter, QPointF at) const { layout->draw(&painter, at); }
};

// What the widest line and the longest word of a text take in a font.
struct Measure {
    qreal full = 0;
    qreal word = 0;

    static Measure of(const QString& text, const QFontMetricsF& metrics) {
        Measure m;
        for (const QString& line : text.split(u'\n')) {
            m.full = std::max(m.full, metrics.horizontalAdvance(line));
            for (const QString& word : line.split(u' ', Qt::SkipEmptyParts))
                m.word = std::max(m.word, metrics.horizontalAdvance(word));
        }
        return m;
    }
};

// A cell's padding across and down, in device pixels.
struct Padding {
    qreal across = 0;
    qreal down = 0;
};

QList<ColumnWidths::Need> needsOf(const PrintedReport::Table& table, const Fonts& fonts,
                                  QPaintDevice* device, Padding pad, qreal page) {
    const QFontMetricsF cells(fonts.cell, device);
    const QFontMetricsF headers(fonts.header, device);
    QList<ColumnWidths::Need> needs;
    for (qsizetype col = 0; col < table.headers.size(); ++col) {
        Measure widest;
        for (const QStringList& row : table.rows) {
            const Measure cell = Measure::of(row.value(col), cells);
            widest.full = std::max(widest.full, cell.full);
            widest.word = std::max(widest.word, cell.word);
        }
        const Measure header = Measure::of(table.headers[col], headers);
        // The names a band repeats stay on one line while they leave room.
        const bool wraps =
            !table.figures.value(col) &&
            widest.full >
                (col < table.repeated ? page / 3 : kWrappedCharacters * cells.averageCharWidth());
        const qreal least = std::max(header.word, wraps ? widest.word : widest.full);
        // A little over what the words take: the layout's rounding never
        // moves a word that fits to a line of its own.
        const qreal padding = 2 * pad.across + 1;
        needs.append({least + padding, widest.full + padding, header.full + padding});
    }
    // A group's header over its columns: its longest word fits unbroken.
    qsizetype first = 0;
    for (const ReportTable::Group& group : table.groups) {
        const qreal word = Measure::of(group.text, headers).word + 2 * pad.across + 1;
        qreal held = 0;
        for (qsizetype col = first; col < first + group.span && col < needs.size(); ++col)
            held += needs[col].least;
        for (qsizetype col = first; held < word && col < first + group.span && col < needs.size();
             ++col)
            needs[col].least += (word - held) / group.span;
        first += group.span;
    }
    return needs;
}

// The pages of the body being laid out: on each, what it paints, placed
// from its top down.
class PageFlow {
public:
    using Piece = std::function<void(QPainter&)>;

    explicit PageFlow(qreal height)
        : height_(height) {
        pages_.append(QList<Piece>());
    }

    qreal room() const { return height_ - y_; }
    bool atTop() const { return y_ <= 0; }
    void newPage() {
        pages_.append(QList<Piece>());
        y_ = 0;
    }
    void space(qreal height) {
        if (!atTop())
            y_ = std::min(height_, y_ + height);
    }
    // Places what paints itself at a top of height; on a new page when it
    // does not fit here. One taller than a page is cut at the page's foot.
    void place(qreal height, const std::function<void(QPainter&, qreal top)>& paint) {
        if (height > room() && !atTop())
            newPage();
        const qreal top = y_;
        pages_.last().append([paint, top](QPainter& painter) { paint(painter, top); });
        y_ += height;
    }

    const QList<QList<Piece>>& pages() const { return pages_; }

private:
    qreal height_;
    qreal y_ = 0;
    QList<QList<Piece>> pages_;
};

// Lays a report out on the body of pages of a device.
class Layout {
public:
    Layout(const PrintedReport& report, QPaintDevice* device, QSizeF body)
        : report_(report)
        , device_(device)
        , body_(body)
        , flow_(body.height()) {
        const qreal mm = device->logicalDpiX() / 25.4;
        pad_ = {1.2 * mm, 0.6 * mm};
        gap_ = 3 * mm;
        line_ = std::max(qreal(1), 0.2 * mm);
    }

    const QList<QList<PageFlow::Piece>>& pages() {
        placeTitle();
        placeLines();
        placePicture();
        bool first = true;
        for (const PrintedReport::Table* table : tables()) {
            placeTable(*table, first);
            first = false;
        }
        return flow_.pages();
    }

private:
    QList<const PrintedReport::Table*> tables() const {
        QList<const PrintedReport::Table*> printed;
        if (!report_.table.rows.isEmpty())
            printed.append(&report_.table);
        for (const PrintedReport::Table& more : report_.moreTables)
            if (!more.rows.isEmpty())
                printed.append(&more);
        return printed;
    }

    void placeParagraph(const Paragraph& text, qreal x = 0) {
        flow_.place(text.height, [text, x](QPainter& painter, qreal top) {
            text.draw(painter, QPointF(x, top));
        });
    }

    void placeTitle() {
        placeParagraph(Paragraph::of(report_.title, fonts_.title, body_.width(), device_));
        flow_.space(gap_);
    }

    // Lines one under another, each caption in bold.
    struct Column {
        std::shared_ptr<QList<Paragraph>> lines = std::make_shared<QList<Paragraph>>();
        qreal height = 0;

        void paint(QPainter& painter, QPointF at) const {
            for (const Paragraph& line : *lines) {
                line.draw(painter, at);
                at.ry() += line.height;
            }
        }
    };

    Column columnOf(const QList<PrintedReport::Line>& lines, qreal width) const {
        Column column;
        for (const PrintedReport::Line& line : lines) {
            if (line.text.trimmed().isEmpty())
                continue;
            const QString text =
                line.caption.isEmpty() ? line.text : line.caption + u' ' + line.text;
            column.lines->append(Paragraph::of(text, fonts_.text, width, device_, Qt::AlignLeft,
                                               int(line.caption.size())));
            column.height += column.lines->last().height;
        }
        return column;
    }

    // The lines, and beside them the figures, in one or two columns of
    // their own, whichever keeps the block shorter.
    void placeLines() {
        QList<Column> columns;
        const auto split = [&](int besideColumns) {
            const int count = 1 + (report_.besides.isEmpty() ? 0 : besideColumns);
            const qreal width = (body_.width() - (count - 1) * gap_) / count;
            QList<Column> laid{columnOf(report_.lines, width)};
            const qsizetype per = (report_.besides.size() + besideColumns - 1) / besideColumns;
            for (qsizetype from = 0; from < report_.besides.size(); from += per)
                laid.append(columnOf(report_.besides.mid(from, per), width));
            return laid;
        };
        const auto height = [](const QList<Column>& laid) {
            qreal tallest = 0;
            for (const Column& column : laid)
                tallest = std::max(tallest, column.height);
            return tallest;
        };
        columns = split(1);
        if (report_.besides.size() > 1) {
            const QList<Column> two = split(2);
            if (height(two) < height(columns) * 0.8)
                columns = two;
        }
        const qreal step = (body_.width() + gap_) / qreal(columns.size());
        flow_.place(height(columns), [columns, step](QPainter& painter, qreal top) {
            for (qsizetype i = 0; i < columns.size(); ++i)
                columns[i].paint(painter, QPointF(qreal(i) * step, top));
        });
        flow_.space(gap_);
    }

    // A chart squeezed on screen comes out tall: no taller than a third of
    // a page, so that it stays on one page with the lines above it.
    void placePicture() {
        if (report_.picture.isNull())
            return;
        const QSizeF size =
            QSizeF(report_.picture.size())
                .scaled(body_.width() * 0.9, body_.height() / 3, Qt::KeepAspectRatio);
        const QImage picture = report_.picture;
        flow_.place(size.height(), [picture, size](QPainter& painter, qreal top) {
            painter.drawImage(QRectF(QPointF(0, top), size), picture);
        });
        flow_.space(gap_);
    }

    // One band of a table: its columns and their widths.
    struct Band {
        QList<int> columns;
        QList<qreal> widths;
    };

    // A row of cells across a band: its texts laid out, its height.
    struct Row {
        QList<Paragraph> cells;
        QList<qreal> widths; // per cell: a group's cell spans columns
        qreal height = 0;
        bool header = false;
    };

    Row rowOf(const QStringList& texts, const QList<qreal>& widths,
              const QList<Qt::Alignment>& align, bool header) const {
        Row row;
        row.header = header;
        row.widths = widths;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            row.cells.append(Paragraph::of(texts[i], header ? fonts_.header : fonts_.cell,
                                           widths[i] - 2 * pad_.across, device_, align.value(i)));
            row.height = std::max(row.height, row.cells.last().height);
        }
        row.height += 2 * pad_.down;
        return row;
    }

    // The header rows of a band: the groups over its columns, then the
    // headers.
    QList<Row> headerRows(const PrintedReport::Table& table, const Band& band) const {
        QList<Row> rows;
        QList<Qt::Alignment> align;
        QStringList texts;
        for (const int col : band.columns) {
            texts.append(table.headers[col]);
            align.append(table.figures.value(col) ? Qt::AlignHCenter : Qt::AlignLeft);
        }
        if (!table.groups.isEmpty()) {
            QList<int> groupOf;
            for (qsizetype g = 0; g < table.groups.size(); ++g)
                for (int i = 0; i < table.groups[g].span; ++i)
                    groupOf.append(int(g));
            QStringList groupTexts;
            QList<qreal> groupWidths;
            int last = -1;
            for (qsizetype i = 0; i < band.columns.size(); ++i) {
                const int group = groupOf.value(band.columns[i], -1);
                if (group == last && !groupWidths.isEmpty()) {
                    groupWidths.last() += band.widths[i];
                    continue;
                }
                groupTexts.append(table.groups.value(group).text);
                groupWidths.append(band.widths[i]);
                last = group;
            }
            rows.append(rowOf(groupTexts, groupWidths,
                              QList<Qt::Alignment>(groupTexts.size(), Qt::AlignHCenter), true));
        }
        rows.append(rowOf(texts, band.widths, align, true));
        return rows;
    }

    void placeRow(const Row& row) { placeSlice(row, 0, row.height - 2 * pad_.down); }

    // Lines from..from+height of a row's cells, in cells of their own
    // height: the part of a row taller than a page that this page holds.
    void placeSlice(const Row& row, qreal from, qreal height) {
        const Padding pad = pad_;
        const qreal line = line_;
        flow_.place(
            height + 2 * pad.down, [row, pad, line, from, height](QPainter& painter, qreal top) {
                painter.save();
                painter.setPen(QPen(Qt::black, line));
                qreal x = 0;
                for (qsizetype i = 0; i < row.cells.size(); ++i) {
                    const QRectF cell(x, top, row.widths[i], height + 2 * pad.down);
                    if (row.header)
                        painter.fillRect(cell, QColor(0xe8, 0xe8, 0xe8));
                    painter.drawRect(cell);
                    painter.save();
                    painter.setClipRect(QRectF(x, top + pad.down, row.widths[i], height),
                                        Qt::IntersectClip);
                    row.cells[i].draw(painter, QPointF(x + pad.across, top + pad.down - from));
                    painter.restore();
                    x += row.widths[i];
                }
                painter.restore();
            });
    }

    // A row taller than a page goes on over pages, whole lines on each,
    // under the header on each: a list of hundreds of pupils is never cut.
    void placeTallRow(const Row& row, const QList<Row>& header) {
        const qreal lines = row.height - 2 * pad_.down;
        const qreal step = QFontMetricsF(fonts_.cell, device_).lineSpacing();
        for (qreal from = 0; from < lines;) {
            const qreal fits = std::floor((flow_.room() - 2 * pad_.down) / step) * step;
            if (fits < step) {
                flow_.newPage();
                placeHeader(header);
                continue;
            }
            const qreal height = std::min(fits, lines - from);
            placeSlice(row, from, height);
            from += height;
            if (from < lines) {
                flow_.newPage();
                placeHeader(header);
            }
        }
    }

    void placeHeader(const QList<Row>& header) {
        for (const Row& row : header)
            placeRow(row);
    }

    static qreal heightOf(const QList<Row>& rows) {
        return std::accumulate(rows.begin(), rows.end(), qreal(0),
                               [](qreal sum, const Row& row) { return sum + row.height; });
    }

    void placeTable(const PrintedReport::Table& table, bool first) {
        const QList<ColumnWidths::Need> needs =
            needsOf(table, fonts_, device_, pad_, body_.width());
        const QList<QList<int>> bands = ColumnWidths::bands(needs, table.repeated, body_.width());
        for (qsizetype b = 0; b < bands.size(); ++b) {
            Band band{bands[b], {}};
            QList<ColumnWidths::Need> bandNeeds;
            for (const int col : band.columns)
                bandNeeds.append(needs[col]);
            band.widths = ColumnWidths::fitted(bandNeeds, body_.width());
            // A band after the first starts its own pages, as a spreadsheet's do.
            if (b > 0)
                flow_.newPage();
            placeBand(table, band, first && b == 0 ? QString() : table.heading);
        }
    }

    // A row's texts in a band: its leading cells blank where they repeat the
    // row above (the question of each of its answers), as a grouped list
    // prints them; a row heading a page shows them all.
    static QStringList bandTexts(const PrintedReport::Table& table, const Band& band, qsizetype row,
                                 bool continued) {
        const QStringList& cells = table.rows[row];
        const QStringList* above = continued && row > 0 ? &table.rows[row - 1] : nullptr;
        qsizetype same = 0;
        while (above && same < table.grouped && same < cells.size() - 1 && !cells[same].isEmpty() &&
               cells[same] == above->value(same))
            ++same;
        QStringList texts;
        for (const int col : band.columns)
            texts.append(col < same ? QString() : cells.value(col));
        return texts;
    }

    void placeBand(const PrintedReport::Table& table, const Band& band, const QString& heading) {
        const QList<Row> header = headerRows(table, band);
        QList<Qt::Alignment> align;
        for (const int col : band.columns)
            align.append(table.figures.value(col) ? Qt::AlignRight : Qt::AlignLeft);
        const auto row = [&](qsizetype r, bool continued) {
            return rowOf(bandTexts(table, band, r, continued), band.widths, align, false);
        };
        // The heading goes with the header and the first row.
        const Paragraph title =
            heading.isEmpty() ? Paragraph()
                              : Paragraph::of(heading, fonts_.heading, body_.width(), device_);
        const Row first = row(0, false);
        const qreal pageRoom = body_.height() - heightOf(header);
        // A first row taller than a page starts here all the same, with a
        // few of its lines.
        const qreal firstHeight =
            first.height > pageRoom
                ? 3 * QFontMetricsF(fonts_.cell, device_).lineSpacing() + 2 * pad_.down
                : first.height;
        if (title.height + heightOf(header) + firstHeight + 2 * gap_ > flow_.room() &&
            !flow_.atTop())
            flow_.newPage();
        if (!heading.isEmpty()) {
            flow_.space(gap_);
            placeParagraph(title);
            flow_.space(gap_ / 3);
        }
        placeHeader(header);
        for (qsizetype r = 0; r < table.rows.size(); ++r) {
            const Row continued = r == 0 ? first : row(r, true);
            if (continued.height <= flow_.room()) {
                placeRow(continued);
                continue;
            }
            const Row whole = row(r, false);
            if (whole.height > pageRoom) {
                placeTallRow(continued, header);
                continue;
            }
            flow_.newPage();
            placeHeader(header);
            placeRow(whole);
        }
        flow_.space(gap_);
    }

    const PrintedReport& report_;
    QPaintDevice* device_;
    QSizeF body_;
    PageFlow flow_;
    Fonts fonts_;
    Padding pad_;
    qreal gap_ = 0;
    qreal line_ = 1;
};

// The head (the school left, the teacher right) and the foot (the report
// left, the page's number right) of a page, in the page's margins.
void paintMargins(QPainter& painter, const PrintedReport& report, const QRectF& page, qreal head,
                  int number, int count) {
    const Fonts fonts;
    painter.save();
    painter.setFont(fonts.margin);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    const QFontMetricsF metrics(fonts.margin, painter.device());
    const qreal textHeight = metrics.height();
    const QRectF top(page.left(), page.top(), page.width(), textHeight);
    const QString teacher =
        report.teacher.isEmpty() ? QString() : QStringLiteral("Учитель: ") + report.teacher;
    // A school's full name may be long: it gives way to the teacher's.
    const qreal teacherWidth = metrics.horizontalAdvance(teacher);
    painter.drawText(
        top, Qt::AlignLeft | Qt::AlignVCenter,
        metrics.elidedText(report.school, Qt::ElideRight,
                           top.width() - teacherWidth - metrics.averageCharWidth() * 4));
    painter.drawText(top, Qt::AlignRight | Qt::AlignVCenter, teacher);
    if (!report.school.isEmpty() || !teacher.isEmpty())
        painter.drawLine(QPointF(page.left(), page.top() + head * 0.75),
                         QPointF(page.right(), page.top() + head * 0.75));
    const QRectF foot(page.left(), page.bottom() - textHeight, page.width(), textHeight);
    const QString pageText = QStringLiteral("стр. %1 из %2").arg(number).arg(count);
    const QString title = metrics.elidedText(
        report.title, Qt::ElideRight, page.width() - metrics.horizontalAdvance(pageText) * 2);
    painter.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.drawText(foot, Qt::AlignRight | Qt::AlignVCenter, pageText);
    painter.restore();
}

// The room of a page's head, and of its foot.
qreal headOf(const QPaintDevice& device) { return kHeadMillimetres * device.logicalDpiY() / 25.4; }

// The room of a page between its head and its foot, in the device's pixels.
QSizeF bodyOf(const QPaintDevice& device) {
    return {qreal(device.width()), device.height() - 2 * headOf(device)};
}

QList<bool> figureColumns(const ReportTable& report) {
    QList<bool> figures(report.headers.size(), true);
    QList<bool> any(report.headers.size(), false);
    for (const QVariantList& row : report.rows)
        for (qsizetype col = 0; col < row.size() && col < figures.size(); ++col) {
            const int type = row[col].typeId();
            if (type == QMetaType::UnknownType)
                continue;
            any[col] = true;
            if (type != QMetaType::Double && type != QMetaType::Int && type != QMetaType::LongLong)
                figures[col] = false;
        }
    for (qsizetype col = 0; col < figures.size(); ++col)
        figures[col] = figures[col] && any[col];
    return figures;
}

// Whether the columns from this one are a figure and its bounds:
// "Решаемость, %", "Решаемость от", "Решаемость до".
bool boundedAt(const QStringList& headers, qsizetype col) {
    if (col + 2 >= headers.size())
        return false;
    const QString name = headers[col].section(u' ', 0, 0).remove(u',');
    return !name.isEmpty() && headers[col + 1] == name + QStringLiteral(" от") &&
           headers[col + 2] == name + QStringLiteral(" до");
}

// A figure and its bounds in one column, as paper has room for them:
// "24.1 (12.2…42.1)"; the figure alone where it has no bounds.
void joinBounds(PrintedReport::Table& table) {
    for (qsizetype col = 0; col < table.headers.size(); ++col) {
        if (!boundedAt(table.headers, col))
            continue;
        for (QStringList& row : table.rows) {
            if (row.size() <= col + 2)
                continue; // a short row has no such cells
            const QString low = row[col + 1], high = row[col + 2];
            if (!row[col].isEmpty() && !low.isEmpty() && !high.isEmpty())
                row[col] += QStringLiteral(" (%1…%2)").arg(low, high);
            row.remove(col + 1, 2);
        }
        table.headers.remove(col + 1, 2);
        table.figures.remove(col + 1, 2);
    }
}

} // namespace

PrintedReport PrintedReport::of(const ReportTable& report) {
    PrintedReport printed;
    printed.title = report.title.isEmpty() ? report.name : report.title;
    for (qsizetype i = 0; i < report.above.size(); ++i) {
        QStringList texts;
        for (const QVariant& cell : report.above[i])
            texts.append(cell.toString());
        const QString caption = texts.isEmpty() ? QString() : texts.takeFirst() + u':';
        (report.besideFrom >= 0 && i >= report.besideFrom ? printed.besides : printed.lines)
            .append({caption, report.aboveTexts.value(i, texts.join(QStringLiteral(", ")))});
    }
    printed.table.groups = report.groups;
    printed.table.headers = report.headers;
    printed.table.figures = figureColumns(report);
    printed.table.repeated = std::max(1, report.frozenColumns);
    printed.table.grouped = report.groupedColumns;
    for (qsizetype row = 0; row < report.rows.size(); ++row) {
        const QVariantList& cells = report.rows[row];
        QStringList texts;
        for (qsizetype col = 0; col < cells.size(); ++col) {
            const QString text = report.text(cells[col], row, col);
            texts.append(report.fileColumns.contains(col) ? QFileInfo(text).fileName() : text);
        }
        printed.table.rows.append(texts);
    }
    // Groups span the columns as the report has them.
    if (printed.table.groups.isEmpty())
        joinBounds(printed.table);
    return printed;
}

PrintedReport PrintedReport::of(const QList<ReportTable>& reports) {
    if (reports.isEmpty())
        return {};
    PrintedReport printed = of(reports.first());
    for (qsizetype i = 1; i < reports.size(); ++i) {
        Table more = of(reports[i]).table;
        more.heading = reports[i].title.isEmpty() ? reports[i].name : reports[i].title;
        printed.moreTables.append(more);
    }
    return printed;
}

bool PrintedReport::wide() const {
    // How many A4 pages the report takes either way; laid out, not painted.
    const auto pagesOn = [this](QPageLayout::Orientation orientation) {
        QBuffer nowhere;
        QPdfWriter paper(&nowhere);
        paper.setPageSize(QPageSize(QPageSize::A4));
        paper.setPageOrientation(orientation);
        paper.setPageMargins(kMargins, QPageLayout::Millimeter);
        paper.setResolution(kPdfDotsPerInch);
        return Layout(*this, &paper, bodyOf(paper)).pages().size();
    };
    return pagesOn(QPageLayout::Landscape) < pagesOn(QPageLayout::Portrait);
}

bool PrintedReport::print(QPagedPaintDevice* device) const {
    device->setPageMargins(kMargins, QPageLayout::Millimeter);
    QPainter painter(device);
    if (!painter.isActive())
        return false;
    const qreal head = headOf(*device);
    const QRectF page(0, 0, device->width(), device->height());
    const QSizeF body = bodyOf(*device);
    Layout layout(*this, device, body);
    const QList<QList<PageFlow::Piece>>& pages = layout.pages();
    const QPageRanges ranges = device->pageRanges();
    bool first = true;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const int number = int(i) + 1;
        if (!ranges.isEmpty() && !ranges.contains(number))
            continue;
        if (!std::exchange(first, false))
            device->newPage();
        painter.setPen(Qt::black); // paper, whatever the theme
        paintMargins(painter, *this, page, head, number, int(pages.size()));
        painter.save();
        painter.translate(0, head);
        painter.setClipRect(QRectF(QPointF(0, 0), body));
        for (const PageFlow::Piece& piece : pages[i])
            piece(painter);
        painter.restore();
    }
    // No page of the range asked for: nothing was printed.
    return painter.end() && !first;
}

QByteArray PrintedReport::pdf() const {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(wide() ? QPageLayout::Landscape : QPageLayout::Portrait);
        writer.setResolution(kPdfDotsPerInch);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Дальвента"));
        if (!print(&writer))
            throw IoError(QStringLiteral("Не удалось составить PDF"));
    }
    return buffer.data();
}
