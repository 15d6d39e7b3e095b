#pragma once

#include "catalogue/TWorkFilesRec.h"
#include "common/ChoiceList.h"
#include "common/RecordList.h"
#include "common/StringGrid.h"

#include <functional>
#include <vector>

// The catalogue of result files: one summary per file found on disk, with
// the filter choice lists, sorts and selections the viewer works with. A
// filter value "Все" or an empty one matches every record.
class TWorkFilesList : public RecordList<TWorkFilesRec> {
public:
    void Clear() { clearRecords(); }

    const std::vector<TWorkFilesRec>& aTWorkFilesRec() const { return records; }

    void AddTWorkFilesRec(const TWorkFilesRec& source) { add(source); }
    void AddTWorkFilesRec(TWorkFilesRec&& source) { add(std::move(source)); }
    void AddTWorkFilesRecFields(const AnsiString& MyClass, const AnsiString& MyClassLitera,
                                const AnsiString& MySubject, const AnsiString& MyTheme,
                                const AnsiString& MySubTheme, const QString& MyScript,
                                const AnsiString& FIO, qint32 ResScore, double MyDateTime,
                                const QString& FN);
    void InsertTWorkFilesRec(int num, const TWorkFilesRec& source) { insert(num, source); }
    void InsertTWorkFilesRecFields(int num, const AnsiString& MyClass,
                                   const AnsiString& MyClassLitera, const AnsiString& MySubject,
                                   const AnsiString& MyTheme, const AnsiString& MySubTheme,
                                   const QString& MyScript, const AnsiString& FIO, qint32 ResScore,
                                   double MyDateTime, const QString& FN);
    void Del(int num) { del(num); }

    void GetTWorkFilesRec(int num, TWorkFilesRec& dest) const { getRecord(num, dest); }
    void SetTWorkFilesRec(int num, const TWorkFilesRec& source) { setRecord(num, source); }

    AnsiString GetMyClass(int num) const { return get<&TWorkFilesRec::MyClass>(num); }
    AnsiString GetMyClassLitera(int num) const { return get<&TWorkFilesRec::MyClassLitera>(num); }
    AnsiString GetMySubject(int num) const { return get<&TWorkFilesRec::MySubject>(num); }
    AnsiString GetMyTheme(int num) const { return get<&TWorkFilesRec::MyTheme>(num); }
    AnsiString GetMySubTheme(int num) const { return get<&TWorkFilesRec::MySubTheme>(num); }
    QString GetMyScript(int num) const { return get<&TWorkFilesRec::MyScript>(num); }
    AnsiString GetFIO(int num) const { return get<&TWorkFilesRec::FIO>(num); }
    qint32 GetResScore(int num) const { return get<&TWorkFilesRec::ResScore>(num); }
    double GetMyDateTime(int num) const { return get<&TWorkFilesRec::MyDateTime>(num); }
    QString GetFN(int num) const { return get<&TWorkFilesRec::FN>(num); }

    void SetMyClass(int num, const AnsiString& val) { set<&TWorkFilesRec::MyClass>(num, val); }
    void SetMyClassLitera(int num, const AnsiString& val) {
        set<&TWorkFilesRec::MyClassLitera>(num, val);
    }
    void SetMySubject(int num, const AnsiString& val) { set<&TWorkFilesRec::MySubject>(num, val); }
    void SetMyTheme(int num, const AnsiString& val) { set<&TWorkFilesRec::MyTheme>(num, val); }
    void SetMySubTheme(int num, const AnsiString& val) {
        set<&TWorkFilesRec::MySubTheme>(num, val);
    }
    void SetMyScript(int num, const QString& val) { set<&TWorkFilesRec::MyScript>(num, val); }
    void SetFIO(int num, const AnsiString& val) { set<&TWorkFilesRec::FIO>(num, val); }
    void SetResScore(int num, qint32 val) { set<&TWorkFilesRec::ResScore>(num, val); }
    void SetMyDateTime(int num, double val) { set<&TWorkFilesRec::MyDateTime>(num, val); }
    void SetFN(int num, const QString& val) { set<&TWorkFilesRec::FN>(num, val); }

    int GetNumByTWorkFilesRec(int startnum, const TWorkFilesRec& source) const {
        return numByRecord(startnum, source);
    }
    int GetNumByFIO(const AnsiString& val) const { return numBy<&TWorkFilesRec::FIO>(val); }
    int GetNumByFIOFrom(int startnum, const AnsiString& val) const {
        return numByFrom<&TWorkFilesRec::FIO>(startnum, val);
    }
    int GetNumByFIOFromUp(int startnum, const AnsiString& val) const {
        return numByFromUp<&TWorkFilesRec::FIO>(startnum, val);
    }
    int GetNumByFN(const QString& val) const { return numBy<&TWorkFilesRec::FN>(val); }

    // "Все" first and selected, then the field's distinct values: of values
    // that differ only in letter case the first one met, in alphabetical order
    // (classes by number).
    void MyClassToFilterCB(ChoiceList* cb) const;
    void MyClassLiteraToFilterCB(ChoiceList* cb) const;
    void MySubjectToFilterCB(ChoiceList* cb) const;
    void FIOToFilterCB(ChoiceList* cb) const;
    // The same distinct values without "Все", the list switched to sorted mode.
    void MyClassToCB(ChoiceList* cb) const;
    void MyClassLiteraToCB(ChoiceList* cb) const;
    void MySubjectToCB(ChoiceList* cb) const;

    void SortByMyClassUp() { sortBy<&TWorkFilesRec::MyClass>(Order::Up); }
    void SortByMyClassDown() { sortBy<&TWorkFilesRec::MyClass>(Order::Down); }
    void SortByMyClassLiteraUp() { sortBy<&TWorkFilesRec::MyClassLitera>(Order::Up); }
    void SortByMyClassLiteraDown() { sortBy<&TWorkFilesRec::MyClassLitera>(Order::Down); }
    void SortByMySubjectUp() { sortBy<&TWorkFilesRec::MySubject>(Order::Up); }
    void SortByMySubjectDown() { sortBy<&TWorkFilesRec::MySubject>(Order::Down); }
    void SortByFIOUp() { sortBy<&TWorkFilesRec::FIO>(Order::Up); }
    void SortByFIODown() { sortBy<&TWorkFilesRec::FIO>(Order::Down); }
    void SortByMyDateTimeUp() { sortBy<&TWorkFilesRec::MyDateTime>(Order::Up); }
    void SortByMyDateTimeDown() { sortBy<&TWorkFilesRec::MyDateTime>(Order::Down); }

    void SelectByMyClass(const AnsiString& val, TWorkFilesList* dest) const;
    void SelectByMyClassLitera(const AnsiString& val, TWorkFilesList* dest) const;
    void SelectByMySubject(const AnsiString& val, TWorkFilesList* dest) const;
    void SelectByFIO(const AnsiString& val, TWorkFilesList* dest) const;
    void SelectByMyClassPlusAll(const AnsiString& val, TWorkFilesList* dest) const;
    void SelectByMyClassLiteraPlusAll(const AnsiString& val, TWorkFilesList* dest) const;
    void SelectByMySubjectPlusAll(const AnsiString& val, TWorkFilesList* dest) const;
    void SelectByFIOPlusAll(const AnsiString& val, TWorkFilesList* dest) const;
    void SelectByMyDateTime(double val, TWorkFilesList* dest) const;

    // The four text filters and the date range, both bounds inclusive.
    void SelectComplexMyClassMyClassLiteraMySubjectFIO(
        const AnsiString& MyClass, const AnsiString& MyClassLitera, const AnsiString& MySubject,
        const AnsiString& FIO, double MyDateTime1, double MyDateTime2, TWorkFilesList* dest) const;

    void ToSG(StringGrid& sg) const;

    // For a view that shows the catalogue without copying it: the indexes of
    // the records that the combined filter passes (two bounds of 0 pass
    // every date), in the list's order; and indexes put in the order that
    // a sort by one of the list's columns gives their records, stable, texts
    // by their code units as the sort by student, classes by number then
    // letter.
    std::vector<int> IndexesComplex(const AnsiString& MyClass, const AnsiString& MyClassLitera,
                                    const AnsiString& MySubject, const AnsiString& FIO,
                                    double MyDateTime1, double MyDateTime2) const;
    enum class SortKey { FIO, MyDateTime, MySubTheme, ResScore, MySubject, MyTheme, Class };
    void SortIndexes(std::vector<int>& indexes, SortKey key, Order order) const;

protected:
    void sortIndexesByClassNumber(std::vector<int>& indexes, Order order) const;
    // The combined filter; with zeroBoundsMeanAll, two bounds of 0 pass
    // every date.
    void selectComplex(const AnsiString& MyClass, const AnsiString& MyClassLitera,
                       const AnsiString& MySubject, const AnsiString& FIO, double MyDateTime1,
                       double MyDateTime2, bool zeroBoundsMeanAll, TWorkFilesList* dest) const;

private:
    static std::function<bool(const TWorkFilesRec&)>
    complexFilter(const AnsiString& MyClass, const AnsiString& MyClassLitera,
                  const AnsiString& MySubject, const AnsiString& FIO, double MyDateTime1,
                  double MyDateTime2, bool allDates);
    // The values in alphabetical order, or as reorder gives them.
    template <auto Field>
    void toFilterCB(ChoiceList* cb, const char* operation,
                    QStringList (*reorder)(QStringList) = nullptr) const;
    template <auto Field> void toCB(ChoiceList* cb, const char* operation) const;
    template <auto Field> QStringList distinctValues() const;
    template <auto Field>
    void selectExact(const AnsiString& val, TWorkFilesList* dest, const char* operation) const;
    template <auto Field>
    void selectPlusAll(const AnsiString& val, TWorkFilesList* dest, const char* operation) const;
};
