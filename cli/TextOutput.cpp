/*
 * Writes text to the standard streams as UTF-8 and builds JSON from the bottom up. Single values
 * are rendered first, and jsonObject and jsonArray then join the ready pieces without looking into
 * them. Text given to out may still sit in the stdout buffer, so output is complete only once
 * finishOut has succeeded after the last write. Failures on stdout throw OutputError, which keeps
 * the error number until message puts it into words.
 */
#include "cli/TextOutput.h"

#include "common/SystemErrorText.h"

#include <QLocale>

#include <cerrno>
#include <cstdio>

TextOutput::OutputError::OutputError(int error)
    : std::runtime_error("output")
    , error_(error) {}

QString TextOutput::OutputError::message() const {
    return QStringLiteral("Не удалось вывести результат: %1").arg(systemErrorText(error_));
}

void TextOutput::out(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // A short count means that part of the text was not taken, so it is a failure just as much as
    // a count of zero.
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()))
        throw OutputError(errno);
}

void TextOutput::finishOut() {
    if (std::fflush(stdout) != 0)
        throw OutputError(errno);
    // An error of an earlier write that no call reported.
    if (std::ferror(stdout))
        throw OutputError(EIO);
}

void TextOutput::err(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

QString TextOutput::jsonString(const QString& text) {
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += QStringLiteral("\\\"");
            break;
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + u'"';
}

QString TextOutput::fieldText(const AnsiString& text) { return ansiToWide(text); }
QString TextOutput::fieldText(const QString& text) { return text; }
QString TextOutput::fieldText(qint32 value) { return QString::number(value); }
QString TextOutput::fieldText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Decoded before escaping, so that jsonString sees characters and not code page bytes.
QString TextOutput::jsonValue(const AnsiString& text) { return jsonString(ansiToWide(text)); }
QString TextOutput::jsonValue(const QString& text) { return jsonString(text); }
// Numbers and booleans are written as JSON writes them.
QString TextOutput::jsonValue(qint32 value) { return fieldText(value); }
QString TextOutput::jsonValue(bool value) { return fieldText(value); }

QString TextOutput::jsonObject(const JsonMembers& members) {
    QStringList parts;
    // Keys are escaped here but values are not: a bare text passed as a value would break the
    // JSON.
    for (const auto& [key, value] : members)
        parts.append(jsonString(key) + QStringLiteral(": ") + value);
    return u'{' + parts.join(QStringLiteral(", ")) + u'}';
}

QString TextOutput::jsonArray(const QStringList& values, const QString& separator) {
    return u'[' + values.join(separator) + u']';
}

QString TextOutput::jsonNumber(std::optional<double> value) {
    // QString::number writes a decimal point whatever the system locale, as JSON requires.
    return value ? QString::number(*value, 'g', QLocale::FloatingPointShortest)
                 : QStringLiteral("null");
}
