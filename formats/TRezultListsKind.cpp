/*
 * Checks whether the bytes of a result file are complete, loads headers alone, starts a new result
 * from a lesson and fills the summary grid. The check walks the lines without building records,
 * taking the size of each block from the same field tuples that saving and loading use, so it
 * follows a change of those lists by itself.
 */
#include "formats/TRezultListsKind.h"

#include "common/IntegerText.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

namespace {

constexpr GridColumn<TResultRec> kSummaryColumns[] = {
    kQuestionColumns[0],
    kQuestionColumns[1],
    kQuestionColumns[2],
    kQuestionColumns[3],
    kQuestionColumns[4],
    {u"Правильность", 60,
     [](const TResultRec& r) {
         return r.Veryty ? QStringLiteral("Правильно") : QStringLiteral("Ошибка");
     }},
    {u"Баллов получено", 160,
     [](const TResultRec& r) {
         // Points are all or nothing: a correct row worth 5 shows 5, a wrong one 0.
         return r.Veryty ? QString::number(r.WeightTest) : QStringLiteral("0");
     }},
};

} // namespace

namespace {

// The ended lines of a file, one after another, as the line reader reads
// them: a Ctrl-Z ends the file. A line not ended yet is not there.
class EndedLines {
public:
    // Only a view is kept, so the bytes must outlive this object.
    explicit EndedLines(QByteArrayView bytes)
        : bytes_(bytes.first(bytes.indexOf('\x1a') < 0 ? bytes.size() : bytes.indexOf('\x1a'))) {}

    std::optional<QByteArrayView> next() {
        const qsizetype end = bytes_.indexOf('\n', pos_);
        if (end < 0)
            return std::nullopt;
        QByteArrayView line = bytes_.sliced(pos_, end - pos_);
        pos_ = end + 1;
        // Drops the carriage return of a CRLF ending, so "7\r\n" gives "7".
        return line.endsWith('\r') ? line.chopped(1) : line;
    }
    // Whether so many more lines are there.
    bool skip(qint64 lines) {
        // Stops at the first line that is not there, so a huge count costs no more than the lines
        // the file really has.
        for (qint64 i = 0; i < lines; ++i)
            if (!next())
                return false;
        return true;
    }
    // A count line, none when it is not there yet; a count below 0 reads none.
    std::optional<qint64> count() {
        const std::optional<QByteArrayView> line = next();
        if (!line)
            return std::nullopt;
        // A negative count becomes 0, so the skip after it passes over nothing.
        return std::max<qint64>(parseInt32(*line), 0);
    }

private:
    QByteArrayView bytes_;
    qsizetype pos_ = 0;
};

} // namespace

bool TRezultListsKind::HoldsEveryBlock(QByteArrayView bytes) {
    // The tuple sizes are taken at compile time; declval stands in for an object, and none is
    // created.
    constexpr qint64 kHeaderLines =
        std::tuple_size_v<decltype(TResultTable::headerFields(std::declval<TResultTable&>()))>;
    constexpr qint64 kRowLines =
        std::tuple_size_v<decltype(TResultRec::dataFields(std::declval<TResultRec&>()))>;
    constexpr qint64 kAnswerLines =
        std::tuple_size_v<decltype(TAnswerRec::dataFields(std::declval<TAnswerRec&>()))>;
    EndedLines lines(bytes);
    const std::optional<QByteArrayView> id = lines.next();
    if (!id)
        return false;
    // Another id settles the answer: the loaders take nothing from such a file, so it has no
    // blocks to miss.
    if (ansiToWide(*id) != TResultTableKind::FileId)
        return true;
    if (!lines.skip(kHeaderLines))
        return false;
    const std::optional<qint64> rows = lines.count();
    // The product is 64-bit, so no 32-bit count can overflow it. Two rows of 14 lines need 28 more
    // ended lines; with the id, 14 header lines, two counts and no answers, the file needs 45.
    if (!rows || !lines.skip(*rows * kRowLines))
        return false;
    const std::optional<qint64> answers = lines.count();
    return answers && lines.skip(*answers * kAnswerLines);
}

void TRezultListsKind::LoadCFFromFile(const QString& fn) {
    // Empties the answers too; the table's own loader clears only the table.
    Clear();
    ResultTable.LoadCFFromFile(fn);
}

void TRezultListsKind::LoadCFFromBytes(const QByteArray& bytes) {
    Clear();
    ResultTable.LoadCFFromBytes(bytes);
}

void TRezultListsKind::ReStart(const TMyTestListKind* tl, const TMyAnswerListKind* mal) {
    Clear();
    // Runs before the check of tl, so without a lesson the answers are still set and the header
    // stays empty. As Clear has already run, mal must not be this result's own list.
    MyAnswerList.CopyAll(mal);
    if (!tl)
        return;
    ResultTable.MyClass = tl->MyClass;
    ResultTable.MyTheme = tl->MyTheme;
    ResultTable.MySubTheme = tl->MySubTheme;
    ResultTable.MyScript = tl->MyScript;
    ResultTable.MyLessonType = tl->MyLessonType;
    ResultTable.MySubject = tl->MySubject;
}

void TRezultListsKind::ResultToSG(StringGrid& sg) const {
    fillGrid<TResultRec>(sg, ResultTable.aTResultRec(), kSummaryColumns);
}

QStringList TRezultListsKind::SummaryHeaders() {
    QStringList headers;
    // Taken from the columns themselves, so the headers keep the grid's order and number, seven at
    // present.
    for (const auto& column : kSummaryColumns)
        headers.append(column.header.toString());
    return headers;
}
