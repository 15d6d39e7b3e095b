/*
 * Splits one lesson's records into classes, reads their files in one run and makes the figures of
 * each class and of the classes together. classFiles groups and orders the classes, of() joins
 * their files into one list for reading, and resultsByClass deals the results back by relying on
 * that same order. ofResults then counts class by class and sums. tellAbsent comes last, as it
 * fills in groups already made.
 */
#include "catalogue/ClassComparison.h"

#include "catalogue/ClassNumberOrder.h"
#include "common/Rounding.h"

#include <algorithm>
#include <tuple>

namespace {

// Classes by number as a school counts them, then by letter.
auto classOrder(const AnsiString& number, const AnsiString& letter) {
    // "8" with "А" gives (false, 8, "8", "А") and so comes before "10", whose second part is 10.
    // The text itself decides only where the number does not, as between classes whose number is
    // none.
    const QString wide = ansiToWide(number);
    return std::tuple_cat(classNumberOrder(wide), std::make_tuple(wide, ansiToWide(letter)));
}

using QuestionKey = std::pair<qint32, QString>;

ClassComparison::Group groupOf(const ClassComparison::ClassResults& of, const LessonStats& stats) {
    // The last two braces are the questions, filled below, and the absentees, which stay empty
    // until tellAbsent.
    ClassComparison::Group group{
        of.MyClass, of.MyClassLitera, false, stats.figures, stats.marks, {}, {}};
    for (const LessonStats::Question& q : stats.questions)
        group.questions.push_back({q.TestID, q.MyTestText, q.attempts, q.right, q.facility});
    return group;
}

// The classes together: their tallies summed, and each question's rows
// and right rows over every class that was asked it.
ClassComparison::Group allOf(const std::vector<ClassComparison::Group>& classes,
                             const SchoolFigures::Tally& tally) {
    ClassComparison::Group all;
    all.all = true;
    // Taken from the summed tally rather than from the classes' own figures, whose mean would
    // weigh a small class as much as a large one.
    all.figures = tally.figures();
    std::map<QuestionKey, ClassComparison::Question> questions;
    for (const ClassComparison::Group& group : classes) {
        for (const auto& [mark, count] : group.marks)
            all.marks[mark] += count;
        for (const ClassComparison::Question& q : group.questions) {
            // The first class asked a question adds it with zero counts, and later ones find it
            // and add to it. One number with two texts makes two questions. The map's key order
            // also puts the result by number, then text.
            ClassComparison::Question& sum =
                questions
                    .try_emplace({q.TestID, ansiToWide(q.MyTestText)},
                                 ClassComparison::Question{q.TestID, q.MyTestText, 0, 0, 0})
                    .first->second;
            sum.rows += q.rows;
            sum.right += q.right;
        }
    }
    for (auto& [key, q] : questions) {
        // Worked out anew from the sums: 9 right of 10 in one class and 10 of 20 in another give
        // 1900 / 30, so 63.3, where the mean of 90 and 50 would be 70. The product is taken in 64
        // bits so that it cannot overflow.
        q.facility = roundedRatio(100 * qint64(q.right), q.rows, 1);
        all.questions.push_back(q);
    }
    return all;
}

// The results read, which come in the order of the classes' files, handed
// back to their classes; a file that did not read has none.
std::vector<ClassComparison::ClassResults>
resultsByClass(const std::vector<ClassComparison::ClassFiles>& classes,
               std::vector<WholeResult> read) {
    std::vector<ClassComparison::ClassResults> byClass;
    auto next = read.begin();
    for (const ClassComparison::ClassFiles& c : classes) {
        byClass.push_back({c.MyClass, c.MyClassLitera, {}});
        // One cursor is enough because the results keep the order of the files: with files a, b, c
        // and b unread, the cursor waits at c while b is passed. A result out of that order could
        // hold the cursor and leave those after it without a class.
        for (const QString& file : c.files)
            if (next != read.end() && next->file == file)
                byClass.back().results.push_back(std::move(*next++));
    }
    return byClass;
}

} // namespace

std::vector<ClassComparison::ClassFiles>
ClassComparison::classFiles(const TWorkFilesList& catalogue, const std::vector<int>& records,
                            int of) {
    const auto& all = catalogue.aTWorkFilesRec();
    std::vector<ClassFiles> classes;
    for (const int index : LessonStats::lessonRecords(catalogue, records, of)) {
        const TWorkFilesRec& r = all[size_t(index)];
        auto at = std::find_if(classes.begin(), classes.end(), [&](const ClassFiles& c) {
            return c.MyClass == r.MyClass && c.MyClassLitera == r.MyClassLitera;
        });
        if (at == classes.end())
            at = classes.insert(classes.end(), {r.MyClass, r.MyClassLitera, {}});
        at->files.append(r.FN);
    }
    // Only the classes move; the files inside each keep the order in which lessonRecords gave
    // them.
    std::stable_sort(classes.begin(), classes.end(), [](const ClassFiles& a, const ClassFiles& b) {
        return classOrder(a.MyClass, a.MyClassLitera) < classOrder(b.MyClass, b.MyClassLitera);
    });
    return classes;
}

ClassComparison ClassComparison::of(const std::vector<ClassFiles>& classes, Attempts counting,
                                    const WholeResults::Progress& progress) {
    QStringList files;
    // This joining order is what resultsByClass counts on.
    for (const ClassFiles& c : classes)
        files += c.files;
    WholeResults whole = readWholeResults(files, progress);
    // Only the results are moved out of whole; its other members are still needed below.
    ClassComparison comparison =
        ofResults(resultsByClass(classes, std::move(whole.read)), counting);
    comparison.unreadable = whole.unreadable;
    comparison.stopped = whole.stopped;
    return comparison;
}

ClassComparison ClassComparison::ofResults(const std::vector<ClassResults>& classes,
                                           Attempts counting) {
    ClassComparison comparison;
    comparison.counting = counting;
    SchoolFigures::Tally tally;
    // A pupil is of one class, so a class's results counted alone are
    // those it has among all the lesson's.
    for (const ClassResults& c : classes) {
        const LessonStats stats = LessonStats::ofResults(c.results, counting);
        // Such a class adds no group, so later steps meet only classes with counted results.
        if (stats.attempts == 0)
            continue; // no result of it
        comparison.classes.push_back(groupOf(c, stats));
        comparison.sat.insert(comparison.sat.end(), stats.sat.begin(), stats.sat.end());
        tally += stats.tally;
    }
    comparison.all = allOf(comparison.classes, tally);
    return comparison;
}

void ClassComparison::tellAbsent(const Absentees& absentees) {
    for (Group& group : classes)
        group.absentees = absentees.ofClass(group.MyClass, group.MyClassLitera);
    all.absentees = absentees;
}

// None is kept apart from 0, which means the question was asked and nobody got it right.
std::optional<double> ClassComparison::facilityOf(const Group& group, const Question& question) {
    for (const Question& q : group.questions)
        if (q.TestID == question.TestID && q.MyTestText == question.MyTestText)
            return q.facility;
    return std::nullopt;
}

QString ClassComparison::groupName(const Group& group) {
    if (group.all)
        return QStringLiteral("Все");
    const QString name = ansiToWide(group.MyClass) + ansiToWide(group.MyClassLitera);
    // Trimming serves the test alone; a name that is not blank is returned as the records spell
    // it.
    return name.trimmed().isEmpty() ? QStringLiteral("без класса") : name;
}
