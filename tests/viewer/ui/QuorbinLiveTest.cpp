// Results arriving while the viewer is open: real files written, changed and
// removed under the window, seen through the platform's folder watcher.

#include "tests/support/GridClicks.h"
#include "tests/support/ModalDriver.h"
#include "tests/viewer/ui/QuorbinFixture.h"
#include "viewer/ui/FolderWatch.h"

#include <QDir>
#include <QFile>

namespace {

constexpr int kArrivalMs = 15000; // the settle time, the scan and a slow machine
// Long enough for a change to be noticed, read and shown.
constexpr int kNothingMs = 5000;

} // namespace

class QuorbinLive : public Quorbin {
protected:
    // The window, once the platform watches its folders (they are listed
    // after the scan, beside the window).
    void startWatched() {
        startWithResults();
        const auto* watch = form->findChild<FolderWatch*>();
        ASSERT_TRUE(watch);
        ASSERT_TRUE(QTest::qWaitFor([&] { return watch->watchedFolders().size() == 7; }, 5000))
            << watch->watchedFolders().join(u' ').toStdString();
    }

    // Class 9 only, newest first, Иванов (the older of the two) selected.
    void startFilteredAndSorted() {
        startWatched();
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
    QTest::qWait(kNothingMs);
    EXPECT_EQ(students(), (QStringList{"Агеева Анна", "Иванов Кирилл"}));
    // Back on, what came meanwhile is read at once, and the next change too.
    ui<QAction>("ActionWatchFolder")->trigger();
    ASSERT_TRUE(listBecomes({"Агеева Анна", "Борисов Олег", "Иванов Кирилл"}));
    writeResult(path("9Б/Химия/g.rsl"), {u"Власова Вера", u"9", u"Б", u"Химия", 2, 2, daysAgo(1)});
    EXPECT_TRUE(listBecomes({"Агеева Анна", "Борисов Олег", "Власова Вера", "Иванов Кирилл"}));
}

// A share that goes away can leave the folder it was mounted on empty: that
// does not empty the list (F5 would).
TEST_F(QuorbinLive, AShareLeftEmptyLeavesTheListAsItWas) {
    startWatched();
    for (const char* folder : {"9Б", "9А", "10А"})
        ASSERT_TRUE(QDir().rename(path(folder), dir.filePath(QString::fromUtf8(folder))));
    QTest::qWait(kNothingMs);
    EXPECT_EQ(students(), (QStringList{"Агеева Анна", "Иванов Кирилл", "Петров Глеб"}));
    EXPECT_TRUE(messages.shown.isEmpty());
}

// The teacher stopped a scan of a slow share: it is not carried on quietly.
TEST_F(QuorbinLive, AStoppedScanIsNotCarriedOnQuietly) {
    for (int i = 0; i < 3000; ++i)
        writeResult(path("many/%1.rsl").arg(i),
                    {u"Ученик", u"8", u"В", u"Музыка", 1, 1, daysAgo(1), 0, 0});
    startWithResults();
    QTest::mouseClick(ui<QToolButton>("SBReshowAll"), Qt::LeftButton);
    QTest::mouseClick(ui<QPushButton>("SBStopScan"), Qt::LeftButton);
    waitForScan();
    const int read = form->catalogue().Count();
    const QString said = hint();
    writeResult(path("9А/Физика/d.rsl"),
                {u"Борисов Олег", u"9", u"А", u"Физика", 2, 2, daysAgo(1)});
    QTest::qWait(kNothingMs);
    EXPECT_EQ(form->catalogue().Count(), read);
    EXPECT_EQ(hint(), said);
}

// A dialog is open when results arrive: the list changes once it is closed.
TEST_F(QuorbinLive, AnOpenDialogHoldsTheUpdateUntilItCloses) {
    startFilteredAndSorted();
    QStringList whileOpen;
    {
        const ModalDriver driver([&](QWidget* modal) {
            writeResult(path("9А/Физика/d.rsl"),
                        {u"Борисов Олег", u"9", u"А", u"Физика", 2, 2, daysAgo(1)});
            QTest::qWait(kNothingMs);
            whileOpen = students();
            qobject_cast<QDialog*>(modal)->accept();
        });
        QTest::mouseClick(ui<RibbonBar>("RibbonFormTable")->helpButton(), Qt::LeftButton);
    }
    EXPECT_EQ(whileOpen, (QStringList{"Агеева Анна", "Иванов Кирилл"}));
    EXPECT_TRUE(listBecomes({"Агеева Анна", "Борисов Олег", "Иванов Кирилл"}));
}
