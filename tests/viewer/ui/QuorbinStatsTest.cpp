// The lesson statistics page of the viewer, and the export and print of the
// journal and the statistics, over the window tests' three results and a
// lesson of class 9А whose figures are worked out by hand.

#include "common/CsvText.h"
#include "tests/support/GridClicks.h"
#include "tests/support/LessonFixture.h"
#include "tests/support/Workbooks.h"
#include "tests/viewer/ui/QuorbinFixture.h"
#include "viewer/ui/StatsPage.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QHeaderView>
#include <QProcess>
#include <QTableView>

namespace {

class QuorbinStats : public Quorbin {
protected:
    void SetUp() override {
        Quorbin::SetUp();
        lesson.emplace(results);
    }

    // Class 9 only, the list by student as the list sorts them (Ё first):
    // Ёлкина, Агеева (9Б, chemistry), Белова, Егоров, Зайцев, Иванов Кирилл
    // (9А, another physics lesson), Иванов Пётр twice (the lesson, then
    // another lesson).
    void startOnClassNine() {
        startWithResults();
        choose(ui<QComboBox>("ComboBoxMyClass"), QStringLiteral("9"));
    }

    // Class 9, letter Б, physics: no result passes.
    void emptyTheList() {
        choose(ui<QComboBox>("ComboBoxMyLitera"), QStringLiteral("Б"));
        choose(ui<QComboBox>("ComboBoxFilterBySubject"), QStringLiteral("Физика"));
        ASSERT_TRUE(students().isEmpty());
    }

    void showPage(const char* name) {
        ui<QTabWidget>("PageControlMain")->setCurrentWidget(ui<QWidget>(name));
        QTest::qWait(10);
    }

    QTableView* table() const { return ui<QTableView>("StatsTable"); }

    // Waits for the reading to end; the table's column as it shows it.
    QStringList statsColumn(int column) const {
        EXPECT_TRUE(
            QTest::qWaitFor([this] { return !ui<QWidget>("StatsProgress")->isVisible(); }, 20000));
        QStringList cells;
        for (int row = 0; row < table()->model()->rowCount(); ++row)
            cells.append(table()->model()->index(row, column).data().toString());
        return cells;
    }

    QList<qreal> chartBars() const {
        QList<qreal> values;
        for (QAbstractSeries* series : ui<QChartView>("StatsChart")->chart()->series())
            for (QBarSet* set : static_cast<QBarSeries*>(series)->barSets())
                for (int i = 0; i < set->count(); ++i)
                    values.append(set->at(i));
        return values;
    }

    std::optional<LessonFixture> lesson;
};

} // namespace

TEST_F(QuorbinStats, StatisticsOfTheSelectedResultsLessonHardestFirst) {
    startOnClassNine();
    clickCell(ui<GridView>("SGFiles"), 3); // Белова Дарья, of the lesson
    const QByteArray late = readBytes(lesson->lateResult);
    lesson->removeLateResult();
    showPage("StatsPage");
    EXPECT_EQ(statsColumn(0), (QStringList{"9", "2", "3", "1"}));
    EXPECT_EQ(statsColumn(3), (QStringList{"0.0", "25.0", "33.3", "100.0"}));
    EXPECT_EQ(statsColumn(4), (QStringList{"", "-52.2", "-50.0", "52.2"}));
    EXPECT_EQ(statsColumn(5), (QStringList{"нет (1)", "y (2)", "Б (1)", ""}));
    EXPECT_EQ(ui<QLabel>("StatsTitle")->text(),
              QStringLiteral("Физика — Механика — Законы Ньютона"));
    const QString summary = ui<QLabel>("StatsSummary")->text();
    EXPECT_TRUE(summary.startsWith(
        QStringLiteral("Результатов: 4    Средний балл: 3.25    Средний процент баллов: 41.7\n"
                       "Не удалось прочитать результатов: 1 (")))
        << summary.toStdString();
    EXPECT_EQ(chartBars(), (QList<qreal>{1, 1, 2, 0})); // marks 2 to 5

    // Any column sorts; the question number puts them in order.
    QTest::mouseClick(table()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(table()->horizontalHeader()->sectionViewportPosition(0) + 5, 5));
    EXPECT_EQ(statsColumn(0), (QStringList{"1", "2", "3", "9"}));

    // Back again: F5 reads the lesson anew.
    writeBytes(lesson->lateResult, late);
    QTest::mouseClick(ui<QToolButton>("SBReshowAll"), Qt::LeftButton);
    waitForScan();
    statsColumn(0);
    EXPECT_TRUE(ui<QLabel>("StatsSummary")->text().startsWith(QStringLiteral("Результатов: 5")))
        << ui<QLabel>("StatsSummary")->text().toStdString();
}

TEST_F(QuorbinStats, FollowsTheSelectionAndTheFilters) {
    startOnClassNine();
    showPage("StatsPage");
    clickCell(ui<GridView>("SGFiles"), 8); // Иванов Пётр's other lesson
    EXPECT_EQ(statsColumn(5), QStringList{"z (1)"});
    EXPECT_EQ(ui<QLabel>("StatsTitle")->text(), QStringLiteral("Физика — Механика — Сила трения"));
    clickCell(ui<GridView>("SGFiles"), 4); // Егоров, of the lesson
    EXPECT_EQ(statsColumn(0).size(), 4);
    EXPECT_EQ(chartBars(), (QList<qreal>{1, 1, 2, 1}));
    // Only what the filters pass counts: Егоров alone.
    choose(ui<QComboBox>("CBFilterByFIO"), QStringLiteral("Егоров Иван"));
    EXPECT_EQ(statsColumn(0), (QStringList{"9", "1"}));
    EXPECT_EQ(chartBars(), (QList<qreal>{0, 0, 1, 0}));
}

// Excel and CSV export the page on show, named after whose data it holds,
// the CSV for a Russian spreadsheet.
TEST_F(QuorbinStats, ExportWritesThePageOnShow) {
    startOnClassNine();
    clickCell(ui<GridView>("SGFiles"), 3);
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    const struct {
        const char* page;
        const char* sheet;
        const char* file;
        QString offered;
        QString title;
    } cases[] = {
        {"JournalTable", "Журнал", "журнал.xlsx", "Журнал 9 " + today, "Журнал — 9 — все даты"},
        {"StatsPage", "Статистика", "статистика.xlsx",
         "Статистика урока 9 Физика Законы Ньютона " + today,
         "Статистика урока — 9 — Физика — Законы Ньютона — все даты"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        showPage(c.page);
        statsColumn(0); // the reading, when there is one, has ended
        const QString file = dir.filePath(QString::fromUtf8(c.file));
        const QString csv = file.chopped(5) + QStringLiteral(".csv");
        dialogs.answers = {file, csv};
        ui<QAction>("ActionExportExcel")->trigger();
        ui<QAction>("ActionExportCSV")->trigger();
        EXPECT_TRUE(dialogs.askedStarts.last().endsWith(u'/' + c.offered + QStringLiteral(".csv")))
            << dialogs.askedStarts.last().toStdString();
        const QJsonArray sheets = workbookSheets(file);
        ASSERT_EQ(sheets.size(), 1);
        EXPECT_EQ(sheets[0].toObject()["name"].toString(), QString::fromUtf8(c.sheet));
        EXPECT_EQ(workbookCell(sheets[0].toObject(), 0, 0)[0].toString(), c.title);
        EXPECT_TRUE(ui<QLabel>("StatusHint")->text().contains(csv));
        const QList<QStringList> records = CsvText::parse(QString::fromUtf8(readBytes(csv)), u';');
        EXPECT_EQ(records.value(0), QStringList{c.title});
        EXPECT_TRUE(records.contains(QStringList{"Класс", "9"}));
    }
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'\n').toStdString();

    // No statistics on show, none written: the page asks for a result first.
    emptyTheList();
    dialogs.answers = {dir.filePath(QStringLiteral("пусто.xlsx"))};
    ui<QAction>("ActionExportExcel")->trigger();
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(dialogs.askedStarts.size() == 4) << "no file dialog for nothing";
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("пусто.xlsx"))));
}

// A reading the list no longer asks for is dropped, however late its figures
// come: nothing is shown, exported or printed of it.
TEST_F(QuorbinStats, AReadingForAResultNoLongerSelectedIsDropped) {
    startOnClassNine();
    showPage("StatsPage");
    clickCell(ui<GridView>("SGFiles"), 3); // the reading starts, and at once
    emptyTheList();                        // nothing is selected any more
    QTest::qWait(300);
    EXPECT_TRUE(table()->model()->rowCount() == 0);
    EXPECT_EQ(chartBars(), (QList<qreal>{0, 0, 0, 0}));
    EXPECT_TRUE(ui<QLabel>("StatsSummary")->text().isEmpty());
}

TEST_F(QuorbinStats, PrintsThePageOnShowWithTheChart) {
    startOnClassNine();
    clickCell(ui<GridView>("SGFiles"), 3);
    showPage("JournalTable");
    const QString journal = printedText();
    for (const char* text : {"Журнал", "Белова Дарья", "Законы Ньютона", "Средний балл"})
        EXPECT_TRUE(journal.contains(QString::fromUtf8(text))) << text;

    showPage("StatsPage");
    statsColumn(0);
    const QString stats = printedText();
    for (const char* text :
         {"Статистика", "Законы Ньютона", "Решаемость, %", "Первый закон Ньютона?"})
        EXPECT_TRUE(stats.contains(QString::fromUtf8(text))) << text;
    // Whose data, the lesson's lines included, stand apart from the figures.
    const PrintedReport page = form->findChild<StatsPage*>()->printed(ReportScope{});
    ASSERT_FALSE(page.lines.isEmpty());
    ASSERT_FALSE(page.besides.isEmpty());
    EXPECT_TRUE(std::ranges::any_of(page.lines, [](const PrintedReport::Line& line) {
        return line.caption == QStringLiteral("Тема урока:");
    }));
    EXPECT_EQ(page.besides.first().caption, QStringLiteral("Результатов:"));
    // The chart goes as a picture.
    QProcess images;
    images.start(QStringLiteral("pdfimages"),
                 {QStringLiteral("-list"), dir.filePath(QStringLiteral("результат.pdf"))});
    ASSERT_TRUE(images.waitForFinished(20000));
    EXPECT_EQ(QString::fromUtf8(images.readAllStandardOutput()).trimmed().count(u'\n'), 2)
        << "a header of two lines and one picture";
}
