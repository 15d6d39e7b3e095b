// "Итоги": the term's figures of the demo's classes, following the counting
// the pages share, and a class's row opening its journal of the subject.

#include "tests/viewer/ui/QuorbinFixture.h"

#include <QHeaderView>
#include <QTableWidget>

namespace {

// Opens the window on the demo's results with the term page in front. The lookups below turn a
// table's rows into plain strings, so that a test finds a row by what stands in its first cells
// and not by a number that moves when the demo or a filter changes.
class QuorbinTerm : public Quorbin {
protected:
    // With classes given, the folder goes into moreSettings before writeSettings and start are
    // called, since the window has its settings from then on. The ASSERT at the end makes sure
    // that the demo was really read: the figures checked by the tests mean nothing on an empty
    // catalogue.
    void startOnTheDemo(const QByteArray& classes = {}) {
        if (!classes.isEmpty())
            moreSettings = "ClassesFolder=" + classes + "\n";
        // DALVENTA_DEMO has to be a string literal: it is joined to "/results" by the compiler,
        // not at run time.
        writeSettings(QStringLiteral(DALVENTA_DEMO "/results"));
        start();
        ASSERT_GT(form->catalogue().Count(), 800);
        ui<QTabWidget>("PageControlMain")->setCurrentWidget(ui<QWidget>("TermPage"));
    }

    // A cell without an item gives an empty string and is not skipped, so that a place in the list
    // is always the column's number.
    QStringList row(const char* table, int r) const {
        const auto* widget = ui<QTableWidget>(table);
        QStringList cells;
        for (int c = 0; c < widget->columnCount(); ++c)
            cells.append(widget->item(r, c) ? widget->item(r, c)->text() : QString());
        return cells;
    }

    // The first row whose leading cells equal start: {"8В", "Химия"} is compared with the first
    // two cells alone, whatever figures follow. It is -1 when there is none, so callers check for
    // that before they ask the table for an item.
    int rowOf(const char* table, const QStringList& start) const {
        const auto* widget = ui<QTableWidget>(table);
        for (int r = 0; r < widget->rowCount(); ++r)
            if (row(table, r).mid(0, start.size()) == start)
                return r;
        return -1;
    }
};

} // namespace

TEST_F(QuorbinTerm, ShowsTheClassesParallelsAndSchoolAndFollowsTheCounting) {
    startOnTheDemo();
    const auto* classes = ui<QTableWidget>("TermClasses");
    ASSERT_GT(classes->rowCount(), 10);
    EXPECT_EQ(classes->horizontalHeaderItem(0)->text(), QStringLiteral("Класс"));
    EXPECT_EQ(row("TermClasses", 0).mid(0, 2), (QStringList{"8А", "Математика"}));
    // 8 before 10, as a school counts its classes.
    EXPECT_EQ(row("TermClasses", classes->rowCount() - 1).value(0), QStringLiteral("10А"));
    EXPECT_GE(rowOf("TermParallels", {"8", "Химия"}), 0);
    const auto* school = ui<QTableWidget>("TermSchool");
    const QStringList total = row("TermSchool", school->rowCount() - 1);
    EXPECT_EQ(total.value(0), QStringLiteral("Всего"));
    EXPECT_TRUE(ui<QLabel>("TermState")->text().contains(QStringLiteral("последней")))
        << ui<QLabel>("TermState")->text().toStdString();

    // Every attempt counts the retakes too: more results, on every page.
    choose(ui<QComboBox>("ComboBoxTermAttempts"), QStringLiteral("Все попытки"));
    // Read again after the choice, row count included, since the table may have been filled anew
    // with another number of rows.
    const QStringList every = row("TermSchool", school->rowCount() - 1);
    EXPECT_GT(every.value(3).toInt(), total.value(3).toInt());
    // The compare page was never touched: its box follows because the choice of attempts is one
    // for all the pages.
    EXPECT_EQ(ui<QComboBox>("ComboBoxCompareAttempts")->currentText(),
              QStringLiteral("Все попытки"));
}

TEST_F(QuorbinTerm, AClassesRowOpensItsJournalOfTheSubject) {
    startOnTheDemo();
    auto* classes = ui<QTableWidget>("TermClasses");
    const int chemistry = rowOf("TermClasses", {"8В", "Химия"});
    ASSERT_GE(chemistry, 0);
    // visualItemRect answers in the viewport's coordinates, so a row scrolled out of sight would
    // give a point that no click could reach.
    classes->scrollToItem(classes->item(chemistry, 0));
    const QPoint at = classes->visualItemRect(classes->item(chemistry, 0)).center();
    // A user's double click begins with a single one, so both are sent, and to the viewport, which
    // is what takes the mouse in a table.
    QTest::mouseClick(classes->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(classes->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(ui<QTabWidget>("PageControlMain")->currentWidget(), ui<QWidget>("JournalPage"));
    EXPECT_EQ(ui<QComboBox>("ComboBoxMyClass")->currentText(), QStringLiteral("8"));
    EXPECT_EQ(ui<QComboBox>("ComboBoxMyLitera")->currentText(), QStringLiteral("В"));
    EXPECT_EQ(ui<QComboBox>("ComboBoxFilterBySubject")->currentText(), QStringLiteral("Химия"));
    // The list is the class's chemistry alone.
    const QAbstractItemModel* list = ui<GridView>("SGFiles")->model();
    // Without rows the loop below would pass with nothing compared.
    ASSERT_GT(list->rowCount(), 20);
    for (int c = 0; c < list->columnCount(); ++c)
        if (list->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Предмет")) {
            for (int r = 0; r < list->rowCount(); ++r)
                ASSERT_EQ(list->index(r, c).data().toString(), QStringLiteral("Химия")) << r;
        }
}

// With the class files the rows say who of the list did not sit; the lesson
// type narrows the lessons; the best attempts come once their percents are
// read, and nothing else of the list makes the page count again.
TEST_F(QuorbinTerm, ClassListsLessonTypesAndTheBestAttempts) {
    startOnTheDemo(DALVENTA_DEMO "/classes");
    const int chemistry = rowOf("TermClasses", {"8А", "Химия"});
    ASSERT_GE(chemistry, 0);
    const auto* classes = ui<QTableWidget>("TermClasses");
    // Finds the column by its header, so that the checks hold if the columns move; an unknown
    // header gives an empty string, which equals none of the figures expected.
    const auto cell = [&](int row, const QString& header) {
        for (int c = 0; c < classes->columnCount(); ++c)
            if (classes->horizontalHeaderItem(c)->text() == header)
                return classes->item(row, c)->text();
        return QString();
    };
    EXPECT_EQ(cell(chemistry, QStringLiteral("В списке")), QStringLiteral("26"));
    EXPECT_EQ(cell(chemistry, QStringLiteral("Уроков")), QStringLiteral("5"));
    choose(ui<QComboBox>("ComboBoxLessonType"), QStringLiteral("Контрольные"));
    // Looked up anew: with fewer lessons counted, the row may stand elsewhere than at the number
    // found before.
    const int tests = rowOf("TermClasses", {"8А", "Химия"});
    ASSERT_GE(tests, 0);
    EXPECT_EQ(cell(tests, QStringLiteral("Уроков")), QStringLiteral("1"));

    choose(ui<QComboBox>("ComboBoxTermAttempts"), QStringLiteral("Лучшая"));
    // The percents are read beside the window, so the wait runs the event loop until the page's
    // caption speaks of the best attempt, for 20 seconds at most.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return ui<QLabel>("TermState")->text().contains(QStringLiteral("лучшей")); }, 20000))
        << ui<QLabel>("TermState")->text().toStdString();
    EXPECT_GE(rowOf("TermClasses", {"8А", "Химия"}), 0);
    // A sort of the list is no reason to count the term again.
    const QTableWidgetItem* before = classes->item(0, 0);
    // The item's address is only compared, never followed: had the table been filled anew, another
    // item would stand in that cell.
    QTest::mouseClick(ui<QToolButton>("SBSortAllBydate"), Qt::LeftButton);
    EXPECT_EQ(classes->item(0, 0), before);
}

// A lesson chosen in the list does not narrow the journal a row opens.
TEST_F(QuorbinTerm, ARowOpensTheWholeSubjectWhateverLessonWasChosen) {
    startOnTheDemo();
    choose(ui<QComboBox>("ComboBoxFilterBySubject"), QStringLiteral("Химия"));
    choose(ui<QComboBox>("ComboBoxFilterByLesson"), QStringLiteral("Строение атома"));
    // The row is clicked on the term page, so that page is put in front again after the choices in
    // the list.
    ui<QTabWidget>("PageControlMain")->setCurrentWidget(ui<QWidget>("TermPage"));
    auto* classes = ui<QTableWidget>("TermClasses");
    const int row = rowOf("TermClasses", {"8Б", "Химия"});
    ASSERT_GE(row, 0);
    const QPoint at = classes->visualItemRect(classes->item(row, 0)).center();
    QTest::mouseClick(classes->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(classes->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(ui<QTabWidget>("PageControlMain")->currentWidget(), ui<QWidget>("JournalPage"));
    // Entry 0 stands for no narrowing: the lesson chosen above is dropped, while the class's
    // letter comes from the row.
    EXPECT_EQ(ui<QComboBox>("ComboBoxFilterByLesson")->currentIndex(), 0);
    EXPECT_EQ(ui<QComboBox>("ComboBoxMyLitera")->currentText(), QStringLiteral("Б"));
}
