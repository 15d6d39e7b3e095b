/*
 * Gives the general record list a typed interface for answers. Each accessor hands a pointer to a
 * member of TAnswerRec to a template of the base class, so the field is chosen at compile time and
 * the work on the records stays in one place. Records are addressed by index, and an index is no
 * lasting identity: inserting, deleting and sorting can put another answer at the same number.
 */
#pragma once

#include "common/RecordList.h"
#include "common/StringGrid.h"
#include "formats/TAnswerRec.h"

// The offered answers of a lesson, each tied to its question by TestID.
class TMyAnswerList : public RecordList<TAnswerRec> {
public:
    void Clear() { clearRecords(); }

    // This is the live storage, not a copy: references and iterators taken from it can become
    // invalid as soon as the list changes.
    const std::vector<TAnswerRec>& aTAnswerRec() const { return records; }

    void AddTAnswerRec(const TAnswerRec& source) { add(source); }
    // A named parameter is an lvalue even when its type is an rvalue reference, so without
    // std::move this overload would copy the strings just as the other one does.
    void AddTAnswerRec(TAnswerRec&& source) { add(std::move(source)); }
    void AddTAnswerRecFields(qint32 TestID, qint32 MyAnswerType, const AnsiString& Text,
                             const QString& ImageFN, const QString& SoundFN, const QString& MovieFN,
                             bool VerytyAnswer, const AnsiString& MyScript);
    void InsertTAnswerRec(int num, const TAnswerRec& source) { insert(num, source); }
    void InsertTAnswerRecFields(int num, qint32 TestID, qint32 MyAnswerType, const AnsiString& Text,
                                const QString& ImageFN, const QString& SoundFN,
                                const QString& MovieFN, bool VerytyAnswer,
                                const AnsiString& MyScript);
    void Del(int num) { del(num); }

    // Whole records are also the way to iidw1 and iidw2, which have no accessors of their own
    // here.
    void GetTAnswerRec(int num, TAnswerRec& dest) const { getRecord(num, dest); }
    void SetTAnswerRec(int num, const TAnswerRec& source) { setRecord(num, source); }

    qint32 GetTestID(int num) const { return get<&TAnswerRec::TestID>(num); }
    qint32 GetMyAnswerType(int num) const { return get<&TAnswerRec::MyAnswerType>(num); }
    AnsiString GetText(int num) const { return get<&TAnswerRec::Text>(num); }
    QString GetImageFN(int num) const { return get<&TAnswerRec::ImageFN>(num); }
    QString GetSoundFN(int num) const { return get<&TAnswerRec::SoundFN>(num); }
    QString GetMovieFN(int num) const { return get<&TAnswerRec::MovieFN>(num); }
    bool GetVerytyAnswer(int num) const { return get<&TAnswerRec::VerytyAnswer>(num); }
    AnsiString GetMyScript(int num) const { return get<&TAnswerRec::MyScript>(num); }

    void SetTestID(int num, qint32 val) { set<&TAnswerRec::TestID>(num, val); }
    void SetMyAnswerType(int num, qint32 val) { set<&TAnswerRec::MyAnswerType>(num, val); }
    void SetText(int num, const AnsiString& val) { set<&TAnswerRec::Text>(num, val); }
    void SetImageFN(int num, const QString& val) { set<&TAnswerRec::ImageFN>(num, val); }
    void SetSoundFN(int num, const QString& val) { set<&TAnswerRec::SoundFN>(num, val); }
    void SetMovieFN(int num, const QString& val) { set<&TAnswerRec::MovieFN>(num, val); }
    void SetVerytyAnswer(int num, bool val) { set<&TAnswerRec::VerytyAnswer>(num, val); }
    void SetMyScript(int num, const AnsiString& val) { set<&TAnswerRec::MyScript>(num, val); }

    int GetNumByTAnswerRec(int startnum, const TAnswerRec& source) const {
        return numByRecord(startnum, source);
    }
    // Several answers can share one TestID, so a single index does not cover a question;
    // SelectByTestID gathers all of its answers.
    int GetNumByTestID(qint32 val) const { return numBy<&TAnswerRec::TestID>(val); }
    int GetNumByTestIDFrom(int startnum, qint32 val) const {
        return numByFrom<&TAnswerRec::TestID>(startnum, val);
    }
    int GetNumByTestIDFromUp(int startnum, qint32 val) const {
        return numByFromUp<&TAnswerRec::TestID>(startnum, val);
    }
    // Looks across all questions, since TestID plays no part in the search.
    int GetNumByVerytyAnswer(bool val) const { return numBy<&TAnswerRec::VerytyAnswer>(val); }

    // Look up indexes again after this call.
    void SortByTestIDUp() { sortBy<&TAnswerRec::TestID>(Order::Up); }

    void SelectByTestID(qint32 val, TMyAnswerList* dest) const;

    void ToSG(StringGrid& sg) const;
    // Only column 1, the answer's text, maps to a field.
    void EditSG(int ACol, int ARow, const QString& Value);
};
