#include "reports/ReportFiles.h"

#include "common/CsvText.h"
#include "common/IoError.h"
#include "common/RegularFile.h"

#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <memory>

namespace {

QStringList texts(const ReportTable& table, const QVariantList& cells, bool aboveLine) {
    QStringList out;
    for (qsizetype i = 0; i < cells.size(); ++i)
        out.append(aboveLine ? cells[i].toString() : table.text(cells[i], i));
    return out;
}

QString htmlRow(const QStringList& cells, const char* tag) {
    QString html = QStringLiteral("<tr>");
    for (const QString& cell : cells)
        html += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), cell.toHtmlEscaped());
    return html + QStringLiteral("</tr>");
}

// The workbook's number format for a count of decimals: "0", "0.0", "0.00".
QByteArray numberFormat(int decimals) {
    return decimals > 0 ? "0." + QByteArray(decimals, '0') : QByteArray("0");
}

class Workbook {
public:
    Workbook(const QString& path, const QString& tmpdir)
        : path_(path.toUtf8())
        , tmpdir_(tmpdir.toUtf8()) {
        lxw_workbook_options options{};
        options.tmpdir = tmpdir_.data();
        book_ = workbook_new_opt(path_.constData(), &options);
        if (!book_)
            throw IoError(QStringLiteral("Не удалось создать книгу Excel"));
    }
    ~Workbook() {
        if (book_)
            workbook_close(book_); // only after a failure: close() below frees it
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_workbook* get() const { return book_; }
    void close() {
        const lxw_error error = workbook_close(std::exchange(book_, nullptr));
        if (error != LXW_NO_ERROR)
            throw IoError(QStringLiteral("Не удалось записать книгу Excel: %1")
                              .arg(QString::fromUtf8(lxw_strerror(error))));
    }

private:
    QByteArray path_;
    QByteArray tmpdir_;
    lxw_workbook* book_ = nullptr;
};

// Writes one sheet; widths follow the longest text of each column.
void fillSheet(lxw_workbook* book, const ReportTable& table) {
    lxw_worksheet* sheet = workbook_add_worksheet(book, table.name.toUtf8().constData());
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    QList<lxw_format*> numbers;
    QList<qsizetype> widths;
    const auto fit = [&widths](qsizetype column, const QString& text) {
        if (widths.size() <= column)
            widths.resize(column + 1, 0);
        widths[column] = std::max(widths[column], text.size());
    };
    const auto put = [&](lxw_row_t row, qsizetype column, const QVariant& cell, lxw_format* format,
                         int decimals) {
        const auto col = lxw_col_t(column);
        switch (cell.typeId()) {
        case QMetaType::UnknownType:
            return;
        case QMetaType::Int:
        case QMetaType::LongLong: // whole numbers: no decimals shown
            worksheet_write_number(sheet, row, col, cell.toDouble(),
                                   format == bold ? bold : nullptr);
            fit(column, cell.toString());
            return;
        case QMetaType::Double:
            worksheet_write_number(sheet, row, col, cell.toDouble(), format);
            fit(column, QString::number(cell.toDouble(), 'f', decimals));
            return;
        default:
            worksheet_write_string(sheet, row, col, cell.toString().toUtf8().constData(), format);
            fit(column, cell.toString());
        }
    };
    for (qsizetype c = 0; c < table.headers.size(); ++c) {
        lxw_format* format = workbook_add_format(book);
        format_set_num_format(format, numberFormat(table.decimalsOf(c)).constData());
        numbers.append(format);
    }
    lxw_row_t row = 0;
    for (const QVariantList& line : table.above) {
        for (qsizetype c = 0; c < line.size(); ++c)
            put(row, c, line[c], c == 0 ? bold : nullptr, 2);
        ++row;
    }
    if (!table.above.isEmpty())
        ++row; // a blank line before the table
    const lxw_row_t headerRow = row;
    for (qsizetype c = 0; c < table.headers.size(); ++c)
        put(row, c, table.headers[c], bold, 0);
    for (const QVariantList& cells : table.rows) {
        ++row;
        for (qsizetype c = 0; c < cells.size(); ++c)
            put(row, c, cells[c], numbers.value(c), table.decimalsOf(c));
    }
    worksheet_freeze_panes(sheet, headerRow + 1, lxw_col_t(table.frozenColumns));
    constexpr qsizetype kWidest = 80; // characters; longer texts are cut on show
    for (qsizetype c = 0; c < widths.size(); ++c)
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c),
                             double(std::min(widths[c], kWidest) + 2), nullptr);
}

} // namespace

QString ReportFiles::csv(const ReportTable& table) {
    QString text = CsvText::kStart;
    for (const QVariantList& line : table.above)
        text += CsvText::record(texts(table, line, true));
    if (!table.above.isEmpty())
        text += CsvText::record({});
    text += CsvText::record(table.headers);
    for (const QVariantList& cells : table.rows)
        text += CsvText::record(texts(table, cells, false));
    return text;
}

QString ReportFiles::html(const ReportTable& table, const QString& picture) {
    QString html =
        QStringLiteral("<html><body><h2>") + table.name.toHtmlEscaped() + QStringLiteral("</h2>");
    for (const QVariantList& line : table.above) {
        QStringList cells = texts(table, line, true);
        const QString label = cells.isEmpty() ? QString() : cells.takeFirst();
        html += QStringLiteral("<p><b>%1:</b> %2</p>")
                    .arg(label.toHtmlEscaped(), cells.join(QStringLiteral(", ")).toHtmlEscaped());
    }
    if (!picture.isEmpty())
        html += QStringLiteral("<p><img src=\"%1\"></p>").arg(picture.toHtmlEscaped());
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
    html += htmlRow(table.headers, "th");
    for (const QVariantList& cells : table.rows)
        html += htmlRow(texts(table, cells, false), "td");
    return html + QStringLiteral("</table></body></html>");
}

void ReportFiles::writeXlsx(const ReportTable& table, const QString& path) {
    // The library writes only to a file of its own: it writes into a scratch
    // folder, and the workbook then replaces the file at path whole.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        throw IoError(QStringLiteral("Не удалось создать временную папку для книги Excel"));
    const QString written = scratch.filePath(QStringLiteral("book.xlsx"));
    Workbook book(written, scratch.path());
    fillSheet(book.get(), table);
    book.close();
    const std::optional<QByteArray> bytes = readRegularFile(written);
    if (!bytes)
        throw IoError(QStringLiteral("Не удалось записать книгу Excel"));
    writeWholeFile(path, *bytes);
}

void ReportFiles::write(const ReportTable& table, const QString& path) {
    if (path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        writeXlsx(table, path);
    else
        writeWholeFile(path, csv(table).toUtf8());
}
