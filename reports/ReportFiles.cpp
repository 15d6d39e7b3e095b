#include "reports/ReportFiles.h"

#include "common/CsvText.h"
#include "common/IoError.h"
#include "common/RegularFile.h"
#include "common/SystemErrorText.h"

#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace {

// A number's decimal point as the form writes it.
QString decimalsAs(QString text, const QVariant& cell, ReportFiles::CsvForm form) {
    if (form == ReportFiles::CsvForm::Spreadsheet && cell.typeId() == QMetaType::Double)
        text.replace(u'.', u',');
    return text;
}

// A line above the table: its label and values as they are (their figures
// are rounded already), numbers as the form writes them.
QStringList lineTexts(const QVariantList& cells, ReportFiles::CsvForm form) {
    QStringList out;
    for (const QVariant& cell : cells)
        out.append(decimalsAs(cell.toString(), cell, form));
    return out;
}

QStringList rowTexts(const ReportTable& table, qsizetype row, ReportFiles::CsvForm form) {
    QStringList out;
    const QVariantList& cells = table.rows[row];
    for (qsizetype i = 0; i < cells.size(); ++i)
        out.append(decimalsAs(table.text(cells[i], row, i), cells[i], form));
    return out;
}

QString titleOf(const ReportTable& table) {
    return table.title.isEmpty() ? table.name : table.title;
}

QChar separatorOf(ReportFiles::CsvForm form) {
    return form == ReportFiles::CsvForm::Spreadsheet ? u';' : u',';
}

// A table's records, without the byte-order mark that starts a file.
QString csvRecords(const ReportTable& table, ReportFiles::CsvForm form) {
    const QChar separator = separatorOf(form);
    QString text = CsvText::record({titleOf(table)}, separator);
    for (const QVariantList& line : table.above)
        text += CsvText::record(lineTexts(line, form), separator);
    text += CsvText::record({}, separator);
    if (!table.groups.isEmpty())
        text += CsvText::record(table.groupRow(), separator);
    text += CsvText::record(table.headers, separator);
    for (qsizetype row = 0; row < table.rows.size(); ++row)
        text += CsvText::record(rowTexts(table, row, form), separator);
    return text;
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
        errno = 0;
        book_ = workbook_new_opt(path_.constData(), &options);
        if (!book_)
            throw IoError(QStringLiteral("Не удалось создать книгу Excel: %1")
                              .arg(errorText(LXW_ERROR_MEMORY_MALLOC_FAILED, errno)));
    }
    ~Workbook() {
        if (book_)
            workbook_close(book_); // only after a failure: close() below frees it
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_workbook* get() const { return book_; }
    void close() {
        errno = 0;
        const lxw_error error = workbook_close(std::exchange(book_, nullptr));
        if (error != LXW_NO_ERROR)
            throw IoError(
                QStringLiteral("Не удалось записать книгу Excel: %1").arg(errorText(error, errno)));
    }

private:
    // The library's own texts are English; the system's error, where a call
    // left one, says what went wrong in the user's words.
    static QString errorText(lxw_error error, int systemError) {
        if (systemError != 0)
            return systemErrorText(systemError);
        switch (error) {
        case LXW_ERROR_MEMORY_MALLOC_FAILED:
            return QStringLiteral("не хватает памяти");
        case LXW_ERROR_CREATING_XLSX_FILE:
        case LXW_ERROR_CREATING_TMPFILE:
        case LXW_ERROR_READING_TMPFILE:
            return QStringLiteral("не удалось записать временный файл");
        default:
            return QStringLiteral("внутренняя ошибка записи (код %1)").arg(int(error));
        }
    }

    QByteArray path_;
    QByteArray tmpdir_;
    lxw_workbook* book_ = nullptr;
};

// One sheet of a workbook, written row by row; the columns' widths follow
// their longest texts.
class Sheet {
public:
    Sheet(lxw_workbook* book, const ReportTable& table)
        : table_(table)
        , sheet_(addSheet(book, table.name))
        , bold_(workbook_add_format(book))
        , header_(workbook_add_format(book)) {
        format_set_bold(bold_);
        format_set_bold(header_);
        format_set_text_wrap(header_); // a long lesson's name wraps, not widens
        format_set_align(header_, LXW_ALIGN_CENTER);
        format_set_align(header_, LXW_ALIGN_VERTICAL_CENTER);
        // A format per count of decimals the rows' numbers show.
        for (qsizetype r = 0; r < table.rows.size(); ++r)
            for (qsizetype c = 0; c < table.rows[r].size(); ++c) {
                const int decimals = table.decimalsOf(r, c);
                if (numbers_.contains(decimals))
                    continue;
                lxw_format* format = workbook_add_format(book);
                format_set_num_format(format, numberFormat(decimals).constData());
                numbers_.insert(decimals, format);
            }
    }

    void write() {
        put(row_++, 0, titleOf(table_), bold_);
        // The lines' values run over the empty cells beside them: they set
        // no width of the table's columns.
        for (const QVariantList& line : table_.above) {
            for (qsizetype c = 0; c < line.size(); ++c)
                put(row_, c, line[c], c == 0 ? bold_ : nullptr, 2, c == 0);
            ++row_;
        }
        ++row_; // a blank line before the table
        const lxw_row_t headerTop = row_;
        if (!table_.groups.isEmpty())
            writeGroups(row_++);
        for (qsizetype c = 0; c < table_.headers.size(); ++c)
            put(row_, c, table_.headers[c], header_);
        for (qsizetype r = 0; r < table_.rows.size(); ++r) {
            ++row_;
            const QVariantList& cells = table_.rows[r];
            for (qsizetype c = 0; c < cells.size(); ++c) {
                const int decimals = table_.decimalsOf(r, c);
                put(row_, c, cells[c], numbers_.value(decimals), decimals);
            }
        }
        const lxw_row_t headerBottom = headerTop + (table_.groups.isEmpty() ? 0 : 1);
        worksheet_freeze_panes(sheet_, headerBottom + 1, lxw_col_t(table_.frozenColumns));
        setWidths();
        setPage(headerTop, headerBottom);
    }

private:
    // A name the format refuses (a repeated one, one too long) would leave
    // no sheet to write into.
    static lxw_worksheet* addSheet(lxw_workbook* book, const QString& name) {
        lxw_worksheet* sheet = workbook_add_worksheet(book, name.toUtf8().constData());
        if (!sheet)
            throw IoError(QStringLiteral("Не удалось добавить лист «%1» в книгу Excel").arg(name));
        return sheet;
    }

    void fit(qsizetype column, qsizetype length) {
        if (widths_.size() <= column)
            widths_.resize(column + 1, 0);
        widths_[column] = std::max(widths_[column], length);
    }

    void put(lxw_row_t row, qsizetype column, const QVariant& cell, lxw_format* format,
             int decimals = 0, bool widens = true) {
        const auto col = lxw_col_t(column);
        switch (cell.typeId()) {
        case QMetaType::UnknownType:
            return;
        case QMetaType::Int:
        case QMetaType::LongLong: // whole numbers: no decimals shown
            check(worksheet_write_number(sheet_, row, col, cell.toDouble(),
                                         format == bold_ ? bold_ : nullptr));
            if (widens)
                fit(column, cell.toString().size());
            return;
        case QMetaType::Double:
            check(worksheet_write_number(sheet_, row, col, cell.toDouble(), format));
            if (widens)
                fit(column, QString::number(cell.toDouble(), 'f', decimals).size());
            return;
        default:
            check(worksheet_write_string(sheet_, row, col, cellText(cell.toString()).constData(),
                                         format));
            // The title runs over the columns beside it.
            if (widens && (row > 0 || column > 0))
                fit(column,
                    format == header_ ? longestWord(cell.toString()) : cell.toString().size());
        }
    }

    // A cell the sheet refused would be missing from a workbook reported as
    // written.
    static void check(lxw_error error) {
        if (error != LXW_NO_ERROR)
            throw IoError(
                QStringLiteral("Не удалось записать ячейку книги Excel (код %1)").arg(int(error)));
    }

    // A cell holds at most 32,767 characters: a longer text (the pupils of
    // a common answer over a whole school) is cut, and says so.
    static QByteArray cellText(const QString& text) {
        constexpr qsizetype kLongest = 32767;
        if (text.size() <= kLongest)
            return text.toUtf8();
        return (text.left(kLongest - 1) + u'…').toUtf8();
    }

    static qsizetype longestWord(const QString& text) {
        qsizetype longest = 0;
        for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
            longest = std::max(longest, word.size());
        return longest;
    }

    void writeGroups(lxw_row_t row) {
        lxw_col_t column = 0;
        for (const ReportTable::Group& group : table_.groups) {
            const QByteArray text = group.text.toUtf8();
            if (group.span > 1)
                check(worksheet_merge_range(sheet_, row, column, row,
                                            lxw_col_t(column + group.span - 1), text.constData(),
                                            header_));
            else
                check(worksheet_write_string(sheet_, row, column, text.constData(), header_));
            column += lxw_col_t(group.span);
        }
    }

    void setWidths() {
        constexpr qsizetype kWidest = 80; // characters; longer texts are cut on show
        for (qsizetype c = 0; c < widths_.size(); ++c)
            worksheet_set_column(sheet_, lxw_col_t(c), lxw_col_t(c),
                                 double(std::min(widths_[c], kWidest) + 2), nullptr);
    }

    // On paper: the header on every page, the width of one page, and
    // landscape when the sheet is wider than tall (a character taken as
    // 5.5 points wide, a row 15 points high).
    void setPage(lxw_row_t headerTop, lxw_row_t headerBottom) {
        qsizetype characters = 0;
        for (const qsizetype width : widths_)
            characters += std::min<qsizetype>(width, 80) + 2;
        if (double(characters) * 5.5 > (row_ + 1) * 15.0)
            worksheet_set_landscape(sheet_);
        worksheet_set_paper(sheet_, 9); // A4
        worksheet_fit_to_pages(sheet_, 1, 0);
        worksheet_repeat_rows(sheet_, headerTop, headerBottom);
    }

    const ReportTable& table_;
    lxw_worksheet* sheet_;
    lxw_format* bold_;
    lxw_format* header_;
    QMap<int, lxw_format*> numbers_;
    QList<qsizetype> widths_;
    lxw_row_t row_ = 0;
};

} // namespace

QString ReportFiles::csv(const ReportTable& table, CsvForm form) {
    return CsvText::kStart + csvRecords(table, form);
}

QString ReportFiles::csv(const QList<ReportTable>& tables, CsvForm form) {
    QStringList parts;
    for (const ReportTable& table : tables)
        parts.append(csvRecords(table, form));
    return CsvText::kStart + parts.join(CsvText::record({}, separatorOf(form)));
}

void ReportFiles::writeXlsx(const QList<ReportTable>& sheets, const QString& path) {
    // The library writes only to a file of its own: it writes into a scratch
    // folder, and the workbook then replaces the file at path whole.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        throw IoError(QStringLiteral("Не удалось создать временную папку для книги Excel"));
    const QString written = scratch.filePath(QStringLiteral("book.xlsx"));
    Workbook book(written, scratch.path());
    for (const ReportTable& table : sheets)
        Sheet(book.get(), table).write();
    book.close();
    const std::optional<QByteArray> bytes = readRegularFile(written);
    if (!bytes)
        throw IoError(QStringLiteral("Не удалось записать книгу Excel"));
    writeWholeFile(path, *bytes);
}

void ReportFiles::writeXlsx(const ReportTable& table, const QString& path) {
    writeXlsx(QList<ReportTable>{table}, path);
}

void ReportFiles::write(const QList<ReportTable>& tables, const QString& path, CsvForm form) {
    if (path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        writeXlsx(tables, path);
    else
        writeWholeFile(path, csv(tables, form).toUtf8());
}

void ReportFiles::write(const ReportTable& table, const QString& path, CsvForm form) {
    write(QList<ReportTable>{table}, path, form);
}
