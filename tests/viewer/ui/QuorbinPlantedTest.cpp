// The viewer on a results folder with planted files: nothing makes it wait
// or end, what is no result is named once, and every page of the lesson
// ends its reading.

#include "tests/support/GridClicks.h"
#include "tests/support/PlantedFiles.h"
#include "tests/support/Watchdog.h"
#include "tests/viewer/ui/QuorbinFixture.h"

#include <chrono>

namespace {

class QuorbinPlanted : public Quorbin {
protected:
    void SetUp() override {
        Quorbin::SetUp();
        QDir(results).removeRecursively();
        planted = plantFiles(results);
    }

    QString label(const char* name) const { return ui<QLabel>(name)->text(); }

    // Shows the page and waits until its reading has ended: its progress
    // bar is hidden again.
    void readPage(const char* page, const char* progress) {
        ui<QTabWidget>("PageControlMain")->setCurrentWidget(ui<QWidget>(page));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !ui<QProgressBar>(progress)->isVisible(); }, 60000))
            << page;
    }

    PlantedFolder planted;
    const Watchdog watchdog{std::chrono::seconds(300), "the viewer waited on a planted file"};
};

} // namespace

TEST_F(QuorbinPlanted, TheViewerNamesWhatItCannotReadAndShowsTheRest) {
    startWithResults();
    EXPECT_EQ(students().size(), planted.listed().size());
    // Once, for all of them, after the list.
    ASSERT_EQ(messages.shown.size(), 1) << messages.shown.join(u'\n').toStdString();
    for (const QString& file : planted.unreadable())
        EXPECT_TRUE(messages.shown[0].contains(file)) << file.toStdString();
    EXPECT_EQ(label("StatusHint"), QStringLiteral("Ещё записывается: writing.rsl"));

    // The result grown to 100 GB is listed by its header; opened, it is
    // named as too large, and the pane keeps the result it showed.
    messages.shown.clear();
    const qsizetype sparseRow = students().indexOf(QStringLiteral("Громов Пётр"));
    ASSERT_GE(sparseRow, 0);
    clickCell(ui<GridView>("SGFiles"), int(sparseRow) + 1);
    EXPECT_NE(form->shownFile(), planted.sparse);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].contains(planted.sparse));

    readPage("StatsPage", "StatsProgress");
    EXPECT_TRUE(label("StatsUnreadable").contains(QStringLiteral("sparse.rsl")))
        << label("StatsUnreadable").toStdString();
    readPage("ComparePage", "CompareProgress");
    readPage("PupilPage", "PupilProgress");
    EXPECT_TRUE(label("PupilUnreadable").contains(QStringLiteral("sparse.rsl")))
        << label("PupilUnreadable").toStdString();
}
