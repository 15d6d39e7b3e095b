/*
 * Builds the lesson filter's items for a subject and maps between an item's index and its lesson.
 * Distinct lessons are collected from the catalogue, sorted through a list of indexes, then added
 * to the visible list and to the lessons in step. The visible list has one more item at its head,
 * so both lookups shift by one.
 */
#include "service/LessonChoices.h"

#include "common/TextCollation.h"

#include <QSet>

#include <algorithm>
#include <numeric>

namespace {

bool passesAll(const AnsiString& subject) {
    static const AnsiString all = wideToAnsi(u"Все");
    return subject.isEmpty() || subject == all;
}

using Lesson = LessonChoices::Lesson;

// Each lesson once, as first met.
std::vector<Lesson> lessonsOf(const TWorkFilesList& catalogue, const AnsiString& subject) {
    // The subject is not part of the key, since records of other subjects are skipped before they
    // are added.
    QSet<std::pair<SharedText, SharedText>> seen;
    std::vector<Lesson> lessons;
    for (const TWorkFilesRec& r : catalogue.aTWorkFilesRec()) {
        if (r.MySubject != subject || seen.contains({r.MyTheme, r.MySubTheme}))
            continue;
        seen.insert({r.MyTheme, r.MySubTheme});
        lessons.push_back({r.MyTheme, r.MySubTheme});
    }
    return lessons;
}

// A section is shown only for a shared title; an empty one gets a text of its own, so the brackets
// are never empty.
QString itemText(const Lesson& lesson, bool titleShared) {
    const QString title = ansiToWide(lesson.MySubTheme);
    if (!titleShared)
        return title;
    const QString section = ansiToWide(lesson.MyTheme);
    return QStringLiteral("%1 (%2)").arg(title, section.isEmpty() ? QStringLiteral("без раздела")
                                                                  : section);
}

} // namespace

LessonChoices LessonChoices::of(const TWorkFilesList& catalogue, const AnsiString& subject) {
    LessonChoices choices;
    choices.list.add(QStringLiteral("Все"));
    choices.list.setSelectedIndex(0);
    if (passesAll(subject))
        return choices;
    const std::vector<Lesson> met = lessonsOf(catalogue, subject);
    // By title, then by section, as the other lists order their values.
    struct Keys {
        QCollatorSortKey title;
        QCollatorSortKey section;
    };
    // The keys are made once per lesson, not at each comparison, and keep the positions of met:
    // keys[k] belongs to met[k]. Sorting the indexes leaves both in place.
    std::vector<Keys> keys;
    keys.reserve(met.size());
    for (const Lesson& lesson : met)
        keys.push_back({sortKeyCaseInsensitive(ansiToWide(lesson.MySubTheme)),
                        sortKeyCaseInsensitive(ansiToWide(lesson.MyTheme))});
    std::vector<size_t> order(met.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const int title = keys[a].title.compare(keys[b].title);
        return title != 0 ? title < 0 : keys[a].section.compare(keys[b].section) < 0;
    });
    // Takes positions in the sorted order. Only j is checked against the end, so the caller must
    // pass a valid i.
    const auto sameTitle = [&](size_t i, size_t j) {
        return j < order.size() && keys[order[i]].title.compare(keys[order[j]].title) == 0;
    };
    for (size_t i = 0; i < order.size(); ++i) {
        // Equal titles are neighbours after the sort, so looking one place each way is enough.
        // With titles A, B, B, position 1 matches the next and position 2 the one before, so both
        // B items get their sections, and A does not.
        const bool shared = (i > 0 && sameTitle(i - 1, i)) || sameTitle(i, i + 1);
        choices.list.add(itemText(met[order[i]], shared));
        choices.lessons.push_back(met[order[i]]);
    }
    return choices;
}

int LessonChoices::indexOf(const std::optional<Lesson>& lesson) const {
    if (!lesson)
        return 0;
    const auto found = std::find(lessons.begin(), lessons.end(), *lesson);
    // The first lesson is item 1, so a lesson found at position 2 gives 3.
    return found == lessons.end() ? 0 : int(found - lessons.begin()) + 1;
}

std::optional<LessonChoices::Lesson> LessonChoices::lessonAt(int index) const {
    // Item 0 has no lesson; with 3 lessons, the indexes 1 to 3 pass and 4 gives none.
    if (index < 1 || index > int(lessons.size()))
        return std::nullopt;
    return lessons[size_t(index - 1)];
}
