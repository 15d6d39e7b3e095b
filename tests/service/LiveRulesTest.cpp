/*
 * Checks the two decisions LiveRules takes after a quiet reading of the folder: what the reading
 * means for the list, and whether the result on show must be read again. Each test runs a table of
 * named cases through one call. The first builds the shown and the read catalogue from short
 * records, lets judge turn the read one into the list to be shown, and compares both the verdict
 * and that list. The second compares two stamps of one file at a fixed time, so it needs neither a
 * real file nor the clock.
 */
#include "service/LiveRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Rec {
    const char* fn;
    const char16_t* fio;
};

// Fills every other field alike, so two records of one student differ in nothing but the file
// name. The rename cases rest on this: "b" of Борис gone and "sub/b2" of Борис new are one result
// under another name, with no arrival, while "c" of Вера in its place is an arrival.
TWorkFilesListKind catalogueOf(const std::vector<Rec>& records) {
    TWorkFilesListKind catalogue;
    for (const Rec& r : records)
        catalogue.AddTWorkFilesRecFields("9", {}, {}, {}, {}, {}, wideToAnsi(QStringView(r.fio)), 4,
                                         46000, QString::fromLatin1(r.fn));
    return catalogue;
}

// Sorted, so that a case says which records remain and not in what order judge leaves them. The
// expected lists must be written in sorted order too.
QStringList files(const TWorkFilesList& catalogue) {
    QStringList fns;
    for (const TWorkFilesRec& r : catalogue.aTWorkFilesRec())
        fns.append(r.FN + u':' + ansiToWide(r.FIO));
    fns.sort();
    return fns;
}

// Stamps and the time now are in nanoseconds.
constexpr qint64 kSecond = 1'000'000'000;

// Without a status change of its own, given as 0, the stamp takes the modified time for both. The
// other two values are the same in each stamp, so the cases differ by their times alone.
HeaderCache::Stamp stampAt(qint64 modified, qint64 changed = 0) {
    return {100, modified, changed ? changed : modified, 7};
}

} // namespace

TEST(LiveRules, AReadingIsJudgedAgainstTheList) {
    using Kind = LiveRules::Verdict::Kind;
    const std::vector<Rec> ab{{"a", u"Анна"}, {"b", u"Борис"}};
    const struct {
        const char* name;
        std::vector<Rec> shown;
        // Over a list read only in part, a file not in it may have been there all along: "c" is
        // added, but arrived stays 0.
        bool shownWhole;
        std::vector<Rec> read;
        // A reading in part proves nothing about what it lacks: with only "a" read, "b" and "c"
        // stay listed.
        bool readWhole;
        QStringList deleted;
        // Read, but from a file that may still be changing. A listed one keeps its old record
        // (Борис, though the reading gave an empty name); a new one is left out.
        QStringList unsettled;
        // Judged on the list as it would be shown, so a reading that differs can still be Same.
        // Three results falling to none is LooksEmpty, two falling to one is Changed.
        Kind kind;
        // New files less those matched with a file gone: "b" gone, "b2" and "b3" alike and new,
        // gives 2 - 1 = 1.
        int arrived;
        QStringList after;        // the reading as it would be shown
        // Missing from the reading itself, unlike the unsettled ones, so without this list a
        // listed "b" would pass for deleted.
        QStringList writing = {}; // left out by the reading as not whole yet
    } cases[] = {
        {"nothing new", ab, true, ab, true, {}, {}, Kind::Same, 0, {"a:Анна", "b:Борис"}},
        {"an arrival",
         ab,
         true,
         {{"a", u"Анна"}, {"b", u"Борис"}, {"c", u"Вера"}},
         true,
         {},
         {},
         Kind::Changed,
         1,
         {"a:Анна", "b:Борис", "c:Вера"}},
        {"no arrival counted over a list read in part",
         ab,
         false,
         {{"a", u"Анна"}, {"b", u"Борис"}, {"c", u"Вера"}},
         true,
         {},
         {},
         Kind::Changed,
         0,
         {"a:Анна", "b:Борис", "c:Вера"}},
        {"a result rewritten",
         ab,
         true,
         {{"a", u"Анна"}, {"b", u"Богдан"}},
         true,
         {},
         {},
         Kind::Changed,
         0,
         {"a:Анна", "b:Богдан"}},
        {"a reading in part keeps what it missed",
         {{"a", u"Анна"}, {"b", u"Борис"}, {"c", u"Вера"}},
         true,
         {{"a", u"Анна"}},
         false,
         {},
         {},
         Kind::Same,
         0,
         {"a:Анна", "b:Борис", "c:Вера"}},
        {"a share left empty",
         {{"a", u"Анна"}, {"b", u"Борис"}, {"c", u"Вера"}},
         true,
         {},
         true,
         {},
         {},
         Kind::LooksEmpty,
         0,
         {}},
        {"half gone is a lesson's doing",
         ab,
         true,
         {{"a", u"Анна"}},
         true,
         {},
         {},
         Kind::Changed,
         0,
         {"a:Анна"}},
        {"a file deleted since the reading began stays gone",
         {{"a", u"Анна"}},
         true,
         ab,
         true,
         {"b"},
         {},
         Kind::Same,
         0,
         {"a:Анна"}},
        {"a new file still being written waits",
         {{"a", u"Анна"}},
         true,
         ab,
         true,
         {},
         {"b"},
         Kind::Same,
         0,
         {"a:Анна"}},
        {"a result renamed is no arrival",
         ab,
         true,
         {{"a", u"Анна"}, {"sub/b2", u"Борис"}},
         true,
         {},
         {},
         Kind::Changed,
         0,
         {"a:Анна", "sub/b2:Борис"}},
        {"a rename beside an arrival",
         ab,
         true,
         {{"a", u"Анна"}, {"b2", u"Борис"}, {"c", u"Вера"}},
         true,
         {},
         {},
         Kind::Changed,
         1,
         {"a:Анна", "b2:Борис", "c:Вера"}},
        {"a file gone and another's new",
         ab,
         true,
         {{"a", u"Анна"}, {"c", u"Вера"}},
         true,
         {},
         {},
         Kind::Changed,
         1,
         {"a:Анна", "c:Вера"}},
        {"of two alike new ones, one is the file gone",
         ab,
         true,
         {{"a", u"Анна"}, {"b2", u"Борис"}, {"b3", u"Борис"}},
         true,
         {},
         {},
         Kind::Changed,
         1,
         {"a:Анна", "b2:Борис", "b3:Борис"}},
        {"two alike renamed",
         {{"a", u"Борис"}, {"b", u"Борис"}},
         true,
         {{"a2", u"Борис"}, {"b2", u"Борис"}},
         true,
         {},
         {},
         Kind::Changed,
         0,
         {"a2:Борис", "b2:Борис"}},
        {"a listed file being rewritten keeps its record",
         ab,
         true,
         {{"a", u"Анна"}, {"b", u""}},
         true,
         {},
         {"b"},
         Kind::Same,
         0,
         {"a:Анна", "b:Борис"}},
        {"a listed result written over in parts keeps its record, and is no arrival",
         ab,
         true,
         {{"a", u"Анна"}},
         true,
         {},
         {},
         Kind::Same,
         0,
         {"a:Анна", "b:Борис"},
         {"b"}},
        {"a new result written in parts is not listed yet",
         {{"a", u"Анна"}},
         true,
         {{"a", u"Анна"}},
         true,
         {},
         {},
         Kind::Same,
         0,
         {"a:Анна"},
         {"b"}},
    };
    for (const auto& c : cases) {
        // Needs a variable of its own: judge edits the reading in place, and files(read) below
        // looks at the outcome.
        TWorkFilesListKind read = catalogueOf(c.read);
        const LiveRules::Verdict verdict = LiveRules::judge(
            catalogueOf(c.shown), c.shownWhole, read, c.readWhole,
            QSet<QString>(c.deleted.begin(), c.deleted.end()), c.unsettled, c.writing);
        EXPECT_EQ(verdict.kind, c.kind) << c.name;
        EXPECT_EQ(verdict.arrived, c.arrived) << c.name;
        if (c.kind != Kind::LooksEmpty) {
            EXPECT_EQ(files(read), c.after) << c.name;
        }
    }
}

// Equal stamps settle the matter before anything else. For a changed file the later of its two
// times counts: modified ten seconds ago but its status changed one second ago is still Settling.
// The cases place the settle limit between one and ten seconds. A time an hour ahead is not taken
// for a fresh write, or the result would wait that hour.
TEST(LiveRules, TheResultOnShowIsReadAgainOnceItsFileHasSettled) {
    using enum LiveRules::ShownFile;
    // 1.8e18 nanoseconds, which fits a qint64 (about 9.2e18).
    const qint64 now = 1'800'000'000 * kSecond;
    const HeaderCache::Stamp old = stampAt(now - 3600 * kSecond);
    const struct {
        const char* name;
        std::optional<HeaderCache::Stamp> whenShown;
        std::optional<HeaderCache::Stamp> atReading;
        LiveRules::ShownFile verdict;
        // False turns what would be ReadAgain into Settling, as with the file written ten seconds
        // ago; it changes nothing for equal stamps.
        bool whole = true; // as the reading found it
    } cases[] = {
        {"unchanged", old, old, Unchanged},
        {"gone: the list tells", old, std::nullopt, Unchanged},
        {"rewritten a while ago", old, stampAt(now - 10 * kSecond), ReadAgain},
        {"written a moment ago", old, stampAt(now - kSecond), Settling},
        {"its status changed a moment ago", old, stampAt(now - 10 * kSecond, now - kSecond),
         Settling},
        {"a share's clock far ahead says nothing", old, stampAt(now + 3600 * kSecond), ReadAgain},
        {"no file when shown, one now", std::nullopt, old, ReadAgain},
        {"rewritten a while ago, not whole yet", old, stampAt(now - 10 * kSecond), Settling, false},
        {"unchanged, whatever the reading found", old, old, Unchanged, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LiveRules::judgeShownFile(c.whenShown, c.atReading, now, c.whole), c.verdict)
            << c.name;
}
