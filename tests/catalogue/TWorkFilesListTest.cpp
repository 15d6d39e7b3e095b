/*
 * Checks a list of work records: its choice lists, selections, sorts and grids, and a view that
 * shows the same records through indexes. catalogueOf builds a list whose file names are numbered
 * by position, a call filters or sorts it, and fileNames reads the result back, so an expected
 * "4.rsl" also says which source row it was. Input text passes through a() and expected texts
 * through names(). Destinations, choice lists and grids are often refilled within a test, so a
 * call has to replace what the one before it left.
 */
#include "catalogue/CatalogueView.h"
#include "catalogue/TWorkFilesListKind.h"
#include "common/TextCollation.h"
#include "tests/support/MessageRecorder.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <functional>

namespace {

AnsiString a(QStringView text) { return wideToAnsi(text); }

// Tests set fields either by position or by designated initializers, which must follow the
// declaration order, so moving a field here breaks or silently changes the rows below.
struct Row {
    const char16_t* myClass = u"";
    const char16_t* litera = u"";
    const char16_t* subject = u"";
    const char16_t* fio = u"";
    double when = 0;
};

// Gives the first row "/r/0.rsl", the second "/r/1.rsl" and so on. That number is the record's
// identity in the expectations, so rows with equal fields can still be told apart. Theme, lesson
// and mark are the same for the whole list and play no part in the filters.
TWorkFilesListKind catalogueOf(std::initializer_list<Row> rows) {
    TWorkFilesListKind list;
    int n = 0;
    for (const Row& r : rows)
        list.AddTWorkFilesRecFields(a(r.myClass), a(r.litera), a(r.subject), "theme", "lesson",
                                    QStringLiteral("v1"), a(r.fio), 5, r.when,
                                    QStringLiteral("/r/%1.rsl").arg(n++));
    return list;
}

// Keeps the list's own order and cuts "/r/3.rsl" down to "3.rsl", the text after the last slash.
QStringList fileNames(const TWorkFilesList& list) {
    QStringList out;
    for (const TWorkFilesRec& r : list.aTWorkFilesRec())
        out.append(r.FN.section(u'/', -1));
    return out;
}

QStringList names(std::initializer_list<const char*> items) {
    QStringList out;
    for (const char* item : items)
        out.append(QString::fromUtf8(item));
    return out;
}

} // namespace

TEST(TWorkFilesList, EmptyCatalogue) {
    const TWorkFilesListKind empty;
    ChoiceList cb;
    // The stale item shows that filling starts from an empty list: only "Все" may be left, and it
    // is selected.
    cb.add(QStringLiteral("old"));
    empty.FIOToFilterCB(&cb);
    EXPECT_EQ(cb.items(), QStringList{QStringLiteral("Все")});
    EXPECT_EQ(cb.selectedIndex(), 0);

    // The destination starts with one record, so a count of 0 proves that selecting from an empty
    // list clears it instead of leaving it alone.
    TWorkFilesList dest = catalogueOf({{}});
    empty.SelectByFIOPlusAll(a(u"Все"), &dest);
    EXPECT_EQ(dest.Count(), 0);
    empty.SelectComplexMyClassMyClassLiteraMySubjectFIO({}, {}, {}, {}, 0, 0, &dest);
    EXPECT_EQ(dest.Count(), 0);

    StringGrid sg;
    empty.ToSG(sg);
    EXPECT_FALSE(sg.isVisible());
    // A grid with nothing to show is hidden but still has two rows, the header and one below it.
    EXPECT_EQ(sg.rowCount(), 2);
    empty.ToSGMain(sg);
    EXPECT_FALSE(sg.isVisible());

    // An index outside the list gives a neutral value, 0.0 for the date and -1 for the source
    // index, and an unknown file name gives -1 too.
    EXPECT_EQ(empty.GetMyDateTime(0), 0.0);
    EXPECT_EQ(empty.Getiidw1(0), -1);
    EXPECT_EQ(empty.GetNumByFN(QStringLiteral("/r/0.rsl")), -1);
}

TEST(TWorkFilesList, FilterListHoldsAllThenDistinctValuesInOrder) {
    // The two "5" rows give one item, and the empty class is an item of its own, placed after the
    // numbers.
    const TWorkFilesListKind list = catalogueOf({{u"5"}, {u"5"}, {u"7"}, {u""}});
    ChoiceList cb;
    list.MyClassToFilterCB(&cb);
    EXPECT_EQ(cb.items(), names({"Все", "5", "7", ""}));
    EXPECT_EQ(cb.selectedIndex(), 0);

    TWorkFilesList dest;
    // For the PlusAll form both an empty value and "Все" mean no filter, so all 4 rows come back.
    // The plain form below takes the empty value literally and finds only row 3, whose class is
    // empty.
    list.SelectByMyClassPlusAll(AnsiString(), &dest);
    EXPECT_EQ(dest.Count(), 4);
    list.SelectByMyClassPlusAll(a(u"Все"), &dest);
    EXPECT_EQ(dest.Count(), 4);
    list.SelectByMyClass(AnsiString(), &dest);
    EXPECT_EQ(fileNames(dest), names({"3.rsl"}));
}

// Classes as a school counts them; what is no number after the numbers.
TEST(TWorkFilesList, ClassFilterListIsInNumberOrder) {
    const TWorkFilesListKind list =
        catalogueOf({{u"10"}, {u"8"}, {u"Кружок"}, {u"9"}, {u"11"}, {u"10"}, {u"Гости"}});
    ChoiceList cb;
    list.MyClassToFilterCB(&cb);
    // As text "10" and "11" would come before "8"; here they are compared as numbers. The second
    // "10" adds no item, and the words follow in alphabetical order.
    EXPECT_EQ(cb.items(), names({"Все", "8", "9", "10", "11", "Гости", "Кружок"}));
    // The list sorted by its class column goes the same way.
    std::vector<int> rows{0, 1, 2, 3, 4, 5, 6};
    // Sorts the row numbers and leaves the list as it is, which is why the classes are then read
    // through rows. Both "10" rows remain, since sorting does not merge equal values.
    list.SortIndexes(rows, TWorkFilesList::SortKey::Class, TWorkFilesList::Order::Up);
    QStringList classes;
    for (const int row : rows)
        classes.append(ansiToWide(list.aTWorkFilesRec()[size_t(row)].MyClass));
    EXPECT_EQ(classes, names({"8", "9", "10", "10", "11", "Гости", "Кружок"}));
}

// Items that differ only in case are merged, and the spelling met first is kept: rows 0 and 2 give
// "петров Иван". The order also ignores case, puts Cyrillic before Latin and places Ё next to Е,
// so "Ёлкина" follows "Елисеев" rather than standing ahead of the other Cyrillic names.
TEST(TWorkFilesList, NamesThatDifferInCaseGiveOneItemTheFirstMet) {
    const TWorkFilesListKind list = catalogueOf({{.fio = u"петров Иван"},
                                                 {.fio = u"Zoe Smith"},
                                                 {.fio = u"Петров Иван"},
                                                 {.fio = u"Ёлкина Анна"},
                                                 {.fio = u"adam Brown"},
                                                 {.fio = u"Елисеев Пётр"}});
    ChoiceList cb;
    list.FIOToFilterCB(&cb);
    EXPECT_EQ(cb.items(), names({"Все", "Елисеев Пётр", "Ёлкина Анна", "петров Иван", "adam Brown",
                                 "Zoe Smith"}));

    TWorkFilesList dest;
    // Selecting compares exactly, unlike building the list. The item stands for rows 0 and 2, but
    // only row 0 is spelled this way, with or without PlusAll.
    list.SelectByFIO(a(u"петров Иван"), &dest);
    EXPECT_EQ(fileNames(dest), names({"0.rsl"}));
    list.SelectByFIOPlusAll(a(u"петров Иван"), &dest);
    EXPECT_EQ(fileNames(dest), names({"0.rsl"}));

    // The six records have an empty subject, which gives one empty item. The names from the call
    // before must be gone.
    list.MySubjectToCB(&cb);
    EXPECT_EQ(cb.items(), QStringList{QString()});
    EXPECT_TRUE(cb.isSorted());
    EXPECT_EQ(cb.selectedIndex(), 0);
}

TEST(TWorkFilesList, PlainChoiceListIsSortedWithoutAll) {
    const TWorkFilesListKind list =
        catalogueOf({{.litera = u"В"}, {.litera = u"а"}, {.litera = u"Б"}, {.litera = u"А"}});
    ChoiceList cb;
    list.MyClassLiteraToCB(&cb);
    // "а" and "А" are one item, shown as first met. The sort ignores case, or the small "а" would
    // come after "Б" and "В".
    EXPECT_EQ(cb.items(), names({"а", "Б", "В"}));
    EXPECT_EQ(cb.selectedIndex(), 0);
    // With no records there is nothing to select, so the index is -1, while the filter lists still
    // have "Все" at index 0.
    TWorkFilesListKind().MyClassToCB(&cb);
    EXPECT_EQ(cb.count(), 0);
    EXPECT_EQ(cb.selectedIndex(), -1);
}

// The wildcard is matched with its case: "Все" means no filter, but "все" is an ordinary value and
// finds just the subject spelled so, in the single filter and the combined one.
TEST(TWorkFilesList, AllInSmallLettersIsNoWildcard) {
    const TWorkFilesListKind list = catalogueOf({{.subject = u"все"}, {.subject = u"Физика"}});
    TWorkFilesList dest;
    list.SelectByMySubjectPlusAll(a(u"все"), &dest);
    EXPECT_EQ(fileNames(dest), names({"0.rsl"}));
    list.SelectComplexMyClassMyClassLiteraMySubjectFIO({}, {}, a(u"все"), {}, 0, 0, &dest);
    EXPECT_EQ(fileNames(dest), names({"0.rsl"}));
}

TEST(TWorkFilesList, ComplexFilterAppliesEveryTestAndMarksSourceIndexes) {
    const TWorkFilesListKind list = catalogueOf({
        {u"9", u"А", u"Физика", u"Иванов", 100.5},
        {u"9", u"Б", u"Физика", u"Петров", 100.5},
        {u"9", u"А", u"Химия", u"Иванов", 100.5},
        {u"8", u"А", u"Физика", u"Иванов", 100.5},
        {u"9", u"А", u"Физика", u"Иванов", 101.5},
    });
    TWorkFilesList dest;
    // Row 1 fails on the letter, row 2 on the subject and row 3 on the class. "Все" switches the
    // name test off, and dates 0 and 0 switch off the date test.
    list.SelectComplexMyClassMyClassLiteraMySubjectFIO("9", a(u"А"), a(u"Физика"), a(u"Все"), 0, 0,
                                                       &dest);
    EXPECT_EQ(fileNames(dest), names({"0.rsl", "4.rsl"}));
    // A selected record remembers its index in the list it came from: the second one here was row
    // 4.
    EXPECT_EQ(dest.Getiidw1(1), 4);
    // The empty letter and subject count as no filter, just as "Все" does. Row 1 is out by name
    // and row 4 by date, 101.5 being past 101.
    list.SelectComplexMyClassMyClassLiteraMySubjectFIO(a(u"Все"), {}, {}, a(u"Иванов"), 100, 101,
                                                       &dest);
    EXPECT_EQ(fileNames(dest), names({"0.rsl", "2.rsl", "3.rsl"}));
}

// The bounds are moments, not days, and both are included. The rows sit at a day's first moment,
// at its last millisecond, at the next midnight and at 0, so a slip of one millisecond at either
// end changes the result.
TEST(TWorkFilesList, DateBounds) {
    const double day = 46371; // 15.12.2026
    const double lastMs = day + 86399999.0 / 86400000.0;
    const double msLater = day + 1.0; // the next day's first millisecond boundary
    const TWorkFilesListKind list =
        catalogueOf({{.when = day}, {.when = lastMs}, {.when = msLater}, {.when = 0}});
    TWorkFilesList dest;
    const auto kindFilter = [&](double from, double to) {
        list.SelectComplexMyClassMyClassLiteraMySubjectFIO({}, {}, {}, {}, from, to, &dest);
        return fileNames(dest);
    };
    const auto baseFilter = [&](double from, double to) {
        // The qualified name runs the base class's filter on the same object, to show where the
        // two differ.
        list.TWorkFilesList::SelectComplexMyClassMyClassLiteraMySubjectFIO({}, {}, {}, {}, from, to,
                                                                           &dest);
        return fileNames(dest);
    };
    EXPECT_EQ(kindFilter(day, lastMs), names({"0.rsl", "1.rsl"}));
    // One millisecond less in the upper bound drops row 1, which lies exactly on it in the call
    // above.
    EXPECT_EQ(kindFilter(day, lastMs - 1.0 / 86400000.0), names({"0.rsl"}));
    // Bounds in the wrong order select nothing; they are not swapped.
    EXPECT_EQ(kindFilter(lastMs, day), QStringList());
    // Two zeros mean no date test in the derived class, so all four rows come back. With only the
    // lower bound 0 the upper one still applies, and the record dated 0 passes. The base class
    // takes 0 to 0 as a real range and finds row 3 alone.
    EXPECT_EQ(kindFilter(0, 0), names({"0.rsl", "1.rsl", "2.rsl", "3.rsl"}));
    EXPECT_EQ(kindFilter(0, day), names({"0.rsl", "3.rsl"}));
    EXPECT_EQ(baseFilter(0, 0), names({"3.rsl"}));

    // The whole moment has to match: row 0 is of the same day and stays out.
    list.SelectByMyDateTime(lastMs, &dest);
    EXPECT_EQ(fileNames(dest), names({"1.rsl"}));
}

// Names go by code point here, not alphabetically as in the choice lists: S (U+0053), Ё (U+0401),
// П (U+041F), а (U+0430), ё (U+0451). The sorts run one after another on the same list, so each
// one's ties show the order left by the one before.
TEST(TWorkFilesList, SortsAreStableAndOrdinal) {
    TWorkFilesListKind list = catalogueOf({{.fio = u"Петров", .when = 3},
                                           {.fio = u"ёжиков", .when = 1},
                                           {.fio = u"Smith", .when = 2},
                                           {.fio = u"Петров", .when = 1},
                                           {.fio = u"Ёлкин", .when = 2},
                                           {.fio = u"абрамов", .when = 5}});
    list.SortByFIOUp();
    EXPECT_EQ(fileNames(list), names({"2.rsl", "4.rsl", "0.rsl", "3.rsl", "5.rsl", "1.rsl"}));
    // Sorting down is not the reverse of sorting up: the two "Петров" rows stay 0 before 3.
    list.SortByFIODown();
    EXPECT_EQ(fileNames(list), names({"1.rsl", "5.rsl", "0.rsl", "3.rsl", "4.rsl", "2.rsl"}));
    // Rows 4 and 2 share date 2 and keep the order the descending name sort gave them, 4 first.
    // Rows 1 and 3 do the same for date 1.
    list.SortByMyDateTimeUp();
    EXPECT_EQ(fileNames(list), names({"1.rsl", "3.rsl", "4.rsl", "2.rsl", "0.rsl", "5.rsl"}));
    list.SortByMyDateTimeDown();
    EXPECT_EQ(fileNames(list), names({"5.rsl", "0.rsl", "4.rsl", "2.rsl", "1.rsl", "3.rsl"}));
}

// The source index travels with the record when the filtered copy is sorted, so a row on show
// still leads back to its original: the last row, "Сидоров", points to row 0.
TEST(TWorkFilesList, SelectedRecordsKeepTheirSourceIndexWhenSorted) {
    const TWorkFilesListKind list = catalogueOf(
        {{.fio = u"Сидоров"}, {.fio = u"Агеев"}, {.fio = u"Борисов"}, {.fio = u"Агеев"}});
    TWorkFilesListKind filtered;
    list.SelectComplexMyClassMyClassLiteraMySubjectFIO({}, {}, {}, {}, 0, 0, &filtered);
    filtered.SortByFIOUp();
    QList<qint32> sources;
    for (int i = 0; i < filtered.Count(); ++i)
        sources.append(filtered.Getiidw1(i));
    EXPECT_EQ(sources, (QList<qint32>{1, 3, 2, 0}));
    EXPECT_EQ(list.GetFIO(filtered.Getiidw1(3)), a(u"Сидоров"));
}

TEST(TWorkFilesList, MissingChoiceListOrDestinationIsReported) {
    MessageRecorder messages;
    const TWorkFilesListKind list = catalogueOf({{.fio = u"x"}});
    // Pairs the text after "Error: TWorkFilesList." with the call that must produce it. The texts
    // are compared exactly, the two spaces after "FIO," included.
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"MyClassToFilterCB(cb): cb=nil", [&] { list.MyClassToFilterCB(nullptr); }},
        {"MyClassLiteraToFilterCB(cb): cb=nil", [&] { list.MyClassLiteraToFilterCB(nullptr); }},
        {"MySubjectToFilterCB(cb): cb=nil", [&] { list.MySubjectToFilterCB(nullptr); }},
        {"FIOToFilterCB(cb): cb=nil", [&] { list.FIOToFilterCB(nullptr); }},
        {"MyClassToCB(cb): cb=nil", [&] { list.MyClassToCB(nullptr); }},
        {"MyClassLiteraToCB(cb): cb=nil", [&] { list.MyClassLiteraToCB(nullptr); }},
        {"MySubjectToCB(cb): cb=nil", [&] { list.MySubjectToCB(nullptr); }},
        {"SelectByMyClass(val,dest): dest=nil", [&] { list.SelectByMyClass({}, nullptr); }},
        {"SelectByMyClassPlusAll(val,dest): dest=nil",
         [&] { list.SelectByMyClassPlusAll({}, nullptr); }},
        {"SelectByMyClassLitera(val,dest): dest=nil",
         [&] { list.SelectByMyClassLitera({}, nullptr); }},
        {"SelectByMyClassLiteraPlusAll(val,dest): dest=nil",
         [&] { list.SelectByMyClassLiteraPlusAll({}, nullptr); }},
        {"SelectByMySubject(val,dest): dest=nil", [&] { list.SelectByMySubject({}, nullptr); }},
        {"SelectByMySubjectPlusAll(val,dest): dest=nil",
         [&] { list.SelectByMySubjectPlusAll({}, nullptr); }},
        {"SelectByMyDateTime(val,dest): dest=nil", [&] { list.SelectByMyDateTime(0, nullptr); }},
        {"SelectByFIO(val,dest): dest=nil", [&] { list.SelectByFIO({}, nullptr); }},
        {"SelectByFIOPlusAll(val,dest): dest=nil", [&] { list.SelectByFIOPlusAll({}, nullptr); }},
        {"SelectComplexMyClassMyClassLiteraMySubjectFIO(MyClass, MyClassLitera, MySubject, FIO,  "
         "dest): dest=nil",
         [&] {
             list.SelectComplexMyClassMyClassLiteraMySubjectFIO({}, {}, {}, {}, 0, 0, nullptr);
         }},
        {"SelectComplexMyClassMyClassLiteraMySubjectFIO(MyClass, MyClassLitera, MySubject, FIO,  "
         "dest): dest=nil",
         [&] {
             // The base class's own version reports the same text as the derived one above.
             list.TWorkFilesList::SelectComplexMyClassMyClassLiteraMySubjectFIO({}, {}, {}, {}, 0,
                                                                                0, nullptr);
         }},
    };
    for (const auto& [expected, call] : calls) {
        // Clearing first makes the check strict: a call must show its one message and no other.
        messages.shown.clear();
        call();
        EXPECT_EQ(messages.shown, QStringList{QStringLiteral("Error: TWorkFilesList.") +
                                              QString::fromUtf8(expected)});
    }
}

TEST(TWorkFilesList, GridsShowTheirColumns) {
    TWorkFilesListKind list;
    list.AddTWorkFilesRecFields("9", a(u"Б"), a(u"Физика"), a(u"Механика"), a(u"Законы"),
                                QStringLiteral("v"), a(u"Ёлкина Анна"), 4, 46371,
                                QStringLiteral("/r/a.rsl"));
    StringGrid sg;
    list.ToSG(sg);
    EXPECT_EQ(sg.colCount(), 9);
    const QStringList headers = names({"№", "Класс", "Литера", "Предмет", "Раздел", "Тема урока",
                                       "Фамилия и имя", "Оценка", "Имя файла"});
    const QStringList row =
        names({"1", "9", "Б", "Физика", "Механика", "Законы", "Ёлкина Анна", "4", "/r/a.rsl"});
    // The 0 for the first column is only a filler, as its width is not checked below.
    const int widths[] = {0, 20, 20, 120, 120, 120, 120, 20, 120};
    for (int col = 0; col < 9; ++col) {
        EXPECT_EQ(sg.cell(col, 0), headers[col]);
        EXPECT_EQ(sg.cell(col, 1), row[col]);
        if (col > 0) {
            EXPECT_EQ(sg.colWidth(col), widths[col]);
        }
    }

    // Fills the same grid again, so the columns must shrink from 9 to 6 and no cell of the first
    // layout may show through.
    list.ToSGMain(sg);
    EXPECT_EQ(sg.colCount(), 6);
    EXPECT_EQ(sg.rowCount(), 2);
    const QStringList mainHeaders =
        names({"№", "Ученик", "Тема урока", "Оценка", "Предмет", "Раздел"});
    const QStringList mainRow = names({"1", "Ёлкина Анна", "Законы", "4", "Физика", "Механика"});
    const int mainWidths[] = {0, 120, 120, 30, 120, 120};
    for (int col = 0; col < 6; ++col) {
        EXPECT_EQ(sg.cell(col, 0), mainHeaders[col]);
        EXPECT_EQ(sg.cell(col, 1), mainRow[col]);
        if (col > 0) {
            EXPECT_EQ(sg.colWidth(col), mainWidths[col]);
        }
    }
}

// The catalogue's fast forms against the algorithms the viewer was first
// written with, on shuffled lists with many equal keys.
TEST(TWorkFilesList, SameResultsAsTheQuadraticForms) {
    // One name in several cases makes the kept spelling depend on which record comes first, and
    // the empty name must get through as a value too.
    const char16_t* pool[] = {u"Иванов", u"иванов", u"ИВАНОВ", u"Ёлкин",   u"ёлкин",
                              u"Smith",  u"smith",  u"",       u"Яковлев", u"Елкин"};
    // The fixed seed gives the same lists on every run, so a failing round can be repeated.
    QRandomGenerator random(46371);
    for (int round = 0; round < 10; ++round) {
        TWorkFilesListKind list;
        for (int i = 0; i < 300; ++i)
            list.AddTWorkFilesRecFields({}, {}, {}, {}, {}, {}, a(pool[random.bounded(10)]), i,
                                        double(random.bounded(5)), QString::number(i));

        // Distinct values: a linear search with the same comparison per value.
        QStringList distinct;
        for (const TWorkFilesRec& r : list.aTWorkFilesRec()) {
            const QString value = ansiToWide(r.FIO);
            // Adds a value only if no earlier one compares equal, which keeps the first spelling
            // met.
            if (std::none_of(distinct.begin(), distinct.end(), [&](const QString& d) {
                    return compareTextCaseInsensitive(d, value) == 0;
                }))
                distinct.append(value);
        }
        // No two values left compare equal, so it does not matter that std::sort is not stable.
        std::sort(distinct.begin(), distinct.end(), [](const QString& x, const QString& y) {
            return compareTextCaseInsensitive(x, y) < 0;
        });
        ChoiceList cb;
        list.FIOToFilterCB(&cb);
        // mid(1) skips the leading "Все".
        ASSERT_EQ(cb.items().mid(1), distinct) << "round " << round;

        // Sorts: insertion by adjacent swaps while the predecessor is greater.
        std::vector<TWorkFilesRec> expected = list.aTWorkFilesRec();
        // The strict comparison stops at an equal date, so ties keep their order: with dates 2, 4,
        // 4 both fours pass the 2, but the second stays behind the first.
        for (size_t k = 1; k < expected.size(); ++k)
            for (size_t j = k; j > 0 && expected[j - 1].MyDateTime < expected[j].MyDateTime; --j)
                std::swap(expected[j - 1], expected[j]);
        list.SortByMyDateTimeDown();
        // The file name is unique within the list, so comparing it also catches ties put in the
        // wrong order, which equal dates would hide.
        for (size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(list.aTWorkFilesRec()[i].FN, expected[i].FN) << "round " << round;
    }
}

// The window shows the catalogue through indexes: it must list the records,
// in the order, that the filter and the sorts of the copied list give, ties
// included, whatever sorts came before.
TEST(CatalogueView, ListsWhatTheCopiedListWouldInItsOrder) {
    const TWorkFilesListKind list = catalogueOf({
        {u"9", u"А", u"Физика", u"Петров", 3},
        {u"9", u"Б", u"Физика", u"ёжиков", 1},
        {u"9", u"А", u"Химия", u"Петров", 2},
        {u"8", u"А", u"Физика", u"Ёлкин", 1},
        {u"9", u"А", u"Физика", u"абрамов", 2},
        {u"9", u"А", u"Физика", u"Петров", 1},
    });
    using Key = TWorkFilesList::SortKey;
    using Order = TWorkFilesList::Order;
    struct Case {
        AnsiString myClass, letter;
        double from, to;
    };
    // The cases keep all six rows, then rows 0, 2, 4 and 5, then rows 1 to 5, then none, as no
    // record is of class 7. The last one runs the sorts on an empty selection.
    for (const Case& c : {Case{a(u"Все"), a(u"Все"), 0, 0}, Case{"9", a(u"А"), 0, 0},
                          Case{a(u"Все"), {}, 1, 2}, Case{"7", {}, 0, 0}}) {
        TWorkFilesListKind copied;
        list.SelectComplexMyClassMyClassLiteraMySubjectFIO(c.myClass, c.letter, {}, {}, c.from,
                                                           c.to, &copied);
        CatalogueView view(list);
        view.select(c.myClass, c.letter, {}, {}, c.from, c.to);
        // Captures by reference, so each call compares the view and the copy as they stand after
        // the latest sort.
        const auto same = [&] {
            QStringList shown;
            for (int row = 0; row < view.Count(); ++row)
                shown.append(view.GetFN(row).section(u'/', -1));
            return shown == fileNames(copied);
        };
        EXPECT_TRUE(same());
        copied.SortByFIOUp();
        view.sort(Key::FIO, Order::Up);
        EXPECT_TRUE(same());
        copied.SortByMyDateTimeDown();
        view.sort(Key::MyDateTime, Order::Down);
        EXPECT_TRUE(same());
        copied.SortByFIODown();
        view.sort(Key::FIO, Order::Down);
        EXPECT_TRUE(same());
        // In the first case the rows stand as 1, 4, 0, 2, 5, 3 before this sort and as 1, 5, 3, 4,
        // 2, 0 after it. Rows 1, 5 and 3 share a date and keep their order, so the view has to
        // sort from its present order, not from the catalogue's.
        copied.SortByMyDateTimeUp();
        view.sort(Key::MyDateTime, Order::Up);
        EXPECT_TRUE(same());
        // Both numbers lead from a shown row back to the catalogue, by the view's index or by the
        // one stored in the copy.
        for (int row = 0; row < view.Count(); ++row)
            EXPECT_EQ(view.catalogueIndex(row), copied.Getiidw1(row));
    }
    CatalogueView view(list);
    view.select({}, {}, {}, {}, 0, 0);
    // With no filter and no sort a row's number equals its catalogue index; a file that is not
    // listed gives -1.
    EXPECT_EQ(view.rowOf(QStringLiteral("/r/4.rsl")), 4);
    EXPECT_EQ(view.rowOf(QStringLiteral("/r/9.rsl")), -1);
    EXPECT_EQ(view.record(6).FN, QString()); // past the end: an empty record
}
