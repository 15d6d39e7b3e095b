/*
 * Fills a small list through the shared record list, sorts it by name, mark or date, and reads one
 * column back in the new order. Where names repeat, Mark holds the insertion number, which is how
 * the tests see whether a sort moved records with equal keys past each other. A plain insertion
 * sort serves as the reference for larger shuffled lists.
 */
#include "common/RecordList.h"
#include "tests/support/QtPrinters.h"

#include <QList>
#include <QRandomGenerator>

#include <gtest/gtest.h>

// A small list of its own, to reach the text and date sorts of the shared
// machinery directly.
namespace {

struct PupilRec {
    AnsiString Name;
    qint32 Mark = 0;
    double When = 0;
    // The two tags stay out of dataFields and Add doesn't pass them, so an added record starts
    // with -1 and 0.
    qint32 iidw1 = -1;
    qint32 iidw2 = 0;

    // std::tie returns references, and auto& lets one function serve both const and mutable
    // records.
    static auto dataFields(auto& r) { return std::tie(r.Name, r.Mark, r.When); }
};

class PupilList : public RecordList<PupilRec> {
public:
    void Clear() { clearRecords(); }
    void Add(const AnsiString& name, qint32 mark = 0, double when = 0) { add({name, mark, when}); }
    void SortByNameUp() { sortBy<&PupilRec::Name>(Order::Up); }
    void SortByNameDown() { sortBy<&PupilRec::Name>(Order::Down); }
    void SortByMarkUp() { sortBy<&PupilRec::Mark>(Order::Up); }
    void SortByWhenDown() { sortBy<&PupilRec::When>(Order::Down); }
    AnsiString GetName(int num) const { return get<&PupilRec::Name>(num); }
    QList<AnsiString> names() const {
        QList<AnsiString> out;
        for (const auto& r : records)
            out.append(r.Name);
        return out;
    }
    QList<qint32> marks() const {
        QList<qint32> out;
        for (const auto& r : records)
            out.append(r.Mark);
        return out;
    }
};

AnsiString ansi(const char16_t* text) { return wideToAnsi(QStringView(text)); }

// The sort the lists were first written with: insertion by adjacent swaps
// while the predecessor's key is strictly greater.
QList<PupilRec> insertionSortByName(QList<PupilRec> recs) {
    // The strict comparison keeps equal names in their first order: b1, a2, b3, a4 becomes a2, a4,
    // b1, b3.
    for (qsizetype k = 1; k < recs.size(); ++k)
        for (qsizetype j = k; j > 0 && ansiToWide(recs[j - 1].Name) > ansiToWide(recs[j].Name); --j)
            std::swap(recs[j - 1], recs[j]);
    return recs;
}

} // namespace

TEST(RecordListSort, TextsSortByUtf16CodeUnits) {
    PupilList list;
    for (const char16_t* name : {u"я", u"ё", u"а", u"Б", u"А", u"Ё", u"Zoe", u"adam", u"Аб", u""})
        list.Add(ansi(name));
    list.SortByNameUp();

    QList<AnsiString> expected;
    // Capitals come before small letters, yet Ё (0x0401) stands before А (0x0410) and ё (0x0451)
    // after я (0x044F), so this isn't alphabetical order.
    for (const char16_t* name : {u"", u"Zoe", u"adam", u"Ё", u"А", u"Аб", u"Б", u"а", u"я", u"ё"})
        expected.append(ansi(name));
    EXPECT_EQ(list.names(), expected);

    list.SortByNameDown();
    // Reversing gives the right expectation only because no name occurs twice; equal names would
    // keep their order in both directions.
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(list.names(), expected);
}

TEST(RecordListSort, EqualKeysKeepTheirOrderBothWays) {
    PupilList list;
    list.Add("b", 1);
    list.Add("a", 2);
    list.Add("b", 3);
    list.Add("a", 4);
    list.SortByNameUp();
    EXPECT_EQ(list.marks(), (QList<qint32>{2, 4, 1, 3}));
    // This sort starts from 2, 4, 1, 3: the b records move ahead as 1, 3 and the a records follow
    // as 2, 4, not reversed.
    list.SortByNameDown();
    EXPECT_EQ(list.marks(), (QList<qint32>{1, 3, 2, 4}));
}

TEST(RecordListSort, NumbersAndDatesSortAsNumbers) {
    PupilList list;
    // As texts, -1 would come before -10; as numbers, -10 is the least.
    for (qint32 mark : {3, -10, 2, 0, -1})
        list.Add("x", mark, mark / 10.0);
    list.SortByMarkUp();
    EXPECT_EQ(list.marks(), (QList<qint32>{-10, -1, 0, 2, 3}));
    list.SortByWhenDown();
    EXPECT_EQ(list.marks(), (QList<qint32>{3, 2, 0, -1, -10}));
}

TEST(RecordListSort, SameOrderAsTheInsertionSortOnShuffledLists) {
    // The fixed seed repeats the same lists on each run. With 200 records drawn from seven names,
    // ties are certain, so the marks also check their order.
    QRandomGenerator random(20261215);
    const char16_t* pool[] = {u"Иванов", u"иванов", u"Ёлкин", u"Петров", u"Smith", u"", u"Яковлев"};
    for (int round = 0; round < 20; ++round) {
        PupilList list;
        QList<PupilRec> reference;
        for (int i = 0; i < 200; ++i) {
            const PupilRec rec{ansi(pool[random.bounded(7)]), i};
            list.Add(rec.Name, rec.Mark);
            reference.append(rec);
        }
        list.SortByNameUp();
        QList<qint32> expected;
        for (const auto& r : insertionSortByName(reference))
            expected.append(r.Mark);
        ASSERT_EQ(list.marks(), expected) << "round " << round;
    }
}

TEST(RecordListSort, SortMovesWholeRecordsWithTheirTags) {
    PupilList list;
    list.Add("b");
    list.Add("a");
    // Both values differ from the defaults, so finding them at index 1 shows that the tags moved
    // with "b".
    list.Setiidw1(0, 7);
    list.Setiidw2(0, 8);
    list.SortByNameUp();
    EXPECT_EQ(list.GetName(1), AnsiString("b"));
    EXPECT_EQ(list.Getiidw1(1), 7);
    EXPECT_EQ(list.Getiidw2(1), 8);
}
