#include "catalogue/WholeResults.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A result of one row whose pupil is named after the file.
void writeResult(const QString& path, const QString& fio) {
    TRezultListsKind r;
    r.setFIO(wideToAnsi(fio));
    r.ResultTable.AddTResultRecFields(1, 0, "q", {}, {}, {}, 1, 1, 30, {}, "ok", "ok", 1, true);
    r.SaveToFile(path);
}

QStringList filesOf(const std::vector<WholeResult>& read) {
    QStringList files;
    for (const WholeResult& r : read)
        files.append(r.file);
    return files;
}

} // namespace

// Forty files given newest name first, read by several readers at once:
// each result comes with its own file, in the order given; files missing,
// not results, or failing to read are named in that order and left out.
TEST(WholeResults, ReadInTheOrderGivenWithTheUnreadableNamedAndLeftOut) {
    QTemporaryDir dir;
    QStringList files, readable, unreadable;
    for (int i = 39; i >= 0; --i) {
        const QString file = dir.filePath(QStringLiteral("%1.rsl").arg(i));
        switch (i % 10) {
        case 3:
            files.append(file); // missing
            unreadable.append(file);
            break;
        case 5:
            writeBytes(file, "not a result\r\n");
            files.append(file);
            unreadable.append(file);
            break;
        case 7:
            files.append(QLatin1String(kUnreadableFile));
            unreadable.append(files.last());
            break;
        default:
            writeResult(file, QString::number(i));
            files.append(file);
            readable.append(file);
        }
    }
    const WholeResults whole = readWholeResults(files);
    EXPECT_EQ(filesOf(whole.read), readable);
    for (const WholeResult& r : whole.read)
        EXPECT_EQ(ansiToWide(r.result.FIO()) + QStringLiteral(".rsl"), r.file.section(u'/', -1));
    EXPECT_EQ(whole.unreadable, unreadable);
    EXPECT_FALSE(whole.stopped);
}

// The progress is told after each file, the unreadable too; false stops the
// reading there, with what was read kept.
TEST(WholeResults, TheProgressIsToldAndStopsTheReading) {
    QTemporaryDir dir;
    QStringList files;
    for (const char* name : {"a", "b", "c", "d"}) {
        files.append(dir.filePath(QLatin1String(name) + QStringLiteral(".rsl")));
        if (files.size() != 2)
            writeResult(files.last(), QLatin1String(name));
    }
    QList<std::pair<int, int>> told;
    const WholeResults whole = readWholeResults(files, [&](int done, int total) {
        told.append({done, total});
        return done < 3;
    });
    EXPECT_EQ(told, (QList<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}}));
    EXPECT_TRUE(whole.stopped);
    EXPECT_EQ(filesOf(whole.read), (QStringList{files[0], files[2]}));
    EXPECT_EQ(whole.unreadable, QStringList{files[1]});
}
