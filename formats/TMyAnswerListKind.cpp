/*
 * Presents answers by kind and sums them up as text. Each kind has a column table whose functions
 * decode the record's text through the helpers of AnswerTextParts, so the grid shows parts that
 * are not stored separately. ToSGbyType picks the table and then settles the column counts; the
 * other grid methods only fill the grid.
 */
#include "formats/TMyAnswerListKind.h"

#include "formats/AnswerTextParts.h"

#include <algorithm>

namespace {

QString text(const TAnswerRec& r) { return ansiToWide(r.Text); }

constexpr GridColumn<TAnswerRec> kAnswerListColumns[] = {
    {u"V", 20,
     [](const TAnswerRec& r) { return r.VerytyAnswer ? QStringLiteral("+") : QString(); }},
    {u"Текст ответа", 500, text},
};

constexpr GridColumn<TAnswerRec> kIntegerColumns[] = {
    {u"Ответ", 150,
     [](const TAnswerRec& r) { return QString::number(GetNumberFromTextInt(text(r))); }},
    {u"Ед.изм.", 150, [](const TAnswerRec& r) { return GetUnitFromText(text(r)); }},
};

constexpr GridColumn<TAnswerRec> kFracDecColumns[] = {
    {u"Ответ", 150,
     [](const TAnswerRec& r) {
         // "12,5 см" is put together again as "12,5", leaving the unit to the next column; a text
         // without a comma shows as "0,0", because both parts fall back to "0".
         return GetWholePartDecFrac(text(r)) + u',' + GetFracPartDecFrac(text(r));
     }},
    {u"Ед.изм.", 150, [](const TAnswerRec& r) { return GetUnitFromText(text(r)); }},
};

constexpr GridColumn<TAnswerRec> kMultipleChoiceColumns[] = {
    {u"Текст слева", 150, [](const TAnswerRec& r) { return GetLeftFromTextMC(text(r)); }},
    {u"Текст справа", 150, [](const TAnswerRec& r) { return GetRightFromTextMC(text(r)); }},
};

} // namespace

void TMyAnswerListKind::AddNewAnswer(qint32 TestID) {
    AddTAnswerRecFields(TestID, 0, {}, {}, {}, {}, false, {});
}

// Repeats the base class's selection for this type; the same name hides the base method when
// called on a TMyAnswerListKind.
void TMyAnswerListKind::SelectByTestID(qint32 val, TMyAnswerListKind* dest) const {
    selectInto(
        dest, [val](const TAnswerRec& r) { return r.TestID == val; },
        QStringLiteral("TMyAnswerListKind.SelectByTestID(val,dest)"));
}

int TMyAnswerListKind::GetQAllTrueAnswers(qint32 idt) const {
    return int(std::count_if(records.begin(), records.end(), [idt](const TAnswerRec& r) {
        return r.TestID == idt && r.VerytyAnswer;
    }));
}

// The separator follows every text, the last one too: right answers "2" and "4" give "2; 4; ". No
// matching answer gives empty text.
QString TMyAnswerListKind::joinedTexts(qint32 idt, bool rightOnly) const {
    QString joined;
    for (const TAnswerRec& r : records)
        if (r.TestID == idt && (r.VerytyAnswer || !rightOnly))
            joined += text(r) + QStringLiteral("; ");
    return joined;
}

QString TMyAnswerListKind::AllTrueAnswersToStr(qint32 idt) const { return joinedTexts(idt, true); }

QString TMyAnswerListKind::AllAnswersToStr(qint32 idt) const { return joinedTexts(idt, false); }

void TMyAnswerListKind::ToSGAnswerList(StringGrid& sg) const { toGrid(sg, kAnswerListColumns); }

void TMyAnswerListKind::ToSGAnswerInteger(StringGrid& sg) const { toGrid(sg, kIntegerColumns); }

void TMyAnswerListKind::ToSGFracDec(StringGrid& sg) const { toGrid(sg, kFracDecColumns); }

void TMyAnswerListKind::ToSGAnswerMultipleChoice(StringGrid& sg) const {
    toGrid(sg, kMultipleChoiceColumns);
}

void TMyAnswerListKind::ToSGbyType(StringGrid& sg, qint32 AMyAnsType) const {
    // The same grid may still have two fixed columns from kind 1, so it goes back to one before
    // the columns are filled anew.
    sg.setFixedCols(1);
    // One more than the entries of a two-column table, for the grid's leading column 0; kind 0 has
    // one entry and so needs 2.
    int colCount = 3;
    int fixedCols = 1;
    switch (AMyAnsType) {
    case 0:
        ToSG(sg);
        colCount = 2;
        break;
    case 1:
        ToSGAnswerList(sg);
        fixedCols = 2; // the mark column stays put; only the texts scroll
        break;
    case 2:
        ToSGAnswerInteger(sg);
        break;
    case 3:
        ToSGFracDec(sg);
        break;
    case 6:
        ToSGAnswerMultipleChoice(sg);
        break;
    default:
        // The plain list, with the column count it leaves and one fixed column.
        ToSG(sg);
        return;
    }
    // The column count comes first, so that the fixed columns are set against the final width.
    if (sg.colCount() != colCount)
        sg.setColCount(colCount);
    if (sg.fixedCols() != fixedCols)
        sg.setFixedCols(fixedCols);
}

// The list is emptied before anything is copied, so source has to be a different list.
void TMyAnswerListKind::CopyAll(const TMyAnswerListKind* source) {
    Clear();
    if (!source)
        return;
    for (const TAnswerRec& r : source->records)
        add(r);
}
