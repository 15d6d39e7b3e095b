// The lesson statistics page of the viewer, and the export and print of the
// journal and the statistics, over the window tests' three results and a
// lesson of class 9А whose figures are worked out by hand (LessonFixture).

#include "common/CsvText.h"
#include "tests/support/ClassFiles.h"
#include "tests/support/GridClicks.h"
#include "tests/support/LessonFixture.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Workbooks.h"
#include "tests/viewer/ui/QuorbinFixture.h"
#include "viewer/ui/StatsModel.h"
#include "viewer/ui/StatsPage.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>

namespace {

class QuorbinStats : public Quorbin {
protected:
    // Every attempt counted, as these cases were worked out.
    void SetUp() override {
        Quorbin::SetUp();
        lesson.emplace(results);
        moreSettings = "\n[Figures]\nAttempts=all\n";
    }

    // Class 9 only, the list by student as the list sorts them (Ё first):
    // Ёлкина, Агеева (9Б, chemistry), Белова twice, Егоров, Зайцев, Иванов
    // Кирилл (9А, another physics lesson), Иванов Пётр twice (the lesson,
    // then another lesson).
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
    QTableView* answers() const { return ui<QTableView>("ResponsesTable"); }

    // A row of a table as it shows it.
    static QStringList rowOf(const QTableView* view, int row) {
        QStringList cells;
        for (int col = 0; col < view->model()->columnCount(); ++col)
            cells.append(view->model()->index(row, col).data().toString());
        return cells;
    }

    // The row of the question that begins so, clicked as the teacher does.
    void clickQuestion(const QString& text) {
        for (int row = 0; row < table()->model()->rowCount(); ++row) {
            const QModelIndex cell = table()->model()->index(row, StatsModel::Text);
            if (!cell.data().toString().startsWith(text))
                continue;
            table()->scrollTo(cell);
            QTest::mouseClick(table()->viewport(), Qt::LeftButton, {},
                              table()->visualRect(cell).center());
            return;
        }
        ADD_FAILURE() << "no question " << text.toStdString();
    }

    void chooseAttempts(Attempts attempts) {
        choose(ui<QComboBox>("ComboBoxAttempts"), AttemptChoice::label(attempts));
    }

    QString summary() const { return ui<QLabel>("StatsSummary")->text(); }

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
    statsColumn(0);
    // Every figure under the sheet's headers; none is an empty cell.
    const QStringList rows[] = {
        {"9", "Вопрос 9", "v1", "1", "0.0", "0.0", "79.3", "", "", "", "", "", "нет (1)",
         "мало данных"},
        {"2", "Вопрос 2", "v1, v2", "5", "20.0", "3.6", "62.4", "-37.5", "-94.5", "75.8", "-42.9",
         "", "y (3)", "мало данных"},
        {"3", "Вопрос 3", "v1, v2", "4", "25.0", "4.6", "69.9", "-33.3", "-98.0", "92.4", "-33.3",
         "", "Б (2)", "мало данных"},
        // A question changed in another version is a row of its own.
        {"1", "Другой текст", "v2", "1", "100.0", "20.7", "100.0", "", "", "", "", "", "",
         "мало данных"},
        {"1", "Первый закон Ньютона?", "v1", "4", "100.0", "51.0", "100.0", "52.2", "-88.1", "98.8",
         "100.0", "", "", "мало данных"},
    };
    ASSERT_EQ(table()->model()->rowCount(), int(std::size(rows)));
    for (int row = 0; row < int(std::size(rows)); ++row)
        EXPECT_EQ(rowOf(table(), row), rows[row]) << row;
    EXPECT_EQ(ui<QLabel>("StatsTitle")->text(),
              QStringLiteral("Физика — Механика — Законы Ньютона"));
    EXPECT_EQ(summary(), QStringLiteral("Результатов: 5    Средний балл: 3.00    Средний процент "
                                        "баллов: 37.5    Медиана: 37.5    Размах: 25.0–50.0    "
                                        "Стандартное отклонение: 14.4\nУспеваемость: 60.0 %    "
                                        "Качество: 40.0 %    СОУ: 39.2 %"));
    EXPECT_EQ(ui<QLabel>("StatsReliability")->text(),
              QStringLiteral("Надёжность теста (α): -0.727 по 2 вопросам    Стандартная ошибка "
                             "процента: 18.9"));
    EXPECT_TRUE(ui<QLabel>("StatsUnreadable")
                    ->text()
                    .startsWith(QStringLiteral("Не удалось прочитать результатов: 1 (")))
        << ui<QLabel>("StatsUnreadable")->text().toStdString();
    EXPECT_EQ(chartBars(), (QList<qreal>{2, 1, 2, 0})); // marks 2 to 5
    // The legend explains the tint each row has.
    const QString legend = ui<QLabel>("StatsLegend")->text();
    const QColor tint = table()->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>();
    EXPECT_TRUE(legend.contains(tint.name())) << tint.name().toStdString();
    for (const char* verdict : {"хороший", "слабо различает", "слишком лёгкий", "слишком трудный",
                                "проверьте ключ", "мало данных"})
        EXPECT_TRUE(legend.contains(QString::fromUtf8(verdict))) << verdict;
    // Why a verdict, with its numbers, where the verdict is.
    EXPECT_EQ(table()->model()->index(0, StatsModel::Verdict).data(Qt::ToolTipRole).toString(),
              QStringLiteral("ответов всего 1, а для вывода нужно хотя бы 10"));

    // Any column sorts; the question number puts them in order, and
    // efficiency puts those without one last.
    const auto clickHeader = [this](int column) {
        QTest::mouseClick(
            table()->horizontalHeader()->viewport(), Qt::LeftButton, {},
            QPoint(table()->horizontalHeader()->sectionViewportPosition(column) + 5, 5));
    };
    clickHeader(StatsModel::Number);
    EXPECT_EQ(statsColumn(0), (QStringList{"1", "1", "2", "3", "9"}));
    clickHeader(StatsModel::Efficiency);
    EXPECT_EQ(statsColumn(StatsModel::Efficiency),
              (QStringList{"-42.9", "-33.3", "100.0", "", ""}));
    clickHeader(StatsModel::Efficiency);
    EXPECT_EQ(statsColumn(StatsModel::Efficiency),
              (QStringList{"100.0", "-33.3", "-42.9", "", ""}));

    // Back again: F5 reads the lesson anew.
    writeBytes(lesson->lateResult, late);
    QTest::mouseClick(ui<QToolButton>("SBReshowAll"), Qt::LeftButton);
    waitForScan();
    statsColumn(0);
    EXPECT_TRUE(summary().startsWith(QStringLiteral("Результатов: 6"))) << summary().toStdString();
    EXPECT_FALSE(ui<QLabel>("StatsUnreadable")->isVisible());
}

// With a folder of class lists set, the page says who of 9А's list did not
// sit the lesson: Сидоров; "Елкина" of the list is the results' "Ёлкина".
// Lists that cannot be read are told in the state line, and the figures
// stand without them.
TEST_F(QuorbinStats, TheClassListsOfTheSettingsNameWhoDidNotSitIt) {
    const QString lists = dir.filePath(QStringLiteral("списки"));
    QDir().mkpath(lists);
    writeClassFile(lists + QStringLiteral("/список.cls"), u"9", u"А",
                   {u"Иванов Пётр", u"Белова Дарья", u"Елкина Анна", u"Егоров Иван", u"Зайцев Олег",
                    u"Сидоров Ян"});
    moreSettings = "ClassesFolder=" + lists.toUtf8() + "\n" + moreSettings;
    startOnClassNine();
    clickCell(ui<GridView>("SGFiles"), 3); // Белова Дарья, of the lesson
    showPage("StatsPage");
    statsColumn(0);
    const auto* absent = ui<QLabel>("StatsAbsent");
    EXPECT_TRUE(absent->isVisible());
    EXPECT_EQ(absent->text(), QStringLiteral("Не сдавали: 1 — Сидоров Ян (9А)"));
    EXPECT_EQ(absent->textFormat(), Qt::PlainText);
    EXPECT_TRUE(absent->toolTip().startsWith(QStringLiteral("Сидоров Ян (9А)\n")))
        << absent->toolTip().toStdString();

    const QString damaged = dir.filePath(QStringLiteral("сбой"));
    QDir().mkpath(damaged);
    writeBytes(damaged + QStringLiteral("/9а.cls"), "not a class file\r\n");
    dialogs.answers = {damaged};
    {
        const ModalDriver driver([&](QWidget* modal) {
            auto* folder = child<QLineEdit>(modal, "LEClassesFolder");
            EXPECT_EQ(folder->text(), lists);
            // A folder that is not there is kept only when the teacher says so.
            folder->setText(dir.filePath(QStringLiteral("нет")));
            QTest::mouseClick(child<QPushButton>(modal, "BBOk"), Qt::LeftButton);
            ASSERT_TRUE(modal->isVisible());
            QTest::mouseClick(child<QToolButton>(modal, "SBClassesFolder"), Qt::LeftButton);
            EXPECT_EQ(folder->text(), damaged);
            QTest::mouseClick(child<QPushButton>(modal, "BBOk"), Qt::LeftButton);
        });
        ui<QAction>("ActionOptions")->trigger();
    }
    EXPECT_EQ(messages.asked, QStringList{QStringLiteral(
                                  "Папка списков классов не найдена; сохранить всё равно?")});
    EXPECT_TRUE(readBytes(settings).contains("\nClassesFolder=" + damaged.toUtf8() + "\n"));
    statsColumn(0); // read again by the other lists
    EXPECT_FALSE(absent->isVisible());
    EXPECT_TRUE(ui<QLabel>("StatsState")->text().contains(damaged + QStringLiteral("/9а.cls")))
        << ui<QLabel>("StatsState")->text().toStdString();
    EXPECT_TRUE(summary().startsWith(QStringLiteral("Результатов: 6"))) << summary().toStdString();
}

// Which of a pupil's results count: Белова Дарья wrote the lesson twice,
// in two versions, as well the second time as the first.
TEST_F(QuorbinStats, TheAttemptsChoiceChangesTheCountedResultsAndIsKept) {
    moreSettings.clear();
    startOnClassNine();
    clickCell(ui<GridView>("SGFiles"), 3);
    showPage("StatsPage");
    // Each pupil's last result at first, the basis a school reports on.
    EXPECT_EQ(ui<QComboBox>("ComboBoxAttempts")->currentText(), QStringLiteral("Последняя"));
    const struct {
        Attempts attempts;
        const char* results;
        bool otherText; // her first try's version of question 1 counts
        QString secondAnswers;
    } choices[] = {
        {Attempts::Last, "Результатов: 5 ", false, "4"},
        {Attempts::First, "Результатов: 5 ", true, "4"},
        {Attempts::Best, "Результатов: 5 ", true, "4"}, // a tie: the earlier
        {Attempts::All, "Результатов: 6 ", true, "5"},
    };
    for (const auto& c : choices) {
        SCOPED_TRACE(AttemptChoice::name(c.attempts).toStdString());
        chooseAttempts(c.attempts);
        const QStringList texts = statsColumn(StatsModel::Text);
        EXPECT_TRUE(summary().startsWith(QString::fromUtf8(c.results))) << summary().toStdString();
        EXPECT_EQ(texts.contains(QStringLiteral("Другой текст")), c.otherText);
        EXPECT_EQ(rowOf(table(), int(texts.indexOf(QStringLiteral("Вопрос 2"))))
                      .value(StatsModel::Answers),
                  c.secondAnswers);
    }

    // Kept in the settings, and counted so when the viewer starts again.
    chooseAttempts(Attempts::Best);
    statsColumn(0);
    form->close();
    EXPECT_TRUE(readBytes(settings).contains("[Figures]\nAttempts=best\n"));
    start();
    choose(ui<QComboBox>("ComboBoxMyClass"), QStringLiteral("9"));
    clickCell(ui<GridView>("SGFiles"), 3);
    showPage("StatsPage");
    EXPECT_EQ(ui<QComboBox>("ComboBoxAttempts")->currentText(), QStringLiteral("Лучшая"));
    statsColumn(0);
    EXPECT_TRUE(summary().startsWith(QStringLiteral("Результатов: 5 "))) << summary().toStdString();
}

// A click on a question lists the answers given to it, most given first,
// with whether each is right and who gave it, until the statistics change.
TEST_F(QuorbinStats, AClickOnAQuestionListsItsAnswersWithThePupils) {
    startOnClassNine();
    clickCell(ui<GridView>("SGFiles"), 3);
    showPage("StatsPage");
    statsColumn(0);
    EXPECT_EQ(answers()->model()->rowCount(), 0);
    const QString hint = ui<QLabel>("ResponsesTitle")->text();

    const struct {
        const char* question;
        QString title;
        QList<QStringList> rows;
    } clicks[] = {
        {"Вопрос 2",
         "Ответы на вопрос 2: Вопрос 2",
         {{"y", "3", "60.0", "неверно", "1.67", "10.2", "-85.7", "90.3",
           "Белова Дарья ×2, Ёлкина Анна"},
          {"ok", "1", "20.0", "верно", "1.00", "-37.5", "-94.5", "75.8", "Ёлкина Анна"},
          {"x", "1", "20.0", "неверно", "2.00", "25.0", "-81.1", "92.8", "Иванов Пётр"}}},
        {"Вопрос 3",
         "Ответы на вопрос 3: Вопрос 3",
         {{"Б", "2", "50.0", "неверно", "1.00", "-57.7", "-98.9", "86.2", "Белова Дарья ×2"},
          {"ok", "1", "25.0", "верно", "1.00", "-33.3", "-98.0", "92.4", "Иванов Пётр"},
          // Perfectly with the rest: no bounds to give.
          {"а", "1", "25.0", "неверно", "3.00", "100.0", "", "", "Ёлкина Анна"}}},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.question);
        clickQuestion(QString::fromUtf8(c.question));
        EXPECT_EQ(ui<QLabel>("ResponsesTitle")->text(), c.title);
        ASSERT_EQ(answers()->model()->rowCount(), c.rows.size());
        for (int row = 0; row < c.rows.size(); ++row)
            EXPECT_EQ(rowOf(answers(), row), c.rows[row]) << row;
    }
    // A sort keeps the question's answers on show.
    QTest::mouseClick(table()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(table()->horizontalHeader()->sectionViewportPosition(0) + 5, 5));
    EXPECT_EQ(ui<QLabel>("ResponsesTitle")->text(), QStringLiteral("Ответы на вопрос 3: Вопрос 3"));
    EXPECT_EQ(answers()->model()->rowCount(), 3);

    // Read again with another choice of attempts: the question stays open,
    // its answers those of the last attempts (Белова's second), three rows
    // too few for bounds.
    chooseAttempts(Attempts::Last);
    statsColumn(0);
    EXPECT_EQ(ui<QLabel>("ResponsesTitle")->text(), QStringLiteral("Ответы на вопрос 3: Вопрос 3"));
    ASSERT_EQ(answers()->model()->rowCount(), 3);
    EXPECT_EQ(rowOf(answers(), 1),
              (QStringList{"Б", "1", "33.3", "неверно", "1.00", "-50.0", "", "", "Белова Дарья"}));
    EXPECT_NE(hint, ui<QLabel>("ResponsesTitle")->text());
}

TEST_F(QuorbinStats, FollowsTheSelectionAndTheFilters) {
    startOnClassNine();
    showPage("StatsPage");
    // Иванов Пётр's other lesson, by its lesson in the list's second column.
    const int other =
        int(column(ui<GridView>("SGFiles"), 2).indexOf(QStringLiteral("Сила трения")));
    ASSERT_GE(other, 0);
    clickCell(ui<GridView>("SGFiles"), other + 1);
    EXPECT_EQ(statsColumn(StatsModel::CommonWrong), QStringList{"z (1)"});
    EXPECT_EQ(ui<QLabel>("StatsTitle")->text(), QStringLiteral("Физика — Механика — Сила трения"));
    clickCell(ui<GridView>("SGFiles"), 5); // Егоров, of the lesson
    EXPECT_EQ(statsColumn(0).size(), 6);   // question 1 in three texts
    EXPECT_EQ(chartBars(), (QList<qreal>{2, 1, 2, 1}));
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
        QStringList sheets; // the page's first, which CSV holds
        const char* file;
        QString offered;
        QString title;
    } cases[] = {
        {"JournalPage", {"Журнал"}, "журнал.xlsx", "Журнал 9 " + today, "Журнал — 9 — все даты"},
        {"StatsPage",
         {"Статистика", "Выводы", "Ответы"},
         "статистика.xlsx",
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
        QStringList names;
        for (const QJsonValue& sheet : sheets)
            names.append(sheet.toObject()["name"].toString());
        EXPECT_EQ(names, c.sheets);
        EXPECT_EQ(workbookCell(sheets[0].toObject(), 0, 0)[0].toString(), c.title);
        EXPECT_TRUE(ui<QLabel>("StatusHint")->text().contains(csv));
        const QList<QStringList> records = CsvText::parse(QString::fromUtf8(readBytes(csv)), u';');
        EXPECT_EQ(records.value(0), QStringList{c.title});
        EXPECT_TRUE(records.contains(QStringList{"Класс", "9"}));
    }
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'\n').toStdString();
    // Why each verdict, in the order the page sorts the questions, and who
    // gave which answer, each on a sheet of its own; CSV carries them too.
    const QJsonArray statsSheets = workbookSheets(dir.filePath(QStringLiteral("статистика.xlsx")));
    const QJsonArray reasonRows = statsSheets.at(1).toObject()["rows"].toArray();
    EXPECT_EQ(reasonRows.last().toArray(),
              (QJsonArray{QJsonArray{1, "int"}, QJsonArray{"мало данных", "str"},
                          QJsonArray{"ответов всего 4, а для вывода нужно хотя бы 10", "str"}}));
    const QList<QStringList> statsCsv = CsvText::parse(
        QString::fromUtf8(readBytes(dir.filePath(QStringLiteral("статистика.csv")))), u';');
    EXPECT_TRUE(statsCsv.contains(QStringList{"№", "Итог", "Почему"}));
    const QJsonObject answersSheet = statsSheets.at(2).toObject();
    QStringList pupils;
    for (const QJsonValue& row : answersSheet["rows"].toArray())
        for (const QJsonValue& cell : row.toArray())
            if (cell.toArray()[0].toString().contains(QStringLiteral("Ёлкина Анна")))
                pupils.append(cell.toArray()[0].toString());
    EXPECT_TRUE(pupils.contains(QStringLiteral("Белова Дарья, Белова Дарья, Ёлкина Анна")))
        << pupils.join(u'|').toStdString();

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

TEST_F(QuorbinStats, PrintsThePageOnShowWithTheChartAndTheAnswers) {
    startOnClassNine();
    clickCell(ui<GridView>("SGFiles"), 3);
    showPage("JournalPage");
    const QString journal = printedText();
    for (const char* text : {"Журнал", "Белова Дарья", "Законы Ньютона", "Средний балл"})
        EXPECT_TRUE(holdsEveryWord(journal, QString::fromUtf8(text))) << text;

    showPage("StatsPage");
    statsColumn(0);
    const QString stats = printedText();
    for (const char* text :
         {"Статистика", "Законы Ньютона", "Решаемость, %", "Первый закон Ньютона?"})
        EXPECT_TRUE(holdsEveryWord(stats, QString::fromUtf8(text))) << text;
    // Whose data, the lesson's lines included, stand apart from the figures.
    const PrintedReport page = form->findChild<StatsPage*>()->report(ReportScope{})->printed;
    ASSERT_FALSE(page.lines.isEmpty());
    ASSERT_FALSE(page.besides.isEmpty());
    EXPECT_TRUE(std::ranges::any_of(page.lines, [](const PrintedReport::Line& line) {
        return line.caption == QStringLiteral("Тема урока:");
    }));
    ASSERT_GE(page.besides.size(), 2);
    EXPECT_EQ(page.besides[0].caption, QStringLiteral("Попытки:"));
    EXPECT_EQ(page.besides[1].caption, QStringLiteral("Результатов:"));
    // A range reads as one figure on paper.
    EXPECT_TRUE(std::ranges::any_of(page.besides, [](const PrintedReport::Line& line) {
        return line.caption == QStringLiteral("Размах:") &&
               line.text == QStringLiteral("25.0–100.0");
    }));
    // After the questions, why each verdict, then who answered what.
    const qsizetype reasonsAt = stats.indexOf(QStringLiteral("Выводы по вопросам"));
    EXPECT_GT(reasonsAt, stats.indexOf(QStringLiteral("Решаемость, %")));
    EXPECT_GT(stats.indexOf(QStringLiteral("а для вывода нужно хотя бы 10"), reasonsAt), reasonsAt);
    const qsizetype answersAt = stats.indexOf(QStringLiteral("Ответы на вопросы"));
    EXPECT_GT(answersAt, reasonsAt);
    EXPECT_TRUE(stats.indexOf(QStringLiteral("Ёлкина Анна"), answersAt) > answersAt);
    // The chart goes as a picture.
    QProcess images;
    images.start(QStringLiteral("pdfimages"),
                 {QStringLiteral("-list"), dir.filePath(QStringLiteral("результат.pdf"))});
    ASSERT_TRUE(images.waitForFinished(20000));
    const QStringList listed =
        QString::fromUtf8(images.readAllStandardOutput()).trimmed().split(u'\n');
    ASSERT_EQ(listed.size(), 3) << "a header of two lines and one picture"
                                << listed.join(u'\n').toStdString();
    // No taller than a third of the page, whatever room the window gave it.
    const QStringList picture = listed[2].simplified().split(u' ');
    const double inches = picture[4].toDouble() / picture[13].toDouble();
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {dir.filePath(QStringLiteral("результат.pdf"))});
    ASSERT_TRUE(info.waitForFinished(20000));
    const QRegularExpressionMatch pageSize =
        QRegularExpression(QStringLiteral("Page size:\\s+[\\d.]+ x ([\\d.]+) pts"))
            .match(QString::fromUtf8(info.readAllStandardOutput()));
    ASSERT_TRUE(pageSize.hasMatch());
    EXPECT_LE(inches, pageSize.captured(1).toDouble() / 72 / 3 + 0.05);
}

// At the window's first size the pane under the questions shows five
// answers and more without a splitter dragged: six pupils of class 7, each
// with another wrong answer to question 2.
TEST_F(QuorbinStats, TheAnswersPaneShowsFiveAnswersAtTheFirstSize) {
    const char16_t* pupils[] = {u"Акимов Юрий", u"Борисов Ян", u"Власова Ия",
                                u"Гуров Лев",   u"Дьякова Ая", u"Ершов Ян"};
    const char16_t* wrong[] = {u"1", u"2", u"3", u"5", u"6", u"7"};
    for (int i = 0; i < 6; ++i)
        writeResult(path("7А/Химия/") + QStringLiteral("%1.rsl").arg(i),
                    {pupils[i], u"7", u"А", u"Химия", 1, 1, daysAgo(1), 0, 2, u"Раздел",
                     u"Тема урока", u"Сколько будет 2 + 2?", wrong[i]});
    startWithResults();
    form->resize(1100, 700);
    ASSERT_EQ(form->size(), QSize(1100, 700));
    choose(ui<QComboBox>("ComboBoxMyClass"), QStringLiteral("7"));
    clickCell(ui<GridView>("SGFiles"), 1);
    showPage("StatsPage");
    const int second = int(statsColumn(StatsModel::Number).indexOf(QStringLiteral("2")));
    ASSERT_GE(second, 0);
    const QModelIndex cell = table()->model()->index(second, StatsModel::Text);
    table()->scrollTo(cell);
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, table()->visualRect(cell).center());
    ASSERT_EQ(answers()->model()->rowCount(), 6);
    QTest::qWait(10);
    int whole = 0;
    for (int row = 0; row < answers()->model()->rowCount(); ++row)
        whole += answers()->viewport()->rect().contains(
            answers()->visualRect(answers()->model()->index(row, 0)));
    EXPECT_GE(whole, 5) << "the pane is " << answers()->viewport()->height() << " high";
}
