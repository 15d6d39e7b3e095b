/*
 * Fills choice lists from the catalogue's records, picks the records that match a choice, and puts
 * them in order for display. The named methods are thin: each hands a pointer to the record's
 * field, as a template argument, and its own name for error messages to a shared template.
 * Selections go through selectInto to another list, while the index methods leave the records
 * where they are and work on positions in them. Both routes share complexFilter, so a copied
 * selection and an index view test the texts alike; they differ in how two zero dates are read.
 */
#include "catalogue/TWorkFilesList.h"

#include "catalogue/ClassNumberOrder.h"
#include "common/Messages.h"
#include "common/TextCollation.h"

#include <QSet>
#include <algorithm>

namespace {

// Converted once, on the first call, since matchesFilter asks for it again for each record with a
// non-empty filter.
const AnsiString& allValues() {
    static const AnsiString word = wideToAnsi(u"Все");
    return word;
}

// The comparison is exact, letter case included. A record whose own field is empty passes only an
// empty filter or "Все".
bool matchesFilter(const AnsiString& value, const AnsiString& filter) {
    return filter.isEmpty() || filter == allValues() || value == filter;
}

// Gives, for example, "TWorkFilesList.SelectByFIO(val,dest)", the form in which messages name the
// failed call.
QString operationName(const char* operation, const char* arguments) {
    return QStringLiteral("TWorkFilesList.%1(%2)")
        .arg(QLatin1String(operation), QLatin1String(arguments));
}

// True means that the list is null and the user has been told, so the caller must return before
// touching it.
bool reportMissingChoiceList(const ChoiceList* cb, const char* operation) {
    if (cb)
        return false;
    Messages::show(QStringLiteral("Error: %1: cb=nil").arg(operationName(operation, "cb")));
    return true;
}

QString number(qint32 value) { return QString::number(value); }

// The columns ToSG shows. The date, the script and the lesson type of a record have none. FN is a
// QString already and needs no conversion, unlike the ANSI texts.
constexpr GridColumn<TWorkFilesRec> kColumns[] = {
    {u"Класс", 20, [](const TWorkFilesRec& r) { return ansiToWide(r.MyClass); }},
    {u"Литера", 20, [](const TWorkFilesRec& r) { return ansiToWide(r.MyClassLitera); }},
    {u"Предмет", 120, [](const TWorkFilesRec& r) { return ansiToWide(r.MySubject); }},
    {u"Раздел", 120, [](const TWorkFilesRec& r) { return ansiToWide(r.MyTheme); }},
    {u"Тема урока", 120, [](const TWorkFilesRec& r) { return ansiToWide(r.MySubTheme); }},
    {u"Фамилия и имя", 120, [](const TWorkFilesRec& r) { return ansiToWide(r.FIO); }},
    {u"Оценка", 20, [](const TWorkFilesRec& r) { return number(r.ResScore); }},
    {u"Имя файла", 120, [](const TWorkFilesRec& r) { return r.FN; }},
};

} // namespace

// The values are matched to the record's fields by position alone. Several neighbours share a
// type, so two of them swapped would still compile and land in the wrong fields.
void TWorkFilesList::AddTWorkFilesRecFields(const AnsiString& MyClass,
                                            const AnsiString& MyClassLitera,
                                            const AnsiString& MySubject, const AnsiString& MyTheme,
                                            const AnsiString& MySubTheme, const QString& MyScript,
                                            const AnsiString& FIO, qint32 ResScore,
                                            double MyDateTime, const QString& FN) {
    // The list's own fields; a lesson type comes only from a result's header.
    add({MyClass, MyClassLitera, MySubject, MyTheme, MySubTheme, MyScript, FIO, ResScore, 0,
         MyDateTime, FN});
}

// As in AddTWorkFilesRecFields, the values go by position, and the 0 after ResScore stands for the
// lesson type.
void TWorkFilesList::InsertTWorkFilesRecFields(
    int num, const AnsiString& MyClass, const AnsiString& MyClassLitera,
    const AnsiString& MySubject, const AnsiString& MyTheme, const AnsiString& MySubTheme,
    const QString& MyScript, const AnsiString& FIO, qint32 ResScore, double MyDateTime,
    const QString& FN) {
    insert(num, {MyClass, MyClassLitera, MySubject, MyTheme, MySubTheme, MyScript, FIO, ResScore, 0,
                 MyDateTime, FN});
}

// A set has no order of its own, so values keeps the order in which the records were met. The
// final step needs that order to keep the first spelling among those that differ only in letter
// case.
template <auto Field> QStringList TWorkFilesList::distinctValues() const {
    // Equal bytes first, by hashing, so the collation only sees each
    // distinct value once however many records share it.
    QSet<AnsiString> seen;
    QStringList values;
    for (const TWorkFilesRec& r : records) {
        const AnsiString& value = r.*Field;
        if (!seen.contains(value)) {
            seen.insert(value);
            values.append(ansiToWide(value));
        }
    }
    return distinctSortedCaseInsensitive(values);
}

// Shared by the filter lists. Without a reorder the values stay alphabetical; with one, it gets
// the alphabetical list and returns the order to show. Classes 10, 8 and 9 become "Все", 8, 9, 10.
template <auto Field>
void TWorkFilesList::toFilterCB(ChoiceList* cb, const char* operation,
                                QStringList (*reorder)(QStringList)) const {
    if (reportMissingChoiceList(cb, operation))
        return;
    cb->clear();
    // A list filled by toCB before may still be in sorted mode, which could move "Все" away from
    // index 0 and undo the class order.
    cb->setSorted(false);
    cb->add(QStringLiteral("Все"));
    const QStringList values = distinctValues<Field>();
    for (const QString& value : reorder ? reorder(values) : values)
        cb->add(value);
    // Index 0 is "Все", so a freshly filled filter lets every record through.
    cb->setSelectedIndex(0);
}

// Sorted mode is switched on after filling and before selecting, so the selected entry is the
// first in the sorted order. Classes get no number order here, unlike in the filter list.
template <auto Field> void TWorkFilesList::toCB(ChoiceList* cb, const char* operation) const {
    if (reportMissingChoiceList(cb, operation))
        return;
    cb->clear();
    for (const QString& value : distinctValues<Field>())
        cb->add(value);
    cb->setSorted(true);
    cb->setSelectedIndex(0);
}

void TWorkFilesList::MyClassToFilterCB(ChoiceList* cb) const {
    // "8, 9, 10", not "10, 8, 9".
    toFilterCB<&TWorkFilesRec::MyClass>(cb, "MyClassToFilterCB", inClassNumberOrder);
}

void TWorkFilesList::MyClassLiteraToFilterCB(ChoiceList* cb) const {
    toFilterCB<&TWorkFilesRec::MyClassLitera>(cb, "MyClassLiteraToFilterCB");
}

void TWorkFilesList::MySubjectToFilterCB(ChoiceList* cb) const {
    toFilterCB<&TWorkFilesRec::MySubject>(cb, "MySubjectToFilterCB");
}

void TWorkFilesList::FIOToFilterCB(ChoiceList* cb) const {
    toFilterCB<&TWorkFilesRec::FIO>(cb, "FIOToFilterCB");
}

void TWorkFilesList::MyClassToCB(ChoiceList* cb) const {
    toCB<&TWorkFilesRec::MyClass>(cb, "MyClassToCB");
}

void TWorkFilesList::MyClassLiteraToCB(ChoiceList* cb) const {
    toCB<&TWorkFilesRec::MyClassLitera>(cb, "MyClassLiteraToCB");
}

void TWorkFilesList::MySubjectToCB(ChoiceList* cb) const {
    toCB<&TWorkFilesRec::MySubject>(cb, "MySubjectToCB");
}

// An empty val matches only records whose field is empty, and "Все" only a field holding that very
// word. The test refers to val without copying it, so it must not be kept after this call.
template <auto Field>
void TWorkFilesList::selectExact(const AnsiString& val, TWorkFilesList* dest,
                                 const char* operation) const {
    selectInto(
        dest, [&val](const TWorkFilesRec& r) { return r.*Field == val; },
        operationName(operation, "val,dest"));
}

// Differs from selectExact only in that an empty val or "Все" selects every record, so the text of
// a filter list can be passed as it is.
template <auto Field>
void TWorkFilesList::selectPlusAll(const AnsiString& val, TWorkFilesList* dest,
                                   const char* operation) const {
    selectInto(
        dest, [&val](const TWorkFilesRec& r) { return matchesFilter(r.*Field, val); },
        operationName(operation, "val,dest"));
}

void TWorkFilesList::SelectByMyClass(const AnsiString& val, TWorkFilesList* dest) const {
    selectExact<&TWorkFilesRec::MyClass>(val, dest, "SelectByMyClass");
}

void TWorkFilesList::SelectByMyClassLitera(const AnsiString& val, TWorkFilesList* dest) const {
    selectExact<&TWorkFilesRec::MyClassLitera>(val, dest, "SelectByMyClassLitera");
}

void TWorkFilesList::SelectByMySubject(const AnsiString& val, TWorkFilesList* dest) const {
    selectExact<&TWorkFilesRec::MySubject>(val, dest, "SelectByMySubject");
}

void TWorkFilesList::SelectByFIO(const AnsiString& val, TWorkFilesList* dest) const {
    selectExact<&TWorkFilesRec::FIO>(val, dest, "SelectByFIO");
}

void TWorkFilesList::SelectByMyClassPlusAll(const AnsiString& val, TWorkFilesList* dest) const {
    selectPlusAll<&TWorkFilesRec::MyClass>(val, dest, "SelectByMyClassPlusAll");
}

void TWorkFilesList::SelectByMyClassLiteraPlusAll(const AnsiString& val,
                                                  TWorkFilesList* dest) const {
    selectPlusAll<&TWorkFilesRec::MyClassLitera>(val, dest, "SelectByMyClassLiteraPlusAll");
}

void TWorkFilesList::SelectByMySubjectPlusAll(const AnsiString& val, TWorkFilesList* dest) const {
    selectPlusAll<&TWorkFilesRec::MySubject>(val, dest, "SelectByMySubjectPlusAll");
}

void TWorkFilesList::SelectByFIOPlusAll(const AnsiString& val, TWorkFilesList* dest) const {
    selectPlusAll<&TWorkFilesRec::FIO>(val, dest, "SelectByFIOPlusAll");
}

// Equal to the last fraction: a val of 45000 does not find a record at 45000.5. A span of time
// needs the combined selection with its two bounds.
void TWorkFilesList::SelectByMyDateTime(double val, TWorkFilesList* dest) const {
    selectInto(
        dest, [val](const TWorkFilesRec& r) { return r.MyDateTime == val; },
        operationName("SelectByMyDateTime", "val,dest"));
}

// Zero bounds are ordinary bounds here: 0 and 0 pass only records dated exactly 0.
void TWorkFilesList::SelectComplexMyClassMyClassLiteraMySubjectFIO(
    const AnsiString& MyClass, const AnsiString& MyClassLitera, const AnsiString& MySubject,
    const AnsiString& FIO, double MyDateTime1, double MyDateTime2, TWorkFilesList* dest) const {
    selectComplex(MyClass, MyClassLitera, MySubject, FIO, MyDateTime1, MyDateTime2, false, dest);
}

void TWorkFilesList::selectComplex(const AnsiString& MyClass, const AnsiString& MyClassLitera,
                                   const AnsiString& MySubject, const AnsiString& FIO,
                                   double MyDateTime1, double MyDateTime2, bool zeroBoundsMeanAll,
                                   TWorkFilesList* dest) const {
    // Both bounds must be 0 to lift the date test. With 0 and 45000 it still applies and passes
    // dates from 0 to 45000.
    const bool allDates = zeroBoundsMeanAll && MyDateTime1 == 0 && MyDateTime2 == 0;
    // Two blanks before "dest": the message reads as it always has.
    selectInto(
        dest,
        complexFilter(MyClass, MyClassLitera, MySubject, FIO, MyDateTime1, MyDateTime2, allDates),
        QStringLiteral("TWorkFilesList.SelectComplexMyClassMyClassLiteraMySubjectFIO("
                       "MyClass, MyClassLitera, MySubject, FIO,  dest)"));
}

std::function<bool(const TWorkFilesRec&)>
TWorkFilesList::complexFilter(const AnsiString& MyClass, const AnsiString& MyClassLitera,
                              const AnsiString& MySubject, const AnsiString& FIO,
                              double MyDateTime1, double MyDateTime2, bool allDates) {
    // Captured by copy, because the returned function outlives this call and perhaps the arguments
    // too. Bounds given in reverse order pass no record unless allDates is set.
    return [=](const TWorkFilesRec& r) {
        return matchesFilter(r.MyClass, MyClass) && matchesFilter(r.MyClassLitera, MyClassLitera) &&
               matchesFilter(r.MySubject, MySubject) && matchesFilter(r.FIO, FIO) &&
               (allDates || (MyDateTime1 <= r.MyDateTime && r.MyDateTime <= MyDateTime2));
    };
}

// Two zero bounds lift the date test here without being asked to. The result holds positions in
// records, in rising order, so adding, deleting or sorting records makes it stale.
std::vector<int> TWorkFilesList::IndexesComplex(const AnsiString& MyClass,
                                                const AnsiString& MyClassLitera,
                                                const AnsiString& MySubject, const AnsiString& FIO,
                                                double MyDateTime1, double MyDateTime2) const {
    const auto passes = complexFilter(MyClass, MyClassLitera, MySubject, FIO, MyDateTime1,
                                      MyDateTime2, MyDateTime1 == 0 && MyDateTime2 == 0);
    std::vector<int> indexes;
    for (size_t i = 0; i < records.size(); ++i)
        if (passes(records[i]))
            indexes.push_back(int(i));
    return indexes;
}

void TWorkFilesList::sortIndexesByClassNumber(std::vector<int>& indexes, Order order) const {
    // Each number read once: a school's catalogue is a hundred thousand rows.
    // A class that is no number goes after the numbers, as in the filter.
    std::vector<std::pair<std::tuple<bool, int>, int>> keys;
    keys.reserve(indexes.size());
    // Each index must be a valid position in records; none is checked.
    for (const int index : indexes)
        keys.emplace_back(classNumberOrder(ansiToWide(records[size_t(index)].MyClass)), index);
    // Only the class keys are compared, not the indexes beside them, so that equal classes keep
    // the order they came in; SortIndexes relies on that for the letters. Down swaps the operands
    // rather than negating the result, which would call equal keys ordered both ways and break the
    // sort. Classes that are no number thus come last going up and first going down.
    std::stable_sort(keys.begin(), keys.end(), [order](const auto& a, const auto& b) {
        return order == Order::Up ? a.first < b.first : b.first < a.first;
    });
    for (size_t i = 0; i < keys.size(); ++i)
        indexes[i] = keys[i].second;
}

// Reorders only the indexes, never the records. As the sorts are stable, rows equal in the chosen
// column keep the order of the previous sort: sorting by student and then by subject leaves
// students in order within each subject.
void TWorkFilesList::SortIndexes(std::vector<int>& indexes, SortKey key, Order order) const {
    switch (key) {
    case SortKey::FIO:
        return sortIndexesBy<&TWorkFilesRec::FIO>(indexes, order);
    case SortKey::MyDateTime:
        return sortIndexesBy<&TWorkFilesRec::MyDateTime>(indexes, order);
    case SortKey::MySubTheme:
        return sortIndexesBy<&TWorkFilesRec::MySubTheme>(indexes, order);
    case SortKey::ResScore:
        return sortIndexesBy<&TWorkFilesRec::ResScore>(indexes, order);
    case SortKey::MySubject:
        return sortIndexesBy<&TWorkFilesRec::MySubject>(indexes, order);
    case SortKey::MyTheme:
        return sortIndexesBy<&TWorkFilesRec::MyTheme>(indexes, order);
    case SortKey::Class:
        // By letter, then stably by the class's text and by its number: 8В,
        // 9А, 9Б, 10А, as a school counts, not "10" before "8".
        sortIndexesBy<&TWorkFilesRec::MyClassLitera>(indexes, order);
        // The least important key goes first, as each later sort keeps the earlier order among
        // equals. Going up, 10А, 8В, 9Б, 9А become 10А, 9А, 9Б, 8В by letter, then 10А, 8В, 9А, 9Б
        // by text, then 8В, 9А, 9Б, 10А by number. The text step keeps together equal class names
        // that the number alone cannot tell from others.
        sortIndexesBy<&TWorkFilesRec::MyClass>(indexes, order);
        sortIndexesByClassNumber(indexes, order);
        return;
    }
}

void TWorkFilesList::ToSG(StringGrid& sg) const { toGrid(sg, kColumns); }
