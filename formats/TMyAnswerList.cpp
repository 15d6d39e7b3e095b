/*
 * Supplies what is specific to answers on top of the general record list: building a record from
 * single values, selecting by question, and the grid's column table. ToSG and EditSG belong
 * together, since the column shown must be the one written back.
 */
#include "formats/TMyAnswerList.h"

namespace {

constexpr GridColumn<TAnswerRec> kColumns[] = {
    {u"Текст ответа", 200, [](const TAnswerRec& r) { return ansiToWide(r.Text); }},
};

} // namespace

void TMyAnswerList::AddTAnswerRecFields(qint32 TestID, qint32 MyAnswerType, const AnsiString& Text,
                                        const QString& ImageFN, const QString& SoundFN,
                                        const QString& MovieFN, bool VerytyAnswer,
                                        const AnsiString& MyScript) {
    // The values fill TAnswerRec in the order its members are declared, so reordering the members
    // breaks this call; iidw1 and iidw2 keep their defaults, -1 and 0.
    add({TestID, MyAnswerType, Text, ImageFN, SoundFN, MovieFN, VerytyAnswer, MyScript});
}

void TMyAnswerList::InsertTAnswerRecFields(int num, qint32 TestID, qint32 MyAnswerType,
                                           const AnsiString& Text, const QString& ImageFN,
                                           const QString& SoundFN, const QString& MovieFN,
                                           bool VerytyAnswer, const AnsiString& MyScript) {
    insert(num, {TestID, MyAnswerType, Text, ImageFN, SoundFN, MovieFN, VerytyAnswer, MyScript});
}

void TMyAnswerList::SelectByTestID(qint32 val, TMyAnswerList* dest) const {
    selectInto(
        dest, [val](const TAnswerRec& r) { return r.TestID == val; },
        QStringLiteral("TMyAnswerList.SelectByTestID(val,dest)"));
}

void TMyAnswerList::ToSG(StringGrid& sg) const { toGrid(sg, kColumns); }

void TMyAnswerList::EditSG(int ACol, int ARow, const QString& Value) {
    // Grid row 1 stands for record 0.
    if (ACol == 1)
        SetText(ARow - 1, wideToAnsi(Value));
}
