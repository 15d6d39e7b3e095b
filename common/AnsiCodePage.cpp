#include "common/AnsiCodePage.h"

#include <QHash>
#include <QStringDecoder>

#include <array>

namespace {

// The 128 characters of bytes 0x80 to 0xFF, or less when the code page is
// not there or not single-byte.
QString upperHalfOf(const char* name) {
    QStringDecoder decoder(name);
    if (!decoder.isValid())
        return {};
    QByteArray bytes(128, '\0');
    for (int i = 0; i < 128; ++i)
        bytes[i] = char(0x80 + i);
    return decoder(bytes);
}

// A single-byte code page gives a character for nearly every byte
// (windows-1251 lacks one, 0x98); one of several bytes a character gives
// replacements for most of them instead.
bool isSingleByteUpperHalf(const QString& upper) {
    return upper.size() == 128 && upper.count(QChar::ReplacementCharacter) < 16;
}

QString missingCodePageMessage(const char* name) {
    return QStringLiteral("Эта сборка Qt не умеет читать кодовую страницу %1, в которой записаны "
                          "файлы результатов и списков классов. Установите Qt с поддержкой ICU.")
        .arg(QLatin1String(name));
}

// The code page is single-byte: its upper half is read once from Qt's own
// converter, so the table is the library's, and converting a field costs a
// lookup per character instead of a converter call.
struct CodePageTable {
    std::array<char16_t, 128> upperHalf{};
    QHash<char16_t, char> fromWide;

    CodePageTable() {
        const QString decoded = upperHalfOf(kAnsiCodePageName);
        if (!isSingleByteUpperHalf(decoded))
            qFatal("%s", qPrintable(missingCodePageMessage(kAnsiCodePageName)));
        for (int i = 0; i < 128; ++i) {
            upperHalf[i] = decoded.at(i).unicode();
            if (upperHalf[i] != QChar::ReplacementCharacter)
                fromWide.insert(upperHalf[i], char(0x80 + i));
        }
    }
};

const CodePageTable& table() {
    static const CodePageTable instance;
    return instance;
}

bool isAscii(QByteArrayView bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

QString codePageProblem(const char* name) {
    return isSingleByteUpperHalf(upperHalfOf(name)) ? QString() : missingCodePageMessage(name);
}

bool fitsAnsiCodePage(QStringView wide) {
    const auto& fromWide = table().fromWide;
    for (QChar c : wide)
        if (c.unicode() >= 0x80 && !fromWide.contains(c.unicode()))
            return false;
    return true;
}

QString ansiToWide(QByteArrayView ansi) {
    if (isAscii(ansi))
        return QString::fromLatin1(ansi);
    const auto& upper = table().upperHalf;
    QString wide(ansi.size(), Qt::Uninitialized);
    QChar* out = wide.data();
    for (char c : ansi) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = byte < 0x80 ? QChar(byte) : QChar(upper[byte - 0x80]);
    }
    return wide;
}

AnsiString wideToAnsi(QStringView wide) {
    const auto& fromWide = table().fromWide;
    AnsiString ansi;
    ansi.reserve(wide.size());
    for (qsizetype i = 0; i < wide.size(); ++i) {
        const char16_t unit = wide.at(i).unicode();
        if (unit < 0x80) {
            ansi.append(char(unit));
            continue;
        }
        ansi.append(fromWide.value(unit, '?'));
        // A character outside the basic plane is one "?", not two.
        if (QChar::isHighSurrogate(unit) && i + 1 < wide.size() &&
            QChar::isLowSurrogate(wide.at(i + 1).unicode()))
            ++i;
    }
    return ansi;
}
