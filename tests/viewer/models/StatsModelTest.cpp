/*
 * Fills the question table's model with hand-made questions and reads it back as a view would, by
 * cell, header and role. The questions are built so that different columns put them in different
 * orders and so that one of them lacks each optional figure. The tests then cover sorting, cell
 * texts, headers, tints and persistent indexes. What a column is called and means is checked
 * against the shared column table, so the model and that table have to number their columns alike.
 */
#include "viewer/ui/StatsModel.h"

#include "tests/support/ExpectedQuestionColumns.h"

#include <QAbstractItemModelTester>
#include <QColor>

#include <gtest/gtest.h>

namespace {

using Verdict = LessonStats::Verdict;

// Sets what every test needs and leaves the other fields at their defaults, so a test fills in
// just the figures it looks at.
LessonStats::Question question(qint32 id, double facility, std::optional<double> discrimination) {
    LessonStats::Question q;
    q.TestID = id;
    q.MyTestText = wideToAnsi(QStringLiteral("Вопрос %1").arg(id));
    q.attempts = 4;
    q.facility = facility;
    q.discrimination = discrimination;
    return q;
}

// Three questions whose figures order them differently column by column;
// question 10 has none of the figures that may be none.
std::vector<LessonStats::Question> threeQuestions() {
    auto q2 = question(2, 25, -52.2);
    q2.efficiency = -60.5;
    q2.alphaIfDeleted = 0.812;
    q2.commonWrongAnswer = "y";
    q2.commonWrongCount = 2;
    q2.verdict = Verdict::CheckKey;
    q2.verdictWhy = QStringLiteral("«y» чаще выбирают сильные ученики (от 12.0 до 61.3): "
                                   "проверьте ключ");
    q2.versions = QStringLiteral("1.3");
    auto q9 = question(9, 100, 52.2);
    q9.efficiency = 100;
    q9.alphaIfDeleted = 0.5;
    q9.commonWrongAnswer = "x";
    q9.commonWrongCount = 1;
    q9.verdict = Verdict::TooEasy;
    q9.versions = QStringLiteral("1.2, 1.3");
    auto q10 = question(10, 0, std::nullopt);
    q10.verdict = Verdict::FewData;
    return {q2, q9, q10};
}

// The ids in the order the rows now stand, which is how a test sees what a sort did.
QStringList numbers(const StatsModel& model) {
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.index(row, StatsModel::Number).data().toString());
    return ids;
}

} // namespace

TEST(StatsModel, SortsNumbersAsNumbersWithAFigureThatIsNoneLast) {
    StatsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.show(threeQuestions());
    ASSERT_EQ(model.columnCount(), int(StatsModel::ColumnCount));

    // The sorts run one after another on the same model, so each starts from the order the last
    // one left. Question 10 has no discrimination and stays last both ways: ascending gives 2, 9,
    // 10 and descending 9, 2, 10, where a plain reversal would put 10 first. Its facility of 0 is
    // a real figure and does come first when ascending. Its empty versions text comes last in
    // descending order simply as the smallest text.
    const struct {
        StatsModel::Column column;
        Qt::SortOrder order;
        QStringList numbers;
    } sorts[] = {
        {StatsModel::Number, Qt::AscendingOrder, {"2", "9", "10"}}, // not "10" before "2"
        {StatsModel::Number, Qt::DescendingOrder, {"10", "9", "2"}},
        {StatsModel::Text, Qt::AscendingOrder, {"10", "2", "9"}}, // "Вопрос 10" < "Вопрос 2"
        {StatsModel::Versions, Qt::DescendingOrder, {"2", "9", "10"}},
        {StatsModel::Facility, Qt::AscendingOrder, {"10", "2", "9"}},
        {StatsModel::Discrimination, Qt::AscendingOrder, {"2", "9", "10"}},
        {StatsModel::Discrimination, Qt::DescendingOrder, {"9", "2", "10"}},
        {StatsModel::Efficiency, Qt::DescendingOrder, {"9", "2", "10"}},
        {StatsModel::AlphaIfDeleted, Qt::AscendingOrder, {"9", "2", "10"}},
        {StatsModel::AlphaIfDeleted, Qt::DescendingOrder, {"2", "9", "10"}},
        {StatsModel::CommonWrong, Qt::AscendingOrder, {"9", "2", "10"}},
        {StatsModel::CommonWrong, Qt::DescendingOrder, {"2", "9", "10"}},
        {StatsModel::Verdict, Qt::AscendingOrder, {"10", "2", "9"}}, // in the order of the rules
    };
    for (const auto& sort : sorts) {
        model.sort(sort.column, sort.order);
        EXPECT_EQ(numbers(model), sort.numbers) << sort.column << ' ' << sort.order;
    }
    model.show({});
    EXPECT_EQ(model.rowCount(), 0);
}

// What the table shows of a question: a figure that is none an empty cell,
// alpha with three decimals; the verdict in words, the numbers behind it in
// its tool-tip.
TEST(StatsModel, ShowsEachFigureInItsColumnUnderTheSheetsHeaders) {
    StatsModel model;
    // No sort is asked for here, so rows keep the order of the vector: row 0 is question 2 and row
    // 2 is question 10.
    auto questions = threeQuestions();
    questions[0].facilityLow = 4.6;
    questions[0].facilityHigh = 69.9;
    questions[0].discriminationLow = -94.5;
    questions[0].discriminationHigh = 75.8;
    model.show(questions);
    const auto row = [&](int r) {
        QStringList cells;
        for (int col = 0; col < model.columnCount(); ++col)
            cells.append(model.index(r, col).data().toString());
        return cells;
    };
    EXPECT_EQ(row(0), (QStringList{"2", "Вопрос 2", "1.3", "4", "25.0", "4.6", "69.9", "-52.2",
                                   "-94.5", "75.8", "-60.5", "0.812", "y (2)", "проверьте ключ"}));
    // Zero and none must look different. The facility of 0 and its untouched bounds print as 0.0,
    // while the missing discrimination, efficiency and alpha leave empty cells.
    EXPECT_EQ(row(2), (QStringList{"10", "Вопрос 10", "", "4", "0.0", "0.0", "0.0", "", "", "", "",
                                   "", "", "мало данных"}));
    EXPECT_EQ(model.index(0, StatsModel::Verdict).data(Qt::ToolTipRole).toString(),
              questions[0].verdictWhy);

    EXPECT_EQ(model.headerData(StatsModel::CommonWrong, Qt::Horizontal, Qt::DisplayRole),
              QStringLiteral("Частый\nневерный ответ"));
}

// Each column under the sheet's header (the long ones in two lines; a
// bound beside its figure says only "от" or "до"), with what it means,
// placed as the question table says: the free texts from the left.
TEST(StatsModel, TakesEachColumnFromTheQuestionTable) {
    StatsModel model;
    model.show(threeQuestions());
    // Stops the test when the expected list and the model differ in length, before the loop uses
    // the list's column numbers as indexes.
    ASSERT_EQ(model.columnCount(), int(std::size(kExpectedQuestionColumns)));
    for (const ExpectedQuestionColumn& e : kExpectedQuestionColumns) {
        const QString sheets = QString::fromUtf16(e.header);
        SCOPED_TRACE(sheets.toStdString());
        const FigureColumn<LessonStats::Question>& column = StatsQuestions::columns()[e.column];
        const QString header =
            model.headerData(e.column, Qt::Horizontal, Qt::DisplayRole).toString();
        // Two forms pass. Either the header equals the sheet's once its line break is read as a
        // space, as "Частый\nневерный ответ" does for "Частый неверный ответ", or it is a single
        // word that ends the sheet's header, as "от" may. Without the check for a space, a header
        // of several words could pass with its beginning lost. The replacement works on a copy
        // because the line breaks are counted afterwards.
        EXPECT_TRUE(QString(header).replace(u'\n', u' ') == sheets ||
                    (!header.contains(u' ') && sheets.endsWith(u' ' + header)));
        EXPECT_LE(header.count(u'\n'), 1);
        const QString meaning =
            model.headerData(e.column, Qt::Horizontal, Qt::ToolTipRole).toString();
        EXPECT_FALSE(meaning.isEmpty());
        EXPECT_EQ(meaning, column.toolTip);
        const bool fromLeft = e.column == StatsModel::Text || e.column == StatsModel::CommonWrong;
        EXPECT_EQ(model.index(0, e.column).data(Qt::TextAlignmentRole).toInt(),
                  int(fromLeft ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter));
    }
}

// A row is tinted by its verdict, the whole row alike, each verdict its own.
TEST(StatsModel, TintsEachRowByItsVerdict) {
    StatsModel model;
    std::vector<LessonStats::Question> questions;
    for (const Verdict verdict : {Verdict::FewData, Verdict::CheckKey, Verdict::TooEasy,
                                  Verdict::TooHard, Verdict::WeakSpread, Verdict::Good}) {
        // The figures are the same in all six questions, so nothing but the verdict can account
        // for a difference in tint. The ids run from 1 as the vector grows.
        questions.push_back(question(int(questions.size()) + 1, 50, 30));
        questions.back().verdict = verdict;
    }
    model.show(questions);
    QSet<QRgb> tints;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QColor tint = model.index(row, 0).data(Qt::BackgroundRole).value<QColor>();
        // A model that gave no background would yield an invalid colour in every cell, and the
        // comparison along the row would still hold.
        ASSERT_TRUE(tint.isValid());
        tints.insert(tint.rgb());
        for (int col = 1; col < model.columnCount(); ++col)
            EXPECT_EQ(model.index(row, col).data(Qt::BackgroundRole).value<QColor>(), tint);
    }
    // The set keeps equal colours once, so six entries mean that no two verdicts share a tint.
    EXPECT_EQ(tints.size(), 6);
}

// A chosen question stays chosen wherever a sort moves it.
TEST(StatsModel, ASortKeepsPersistentIndexesWithTheirQuestion) {
    StatsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.show(threeQuestions());
    // A persistent index follows its row only if the model updates it during the sort; an ordinary
    // index would go on pointing at row 2, whichever question stood there.
    const QPersistentModelIndex chosen = model.index(2, StatsModel::Text);
    // Question 10 goes from row 2 to row 0 by facility, stays at row 0 by descending number, and
    // returns to row 2 by efficiency, which it lacks.
    for (const auto& [column, order] : {std::pair{StatsModel::Facility, Qt::AscendingOrder},
                                        std::pair{StatsModel::Number, Qt::DescendingOrder},
                                        std::pair{StatsModel::Efficiency, Qt::AscendingOrder}}) {
        model.sort(column, order);
        EXPECT_EQ(chosen.column(), int(StatsModel::Text));
        EXPECT_EQ(chosen.data().toString(), QStringLiteral("Вопрос 10")) << column;
        // The model's own list has to be in row order too, since a row number is used to look up
        // its question.
        EXPECT_EQ(model.questions()[size_t(chosen.row())].TestID, 10);
    }
}
