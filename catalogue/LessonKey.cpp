#include "catalogue/LessonKey.h"

#include "catalogue/FoldedText.h"

LessonKey LessonKey::of(const TWorkFilesRec& r) {
    return of(ansiToWide(r.MySubject), ansiToWide(r.MyTheme), ansiToWide(r.MySubTheme));
}

LessonKey LessonKey::of(const QString& subject, const QString& theme, const QString& lesson) {
    return {FoldedText::of(subject), FoldedText::of(theme), FoldedText::of(lesson)};
}

// The lesson's own name first: it tells most records apart at one text.
bool LessonKey::matches(const TWorkFilesRec& r) const {
    return FoldedText::matches(r.MySubTheme, lesson) && FoldedText::matches(r.MyTheme, theme) &&
           FoldedText::matches(r.MySubject, subject);
}
