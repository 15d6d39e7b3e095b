#include "common/WordElision.h"

#include <QTextBoundaryFinder>

namespace {

const QString kEllipsis = QStringLiteral("…");

// "Механика —", "Сила,": the cut reads better without what only joined the
// next words.
QString withoutTrailingSeparators(QString text) {
    static const QString separators = QStringLiteral(",.;:—–-");
    while (!text.isEmpty() && (text.back().isSpace() || separators.contains(text.back())))
        text.chop(1);
    return text;
}

// The longest run of whole words ending before a space that fits, or none.
QString wholeWords(const QString& text, int room,
                   const std::function<int(const QString&)>& widthOf) {
    for (qsizetype end = text.size() - 1; end > 0; --end) {
        if (!text.at(end).isSpace() || text.at(end - 1).isSpace())
            continue;
        const QString words = withoutTrailingSeparators(text.left(end));
        if (!words.isEmpty() && widthOf(words + kEllipsis) <= room)
            return words + kEllipsis;
    }
    return {};
}

// The longest run of whole characters (a letter with its accents, a pair of
// surrogates) that fits; only the ellipsis when none does.
QString wholeCharacters(const QString& text, int room,
                        const std::function<int(const QString&)>& widthOf) {
    QString fits = kEllipsis;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype end = characters.toNextBoundary(); end > 0 && end < text.size();
         end = characters.toNextBoundary()) {
        const QString candidate = text.left(end) + kEllipsis;
        if (widthOf(candidate) > room)
            break;
        fits = candidate;
    }
    return fits;
}

} // namespace

QString elideAtWord(const QString& text, int room,
                    const std::function<int(const QString&)>& widthOf) {
    if (widthOf(text) <= room)
        return text;
    const QString words = wholeWords(text, room, widthOf);
    return words.isEmpty() ? wholeCharacters(text, room, widthOf) : words;
}
