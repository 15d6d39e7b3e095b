#pragma once

#include "common/StringGrid.h"
#include "formats/TMyTestListKind.h"
#include "formats/TRezultLists.h"

#include <QStringList>

// The result as the viewer works with it: the result file's id fixed, the
// header read alone, and the summary grid of the questions.
class TRezultListsKind : public TRezultLists {
public:
    void SaveToFile(const QString& fn) const {
        TRezultLists::SaveToFile(fn, TResultTableKind::FileId);
    }
    void LoadFromFile(const QString& fn) {
        TRezultLists::LoadFromFile(fn, TResultTableKind::FileId);
    }
    void LoadFromFile(const QString& fn, QStringView fid) { TRezultLists::LoadFromFile(fn, fid); }
    bool LoadFromBytes(const QByteArray& bytes) {
        return TRezultLists::LoadFromBytes(bytes, TResultTableKind::FileId);
    }

    // Whether the bytes of a result file hold every line that its counts say
    // follow, each ended: the header, the question blocks and the answer
    // blocks. A file that is being written does not yet. One of another id
    // is no result: it waits for nothing.
    static bool HoldsEveryBlock(QByteArrayView bytes);
    // Reads lines 2 to 15 into the header; rows and answers stay empty.
    void LoadCFFromFile(const QString& fn);
    void LoadCFFromBytes(const QByteArray& bytes);

    void ClearFull() { Clear(); }

    // Starts a new, unanswered result for the lesson tl with the answers of
    // mal; either may be missing. The rows and the header fields the lesson
    // does not give are the testing station's to fill.
    void ReStart(const TMyTestListKind* tl, const TMyAnswerListKind* mal);

    // The viewer's table of the questions: eight columns, the verdict in words.
    void ResultToSG(StringGrid& sg) const;
    // The headers of that grid's columns after "№".
    static QStringList SummaryHeaders();

    // The header fields of ResultTable, read and written directly.
    qint32 qOks() const { return ResultTable.qOks; }
    qint32 qErrors() const { return ResultTable.qErrors; }
    qint32 qBalls() const { return ResultTable.qBalls; }
    qint32 ResScore() const { return ResultTable.ResScore; }
    qint32 qMaxBalls() const { return ResultTable.qMaxBalls; }
    qint32 MyLessonType() const { return ResultTable.MyLessonType; }
    AnsiString MyClass() const { return ResultTable.MyClass; }
    AnsiString MySubject() const { return ResultTable.MySubject; }
    AnsiString MyClassLitera() const { return ResultTable.MyClassLitera; }
    AnsiString MyTheme() const { return ResultTable.MyTheme; }
    AnsiString MySubTheme() const { return ResultTable.MySubTheme; }
    AnsiString MyScript() const { return ResultTable.MyScript; }
    AnsiString FIO() const { return ResultTable.FIO; }
    AnsiString MyTestDateTime() const { return ResultTable.MyTestDateTime; }

    void setqOks(qint32 v) { ResultTable.qOks = v; }
    void setqErrors(qint32 v) { ResultTable.qErrors = v; }
    void setqBalls(qint32 v) { ResultTable.qBalls = v; }
    void setResScore(qint32 v) { ResultTable.ResScore = v; }
    void setqMaxBalls(qint32 v) { ResultTable.qMaxBalls = v; }
    void setMyLessonType(qint32 v) { ResultTable.MyLessonType = v; }
    void setMyClass(const AnsiString& v) { ResultTable.MyClass = v; }
    void setMySubject(const AnsiString& v) { ResultTable.MySubject = v; }
    void setMyClassLitera(const AnsiString& v) { ResultTable.MyClassLitera = v; }
    void setMyTheme(const AnsiString& v) { ResultTable.MyTheme = v; }
    void setMySubTheme(const AnsiString& v) { ResultTable.MySubTheme = v; }
    void setMyScript(const AnsiString& v) { ResultTable.MyScript = v; }
    void setFIO(const AnsiString& v) { ResultTable.FIO = v; }
    void setMyTestDateTime(const AnsiString& v) { ResultTable.MyTestDateTime = v; }
};
