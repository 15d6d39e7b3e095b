#include "service/FolderEvents.h"

#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// A result written over in place on a local disk is reported, which a watch
// of the folder's names alone never does; a folder made inside is watched
// at once, and one that goes takes its watch with it.
TEST(FolderEvents, AFileWrittenOverInPlaceIsReported) {
    QTemporaryDir dir;
    const QString sub = dir.filePath(QStringLiteral("8В"));
    ASSERT_TRUE(QDir().mkpath(sub));
    const QString result = sub + QStringLiteral("/a.rsl");
    writeBytes(result, "ft_rezlst\r\n");

    FolderEvents events;
    QSignalSpy changed(&events, &FolderEvents::changed);
    events.addPaths({dir.path(), sub});
    EXPECT_EQ(events.directories().size(), 2);

    {
        QFile file(result);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite)); // no new name, no new size
        ASSERT_EQ(file.write("FT"), 2);
    }
    EXPECT_TRUE(changed.wait(5000));

    const QString made = dir.filePath(QStringLiteral("9А"));
    ASSERT_TRUE(QDir().mkdir(made));
    EXPECT_TRUE(QTest::qWaitFor([&] { return events.directories().contains(made); }, 5000));
    changed.clear();
    writeBytes(made + QStringLiteral("/b.rsl"), "ft_rezlst\r\n");
    EXPECT_TRUE(changed.wait(5000));
    ASSERT_TRUE(QDir(made).removeRecursively());

    ASSERT_TRUE(QDir(sub).removeRecursively());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return events.directories() == QStringList{dir.path()}; }, 5000));
}
