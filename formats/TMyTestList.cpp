/*
 * Fills a lesson's header from a file or from bytes, and adds, selects, edits and shows its
 * questions. Both loaders empty the lesson first, then pass an optional line reader to one shared
 * header reader, which does nothing when there is none. The question operations go through the
 * RecordList base and work on the same records.
 */
#include "formats/TMyTestList.h"

#include "common/LineReader.h"

#include <algorithm>

namespace {

constexpr GridColumn<TRecTest> kColumns[] = {
    {u"Текст теста", 600, [](const TRecTest& r) { return ansiToWide(r.Text); }},
};

// Lesson files are UTF-8; their texts are kept in the code page, with "?" for
// what it lacks and for bytes that are no UTF-8.
void readUtf8Line(LineReader& in, AnsiString& value) {
    // The line goes through QString because it changes encoding: UTF-8 bytes come in, code page
    // bytes are kept.
    value = wideToAnsi(QString::fromUtf8(in.readLine()));
}

// Sharing the name lets the fold in readHeader choose text or number by each field's type.
void readUtf8Line(LineReader& in, qint32& value) { in.read(value); }

} // namespace

void TMyTestList::Clear() {
    std::apply([](auto&... field) { ((field = {}), ...); }, headerFields(*this));
    clearRecords();
}

void TMyTestList::LoadCFFromFile(const QString& fn, QStringView fid) {
    Clear();
    // The bound covers the id line and the 13 header fields, 14 lines in all; a field added to
    // headerFields needs one more.
    readHeader(LineReader::openWithId(fn, fid, LineReader::Encoding::Utf8,
                                      {.lines = 14, .bytes = kFirstLinesBytes}));
}

void TMyTestList::LoadCFFromBytes(const QByteArray& bytes, QStringView fid) {
    Clear();
    readHeader(LineReader::withId(bytes, fid, LineReader::Encoding::Utf8));
}

void TMyTestList::readHeader(std::optional<LineReader> in) {
    if (!in)
        return;
    std::apply([&](auto&... field) { (readUtf8Line(*in, field), ...); }, headerFields(*this));
}

void TMyTestList::AddTRecTestFields(qint32 ID, qint32 MyTestType, const AnsiString& Text,
                                    const QString& TestImageFN, const QString& TestSoundFN,
                                    const QString& TestMovieFN, qint32 AnswersType,
                                    qint32 WeightTest, qint32 SecondsTO,
                                    const AnsiString& MyScript) {
    // The values go in by position and must follow the field order of TRecTest; iidw1 and iidw2
    // keep their defaults, -1 and 0.
    add({ID, MyTestType, Text, TestImageFN, TestSoundFN, TestMovieFN, AnswersType, WeightTest,
         SecondsTO, MyScript});
}

void TMyTestList::InsertTRecTestFields(int num, qint32 ID, qint32 MyTestType,
                                       const AnsiString& Text, const QString& TestImageFN,
                                       const QString& TestSoundFN, const QString& TestMovieFN,
                                       qint32 AnswersType, qint32 WeightTest, qint32 SecondsTO,
                                       const AnsiString& MyScript) {
    insert(num, {ID, MyTestType, Text, TestImageFN, TestSoundFN, TestMovieFN, AnswersType,
                 WeightTest, SecondsTO, MyScript});
}

void TMyTestList::SelectByText(const AnsiString& val, TMyTestList* dest) const {
    selectInto(
        dest, [&val](const TRecTest& r) { return r.Text == val; },
        QStringLiteral("TMyTestList.SelectByText(val,dest)"));
}

qint32 TMyTestList::MaxID() const {
    // For an empty range max_element returns the end iterator, which must not be dereferenced.
    if (records.empty())
        return 0;
    return std::max_element(records.begin(), records.end(),
                            [](const TRecTest& a, const TRecTest& b) { return a.ID < b.ID; })
        ->ID;
}

void TMyTestList::ToSG(StringGrid& sg) const { toGrid(sg, kColumns); }

void TMyTestList::EditSG(int ACol, int ARow, const QString& Value) {
    // Grid row 1 is question 0, hence the shift by one.
    if (ACol == 1)
        SetText(ARow - 1, wideToAnsi(Value));
}
