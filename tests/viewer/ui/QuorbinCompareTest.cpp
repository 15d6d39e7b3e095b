// The comparison of classes page of the viewer over the window tests'
// physics results of 9А and 10А, and one of 9Б beside them: each marked 4,
// of two rows of weight 3, the first right (50 %); 10А's has no rows.

#include "tests/support/ClassFiles.h"
#include "tests/support/GridClicks.h"
#include "tests/support/ResultFiles.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Workbooks.h"
#include "tests/viewer/ui/QuorbinFixture.h"
#include "viewer/ui/ComparePage.h"

#include <QBarSet>
#include <QChartView>
#include <QDir>
#include <QPercentBarSeries>
#include <QTableWidget>

namespace {

class QuorbinCompare : public Quorbin {
protected:
    void SetUp() override {
        Quorbin::SetUp();
        writeResult(path("9Б/Физика/d.rsl"),
                    {u"Борисов Олег", u"9", u"Б", u"Физика", 1, 1, daysAgo(1)});
    }

    // Chooses the result of 9А in the list and shows the page, as the
    // teacher does, and waits for its reading.
    void compareFromNinthA() {
        startWithResults();
        clickCell(ui<GridView>("SGFiles"),
                  int(students().indexOf(QStringLiteral("Иванов Кирилл"))) + 1);
        ui<QTabWidget>("PageControlMain")->setCurrentWidget(ui<QWidget>("ComparePage"));
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return ui<QTableWidget>("CompareClasses")->rowCount() > 0; }, 20000));
    }

    static QList<QStringList> rows(const QTableWidget* table) {
        QList<QStringList> out;
        for (int row = 0; row < table->rowCount(); ++row) {
            QStringList cells;
            for (int col = 0; col < table->columnCount(); ++col)
                cells.append(table->item(row, col) ? table->item(row, col)->text() : QString());
            out.append(cells);
        }
        return out;
    }
};

} // namespace

TEST_F(QuorbinCompare, TheClassesOfTheSelectedLessonSideBySide) {
    compareFromNinthA();
    EXPECT_EQ(ui<QLabel>("CompareTitle")->text(), QStringLiteral("Физика — Раздел — Тема урока"));
    EXPECT_EQ(ui<QComboBox>("ComboBoxCompareAttempts")->currentText(), QStringLiteral("Последняя"));
    EXPECT_EQ(rows(ui<QTableWidget>("CompareClasses")),
              (QList<QStringList>{
                  {"9А", "1", "4.00", "50.0", "100.0", "100.0", "64.0", "0", "1", "0", "0", "0"},
                  {"9Б", "1", "4.00", "50.0", "100.0", "100.0", "64.0", "0", "1", "0", "0", "0"},
                  // No rows, no percent: the cell is empty, not 0.
                  {"10А", "1", "4.00", "", "100.0", "100.0", "64.0", "0", "1", "0", "0", "0"},
                  {"Все", "3", "4.00", "50.0", "100.0", "100.0", "64.0", "0", "3", "0", "0", "0"},
              }));
    // 10А was asked neither question: empty and untinted; the rest red to green.
    const auto* questions = ui<QTableWidget>("CompareQuestions");
    EXPECT_EQ(rows(questions),
              (QList<QStringList>{{"1", "Сколько будет 2 + 2?", "100.0", "100.0", "", "100.0"},
                                  {"2", "Сколько будет 2 + 2?", "0.0", "0.0", "", "0.0"}}));
    EXPECT_EQ(questions->item(0, 2)->background().color(), ComparePage::facilityTint(100));
    EXPECT_EQ(questions->item(1, 2)->background().color(), ComparePage::facilityTint(0));
    EXPECT_EQ(questions->item(0, 4)->background().style(), Qt::NoBrush);

    // Each class's marks as shares: all fours, a bar a class and one for all.
    const auto* series =
        static_cast<QPercentBarSeries*>(ui<QChartView>("CompareChart")->chart()->series().first());
    ASSERT_EQ(series->barSets().size(), 5); // marks 1 to 5
    EXPECT_EQ(series->barSets()[3]->label(), QStringLiteral("«4»"));
    EXPECT_EQ(series->barSets()[3]->count(), 4);
    EXPECT_EQ(series->barSets()[3]->at(3), 3.0);
}

TEST_F(QuorbinCompare, ItsWorkbookAndTheAttemptsChoiceKept) {
    compareFromNinthA();
    const QString file = dir.filePath(QStringLiteral("классы.xlsx"));
    const QString csv = dir.filePath(QStringLiteral("классы.csv"));
    dialogs.answers = {file, csv};
    ui<QAction>("ActionExportExcel")->trigger();
    ui<QAction>("ActionExportCSV")->trigger();
    // Both tables of the page, in a Russian spreadsheet's form.
    const QString text = QString::fromUtf8(readBytes(csv));
    EXPECT_TRUE(text.contains(QStringLiteral("Все;3;4,00;50,0;100,0;100,0;64,0;0;3;0;0;0")));
    EXPECT_TRUE(text.contains(QStringLiteral("№;Вопрос;9А;9Б;10А;Все")));
    const QJsonArray sheets = workbookSheets(file);
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets[0][QStringLiteral("name")], QStringLiteral("Сравнение классов"));
    EXPECT_EQ(sheets[1][QStringLiteral("name")], QStringLiteral("Вопросы по классам"));
    EXPECT_EQ(workbookCell(sheets[0].toObject(), 0, 0)[0].toString(),
              QStringLiteral("Сравнение классов — все классы — Физика — Тема урока — все даты"));

    choose(ui<QComboBox>("ComboBoxCompareAttempts"), QStringLiteral("Все попытки"));
    form->close();
    EXPECT_TRUE(
        QString::fromUtf8(readBytes(settings)).contains(QStringLiteral("[Figures]\nAttempts=all")));
}

// With a folder of class lists set, each class with a list says how many
// of it are listed and who did not sit the lesson; 9Б and 10А have none.
TEST_F(QuorbinCompare, EachClassWithAListNamesWhoOfItDidNotSitIt) {
    const QString lists = dir.filePath(QStringLiteral("списки"));
    QDir().mkpath(lists);
    writeClassFile(lists + QStringLiteral("/9а.cls"), u"9", u"А",
                   {u"Иванов Кирилл", u"Смирнова Ая"});
    moreSettings = "ClassesFolder=" + lists.toUtf8() + "\n";
    compareFromNinthA();
    const auto* classes = ui<QTableWidget>("CompareClasses");
    QList<QStringList> absence;
    for (const QStringList& row : rows(classes))
        absence.append(row.mid(row.size() - 3));
    EXPECT_EQ(absence, (QList<QStringList>{
                           {"2", "1", "Смирнова Ая"}, {"", "", ""}, {"", "", ""}, {"2", "1", ""}}));
    EXPECT_EQ(classes->horizontalHeaderItem(classes->columnCount() - 2)->text(),
              QStringLiteral("Не сдавали"));
    // Over the table too, however narrow the page.
    EXPECT_EQ(ui<QLabel>("CompareAbsent")->text(),
              QStringLiteral("Не сдавали: 1 — Смирнова Ая (9А)    Нет списка класса: 9Б, 10А"));
}
