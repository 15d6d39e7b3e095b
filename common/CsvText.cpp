/*
 * Turns fields into CSV records and CSV text back into fields. Writing guards texts that look like
 * formulas and then quotes where needed; reading is one pass over the characters with a flag for
 * being inside quotes. Reading undoes the quoting but leaves the guarding single quote in the
 * field.
 */
#include "common/CsvText.h"

#include <QRegularExpression>

namespace {

// A number as the writers write them, with a decimal point or comma.
bool isNumber(const QString& field) {
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+([.,][0-9]+)?$"));
    return number.match(field).hasMatch();
}

// What a spreadsheet would read as the start of a formula.
bool startsFormula(const QString& field) {
    // The number test lets negative values through: -5 and -3,5 are written plain, while +5 does
    // not match the pattern and is guarded.
    return !field.isEmpty() && QStringView(u"=+-@\t\r").contains(field.front()) && !isNumber(field);
}

bool needsQuotes(const QString& field, QChar separator) {
    for (QChar c : field)
        if (c == separator || c == u'"' || c == u'\n' || c == u'\r')
            return true;
    return false;
}

} // namespace

QString CsvText::record(const QStringList& fields, QChar separator) {
    QString record;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            record += separator;
        const QString field = startsFormula(fields[i]) ? u'\'' + fields[i] : fields[i];
        // A guarded field differs from its source and is quoted even without special characters:
        // =A1 is written as "'=A1".
        if (field != fields[i] || needsQuotes(field, separator))
            record += u'"' + QString(field).replace(u'"', QStringLiteral("\"\"")) + u'"';
        else
            record += field;
    }
    return record + QStringLiteral("\r\n");
}

QList<QStringList> CsvText::parse(QString text, QChar separator) {
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    bool any = false;
    const auto endField = [&] {
        record.append(field);
        field.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        any = true;
        if (quoted) {
            // Inside quotes a doubled quote is one literal quote, and a single one closes the
            // quoting. Separators and line breaks met here belong to the field.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
                field += text[++i];
            else if (c == u'"')
                quoted = false;
            else
                field += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == separator) {
            endField();
        } else if (c == u'\n' || c == u'\r') {
            // CR LF counts as one line end; taken separately, the LF would add a record with one
            // empty field.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            endField();
            records.append(record);
            record.clear();
            any = false;
        } else {
            field += c;
        }
    }
    // Adds a last record that has no line end. After a final line break any is false, so no empty
    // record follows.
    if (any) {
        endField();
        records.append(record);
    }
    return records;
}
