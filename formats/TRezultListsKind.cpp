#include "formats/TRezultListsKind.h"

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
         return r.Veryty ? QString::number(r.WeightTest) : QStringLiteral("0");
     }},
};

} // namespace

void TRezultListsKind::LoadCFFromFile(const QString& fn) {
    Clear();
    ResultTable.LoadCFFromFile(fn);
}

void TRezultListsKind::LoadCFFromBytes(const QByteArray& bytes) {
    Clear();
    ResultTable.LoadCFFromBytes(bytes);
}

void TRezultListsKind::ReStart(const TMyTestListKind* tl, const TMyAnswerListKind* mal) {
    Clear();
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
    for (const auto& column : kSummaryColumns)
        headers.append(column.header.toString());
    return headers;
}
