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

qint32 parseInt32(QByteArrayView text) {
    qsizetype pos = 0;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    const int base = takeBasePrefix(text, pos);
    if (pos == text.size())
        return 0;

    const qint64 limit = negative ? -qint64(std::numeric_limits<qint32>::min())
                                  : qint64(std::numeric_limits<qint32>::max());
    qint64 magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const int digit = digitValue(text[pos], base);
        if (digit < 0)
            return 0;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return 0;
    }
    return qint32(negative ? -magnitude : magnitude);
}

qint32 parseInt32(QStringView text) {
    QByteArray latin;
    latin.reserve(text.size());
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return 0;
        latin.append(char(c.unicode()));
    }
    return parseInt32(QByteArrayView(latin));
}
