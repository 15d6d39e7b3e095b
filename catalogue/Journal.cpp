/*
 * Turns chosen records of a catalogue into a grid of students by lessons, with the results of each
 * cell and figures per student and per lesson. Journal::of numbers students and lessons as it
 * meets them, sorts both, and maps the first numbers to the sorted places; fillCells then groups
 * the records under those places, picks the attempts to show and counts over them. The query
 * methods take places in the sorted order. Cells hold indexes into the catalogue's records, and
 * the journal keeps only a pointer to that catalogue, so it must outlive the journal with its
 * records in the same positions.
 */
#include "catalogue/Journal.h"

#include "catalogue/FoldedText.h"
#include "catalogue/LessonKey.h"
#include "common/DateTimeValue.h"
#include "common/Rounding.h"
#include "common/TextCollation.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace {

// Three texts that tell a student apart.
struct Triple {
    AnsiString a, b, c;
    bool operator==(const Triple&) const = default;
};
// Found by QHash through the argument's type. It must cover the same texts as operator==, or equal
// students could land under different hashes.
size_t qHash(const Triple& t, size_t seed = 0) { return qHashMulti(seed, t.a, t.b, t.c); }

// Nothing is folded here, unlike ClassList::key, by which a class list's pupils are matched.
Triple studentOf(const TWorkFilesRec& r) { return {r.MyClass, r.MyClassLitera, r.FIO}; }

// Texts in order by the UTF-16 code units of their wide form, as the lists'
// sorts compare them.
bool ordinalLess(const AnsiString& a, const AnsiString& b) { return ansiToWide(a) < ansiToWide(b); }

// Lessons by their earliest result, ties by subject, theme and subtheme. The earliest time must
// therefore be final before the sort.
bool lessonLess(const Journal::Lesson& a, const Journal::Lesson& b) {
    if (a.first != b.first)
        return a.first < b.first;
    for (const auto& [x, y] :
         {std::pair{&a.MySubject, &b.MySubject}, std::pair{&a.MyTheme, &b.MyTheme},
          std::pair{&a.MySubTheme, &b.MySubTheme}})
        if (*x != *y)
            return ordinalLess(*x, *y);
    return false;
}

// Each student's place among the names in the choice lists' order: equal
// for names that order holds equal. The names' keys are made and sorted
// once; a school has thousands of students.
std::vector<int> nameRanks(const std::vector<Journal::Student>& students) {
    // Maps a name to the index of its key, so that students sharing a name share one key.
    QHash<AnsiString, int> distinct;
    std::vector<QCollatorSortKey> keys;
    std::vector<int> nameOf;
    nameOf.reserve(students.size());
    for (const Journal::Student& s : students) {
        auto found = distinct.constFind(s.FIO);
        if (found == distinct.constEnd()) {
            // The size before the push is the index the new key is about to get.
            found = distinct.insert(s.FIO, int(keys.size()));
            keys.push_back(sortKeyCaseInsensitive(ansiToWide(s.FIO)));
        }
        nameOf.push_back(*found);
    }
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort need not be stable: names whose keys compare equal get one rank below, whichever
    // comes first.
    std::sort(order.begin(), order.end(),
              [&keys](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    std::vector<int> rankOfName(keys.size());
    // A name equal to the one before it takes that one's rank, any other its own position. Sorted
    // keys "a", "A", "b" get ranks 0, 0, 2; the gap does no harm, as ranks are only compared.
    for (size_t i = 0; i < order.size(); ++i)
        rankOfName[size_t(order[i])] =
            i > 0 && keys[size_t(order[i - 1])].compare(keys[size_t(order[i])]) == 0
                ? rankOfName[size_t(order[i - 1])]
                : int(i);
    std::vector<int> ranks;
    ranks.reserve(students.size());
    for (const int name : nameOf)
        ranks.push_back(rankOfName[size_t(name)]);
    return ranks;
}

// Students of names held equal: by class and letter in the same order, then
// ordinal, so that the order never depends on the records' order.
bool classLess(const Journal::Student& a, const Journal::Student& b) {
    for (const auto& [x, y] :
         {std::pair{&a.MyClass, &b.MyClass}, std::pair{&a.MyClassLitera, &b.MyClassLitera}}) {
        const int order = compareTextCaseInsensitive(ansiToWide(*x), ansiToWide(*y));
        if (order != 0)
            return order < 0;
    }
    // Reached when class and letter differ at most in what the collation ignores; the stored texts
    // then decide.
    return std::tie(a.FIO, a.MyClass, a.MyClassLitera) <
           std::tie(b.FIO, b.MyClass, b.MyClassLitera);
}

// The results of a cell, oldest first, that the attempts chosen show: a
// cell is one student's, so the choice is among them alone.
QList<int> chosenAttempts(const QList<int>& cell, const Journal::Student& student,
                          const Journal::Options& options) {
    // With fewer than two results there is nothing to choose, and percentOf is not asked.
    if (options.attempts == Attempts::All || cell.size() < 2)
        return cell;
    // Without percentOf the candidates go in with no percent, also when the best attempt is
    // wanted.
    const bool best = options.attempts == Attempts::Best && options.percentOf;
    std::vector<AttemptChoice::Candidate> candidates;
    candidates.reserve(size_t(cell.size()));
    for (const int index : cell)
        candidates.push_back({student.MyClass, student.MyClassLitera, student.FIO,
                              best ? options.percentOf(index) : std::nullopt});
    QList<int> shown;
    // The choice comes back as positions among the candidates, which match positions in the cell;
    // they are turned back into record indexes here.
    for (const int chosen : AttemptChoice::counted(candidates, options.attempts))
        shown.append(cell[chosen]);
    return shown;
}

// To the hundredth, as every view of the journal shows it.
std::optional<double> meanOf(qint64 sum, int count) {
    // No results means no mean, not a mean of zero, and spares a division by zero. Marks 4, 5 and
    // 5 sum to 14 over 3, giving 4.67.
    return count > 0 ? std::optional<double>(roundedRatio(sum, count, 2)) : std::nullopt;
}

} // namespace

Journal Journal::of(const TWorkFilesList& catalogue, const std::vector<int>& records,
                    const Options& options) {
    Journal journal;
    journal.catalogue_ = &catalogue;
    journal.attempts_ = options.attempts;
    journal.classList_ = options.classList;
    const ClassList* list = options.classList ? &*options.classList : nullptr;
    const auto& all = catalogue.aTWorkFilesRec();

    // The list's pupils first, numbered in its order, whether they have
    // results or not.
    QHash<QString, int> listed;
    if (list)
        for (const AnsiString& name : list->names) {
            listed.insert(ClassList::key(name), int(journal.students_.size()));
            journal.students_.push_back(
                {list->MyClass, list->MyClassLitera, name, std::nullopt, 0, false});
        }

    // Each lesson and student once, numbered as first met.
    QHash<LessonKey, int> lessonNumbers;
    QHash<Triple, int> studentNumbers;
    std::vector<int> kept;                    // the records of the journal's class
    std::vector<std::pair<int, int>> placeOf; // per record kept: student, lesson
    placeOf.reserve(records.size());
    for (const int index : records) {
        const TWorkFilesRec& r = all[size_t(index)];
        if (list && !list->isOfClass(r.MyClass, r.MyClassLitera))
            continue;
        // Grows in step with placeOf, as fillCells pairs the two by position. Records of other
        // classes were skipped before this, so a lesson only they took gets no column.
        kept.push_back(index);
        const LessonKey lessonKey = LessonKey::of(r);
        const auto lesson = lessonNumbers.constFind(lessonKey);
        int lessonNumber = lesson != lessonNumbers.constEnd() ? *lesson : -1;
        if (lessonNumber < 0) {
            // Named as its first result spells it.
            lessonNumber = int(journal.lessons_.size());
            lessonNumbers.insert(lessonKey, lessonNumber);
            journal.lessons_.push_back({r.MySubject, r.MyTheme, r.MySubTheme, r.MyDateTime});
        }
        Lesson& l = journal.lessons_[size_t(lessonNumber)];
        // Records may come in any order, so the date moves back when an earlier result turns up,
        // while the spelling stays that of the first record met.
        l.first = std::min(l.first, r.MyDateTime);
        // A pupil of the list is found by the list's key; anyone else by exact class, letter and
        // name. A student found by neither is added, and marked unlisted when there is a list.
        int studentNumber = list ? listed.value(ClassList::key(r.FIO), -1) : -1;
        if (studentNumber < 0)
            studentNumber = studentNumbers.value(studentOf(r), -1);
        if (studentNumber < 0) {
            studentNumber = int(journal.students_.size());
            studentNumbers.insert(studentOf(r), studentNumber);
            journal.students_.push_back(
                {r.MyClass, r.MyClassLitera, r.FIO, std::nullopt, 0, list != nullptr});
        }
        placeOf.emplace_back(studentNumber, lessonNumber);
    }

    // Put in their order; the numbers met first are mapped to the places.
    const auto orderBy = [](auto& items, auto less) {
        // Holds the old numbers in sorted order, while placeOfNumber is its inverse. Three lessons
        // first taken on the 10th, 12th and 9th give order 2, 0, 1 and places 1, 2, 0: lesson
        // number 0 moves to place 1.
        std::vector<int> order(items.size());
        std::iota(order.begin(), order.end(), 0);
        // The comparison reads the items through their old numbers, so nothing may be moved until
        // the sort is done.
        std::stable_sort(order.begin(), order.end(), less);
        std::vector<int> placeOfNumber(items.size());
        std::remove_reference_t<decltype(items)> sorted;
        sorted.reserve(items.size());
        for (size_t place = 0; place < order.size(); ++place) {
            placeOfNumber[size_t(order[place])] = int(place);
            sorted.push_back(std::move(items[size_t(order[place])]));
        }
        items = std::move(sorted);
        return placeOfNumber;
    };
    const std::vector<int> lessonPlace = orderBy(journal.lessons_, [&](int a, int b) {
        return lessonLess(journal.lessons_[size_t(a)], journal.lessons_[size_t(b)]);
    });
    // Indexed by the numbers first given, so made before the students are reordered and of use
    // only in the comparison below.
    const std::vector<int> ranks = nameRanks(journal.students_);
    const bool inFileOrder = options.order == ClassList::Order::File;
    const std::vector<int> studentPlace = orderBy(journal.students_, [&](int a, int b) {
        const Student& x = journal.students_[size_t(a)];
        const Student& y = journal.students_[size_t(b)];
        // Students missing from the list come after all of its pupils, in either order.
        if (x.unlisted != y.unlisted)
            return y.unlisted;
        // The list's pupils were numbered in its order.
        if (list && !x.unlisted && inFileOrder)
            return a < b;
        if (ranks[size_t(a)] != ranks[size_t(b)])
            return ranks[size_t(a)] < ranks[size_t(b)];
        return classLess(x, y);
    });

    std::vector<std::pair<int, int>> places;
    places.reserve(placeOf.size());
    for (const auto& [student, lesson] : placeOf)
        places.emplace_back(studentPlace[size_t(student)], lessonPlace[size_t(lesson)]);
    // Cells are keyed by sorted places, so this has to follow both sorts.
    journal.fillCells(kept, places, options);
    // A list's journal is of its class alone.
    if (!list && !journal.students_.empty()) {
        // One student unlike the first is enough to show several classes; studentName then adds
        // the class to each name.
        const Student& first = journal.students_.front();
        journal.manyClasses_ = std::any_of(journal.students_.begin(), journal.students_.end(),
                                           [&first](const Student& s) {
                                               return std::tie(s.MyClass, s.MyClassLitera) !=
                                                      std::tie(first.MyClass, first.MyClassLitera);
                                           });
    }
    return journal;
}

// Each cell's results, oldest first, narrowed to the attempts chosen; every
// figure over what the cells show.
void Journal::fillCells(const std::vector<int>& records,
                        const std::vector<std::pair<int, int>>& places, const Options& options) {
    const auto& all = catalogue_->aTWorkFilesRec();
    QHash<qint64, QList<int>> every;
    for (size_t i = 0; i < records.size(); ++i)
        every[cellKey(places[i].first, places[i].second)].append(records[i]);
    // In the cells' order, so that the percents are asked in the same
    // order on every run.
    std::vector<qint64> keys(every.keyBegin(), every.keyEnd());
    std::sort(keys.begin(), keys.end());

    std::vector<qint64> studentSums(students_.size());
    std::vector<SchoolFigures::Tally> tallies(lessons_.size());
    // Starts at the number of listed pupils for each lesson and loses one for each of them who has
    // a cell there. With 25 listed and 22 having results, 3 remain. Without a class list it stays
    // zero.
    notTaken_.assign(lessons_.size(), 0);
    if (classList_)
        for (const Student& student : students_)
            if (!student.unlisted)
                for (int& count : notTaken_)
                    ++count;
    for (const qint64 key : keys) {
        QList<int>& cell = every[key];
        // chosenAttempts expects the oldest first. Results that takenBefore does not tell apart
        // keep the order of the records given.
        std::stable_sort(cell.begin(), cell.end(), [&all](int a, int b) {
            return TWorkFilesRec::takenBefore(all[size_t(a)], all[size_t(b)]);
        });
        // The key carries the student in its upper 32 bits and the lesson in the lower: 8589934597
        // is student 2, lesson 5. Sorted keys thus run student by student.
        const size_t s = size_t(key >> 32);
        const size_t l = size_t(key & 0xffffffff);
        Student& student = students_[s];
        if (classList_ && !student.unlisted)
            --notTaken_[l];
        const QList<int> shown = chosenAttempts(cell, student, options);
        for (const int index : shown) {
            // Only shown results enter the sums, so a student's mean and a lesson's figures agree
            // with what the cells display.
            const int mark = all[size_t(index)].ResScore;
            studentSums[s] += mark;
            ++student.count;
            tallies[l].add({mark, std::nullopt});
        }
        // Stored only when something was left out. A cell of records 7, 3, 9 showing 9 keeps 7 and
        // 3 here, still oldest first.
        if (shown.size() < cell.size()) {
            QList<int> others = cell;
            others.removeIf([&shown](int index) { return shown.contains(index); });
            others_.insert(key, others);
        }
        // Entered for each cell that has records, which is what noResult tests.
        cells_.insert(key, shown);
    }
    // Has to wait for all the cells, since a student's marks are spread over several lessons.
    for (size_t s = 0; s < students_.size(); ++s)
        students_[s].mean = meanOf(studentSums[s], students_[s].count);
    for (const SchoolFigures::Tally& tally : tallies)
        lessonFigures_.push_back(tally.figures());
}

// An empty list for a cell without results.
QList<int> Journal::results(int student, int lesson) const {
    return cells_.value(cellKey(student, lesson));
}

// Empty also when the cell shows all its results.
QList<int> Journal::otherResults(int student, int lesson) const {
    return others_.value(cellKey(student, lesson));
}

// True only for a pupil of the class list: without a list, or for an unlisted student, an empty
// cell is not reported as missing work.
bool Journal::noResult(int student, int lesson) const {
    return classList_ && !students_[size_t(student)].unlisted &&
           !cells_.contains(cellKey(student, lesson));
}

// In the same order as results, so the two lists can be read side by side.
QList<int> Journal::marks(int student, int lesson) const {
    QList<int> out;
    for (const int index : results(student, lesson))
        out.append(catalogue_->aTWorkFilesRec()[size_t(index)].ResScore);
    return out;
}

QString Journal::studentName(int student) const {
    const Student& s = students_[size_t(student)];
    const QString name = ansiToWide(s.FIO);
    const QString named =
        manyClasses_ ? name + QStringLiteral(" (") + ansiToWide(s.MyClass + s.MyClassLitera) + u')'
                     : name;
    return s.unlisted ? named + notListedText() : named;
}

// Adds only as much as tells the lesson apart. "Test" stands alone if no other lesson has that
// name, becomes "Test (Physics)" if the others are of other subjects, and "Test (Physics, Optics)"
// if one shares the subject too.
QString Journal::lessonTitle(int lesson) const {
    const Lesson& l = lessons_[size_t(lesson)];
    // Names read alike as lessons are told apart: folded.
    const QString folded = FoldedText::of(ansiToWide(l.MySubTheme));
    const QString subjectFolded = FoldedText::of(ansiToWide(l.MySubject));
    bool sameName = false;
    bool sameSubject = false;
    for (const Lesson& other : lessons_) {
        if (&other == &l || !FoldedText::matches(other.MySubTheme, folded))
            continue;
        sameName = true;
        sameSubject = sameSubject || FoldedText::matches(other.MySubject, subjectFolded);
    }
    const QString name = ansiToWide(l.MySubTheme);
    if (!sameName)
        return name;
    const QString subject = ansiToWide(l.MySubject);
    // The texts go in with a single call to arg, so a "%1" inside a lesson's name is not taken for
    // a placeholder.
    return sameSubject ? QStringLiteral("%1 (%2, %3)").arg(name, subject, ansiToWide(l.MyTheme))
                       : QStringLiteral("%1 (%2)").arg(name, subject);
}

// The day of the earliest result among the records taken in. The year is not shown, so lessons a
// year apart can read the same.
QString Journal::lessonDate(int lesson) const {
    return DateTimeValue::toQDateTime(lessons_[size_t(lesson)].first)
        .toString(QStringLiteral("dd.MM"));
}

QString Journal::noResultText() { return QStringLiteral("нет"); }

// Begins with a space because studentName appends it straight to the name.
QString Journal::notListedText() { return QStringLiteral(" (нет в списке)"); }

QString Journal::notTakenLabel() { return QStringLiteral("Не сдавали"); }
