#include "common/DateTimeValue.h"

#include <QLocale>

#include <cmath>

namespace {

constexpr qint64 kMsecsPerDay = 24 * 60 * 60 * 1000;

const QDate& epoch() {
    static const QDate date(1899, 12, 30);
    return date;
}

QDateTime parseWithLocale(const QString& text, const QLocale& locale) {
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

QDateTime parseResultFileForm(const QString& text) {
    for (const auto* format : {"d.M.yyyy H:m:s", "d.M.yyyy H:m"}) {
        const QDateTime dateTime = QDateTime::fromString(text, QLatin1String(format));
        if (dateTime.isValid())
            return dateTime;
    }
    const QDate date = QDate::fromString(text, QStringLiteral("d.M.yyyy"));
    return date.isValid() ? date.startOfDay() : QDateTime();
}

} // namespace

double DateTimeValue::fromQDateTime(const QDateTime& dateTime) {
    const qint64 days = epoch().daysTo(dateTime.date());
    return double(days) + double(dateTime.time().msecsSinceStartOfDay()) / kMsecsPerDay;
}

QDateTime DateTimeValue::toQDateTime(double value) {
    auto days = qint64(std::floor(value));
    auto msecs = qint64(std::llround((value - double(days)) * kMsecsPerDay));
    if (msecs >= kMsecsPerDay) {
        ++days;
        msecs -= kMsecsPerDay;
    }
    return QDateTime(epoch().addDays(days), QTime::fromMSecsSinceStartOfDay(int(msecs)));
}

double DateTimeValue::now() { return fromQDateTime(QDateTime::currentDateTime()); }

std::optional<double> DateTimeValue::parse(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    QDateTime dateTime = parseWithLocale(trimmed, QLocale::system());
    if (!dateTime.isValid())
        dateTime = parseResultFileForm(trimmed);
    if (!dateTime.isValid())
        return std::nullopt;
    return fromQDateTime(dateTime);
}

QString DateTimeValue::format(double value) {
    return QLocale::system().toString(toQDateTime(value), QLocale::ShortFormat);
}
