/*
 * Holds a class with its students and moves it between memory, grids, name lists and the class
 * file. The file is a sequence of lines: id, class, letter, number of students, the fields of each
 * student, and a closing line count. SaveToFile and the reading methods must agree on that order.
 * MonitFile checks the id and the closing count without loading; the loading methods do not call
 * it, so a caller that wants the check makes it first.
 */
#include "formats/TMyClassTable.h"

#include "common/BlockReader.h"
#include "common/IntegerText.h"
#include "common/LineReader.h"
#include "common/LineWriter.h"
#include "common/Messages.h"
#include "common/RegularFile.h"

namespace {

// The order here fixes the column numbers that EditSG maps back to fields, so the two change
// together.
constexpr GridColumn<TMyStudentRec> kColumns[] = {
    {u"Ф.И.О.", 300, [](const TMyStudentRec& r) { return ansiToWide(r.MyName); }},
    {u"Пароль", 100, [](const TMyStudentRec& r) { return ansiToWide(r.MyPassword); }},
    {u"Папка для личных файлов", 300, [](const TMyStudentRec& r) { return r.StudentDir; }},
};

} // namespace

void TMyClassTable::Clear() {
    MyClass.clear();
    MyClassLitera.clear();
    clearRecords();
}

void TMyClassTable::AddTMyStudentRecFields(const AnsiString& MyName, const AnsiString& MyPassword,
                                           const QString& StudentDir, const QString& MyPhotoFN,
                                           const AnsiString& Reserv1, const AnsiString& Reserv2,
                                           qint32 Reserv3) {
    // Values go in by position, in the order TMyStudentRec declares its members.
    add({MyName, MyPassword, StudentDir, MyPhotoFN, Reserv1, Reserv2, Reserv3});
}

void TMyClassTable::InsertTMyStudentRecFields(int num, const AnsiString& MyName,
                                              const AnsiString& MyPassword,
                                              const QString& StudentDir, const QString& MyPhotoFN,
                                              const AnsiString& Reserv1, const AnsiString& Reserv2,
                                              qint32 Reserv3) {
    insert(num, {MyName, MyPassword, StudentDir, MyPhotoFN, Reserv1, Reserv2, Reserv3});
}

void TMyClassTable::ToSG(StringGrid& sg) const { toGrid(sg, kColumns); }

void TMyClassTable::EditSG(int ACol, int ARow, const QString& Value) {
    // Row 1 of the grid is student 0.
    const int student = ARow - 1;
    switch (ACol) {
    case 1:
        SetMyName(student, wideToAnsi(Value));
        break;
    case 2:
        SetMyPassword(student, wideToAnsi(Value));
        break;
    case 3:
        SetStudentDir(student, Value);
        break;
    default:
        break;
    }
}

// Returns true when the list is missing, so that the caller stops before dereferencing it.
bool TMyClassTable::reportMissing(const ChoiceList* list, const char* operation,
                                  const char* argument) const {
    if (list)
        return false;
    // %2 is filled in at both places, giving for example "Error: TMyClassTable.MyNameToCB(cb):
    // cb=nil".
    Messages::show(QStringLiteral("Error: TMyClassTable.%1(%2): %2=nil")
                       .arg(QLatin1String(operation), QLatin1String(argument)));
    return true;
}

// The list's own search ignores letter case: of names that differ only in
// case the first one stays.
void TMyClassTable::namesInto(ChoiceList& list) const {
    list.clear();
    for (const TMyStudentRec& r : records) {
        const QString name = ansiToWide(r.MyName);
        if (list.indexOf(name) < 0)
            list.add(name);
    }
}

void TMyClassTable::MyNameToLB(ChoiceList* lb) const {
    if (reportMissing(lb, "MyNameToLB", "lb"))
        return;
    namesInto(*lb);
    // An empty table leaves no item to select.
    if (lb->count() > 0)
        lb->setSelectedIndex(0);
}

void TMyClassTable::MyNameToCB(ChoiceList* cb) const {
    if (reportMissing(cb, "MyNameToCB", "cb"))
        return;
    namesInto(*cb);
    // Sorting comes before selecting, so index 0 is the first name in sorted order and not the
    // first student's.
    if (!cb->isSorted())
        cb->setSorted(true);
    if (cb->count() > 0)
        cb->setSelectedIndex(0);
}

// An empty table gives four lines, the last of them "0" for the students, and then the closing
// count.
void TMyClassTable::SaveToFile(const QString& fn, QStringView fid) const {
    LineWriter out;
    out.write(fid);
    out.write(MyClass);
    out.write(MyClassLitera);
    out.write(qint32(Count()));
    for (const TMyStudentRec& r : records)
        out.writeFields(TMyStudentRec::dataFields(r));
    out.saveWithLineCount(fn);
}

qint32 TMyClassTable::MonitFile(const QString& fn, QStringView fid) {
    const std::optional<QByteArray> bytes = readRegularFile(fn, FileBound);
    return bytes ? MonitBytes(*bytes, fid) : kNoFile;
}

// Walks all lines and keeps the latest, so that after the loop the closing count is in last. An
// empty file counts as a wrong id.
qint32 TMyClassTable::MonitBytes(const QByteArray& bytes, QStringView fid) {
    LineReader in(bytes);
    if (in.atEnd())
        return kWrongId;
    AnsiString last = in.readLine();
    if (ansiToWide(last) != fid)
        return kWrongId;
    // The id line is already read. The closing line gets counted too, hence the minus one below:
    // with five lines in all, the last must read 4.
    qint32 lines = 1;
    while (!in.atEnd()) {
        last = in.readLine();
        ++lines;
    }
    // A file of the id line alone: the id reads as 0, which matches.
    return parseInt32(QByteArrayView(last)) == lines - 1 ? kWholeFile : kWrongLineCount;
}

void TMyClassTable::LoadFromFile(const QString& fn, QStringView fid) {
    // Clearing first means that a missing file or a wrong id leaves an empty table, not the
    // previous class.
    Clear();
    readAfterId(LineReader::openWithId(fn, fid, LineReader::Encoding::Ansi, FileBound));
}

void TMyClassTable::LoadFromBytes(const QByteArray& bytes, QStringView fid) {
    Clear();
    readAfterId(LineReader::withId(bytes, fid));
}

// Takes over the reader, already past the id line; an empty optional means there is nothing to
// read. The reads follow the order in which SaveToFile writes.
void TMyClassTable::readAfterId(std::optional<LineReader> in) {
    if (!in)
        return;
    in->read(MyClass);
    in->read(MyClassLitera);
    readCountedBlocks(*in, *this, [this](TMyStudentRec&& student) { add(std::move(student)); });
}

void TMyClassTable::LoadCFFromFile(const QString& fn, QStringView fid) {
    Clear();
    // Three lines are enough: id, class and letter. The students stay empty after this call, even
    // when the file has some.
    readHeaderAfterId(LineReader::openWithId(fn, fid, LineReader::Encoding::Ansi,
                                             {.lines = 3, .bytes = kFirstLinesBytes}));
}

void TMyClassTable::LoadCFFromBytes(const QByteArray& bytes, QStringView fid) {
    Clear();
    readHeaderAfterId(LineReader::withId(bytes, fid));
}

// Stops ahead of the student count, so it also works on a reader that was given only the first
// three lines.
void TMyClassTable::readHeaderAfterId(std::optional<LineReader> in) {
    if (!in)
        return;
    in->read(MyClass);
    in->read(MyClassLitera);
}
