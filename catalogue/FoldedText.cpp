/*
 * Case is folded first, so replacing the small "ё" covers "Ё" too.
 */
#include "catalogue/FoldedText.h"

QString FoldedText::of(const QString& text) { return text.toCaseFolded().replace(u'ё', u'е'); }

bool FoldedText::matches(const AnsiString& value, const QString& folded) {
    return of(ansiToWide(value)) == folded;
}
