#include "formats/TRezultLists.h"

#include "common/LineReader.h"
#include "common/LineWriter.h"

#include <algorithm>

namespace {

// Reads up to count blocks, each into a fresh record; a block that the end of
// the file cuts short is still added, with its missing fields at their
// defaults. The count is never checked against the rest of the file.
template <class Rec, class AddRecord>
void readBlocks(LineReader& in, qint32 count, RecordList<Rec>& list, AddRecord addRecord) {
    constexpr auto linesPerBlock =
        qsizetype(std::tuple_size_v<decltype(Rec::dataFields(std::declval<Rec&>()))>);
    // Every line takes at least one byte: a wrong count cannot reserve more
    // than the file can hold.
    list.reserveMore(std::clamp<qsizetype>(count, 0, in.bytesLeft() / linesPerBlock + 1));
    for (qint32 i = 0; i < count && !in.atEnd(); ++i) {
        Rec record;
        in.readFields(Rec::dataFields(record));
        addRecord(std::move(record));
    }
}

} // namespace

void TRezultLists::Clear() {
    ResultTable.Clear();
    MyAnswerList.Clear();
}

void TRezultLists::SaveToFile(const QString& fn, QStringView fid) const {
    LineWriter out;
    out.write(fid);
    out.writeFields(TResultTable::headerFields(ResultTable));
    out.write(qint32(ResultTable.Count()));
    for (const TResultRec& row : ResultTable.aTResultRec())
        out.writeFields(TResultRec::dataFields(row));
    out.write(qint32(MyAnswerList.Count()));
    for (const TAnswerRec& answer : MyAnswerList.aTAnswerRec())
        out.writeFields(TAnswerRec::dataFields(answer));
    out.saveWithLineCount(fn);
}

void TRezultLists::LoadFromFile(const QString& fn, QStringView fid) {
    Clear();
    readAfterId(LineReader::openWithId(fn, fid));
}

void TRezultLists::LoadFromBytes(const QByteArray& bytes, QStringView fid) {
    Clear();
    readAfterId(LineReader::withId(bytes, fid));
}

void TRezultLists::readAfterId(std::optional<LineReader> opened) {
    if (!opened)
        return;
    LineReader& in = *opened;
    ResultTable.ReadHeader(in);

    qint32 rowCount = 0;
    in.read(rowCount);
    readBlocks(in, rowCount, ResultTable,
               [this](TResultRec&& row) { ResultTable.AddTResultRec(std::move(row)); });
    qint32 answerCount = 0;
    in.read(answerCount);
    readBlocks(in, answerCount, MyAnswerList,
               [this](TAnswerRec&& answer) { MyAnswerList.AddTAnswerRec(std::move(answer)); });
}
