/*
 * Turns the given catalogue records into the rows of a term's figures. The records are ordered by
 * time, grouped by lesson and cut down to the attempts that count; one pass over those feeds the
 * sums per class and subject, per parallel and subject, per subject and over everything. Absences
 * are worked out only in the class rows, as a class list belongs to one class, and are added up
 * from there into the wider rows. Sorting comes last, because the maps of sums do not order class
 * numbers as numbers.
 */
#include "catalogue/TermFigures.h"

#include "catalogue/ClassNumberOrder.h"
#include "catalogue/LessonKey.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>

namespace {

using Records = std::vector<TWorkFilesRec>;

// The records by date and time, ties by path: the order in which a pupil's
// attempts come.
std::vector<int> chronological(const Records& records, std::vector<int> indexes) {
    // Indexes are sorted, not records, so they stay valid in the catalogue. Later steps lean on
    // this order: attempts reach the choice oldest first, and the oldest result names its row.
    std::sort(indexes.begin(), indexes.end(), [&](int a, int b) {
        return TWorkFilesRec::takenBefore(records[size_t(a)], records[size_t(b)]);
    });
    return indexes;
}

// The separator keeps neighbouring texts apart: without it class "1" with letter "1A" and class
// "11" with letter "A" would both begin "11A" and could become one pupil.
QByteArray pupilOf(const TWorkFilesRec& r) {
    return r.MyClass + '\x1f' + r.MyClassLitera + '\x1f' + r.FIO;
}

// A lesson's results, oldest first, as candidates; a percent is read only
// for a pupil who took the lesson more than once, as only there the best
// attempt is a choice.
std::vector<AttemptChoice::Candidate> candidatesOf(const Records& records,
                                                   const std::vector<int>& lesson,
                                                   const TermFigures::Options& options) {
    // Without a percentOf function no percent is asked for, even for best attempts: calling an
    // empty std::function would throw.
    const bool best = options.attempts == Attempts::Best && options.percentOf;
    QHash<QByteArray, int> taken;
    if (best)
        for (const int index : lesson)
            ++taken[pupilOf(records[size_t(index)])];
    std::vector<AttemptChoice::Candidate> candidates;
    // Candidate k must stand for lesson[k], because countedRecords turns the chosen positions back
    // into records by it. No record may be skipped or moved here.
    candidates.reserve(lesson.size());
    for (const int index : lesson) {
        const TWorkFilesRec& r = records[size_t(index)];
        const bool retaken = best && taken.value(pupilOf(r)) > 1;
        candidates.push_back(
            {r.MyClass, r.MyClassLitera, r.FIO, retaken ? options.percentOf(index) : std::nullopt});
    }
    return candidates;
}

// The counted records, oldest first, each with its lesson.
std::vector<std::pair<int, LessonKey>> countedRecords(const Records& records,
                                                      const std::vector<int>& ordered,
                                                      const TermFigures::Options& options) {
    QHash<LessonKey, std::vector<int>> lessons;
    for (const int index : ordered)
        lessons[LessonKey::of(records[size_t(index)])].push_back(index);
    // One flag for each catalogue record, not for each given one, since the indexes are the
    // catalogue's.
    std::vector<bool> counted(records.size());
    QHash<int, LessonKey> lessonOf;
    for (auto it = lessons.cbegin(); it != lessons.cend(); ++it)
        for (const int k :
             AttemptChoice::counted(candidatesOf(records, *it, options), options.attempts)) {
            // Here k is a place in the lesson's list, not a catalogue index: with the list 4, 9,
            // 12 and k = 2, record 12 is marked.
            counted[size_t((*it)[size_t(k)])] = true;
            lessonOf.insert((*it)[size_t(k)], it.key());
        }
    std::vector<std::pair<int, LessonKey>> out;
    // The hash yields the lessons in no set order, so the ordered indexes are walked again to
    // bring the counted records back to oldest first.
    for (const int index : ordered)
        if (counted[size_t(index)])
            out.emplace_back(index, lessonOf.value(index));
    return out;
}

// A row's counted results as they are met.
struct Sum {
    TermFigures::Row row; // the texts that name it
    QSet<LessonKey> lessons;
    QSet<QByteArray> pupils;
    SchoolFigures::Tally tally;
    QHash<LessonKey, QSet<QString>> wrote; // per lesson, the names as class lists compare them

    void add(const TWorkFilesRec& r, const LessonKey& lesson) {
        // The sets count a lesson or pupil once however often it is met, while the tally takes
        // every result: one pupil with three lessons gives 3 lessons, 1 pupil and 3 marks.
        lessons.insert(lesson);
        pupils.insert(pupilOf(r));
        tally.add({r.ResScore, std::nullopt});
    }
    TermFigures::Row figures() const {
        TermFigures::Row out = row;
        out.lessons = int(lessons.size());
        out.wrote = int(pupils.size());
        out.figures = tally.figures();
        return out;
    }
};

// The listed pupils of the class and, over the row's lessons, those of them
// without a counted result of each.
void countAbsent(TermFigures::Row& out, const Sum& sum, const ClassFolder* classes) {
    // With no class files, or no list for this class, listed and missed both stay none, which
    // AbsentSum then takes as a gap.
    const ClassList* list = classes ? classes->of(out.MyClass, out.MyClassLitera) : nullptr;
    if (!list)
        return;
    out.listed = int(list->names.size());
    int missed = 0;
    // With 25 listed, of whom 23 wrote one lesson and 20 another, missed is 2 + 5 = 7. It counts
    // absences, so it can exceed the number listed.
    for (const LessonKey& lesson : sum.lessons)
        missed += int(list->absentFrom(sum.wrote.value(lesson)).size());
    out.missed = missed;
}

// The listed and missed of several rows summed; none unless every row has
// them.
struct AbsentSum {
    int listed = 0;
    int missed = 0;
    bool whole = true;

    void add(const TermFigures::Row& row, bool countListed = true) {
        // Testing listed alone is enough before missed is read, as countAbsent sets both or
        // neither. One row without them voids the sum: 25, 28 and a class without a list give
        // none, not 53.
        if (!row.listed) {
            whole = false;
            return;
        }
        listed += countListed ? *row.listed : 0;
        missed += *row.missed;
    }
    void into(TermFigures::Row& row) const {
        if (whole) {
            row.listed = listed;
            row.missed = missed;
        }
    }
};

TermFigures::Row named(const AnsiString& myClass, const AnsiString& letter,
                       const AnsiString& subject) {
    TermFigures::Row row;
    row.MyClass = myClass;
    row.MyClassLitera = letter;
    row.MySubject = subject;
    return row;
}

auto classOrder(const TermFigures::Row& r) {
    // The text follows the number's order as a tie-break, so classes that classNumberOrder ranks
    // alike still have a fixed order.
    const QString number = ansiToWide(r.MyClass);
    return std::tuple_cat(classNumberOrder(number), std::make_tuple(number));
}

void sortRows(std::vector<TermFigures::Row>& rows) {
    std::sort(rows.begin(), rows.end(), [](const TermFigures::Row& a, const TermFigures::Row& b) {
        // Parallels and the school's rows leave the letter, or class and letter, empty, so this
        // one comparison serves all three lists.
        return std::tuple_cat(classOrder(a), std::make_tuple(ansiToWide(a.MyClassLitera),
                                                             ansiToWide(a.MySubject))) <
               std::tuple_cat(classOrder(b), std::make_tuple(ansiToWide(b.MyClassLitera),
                                                             ansiToWide(b.MySubject)));
    });
}

} // namespace

TermFigures TermFigures::of(const TWorkFilesList& catalogue, const std::vector<int>& records,
                            const Options& options) {
    const Records& all = catalogue.aTWorkFilesRec();
    using RowKey = std::tuple<AnsiString, AnsiString, QString>;
    std::map<RowKey, Sum> rows;
    std::map<std::pair<AnsiString, QString>, Sum> parallels;
    std::map<QString, Sum> school;
    Sum total;
    for (const auto& [index, lesson] : countedRecords(all, chronological(all, records), options)) {
        const TWorkFilesRec& r = all[size_t(index)];
        const auto sumOf = [&](auto& sums, const auto& key, Row named) -> Sum& {
            // Only the first result under a key names the row. The key holds the lesson's form of
            // the subject, while the row shows it as that oldest result spells it.
            const auto [at, isNew] = sums.try_emplace(key);
            if (isNew)
                at->second.row = std::move(named);
            return at->second;
        };
        Sum& row = sumOf(rows, RowKey{r.MyClass, r.MyClassLitera, lesson.subject},
                         named(r.MyClass, r.MyClassLitera, r.MySubject));
        row.add(r, lesson);
        // Names are gathered for the class rows alone, as countAbsent is run on no others.
        if (options.classes)
            row.wrote[lesson].insert(ClassList::key(r.FIO));
        sumOf(parallels, std::pair{r.MyClass, lesson.subject}, named(r.MyClass, {}, r.MySubject))
            .add(r, lesson);
        sumOf(school, lesson.subject, named({}, {}, r.MySubject)).add(r, lesson);
        total.add(r, lesson);
    }

    TermFigures term;
    term.counting = options.attempts;
    std::map<std::pair<AnsiString, QString>, AbsentSum> parallelAbsent;
    std::map<QString, AbsentSum> schoolAbsent;
    AbsentSum totalAbsent;
    for (const auto& [key, sum] : rows) {
        Row row = sum.figures();
        countAbsent(row, sum, options.classes);
        const auto& [myClass, letter, subject] = key;
        parallelAbsent[{myClass, subject}].add(row);
        schoolAbsent[subject].add(row);
        term.rows.push_back(row);
    }
    // The total lists each class once, however many subjects it wrote.
    std::map<std::pair<AnsiString, AnsiString>, bool> classMet;
    // A class of 25 with three subjects has three rows, each listing 25: the first adds 25 to the
    // total, the others add 0, and all three add their missed. Parallels and subjects need no such
    // care, since a class comes once in each.
    for (const Row& row : term.rows)
        totalAbsent.add(row, classMet.try_emplace({row.MyClass, row.MyClassLitera}).second);
    for (const auto& [key, sum] : parallels) {
        term.parallels.push_back(sum.figures());
        if (options.classes)
            parallelAbsent[key].into(term.parallels.back());
    }
    for (const auto& [subject, sum] : school) {
        term.school.push_back(sum.figures());
        if (options.classes)
            schoolAbsent[subject].into(term.school.back());
    }
    term.total = total.figures();
    // An AbsentSum that met no row still counts as whole and would write zeros; with no rows the
    // total keeps none instead.
    if (options.classes && !term.rows.empty())
        totalAbsent.into(term.total);
    sortRows(term.rows);
    sortRows(term.parallels);
    sortRows(term.school);
    return term;
}
