#include "catalogue/Journal.h"

#include "common/DateTimeValue.h"
#include "common/Rounding.h"
#include "common/TextCollation.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace {

// Three texts that tell a lesson or a student apart.
struct Triple {
    AnsiString a, b, c;
    bool operator==(const Triple&) const = default;
};
size_t qHash(const Triple& t, size_t seed = 0) { return qHashMulti(seed, t.a, t.b, t.c); }

Triple lessonOf(const TWorkFilesRec& r) { return {r.MySubject, r.MyTheme, r.MySubTheme}; }
Triple studentOf(const TWorkFilesRec& r) { return {r.MyClass, r.MyClassLitera, r.FIO}; }

// Texts in order by the UTF-16 code units of their wide form, as the lists'
// sorts compare them.
bool ordinalLess(const AnsiString& a, const AnsiString& b) { return ansiToWide(a) < ansiToWide(b); }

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
    QHash<AnsiString, int> distinct;
    std::vector<QCollatorSortKey> keys;
    std::vector<int> nameOf;
    nameOf.reserve(students.size());
    for (const Journal::Student& s : students) {
        auto found = distinct.constFind(s.FIO);
        if (found == distinct.constEnd()) {
            found = distinct.insert(s.FIO, int(keys.size()));
            keys.push_back(sortKeyCaseInsensitive(ansiToWide(s.FIO)));
        }
        nameOf.push_back(*found);
    }
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&keys](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    std::vector<int> rankOfName(keys.size());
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
    return std::tie(a.FIO, a.MyClass, a.MyClassLitera) <
           std::tie(b.FIO, b.MyClass, b.MyClassLitera);
}

// To the hundredth, as every view of the journal shows it.
std::optional<double> meanOf(qint64 sum, int count) {
    return count > 0 ? std::optional<double>(roundedRatio(sum, count, 2)) : std::nullopt;
}

} // namespace

Journal Journal::of(const TWorkFilesList& catalogue, const std::vector<int>& records) {
    Journal journal;
    journal.catalogue_ = &catalogue;
    const auto& all = catalogue.aTWorkFilesRec();

    // Each lesson and student once, numbered as first met.
    QHash<Triple, int> lessonNumbers;
    QHash<Triple, int> studentNumbers;
    std::vector<std::pair<int, int>> placeOf; // per record: student, lesson
    placeOf.reserve(records.size());
    for (const int index : records) {
        const TWorkFilesRec& r = all[size_t(index)];
        const auto lesson = lessonNumbers.constFind(lessonOf(r));
        int lessonNumber = lesson != lessonNumbers.constEnd() ? *lesson : -1;
        if (lessonNumber < 0) {
            lessonNumber = int(journal.lessons_.size());
            lessonNumbers.insert(lessonOf(r), lessonNumber);
            journal.lessons_.push_back({r.MySubject, r.MyTheme, r.MySubTheme, r.MyDateTime});
        }
        Lesson& l = journal.lessons_[size_t(lessonNumber)];
        l.first = std::min(l.first, r.MyDateTime);
        const auto student = studentNumbers.constFind(studentOf(r));
        int studentNumber = student != studentNumbers.constEnd() ? *student : -1;
        if (studentNumber < 0) {
            studentNumber = int(journal.students_.size());
            studentNumbers.insert(studentOf(r), studentNumber);
            journal.students_.push_back({r.MyClass, r.MyClassLitera, r.FIO, std::nullopt, 0});
        }
        placeOf.emplace_back(studentNumber, lessonNumber);
    }

    // Put in their order; the numbers met first are mapped to the places.
    const auto orderBy = [](auto& items, auto less) {
        std::vector<int> order(items.size());
        std::iota(order.begin(), order.end(), 0);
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
    const std::vector<int> ranks = nameRanks(journal.students_);
    const std::vector<int> studentPlace = orderBy(journal.students_, [&](int a, int b) {
        if (ranks[size_t(a)] != ranks[size_t(b)])
            return ranks[size_t(a)] < ranks[size_t(b)];
        return classLess(journal.students_[size_t(a)], journal.students_[size_t(b)]);
    });

    std::vector<qint64> studentSums(journal.students_.size());
    std::vector<qint64> lessonSums(journal.lessons_.size());
    std::vector<int> lessonCounts(journal.lessons_.size());
    for (size_t i = 0; i < records.size(); ++i) {
        const int student = studentPlace[size_t(placeOf[i].first)];
        const int lesson = lessonPlace[size_t(placeOf[i].second)];
        const int mark = all[size_t(records[i])].ResScore;
        journal.cells_[cellKey(student, lesson)].append(records[i]);
        studentSums[size_t(student)] += mark;
        ++journal.students_[size_t(student)].count;
        lessonSums[size_t(lesson)] += mark;
        ++lessonCounts[size_t(lesson)];
    }
    for (QList<int>& cell : journal.cells_)
        std::stable_sort(cell.begin(), cell.end(), [&all](int a, int b) {
            const TWorkFilesRec& x = all[size_t(a)];
            const TWorkFilesRec& y = all[size_t(b)];
            return x.MyDateTime != y.MyDateTime ? x.MyDateTime < y.MyDateTime : x.FN < y.FN;
        });
    for (size_t s = 0; s < journal.students_.size(); ++s) {
        Student& student = journal.students_[s];
        student.mean = meanOf(studentSums[s], student.count);
        journal.manyClasses_ |=
            std::tie(student.MyClass, student.MyClassLitera) !=
            std::tie(journal.students_[0].MyClass, journal.students_[0].MyClassLitera);
    }
    for (size_t l = 0; l < journal.lessons_.size(); ++l)
        journal.lessonMeans_.push_back(meanOf(lessonSums[l], lessonCounts[l]));
    return journal;
}

QList<int> Journal::results(int student, int lesson) const {
    return cells_.value(cellKey(student, lesson));
}

QList<int> Journal::marks(int student, int lesson) const {
    QList<int> out;
    for (const int index : results(student, lesson))
        out.append(catalogue_->aTWorkFilesRec()[size_t(index)].ResScore);
    return out;
}

QString Journal::studentName(int student) const {
    const Student& s = students_[size_t(student)];
    const QString name = ansiToWide(s.FIO);
    return manyClasses_
               ? name + QStringLiteral(" (") + ansiToWide(s.MyClass + s.MyClassLitera) + u')'
               : name;
}

QString Journal::lessonTitle(int lesson) const {
    const Lesson& l = lessons_[size_t(lesson)];
    bool sameName = false;
    bool sameSubject = false;
    for (const Lesson& other : lessons_) {
        if (&other == &l || other.MySubTheme != l.MySubTheme)
            continue;
        sameName = true;
        sameSubject = sameSubject || other.MySubject == l.MySubject;
    }
    const QString name = ansiToWide(l.MySubTheme);
    if (!sameName)
        return name;
    const QString subject = ansiToWide(l.MySubject);
    return sameSubject ? QStringLiteral("%1 (%2, %3)").arg(name, subject, ansiToWide(l.MyTheme))
                       : QStringLiteral("%1 (%2)").arg(name, subject);
}

QString Journal::lessonDate(int lesson) const {
    return DateTimeValue::toQDateTime(lessons_[size_t(lesson)].first)
        .toString(QStringLiteral("dd.MM"));
}
