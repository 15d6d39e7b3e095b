// The list of results as a teacher finds the latest result in it: the class
// and date columns, sorting by any column's header with the sort shown on
// it, the sort buttons' hints, whole texts of cut cells, a word in place of
// an empty list, Tab out of the list, and the first start's size.

#include "tests/support/GridClicks.h"
#include "tests/viewer/ui/QuorbinFixture.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScreen>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>

namespace {

// Drives the viewer's window with real mouse, key and help events and checks what the results list
// then shows: row order, header indicator, tool-tips, the empty-list note, focus and widths. The
// fixture's helpers find the list by object name when asked, so they need a started window. Most
// tests start on the same three results; the width tests write the settings file first, because
// the form takes its size and folder from it at startup. Rows and columns count from 0 in the
// model and in students(), but from 1 in the grid's own row() and the click helpers.
class QuorbinList : public Quorbin {
protected:
    GridView* list() const { return ui<GridView>("SGFiles"); }

    void clickHeader(int column) {
        QHeaderView* header = list()->horizontalHeader();
        // Section positions are relative to the header's viewport, so the click goes there and not
        // to the header itself. Five pixels in lands inside the section, off its left border.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, 5));
    }

    std::pair<int, Qt::SortOrder> indicator() const {
        const QHeaderView* header = list()->horizontalHeader();
        return {header->sortIndicatorSection(), header->sortIndicatorOrder()};
    }

    // Model columns, counted from 0; column() counts from 1, hence the + 1 where these are passed
    // to it.
    static constexpr int kClass = 5;
    static constexpr int kDate = 6;
};

} // namespace

TEST_F(QuorbinList, ClassAndDateColumnsSortLikeTheOthersShowingTheSortOnTheHeader) {
    startWithResults();
    const QAbstractItemModel* model = list()->model();
    ASSERT_EQ(model->columnCount(), 7);
    EXPECT_EQ(model->headerData(kClass, Qt::Horizontal).toString(), QStringLiteral("Класс"));
    EXPECT_EQ(model->headerData(kDate, Qt::Horizontal).toString(), QStringLiteral("Дата"));
    EXPECT_EQ(column(list(), kClass + 1), (QStringList{"9Б", "9А", "10А"}));
    // The last student by name has the oldest result, so an ascending date sort must bring the
    // bottom row to the top.
    EXPECT_EQ(column(list(), kDate + 1).last(),
              daysAgo(5).toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    EXPECT_EQ(indicator(), std::pair(0, Qt::AscendingOrder)); // by student, as the filters sort

    // The steps run in one window and build on each other: the second click on the date header
    // reverses the first, and the click on the class header starts again at ascending. The two
    // buttons must move the same indicator as the header clicks do.
    const struct {
        std::function<void()> act;
        QStringList students;
        std::pair<int, Qt::SortOrder> shown;
    } steps[] = {
        {[&] { clickHeader(kDate); },
         {"Петров Глеб", "Иванов Кирилл", "Агеева Анна"},
         {kDate, Qt::AscendingOrder}},
        {[&] { clickHeader(kDate); },
         {"Агеева Анна", "Иванов Кирилл", "Петров Глеб"},
         {kDate, Qt::DescendingOrder}},
        {[&] { clickHeader(kClass); }, // by number, not "10" before "9"
         {"Иванов Кирилл", "Агеева Анна", "Петров Глеб"},
         {kClass, Qt::AscendingOrder}},
        {[&] { QTest::mouseClick(ui<QToolButton>("SBSortAllBydate"), Qt::LeftButton); },
         {"Петров Глеб", "Иванов Кирилл", "Агеева Анна"},
         {kDate, Qt::AscendingOrder}},
        {[&] { QTest::mouseClick(ui<QToolButton>("SBSortByTerminalUp"), Qt::LeftButton); },
         {"Петров Глеб", "Иванов Кирилл", "Агеева Анна"},
         {0, Qt::DescendingOrder}},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(students(), step.students);
        EXPECT_EQ(indicator(), step.shown);
    }
    // The result selected at the start, wherever the sorts took it.
    EXPECT_EQ(ui<QLabel>("LabelStudent")->text(), QStringLiteral("Агеева Анна"));
    // After the last step the selected student is third, so row() is 3 and the index into
    // students() is 2. value() gives an empty string for a row out of range, which fails the check
    // without a crash.
    EXPECT_EQ(students().value(list()->row() - 1), QStringLiteral("Агеева Анна"));
}

TEST_F(QuorbinList, SortButtonsSayWhichWayTheySort) {
    startWithResults();
    const struct {
        const char* button;
        const char* toolTip;
        const char* statusTip;
    } cases[] = {
        {"SBSortAllBydate", "Сортировка по дате и времени (сначала старые)",
         "Сортировка по дате и времени"},
        {"SBSortFilesByDT", "Сортировка по дате и времени (сначала новые)",
         "Сортировка по дате и времени"},
        {"SBSortByTerminalDwn", "Сортировка по терминалу (а–я)", "Сортировка по терминалу"},
        {"SBSortByTerminalUp", "Сортировка по ученику (я–а)", "Сортировка по ученику"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui<QToolButton>(c.button)->toolTip(), QString::fromUtf8(c.toolTip));
        EXPECT_EQ(ui<QToolButton>(c.button)->statusTip(), QString::fromUtf8(c.statusTip));
    }
}

TEST_F(QuorbinList, ACutCellShowsItsWholeTextAsAToolTip) {
    startWithResults();
    const QModelIndex student = list()->model()->index(0, 0);
    const auto toolTipAt = [&] {
        // There is one tool-tip for the whole application, so an earlier one is dismissed before
        // asking again.
        QToolTip::hideText();
        // Taken anew at each call, since the centre moves with the width: about 150 pixels in at
        // width 300, about 15 at width 30.
        const QRect cell = list()->visualRect(student);
        QHelpEvent help(QEvent::ToolTip, cell.center(),
                        list()->viewport()->mapToGlobal(cell.center()));
        // Item views answer help events that reach their viewport. Sending one directly spares the
        // test the hover delay.
        QApplication::sendEvent(list()->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    list()->setColumnWidth(0, 300);
    EXPECT_EQ(toolTipAt(), QString()); // shown whole
    list()->setColumnWidth(0, 30);
    EXPECT_EQ(toolTipAt(), QStringLiteral("Агеева Анна"));
}

TEST_F(QuorbinList, AnEmptyListSaysWhy) {
    startWithResults();
    QLabel* note = ui<QLabel>("ListEmptyNote");
    EXPECT_FALSE(note->isVisible());
    // Each choice alone matches one result, but the only class 10 result is in physics and the
    // only chemistry one in class 9, so together they leave nothing.
    choose(ui<QComboBox>("ComboBoxMyClass"), QStringLiteral("10"));
    choose(ui<QComboBox>("ComboBoxFilterBySubject"), QStringLiteral("Химия"));
    ASSERT_TRUE(students().isEmpty());
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("Нет результатов, подходящих под фильтры"));

    // With the files gone the list is empty whatever the filters say; only the note's text tells
    // the two causes apart.
    for (const char* file : {"9Б/Химия/b.rsl", "9А/Физика/a.rsl", "10А/Физика/c.rsl"})
        QFile::remove(path(file));
    QTest::mouseClick(ui<QToolButton>("SBReshowAll"), Qt::LeftButton);
    waitForScan();
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("В папке результатов нет файлов *.rsl"));
}

TEST_F(QuorbinList, TabLeavesTheListForTheFilters) {
    startWithResults();
    // A widget has focus only in the active window, so without this wait both focus checks could
    // fail on a correct list.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    clickCell(list(), 1);
    ASSERT_TRUE(list()->hasFocus());
    // A Qt table view by default uses Tab to step between cells, which would keep the focus in the
    // list.
    QTest::keyClick(list(), Qt::Key_Tab);
    EXPECT_TRUE(ui<QComboBox>("ComboBoxMyClass")->hasFocus());
}

TEST_F(QuorbinList, TheFirstStartOpensLargeWhereTheScreenAllows) {
    start(); // no settings file
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    // The minimum is applied last and wins over the screen. A 1024 by 768 area gives 1024 by 700,
    // unless the form's minimum is larger.
    EXPECT_EQ(form->size(), QSize(1100, 700).boundedTo(screen).expandedTo(form->minimumSize()));
    const QList<int> panes = ui<QSplitter>("Splitter1")->sizes();
    ASSERT_EQ(panes.size(), 2);
    // The cast avoids integer division; shares from about 0.28 to 0.38 pass.
    EXPECT_NEAR(double(panes[0]) / (panes[0] + panes[1]), 1.0 / 3, 0.05);
}

// Once read, the list's columns fit their texts and the list takes the room
// they need, up to half the window and as far as the pages' tabs allow: the
// class and the date in view where there is room, the longest name never cut.
TEST_F(QuorbinList, TheListIsAsWideAsItsColumnsUpToHalfTheWindow) {
    const QString demo = QStringLiteral(DALVENTA_DEMO "/results");
    // One window with room for the columns within half its width, and one without.
    for (const int width : {2200, 1000}) {
        writeBytes(settings, QStringLiteral("[Form]\nWidth=%1\nHeight=700\n[MyRecOptions]\n"
                                            "MyPathForResult=%2\n")
                                 .arg(width)
                                 .arg(demo)
                                 .toUtf8());
        start();
        // Guards the loop below: with an empty catalogue the longest name would be 0 and any
        // column would pass.
        ASSERT_GT(form->catalogue().Count(), 100);
        int longestName = 0;
        for (const TWorkFilesRec& r : form->catalogue().aTWorkFilesRec())
            longestName =
                std::max(longestName, list()->fontMetrics().horizontalAdvance(ansiToWide(r.FIO)));
        EXPECT_GT(list()->columnWidth(0), longestName) << width;

        const QList<int> panes = ui<QSplitter>("Splitter1")->sizes();
        const auto* pages = ui<QTabWidget>("PageControlMain");
        EXPECT_LE(pages->tabBar()->sizeHint().width(), pages->width()) << width;
        // Right edge of the last column in viewport coordinates; within the viewport's width, it
        // is seen without scrolling.
        const int dateEnd = list()->columnViewportPosition(kDate) + list()->columnWidth(kDate);
        if (width == 2200) {
            EXPECT_LT(panes[0], panes[1]);
            EXPECT_LE(dateEnd, list()->viewport()->width());
        } else {
            // Narrower than its columns, wider than a third.
            EXPECT_GT(panes[0], (panes[0] + panes[1]) / 3);
        }
    }
}

// Dragged while the folder is read, the list keeps the teacher's width.
TEST_F(QuorbinList, TheTeachersOwnWidthStands) {
    // Enough files to keep the scan running while the splitter is dragged.
    writeMany(150, 1, path("many"));
    writeBytes(settings, QStringLiteral("[Form]\nWidth=1800\nHeight=700\n[MyRecOptions]\n"
                                        "MyPathForResult=%1\n")
                             .arg(results)
                             .toUtf8());
    // Built here and not through start(), to get control while the folder is still being read.
    form = std::make_unique<TFormMain>(settings);
    form->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->isScanning(); }, 5000));
    auto* splitter = ui<QSplitter>("Splitter1");
    // Handle 1 lies between the two panes; Qt keeps handle 0 hidden.
    QSplitterHandle* handle = splitter->handle(1);
    QTest::mousePress(handle, Qt::LeftButton, {}, handle->rect().center());
    QTest::mouseMove(handle, handle->rect().center() + QPoint(-200, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->rect().center() + QPoint(-200, 0));
    // Read back, not computed as 200 less, since a pane's minimum size may stop the drag short.
    const QList<int> dragged = splitter->sizes();
    waitForScan();
    // More than the 150 written here, so the scan ran through and had its chance to refit the
    // list.
    ASSERT_GT(form->catalogue().Count(), 150);
    EXPECT_EQ(splitter->sizes(), dragged);
}
