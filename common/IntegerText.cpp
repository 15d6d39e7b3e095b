/*
 * Turns text into signed 32-bit integers by one set of rules, held in the byte form of
 * tryParseInt32. The wide form narrows its text to bytes and passes it on, and both forms of
 * parseInt32 turn a missing result into 0, so a rule changed there changes all four.
 */
#include "common/IntegerText.h"

#include <limits>

namespace {

int digitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    // Hexadecimal letters in decimal text fail here: 'a' gives 10, which is not below base 10.
    return value < base ? value : -1;
}

// Skips a hexadecimal prefix at pos; returns the base of what follows.
int takeBasePrefix(QByteArrayView text, qsizetype& pos) {
    const auto rest = text.sliced(pos);
    if (rest.startsWith('$') || rest.startsWith('x') || rest.startsWith('X')) {
        pos += 1;
        return 16;
    }
    if (rest.startsWith("0x") || rest.startsWith("0X")) {
        pos += 2;
        return 16;
    }
    return 10;
}

} // namespace

std::optional<qint32> tryParseInt32(QByteArrayView text) {
    qsizetype pos = 0;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    const int base = takeBasePrefix(text, pos);
    // A sign or prefix with no digits after it, such as "-" or "$", is no integer.
    if (pos == text.size())
        return std::nullopt;

    // The magnitude is counted in 64 bits because the negative range reaches one further:
    // "-2147483648" is accepted, "2147483648" is not.
    const qint64 limit = negative ? -qint64(std::numeric_limits<qint32>::min())
                                  : qint64(std::numeric_limits<qint32>::max());
    qint64 magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const int digit = digitValue(text[pos], base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        // Checked after each digit, so that even a very long text cannot overflow the 64-bit
        // magnitude.
        if (magnitude > limit)
            return std::nullopt;
    }
    return qint32(negative ? -magnitude : magnitude);
}

std::optional<qint32> tryParseInt32(QStringView text) {
    QByteArray latin;
    latin.reserve(text.size());
    for (QChar c : text) {
        // Refused before the cast, which would keep only the low byte and read U+0131 as '1'.
        if (c.unicode() >= 0x80)
            return std::nullopt;
        latin.append(char(c.unicode()));
    }
    return tryParseInt32(QByteArrayView(latin));
}

qint32 parseInt32(QByteArrayView text) { return tryParseInt32(text).value_or(0); }

qint32 parseInt32(QStringView text) { return tryParseInt32(text).value_or(0); }
