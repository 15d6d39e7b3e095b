/*
 * Saves and loads a whole result as lines of text: the id, the header, the row count and rows,
 * then the answer count and answers. Both loaders clear the result first and share one reader for
 * all that follows the id.
 */
#include "formats/TRezultLists.h"

#include "common/BlockReader.h"
#include "common/LineReader.h"
#include "common/LineWriter.h"

void TRezultLists::Clear() {
    ResultTable.Clear();
    MyAnswerList.Clear();
}

void TRezultLists::SaveToFile(const QString& fn, QStringView fid) const {
    LineWriter out;
    out.write(fid);
    out.writeFields(TResultTable::headerFields(ResultTable));
    // The count goes before its blocks because the reader needs it to know where the rows end and
    // the next count stands.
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
    readAfterId(
        LineReader::openWithId(fn, fid, LineReader::Encoding::Ansi, TResultTableKind::WholeBound));
}

bool TRezultLists::LoadFromBytes(const QByteArray& bytes, QStringView fid) {
    Clear();
    return readAfterId(LineReader::withId(bytes, fid));
}

bool TRezultLists::readAfterId(std::optional<LineReader> opened) {
    if (!opened)
        return false;
    LineReader& in = *opened;
    // The three reads must keep the order in which SaveToFile writes, as each begins where the one
    // before it stopped.
    ResultTable.ReadHeader(in);

    readCountedBlocks(in, ResultTable,
                      [this](TResultRec&& row) { ResultTable.AddTResultRec(std::move(row)); });
    readCountedBlocks(in, MyAnswerList, [this](TAnswerRec&& answer) {
        MyAnswerList.AddTAnswerRec(std::move(answer));
    });
    // True says only that the id matched; a result cut short gives true as well. HoldsEveryBlock
    // tells whether all blocks are there.
    return true;
}
