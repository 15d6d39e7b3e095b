/*
 * Follows a list of recent file names through adding, removing, saving and loading. New names go
 * to the front, a repeated name is held once, and the file is compared with ansiLines, that is,
 * with code page text and not UTF-8.
 */
#include "formats/RecentFilesList.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(RecentFilesList, NewestFirstEachNameOnce) {
    RecentFilesList list;
    list.add(QStringLiteral("/a.cls"));
    list.add(QStringLiteral("/b.cls"));
    // Case matters here: /A.cls is a new entry beside /a.cls. Adding /a.cls again then moves it
    // from last place to the front.
    list.add(QStringLiteral("/A.cls"));
    list.add(QStringLiteral("/a.cls"));
    EXPECT_EQ(list.names(), (QStringList{"/a.cls", "/A.cls", "/b.cls"}));
    list.removeAt(1);
    // Two names are left, so index 7 is past the end and is ignored.
    list.removeAt(7);
    EXPECT_EQ(list.names(), (QStringList{"/a.cls", "/b.cls"}));
}

TEST(RecentFilesList, FileKeepsTheSixNewestInTheCodePage) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Rolvane.fnm"));
    RecentFilesList list;
    for (int i = 1; i <= 8; ++i)
        list.add(QStringLiteral("/классы/%1.cls").arg(i));
    list.save(path);
    QStringList expected;
    // Of the eight names, 8 down to 3 are expected: the six newest, newest first.
    for (int i = 8; i >= 3; --i)
        expected.append(QStringLiteral("/классы/%1.cls").arg(i));
    EXPECT_EQ(readBytes(path), ansiLines(expected));

    RecentFilesList read;
    read.load(path);
    EXPECT_EQ(read.names(), expected);
}

TEST(RecentFilesList, ReadingKeepsTheFirstOfTwinsAndAnEmptyListWritesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Rolvane.fnm"));
    writeBytes(path, ansiLines({"/b.cls", "/a.cls", "/b.cls"}));
    RecentFilesList list;
    // load replaces the content, so this name must be gone afterwards.
    list.add(QStringLiteral("/old.cls"));
    list.load(path);
    EXPECT_EQ(list.names(), (QStringList{"/b.cls", "/a.cls"}));

    list.removeAt(0);
    list.removeAt(0);
    // Saving an empty list leaves the old file as it was, twin line included.
    list.save(path);
    EXPECT_EQ(readBytes(path), ansiLines({"/b.cls", "/a.cls", "/b.cls"}));

    list.load(dir.filePath(QStringLiteral("missing.fnm")));
    EXPECT_TRUE(list.names().isEmpty());
}
