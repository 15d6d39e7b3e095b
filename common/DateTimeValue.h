#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// Date-times as the system stores them: days since 30 December 1899 in the
// whole part, the time of day as the fraction, local time.
namespace DateTimeValue {

double fromQDateTime(const QDateTime& dateTime);
QDateTime toQDateTime(double value);
double now();

// Accepts what the user's regional settings write (date and time, or date
// alone) and the "dd.MM.yyyy H:mm:ss" form of result files, with or without
// seconds or time. Nothing for any other text.
std::optional<double> parse(const QString& text);

// In the user's regional format.
QString format(double value);

// "yyyy-MM-ddTHH:mm:ss", local time to the second, without a time zone
// offset: read from the number alone, so it costs no time-zone lookup.
QString isoText(double value);

} // namespace DateTimeValue
