/*
 * Converts between QDateTime and a double that counts days from 30 December 1899, with the time of
 * day as the fraction. Writing a value out splits it into a date and a time rounded to the
 * millisecond. Reading tries the fixed day-first form before the system locale, so 01.02.2024 is 1
 * February on every machine. No time zone is stored: the number holds the date and clock time as
 * they read.
 */
#include "common/DateTimeValue.h"

#include <QLocale>

#include <cmath>
#include <cstdio>

namespace {

constexpr qint64 kMsecsPerDay = 24 * 60 * 60 * 1000;

const QDate& epoch() {
    static const QDate date(1899, 12, 30);
    return date;
}

QDateTime parseWithLocale(const QString& text, const QLocale& locale) {
    // Each format is tried with a time first and then as a date alone, which counts as the start
    // of that day.
    for (const auto format : {QLocale::ShortFormat, QLocale::LongFormat}) {
        const QDateTime dateTime = locale.toDateTime(text, format);
        if (dateTime.isValid())
            return dateTime;
        const QDate date = locale.toDate(text, format);
        if (date.isValid())
            return date.startOfDay();
    }
    return {};
}

// Reads minDigits to maxDigits ASCII digits at pos.
bool takeNumber(QStringView text, qsizetype& pos, int minDigits, int maxDigits, int& value) {
    // Takes digits greedily but stops at maxDigits, leaving the rest for the caller's next check:
    // 123.1.2024 fails because a 3 stands where the first dot should be. After a failure pos may
    // have moved, so callers give up rather than retry.
    const qsizetype start = pos;
    value = 0;
    while (pos < text.size() && pos - start < maxDigits && text[pos] >= u'0' && text[pos] <= u'9')
        value = value * 10 + (text[pos++].unicode() - u'0');
    return pos - start >= minDigits;
}

bool takeChar(QStringView text, qsizetype& pos, char16_t expected) {
    if (pos >= text.size() || text[pos] != expected)
        return false;
    ++pos;
    return true;
}

// "d.M.yyyy", optionally followed by " H:m" or " H:m:s": what the testing
// stations write. Read by hand, since a scan parses one per file.
QDateTime parseResultFileForm(QStringView text) {
    qsizetype pos = 0;
    int day = 0, month = 0, year = 0;
    if (!takeNumber(text, pos, 1, 2, day) || !takeChar(text, pos, u'.') ||
        !takeNumber(text, pos, 1, 2, month) || !takeChar(text, pos, u'.') ||
        !takeNumber(text, pos, 4, 4, year))
        return {};
    const QDate date(year, month, day);
    if (!date.isValid())
        return {};
    if (pos == text.size())
        return date.startOfDay();

    int hour = 0, minute = 0, second = 0;
    if (!takeChar(text, pos, u' ') || !takeNumber(text, pos, 1, 2, hour) ||
        !takeChar(text, pos, u':') || !takeNumber(text, pos, 1, 2, minute))
        return {};
    // Seconds may be absent and stay 0, but whatever follows the minutes has to be a colon and
    // seconds.
    if (pos < text.size() && (!takeChar(text, pos, u':') || !takeNumber(text, pos, 1, 2, second)))
        return {};
    const QTime time(hour, minute, second);
    // Text left over after the seconds, or a time such as 25:00, rejects the whole value instead
    // of keeping the date alone.
    if (pos != text.size() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

std::pair<QDate, QTime> dateAndTime(double value) {
    // floor keeps the time of day from going negative before the epoch: -0.25 is day -1 at 18:00.
    // For 45000.75 the parts are 15 March 2023 and 64800000 ms, which is 18:00.
    auto days = qint64(std::floor(value));
    auto msecs = qint64(std::llround((value - double(days)) * kMsecsPerDay));
    // Rounding can reach a full 24 hours when the fraction is just below 1. QTime has no such
    // value, so it becomes midnight of the next day.
    if (msecs >= kMsecsPerDay) {
        ++days;
        msecs -= kMsecsPerDay;
    }
    return {epoch().addDays(days), QTime::fromMSecsSinceStartOfDay(int(msecs))};
}

} // namespace

double DateTimeValue::fromQDateTime(const QDateTime& dateTime) {
    const qint64 days = epoch().daysTo(dateTime.date());
    return double(days) + double(dateTime.time().msecsSinceStartOfDay()) / kMsecsPerDay;
}

QDateTime DateTimeValue::toQDateTime(double value) {
    const auto [date, time] = dateAndTime(value);
    return QDateTime(date, time);
}

QString DateTimeValue::isoText(double value) {
    const auto [date, time] = dateAndTime(value);
    char text[32];
    // Milliseconds are dropped, not rounded, so the text never runs ahead of the value's own
    // second.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", date.year(), date.month(),
                  date.day(), time.hour(), time.minute(), time.second());
    return QString::fromLatin1(text);
}

double DateTimeValue::now() { return fromQDateTime(QDateTime::currentDateTime()); }

std::optional<double> DateTimeValue::parse(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // The locale is asked only when the fixed form does not match, which also spares that slower
    // work for texts in the usual form.
    QDateTime dateTime = parseResultFileForm(trimmed);
    if (!dateTime.isValid())
        dateTime = parseWithLocale(trimmed, QLocale::system());
    if (!dateTime.isValid())
        return std::nullopt;
    return fromQDateTime(dateTime);
}

QString DateTimeValue::format(double value) {
    return QLocale::system().toString(toQDateTime(value), QLocale::ShortFormat);
}
