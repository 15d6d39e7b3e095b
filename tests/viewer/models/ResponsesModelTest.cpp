#include "viewer/ui/ResponsesModel.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

LessonStats::Response response(const QString& answer, int count, int right,
                               const QStringList& pupils) {
    LessonStats::Response r;
    r.answer = wideToAnsi(answer);
    r.count = count;
    r.share = 100.0 * count / 6;
    r.rightCount = right;
    r.meanRest = 1.0 / 3 + count;
    for (const QString& pupil : pupils)
        r.pupils.push_back(wideToAnsi(pupil));
    return r;
}

} // namespace

// Each answer given with how many gave it, whether it was right, how it
// tells the strong from the weak, and who gave it, a pupil with two results
// once, with how many times.
TEST(ResponsesModel, ShowsWhoGaveEachAnswer) {
    ResponsesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    LessonStats::Response y =
        response(QStringLiteral("y"), 3, 0,
                 {QStringLiteral("Белова Дарья"), QStringLiteral("Ёлкина Анна"),
                  QStringLiteral("Белова Дарья")});
    y.discrimination = -28;
    y.discriminationLow = -58.7;
    y.discriminationHigh = 9.6;
    model.show({
        y,
        response(QStringLiteral("ok"), 2, 1,
                 {QStringLiteral("Иванов Пётр"), QStringLiteral("Егоров Иван")}),
        response(QStringLiteral("4"), 1, 1, {QStringLiteral("Иванов Пётр")}),
        response(QStringLiteral(" "), 1, 0, {QStringLiteral("Зайцев Олег")}),
    });
    ASSERT_EQ(model.columnCount(), int(ResponsesModel::ColumnCount));
    const struct {
        int row;
        QStringList cells;
    } rows[] = {
        {0,
         {"y", "3", "50.0", "неверно", "3.33", "-28.0", "-58.7", "9.6",
          "Белова Дарья ×2, Ёлкина Анна"}},
        // The same answer judged both ways: a question asked in two versions.
        {1, {"ok", "2", "33.3", "верно в 1 из 2", "2.33", "", "", "", "Иванов Пётр, Егоров Иван"}},
        {2, {"4", "1", "16.7", "верно", "1.33", "", "", "", "Иванов Пётр"}},
        {3, {"без ответа", "1", "16.7", "неверно", "1.33", "", "", "", "Зайцев Олег"}},
    };
    for (const auto& r : rows) {
        QStringList cells;
        for (int col = 0; col < model.columnCount(); ++col)
            cells.append(model.index(r.row, col).data().toString());
        EXPECT_EQ(cells, r.cells) << r.row;
    }
    EXPECT_EQ(model.index(0, ResponsesModel::Pupils).data(Qt::ToolTipRole).toString(),
              QStringLiteral("Белова Дарья ×2\nЁлкина Анна"));

    model.show({});
    EXPECT_EQ(model.rowCount(), 0);
}

// The answers sheet's columns, under the window's headers: the long ones in
// two lines, a bound beside its figure only "от" or "до", and the right
// answers' count read as a word.
TEST(ResponsesModel, TakesEachColumnFromTheAnswerTable) {
    ResponsesModel model;
    QStringList headers;
    for (int column = 0; column < model.columnCount(); ++column)
        headers.append(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    EXPECT_EQ(headers, (QStringList{"Ответ", "Ответов", "Доля,\n%", "Верно?",
                                    "Средний балл за\nостальные вопросы", "Различение", "от", "до",
                                    "Ученики"}));
    for (const int column : {ResponsesModel::Discrimination, ResponsesModel::DiscriminationLow,
                             ResponsesModel::MeanRest})
        EXPECT_EQ(model.headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString(),
                  StatsResponses::columns()[size_t(column)].toolTip);
}
