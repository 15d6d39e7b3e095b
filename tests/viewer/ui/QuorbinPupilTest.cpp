// The pupil's card page of the viewer over the window tests' three results
// and the results of Котов Илья of 7Б, with his namesakes of 7А and 8Б,
// whose figures are worked out by hand in PupilCardTest.cpp.

#include "common/CsvText.h"
#include "tests/support/GridClicks.h"
#include "tests/support/PupilFixture.h"
#include "tests/support/Workbooks.h"
#include "tests/viewer/ui/QuorbinFixture.h"
#include "viewer/ui/PupilModel.h"

#include <QApplication>
#include <QChartView>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QScatterSeries>
#include <QTableView>

#include <map>

namespace {

class QuorbinPupil : public Quorbin {
protected:
    void SetUp() override {
        Quorbin::SetUp();
        pupil.emplace(results);
    }

    // The list narrowed to 7Б, his first result chosen, the card on show
    // and read.
    void startOnHisCard() {
        startWithResults();
        choose(ui<QComboBox>("ComboBoxMyClass"), QStringLiteral("7"));
        choose(ui<QComboBox>("ComboBoxMyLitera"), QStringLiteral("Б"));
        ASSERT_EQ(students().size(), 5);
        clickCell(ui<GridView>("SGFiles"), 1);
        ui<QTabWidget>("PageControlMain")->setCurrentWidget(ui<QWidget>("PupilPage"));
        waitForCard();
    }

    void waitForCard() const {
        EXPECT_TRUE(QTest::qWaitFor(
            [this] {
                return !ui<QWidget>("PupilProgress")->isVisible() &&
                       summary().startsWith(QStringLiteral("Результатов"));
            },
            20000));
    }

    QTableView* table() const { return ui<QTableView>("PupilTable"); }
    QString summary() const { return ui<QLabel>("PupilSummary")->text(); }

    QStringList cardColumn(int column) const {
        QStringList cells;
        for (int row = 0; row < table()->model()->rowCount(); ++row)
            cells.append(table()->model()->index(row, column).data().toString());
        return cells;
    }

    // The percents on the line, and how many points carry each mark.
    QList<qreal> linePercents() const {
        QList<qreal> percents;
        for (QAbstractSeries* series : ui<QChartView>("PupilChart")->chart()->series())
            if (auto* line = qobject_cast<QLineSeries*>(series);
                line && series->type() == QAbstractSeries::SeriesTypeLine)
                for (const QPointF& point : line->points())
                    percents.append(point.y());
        return percents;
    }
    // The lines by the names the legend gives them, with their percents.
    std::map<QString, QList<qreal>> subjectLines() const {
        std::map<QString, QList<qreal>> lines;
        for (QAbstractSeries* series : ui<QChartView>("PupilChart")->chart()->series())
            if (series->type() == QAbstractSeries::SeriesTypeLine)
                for (const QPointF& point : static_cast<QLineSeries*>(series)->points())
                    lines[series->name()].append(point.y());
        return lines;
    }
    QStringList legendNames() const {
        QLegend* legend = ui<QChartView>("PupilChart")->chart()->legend();
        QStringList names;
        QApplication::processEvents(); // the legend shows its markers as it lays them out
        if (legend->isVisible())
            for (QLegendMarker* marker : legend->markers())
                if (marker->isVisible())
                    names.append(marker->label());
        return names;
    }
    QList<QStringList> subjectRows() const {
        const QAbstractItemModel* model = ui<QTableView>("PupilSubjectTable")->model();
        QList<QStringList> rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells.append(model->index(row, column).data().toString());
            rows.append(cells);
        }
        return rows;
    }

    std::map<QString, qsizetype> markedPoints() const {
        std::map<QString, qsizetype> marks;
        for (QAbstractSeries* series : ui<QChartView>("PupilChart")->chart()->series())
            if (auto* points = qobject_cast<QScatterSeries*>(series)) {
                EXPECT_TRUE(points->pointLabelsVisible());
                marks[points->pointLabelsFormat()] += points->count();
            }
        return marks;
    }

    std::optional<PupilFixture> pupil;
};

} // namespace

TEST_F(QuorbinPupil, TheCardOfTheSelectedResultsPupilFollowsTheListsFilters) {
    startOnHisCard();
    EXPECT_EQ(ui<QLabel>("PupilTitle")->text(), QStringLiteral("Котов Илья, 7Б"));
    EXPECT_EQ(summary(), QStringLiteral("Результатов: 5    Средний балл: 4.20    Средний процент "
                                        "баллов: 72.1    Тренд: +20.5 п. за тест"));
    EXPECT_EQ(cardColumn(PupilModel::Date),
              (QStringList{"05.10.2026 09:00", "12.10.2026 10:00", "20.10.2026 09:00",
                           "02.11.2026 09:00", "02.11.2026 09:00"}));
    EXPECT_EQ(cardColumn(PupilModel::Percent), (QStringList{"33.3", "75.0", "", "80.0", "100.0"}));
    EXPECT_EQ(cardColumn(PupilModel::File),
              (QStringList{"k1.rsl", "k2.rsl", "k3.rsl", "a.rsl", "b.rsl"}));
    // The result without points is off the line; each point carries its mark.
    EXPECT_EQ(linePercents(), (QList<qreal>{33.3, 75, 80, 100})); // as the table shows them
    EXPECT_EQ(markedPoints(), (std::map<QString, qsizetype>{{"3", 1}, {"4", 2}, {"5", 1}}));

    choose(ui<QComboBox>("ComboBoxFilterBySubject"), QStringLiteral("Физика"));
    waitForCard();
    EXPECT_EQ(cardColumn(PupilModel::File), (QStringList{"k2.rsl", "a.rsl", "b.rsl"}));
    EXPECT_TRUE(summary().endsWith(QStringLiteral("Тренд: +12.5 п. за тест")))
        << summary().toStdString();

    QTest::mouseClick(ui<QToolButton>("SBAllDates"), Qt::LeftButton);
    ui<QDateEdit>("DTPFilterFrom")->setDate(QDate(2026, 11, 1)); // as a user's pick
    ui<QDateEdit>("DTPFilterTo")->setDate(QDate(2026, 11, 30));
    waitForCard();
    EXPECT_EQ(cardColumn(PupilModel::File), (QStringList{"a.rsl", "b.rsl"}));
    EXPECT_TRUE(summary().endsWith(QStringLiteral("Тренд: —"))) << summary().toStdString();
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'\n').toStdString();
}

// His two subjects each with their figures under the summary and a line
// of their own named in the legend; his retake of "Ускорение" is marked.
// Narrowed to one subject, the card has one line and needs no legend.
TEST_F(QuorbinPupil, EachSubjectHasItsFiguresAndItsLineAndTheRetakeIsMarked) {
    startOnHisCard();
    EXPECT_FALSE(ui<QTableView>("PupilSubjectTable")->isHidden());
    EXPECT_EQ(subjectRows(), (QList<QStringList>{{"Алгебра", "2", "4.00", "33.3", ""},
                                                 {"Физика", "3", "4.33", "85.0", ""}}));
    EXPECT_EQ(cardColumn(PupilModel::Retake), (QStringList{"", "", "", "", "пересдача"}));
    EXPECT_EQ(subjectLines(),
              (std::map<QString, QList<qreal>>{{"Алгебра", {33.3}}, {"Физика", {75, 80, 100}}}));
    EXPECT_EQ(legendNames(), (QStringList{"Алгебра", "Физика"}));

    choose(ui<QComboBox>("ComboBoxFilterBySubject"), QStringLiteral("Физика"));
    waitForCard();
    EXPECT_EQ(subjectRows(), (QList<QStringList>{{"Физика", "3", "4.33", "85.0", ""}}));
    EXPECT_EQ(subjectLines(), (std::map<QString, QList<qreal>>{{"Физика", {75, 80, 100}}}));
    EXPECT_TRUE(legendNames().isEmpty());
}

// A student's row of the journal opens his card; the list chooses his
// latest result, as the card is of the selected result's pupil. The rows
// under the students have no menu.
TEST_F(QuorbinPupil, TheJournalsMenuOpensAStudentsCard) {
    startWithResults();
    choose(ui<QComboBox>("ComboBoxMyClass"), QStringLiteral("7"));
    ui<QTabWidget>("PageControlMain")->setCurrentWidget(ui<QWidget>("JournalPage"));
    auto* journal = ui<QTableView>("JournalTable");
    ASSERT_TRUE(QTest::qWaitFor([&] { return journal->model()->rowCount() > 2; }, 5000));
    const auto rowNamed = [&](const QString& name) {
        for (int row = 0; row < journal->model()->rowCount(); ++row)
            if (journal->model()->headerData(row, Qt::Vertical).toString() == name)
                return row;
        return -1;
    };
    const auto askMenu = [&](int row) {
        journal->scrollTo(journal->model()->index(row, 0));
        const QPoint at = journal->visualRect(journal->model()->index(row, 0)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, journal->viewport()->mapToGlobal(at));
        QApplication::sendEvent(journal->viewport(), &event);
    };
    auto* menu = child<QMenu>(form.get(), "JournalMenu");
    askMenu(rowNamed(QStringLiteral("Средний балл")));
    EXPECT_FALSE(menu->isVisible());

    const int namesake = rowNamed(QStringLiteral("Котов Илья (7А)"));
    ASSERT_GE(namesake, 0);
    askMenu(namesake);
    ASSERT_TRUE(menu->isVisible());
    ui<QAction>("ActionPupilCard")->trigger();
    menu->hide();
    EXPECT_EQ(ui<QTabWidget>("PageControlMain")->currentWidget(), ui<QWidget>("PupilPage"));
    waitForCard();
    EXPECT_EQ(ui<QLabel>("PupilTitle")->text(), QStringLiteral("Котов Илья, 7А"));
    EXPECT_EQ(cardColumn(PupilModel::File), QStringList{"k.rsl"});
    EXPECT_EQ(form->shownFile(), results + QStringLiteral("/7А/Физика/k.rsl"));
}

// Printed and exported as the statistics are, naming whose card it is.
TEST_F(QuorbinPupil, ThePrintAndTheWorkbookNameWhoseCardItIs) {
    startOnHisCard();
    const QString printed = printedText();
    for (const char* text :
         {"Карточка ученика — 7Б — Котов Илья — все даты", "Средний балл",
          "Тренд процента, п. за тест", "Линейные уравнения", "Ускорение", "пересдача",
          "Карточка ученика по предметам — 7Б — Котов Илья", "Тренд процента, п. за урок"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(text))) << text;
    // Its files by name, not by their path on the share.
    EXPECT_TRUE(printed.contains(QStringLiteral("k1.rsl")));
    EXPECT_FALSE(printed.contains(results)) << printed.toStdString();

    const QString book = dir.filePath(QStringLiteral("карточка.xlsx"));
    const QString csv = dir.filePath(QStringLiteral("карточка.csv"));
    dialogs.answers = {book, csv};
    ui<QAction>("ActionExportExcel")->trigger();
    ui<QAction>("ActionExportCSV")->trigger();
    EXPECT_TRUE(
        dialogs.askedStarts.last().endsWith(QStringLiteral("/Карточка ученика 7Б Котов Илья %1.csv")
                                                .arg(QDate::currentDate().toString(Qt::ISODate))))
        << dialogs.askedStarts.last().toStdString();
    const QJsonArray sheets = workbookSheets(book);
    const QJsonObject sheet = sheets[0].toObject();
    EXPECT_EQ(sheet["name"].toString(), QStringLiteral("Ученик"));
    EXPECT_EQ(workbookCell(sheet, 0, 0)[0].toString(),
              QStringLiteral("Карточка ученика — 7Б — Котов Илья — все даты"));
    EXPECT_EQ(sheets[1].toObject()["name"].toString(), QStringLiteral("По предметам"));
    // For a Russian spreadsheet: semicolons and decimal commas; the
    // subjects' table after the results'.
    const QList<QStringList> records = CsvText::parse(QString::fromUtf8(readBytes(csv)), u';');
    EXPECT_TRUE(records.contains(QStringList{"Средний процент баллов", "72,1"}));
    EXPECT_TRUE(records.contains(QStringList{"Физика", "3", "4,33", "85,0", ""}));
    EXPECT_TRUE(ui<QLabel>("StatusHint")->text().contains(csv));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'\n').toStdString();
}

// Nothing chosen, nothing exported: the page asks for a result first.
TEST_F(QuorbinPupil, NoCardIsNotExported) {
    startWithResults();
    // 7А wrote only physics.
    choose(ui<QComboBox>("ComboBoxMyClass"), QStringLiteral("7"));
    choose(ui<QComboBox>("ComboBoxMyLitera"), QStringLiteral("А"));
    choose(ui<QComboBox>("ComboBoxFilterBySubject"), QStringLiteral("Алгебра"));
    ASSERT_TRUE(students().isEmpty());
    ui<QTabWidget>("PageControlMain")->setCurrentWidget(ui<QWidget>("PupilPage"));
    dialogs.answers = {dir.filePath(QStringLiteral("пусто.xlsx"))};
    ui<QAction>("ActionExportExcel")->trigger();
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(dialogs.askedStarts.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("пусто.xlsx"))));
}
