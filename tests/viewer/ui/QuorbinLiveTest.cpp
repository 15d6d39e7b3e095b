// Results arriving while the viewer is open: real files written, changed and
// removed under the window, seen through the platform's folder watcher.

#include "tests/support/GridClicks.h"
#include "tests/viewer/ui/QuorbinFixture.h"

#include <QDir>
#include <QFile>

namespace {

constexpr int kArrivalMs = 15000; // the settle second, the scan and a slow machine

} // namespace

class QuorbinLive : public Quorbin {
protected:
    // Class 9 only, newest first, Иванов (the older of the two) selected.
    void startFilteredAndSorted() {
        startWithResults();
        choose(ui<QComboBox>("ComboBoxMyClass"), QStringLiteral("9"));
        QTest::mouseClick(ui<QToolButton>("SBSortFilesByDT"), Qt::LeftButton);
        ASSERT_EQ(students(), (QStringList{"Агеева Анна", "Иванов Кирилл"}));
        clickCell(ui<GridView>("SGFiles"), 2);
        ASSERT_EQ(form->shownFile(), path("9А/Физика/a.rsl"));
    }

    bool listBecomes(const QStringList& expected) const {
        return QTest::qWaitFor([&] { return students() == expected; }, kArrivalMs);
    }

    QString hint() const { return ui<QLabel>("StatusHint")->text(); }
};

TEST_F(QuorbinLive, ArrivingChangedAndRemovedResultsKeepFiltersSortAndSelection) {
    startFilteredAndSorted();
    // Two arrive: one passes the filter and takes its place by date, one
    // (another class, in a new folder) does not.
    writeResult(path("9А/Физика/d.rsl"),
                {u"Борисов Олег", u"9", u"А", u"Физика", 2, 2, daysAgo(1)});
    writeResult(path("11Б/Химия/e.rsl"), {u"Яковлев Ян", u"11", u"Б", u"Химия", 2, 2, daysAgo(1)});
    ASSERT_TRUE(listBecomes({"Агеева Анна", "Борисов Олег", "Иванов Кирилл"}));
    EXPECT_EQ(ui<GridView>("SGFiles")->row(), 3);
    EXPECT_EQ(form->shownFile(), path("9А/Физика/a.rsl"));
    EXPECT_EQ(ui<QComboBox>("ComboBoxMyClass")->currentText(), QStringLiteral("9"));
    EXPECT_TRUE(ui<QComboBox>("ComboBoxMyClass")->findText(QStringLiteral("11")) > 0);
    EXPECT_EQ(hint(), QStringLiteral("Поступило новых результатов: 2"));

    // The selected result is rewritten by its station: read again in place.
    writeResult(path("9А/Физика/a.rsl"),
                {u"Иванов Кирилл", u"9", u"А", u"Физика", 1, 7, daysAgo(4, QTime(8, 15))});
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return form->shownResult().MyTestDateTime().endsWith(" 8:15:00"); }, kArrivalMs));
    EXPECT_EQ(ui<GridView>("SGFiles")->row(), 3);

    // One above it goes: the selection moves with its result.
    QFile::remove(path("9А/Физика/d.rsl"));
    ASSERT_TRUE(listBecomes({"Агеева Анна", "Иванов Кирилл"}));
    EXPECT_EQ(ui<GridView>("SGFiles")->row(), 2);
    EXPECT_EQ(form->shownFile(), path("9А/Физика/a.rsl"));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'\n').toStdString();
}

TEST_F(QuorbinLive, TheToggleStopsAndResumesWatching) {
    startFilteredAndSorted();
    EXPECT_TRUE(ui<QAction>("ActionWatchFolder")->isChecked());
    ui<QAction>("ActionWatchFolder")->trigger();
    writeResult(path("9Б/Химия/f.rsl"), {u"Борисов Олег", u"9", u"Б", u"Химия", 2, 2, daysAgo(1)});
    QTest::qWait(2500);
    EXPECT_EQ(students(), (QStringList{"Агеева Анна", "Иванов Кирилл"}));
    // Back on, what came meanwhile is read at once, and the next change too.
    ui<QAction>("ActionWatchFolder")->trigger();
    ASSERT_TRUE(listBecomes({"Агеева Анна", "Борисов Олег", "Иванов Кирилл"}));
    writeResult(path("9Б/Химия/g.rsl"), {u"Власова Вера", u"9", u"Б", u"Химия", 2, 2, daysAgo(1)});
    EXPECT_TRUE(listBecomes({"Агеева Анна", "Борисов Олег", "Власова Вера", "Иванов Кирилл"}));
}

TEST_F(QuorbinLive, AFolderThatGoesAwayLeavesTheListAsItWas) {
    startWithResults();
    const QStringList before = students();
    ASSERT_EQ(before.size(), 3);
    // A share gone offline looks like a folder gone.
    ASSERT_TRUE(QDir(results).rename(results, results + QStringLiteral(".away")));
    QTest::qWait(2500);
    EXPECT_EQ(students(), before);
    EXPECT_TRUE(messages.shown.isEmpty());
}
