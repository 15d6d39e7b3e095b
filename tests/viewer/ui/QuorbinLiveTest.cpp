// Results arriving while the viewer is open: real files written, changed and
// removed under the window, seen through the platform's folder watcher. The
// rules of what a reading changes and when the folder is read are tested
// without the window, with a clock of the tests' own.

#include "service/FolderWatch.h"
#include "service/ScanJob.h"
#include "tests/support/GridClicks.h"
#include "tests/support/ModalDriver.h"
#include "tests/viewer/ui/QuorbinFixture.h"

#include <QFile>
#include <QSignalSpy>

namespace {

constexpr int kArrivalMs = 15000; // the settle time, the scan and a slow machine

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

// A dialog is open when results arrive: the list changes once it is closed.
TEST_F(QuorbinLive, AnOpenDialogHoldsTheUpdateUntilItCloses) {
    startFilteredAndSorted();
    QStringList whileOpen;
    QSignalSpy readings(form->findChild<ScanJob*>(QStringLiteral("liveReading")),
                        &ScanJob::finished);
    {
        const ModalDriver driver([&](QWidget* modal) {
            writeResult(path("9А/Физика/d.rsl"),
                        {u"Борисов Олег", u"9", u"А", u"Физика", 2, 2, daysAgo(1)});
            EXPECT_TRUE(readings.wait(kArrivalMs)); // and waits for the dialog
            whileOpen = students();
            qobject_cast<QDialog*>(modal)->accept();
        });
        QTest::mouseClick(ui<RibbonBar>("RibbonFormTable")->helpButton(), Qt::LeftButton);
    }
    EXPECT_EQ(whileOpen, (QStringList{"Агеева Анна", "Иванов Кирилл"}));
    EXPECT_TRUE(listBecomes({"Агеева Анна", "Борисов Олег", "Иванов Кирилл"}));
}
