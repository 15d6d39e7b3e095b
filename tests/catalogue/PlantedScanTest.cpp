#include "catalogue/HeaderCache.h"
#include "catalogue/LessonStats.h"
#include "catalogue/TWorkFilesListKind.h"
#include "formats/TRezultListsKind.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/PlantedFiles.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Watchdog.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <numeric>

namespace {

QStringList sorted(QStringList files) {
    files.sort();
    return files;
}

QStringList listedFiles(const TWorkFilesList& list) {
    QStringList files;
    for (const TWorkFilesRec& r : list.aTWorkFilesRec())
        files.append(r.FN);
    return sorted(files);
}

const TWorkFilesRec& recordOf(const TWorkFilesList& list, const QString& file) {
    return list.aTWorkFilesRec()[size_t(list.GetNumByFN(file))];
}

class PlantedScan : public ::testing::Test {
protected:
    // A scan through the cache file, which it writes anew.
    TWorkFilesListKind scan(TWorkFilesListKind::LeftOut& leftOut) {
        HeaderCache cache = HeaderCache::load(cacheFile, planted.folder);
        TWorkFilesListKind list;
        EXPECT_TRUE(list.SearchRSLByPath(planted.folder, {}, &cache, &leftOut));
        cache.save(cacheFile);
        return list;
    }

    QTemporaryDir dir;
    const PlantedFolder planted = plantFiles(dir.filePath(QStringLiteral("results")));
    const QString cacheFile = dir.filePath(QStringLiteral("results.cache"));
    MessageRecorder messages;
    const Watchdog watchdog{std::chrono::seconds(120), "a reading waited on a planted file"};
};

} // namespace

// Nothing planted makes a scan wait, read past its bounds or give up: what
// cannot be a result is named, a result still being written waits, and
// every other result is listed as it would be without them, first from the
// files and then from the cache.
TEST_F(PlantedScan, AScanNamesWhatItCannotTakeAndListsEveryOtherResult) {
    for (const char* round : {"from the files", "through the cache"}) {
        SCOPED_TRACE(round);
        const qint64 before = bytesReadByThisProcess();
        TWorkFilesListKind::LeftOut leftOut;
        const TWorkFilesListKind list = scan(leftOut);
        // Headers, the file being written whole, and the bound of the endless line.
        EXPECT_LT(bytesReadByThisProcess() - before, 1 << 20);

        EXPECT_EQ(listedFiles(list), sorted(planted.listed()));
        EXPECT_EQ(leftOut.writing, QStringList{planted.writing});
        ASSERT_EQ(leftOut.unreadable.size(), planted.unreadable().size());
        for (const QString& file : planted.unreadable())
            EXPECT_TRUE(std::any_of(leftOut.unreadable.begin(), leftOut.unreadable.end(),
                                    [&](const QString& m) { return m.contains(file); }))
                << file.toStdString();
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'\n').toStdString();

        // Odd texts are kept as the file has them.
        EXPECT_EQ(ansiToWide(recordOf(list, planted.htmlName).FIO), QString::fromUtf16(kHtmlName));
        EXPECT_EQ(recordOf(list, planted.nulBytes).FIO.text().size(), 10);
    }
}

// A result is listed once its station has written its last block, and not
// before, however the parts come.
TEST_F(PlantedScan, AResultBeingWrittenIsListedOnceWhole) {
    TRezultListsKind whole;
    whole.LoadFromFile(planted.ordinary.first());
    whole.SaveToFile(dir.filePath(QStringLiteral("whole.rsl")));
    const QByteArray bytes = readBytes(dir.filePath(QStringLiteral("whole.rsl")));
    const qsizetype lastAnswerEnd = bytes.lastIndexOf("\r\n", bytes.size() - 3) + 2;
    for (const qsizetype written :
         {qsizetype(0), qsizetype(12), lastAnswerEnd - 1, lastAnswerEnd}) {
        SCOPED_TRACE(written);
        writeBytes(planted.writing, bytes.left(written));
        TWorkFilesListKind::LeftOut leftOut;
        const TWorkFilesListKind list = scan(leftOut);
        const bool listed = list.GetNumByFN(planted.writing) >= 0;
        EXPECT_EQ(listed, written == lastAnswerEnd);
        EXPECT_EQ(leftOut.writing.contains(planted.writing), !listed);
    }
}

// The statistics of the lesson name the result too large to be one, and
// count the others, the heaviest weights included.
TEST_F(PlantedScan, TheLessonStatisticsNameTheFileTooLargeAndCountTheRest) {
    TWorkFilesListKind::LeftOut leftOut;
    const TWorkFilesListKind list = scan(leftOut);
    std::vector<int> all(size_t(list.Count()));
    std::iota(all.begin(), all.end(), 0);
    const QStringList files = LessonStats::lessonFiles(list, all, list.GetNumByFN(planted.heavy));
    const LessonStats stats = LessonStats::of(files);
    EXPECT_EQ(stats.unreadable, QStringList{planted.sparse});
    EXPECT_EQ(stats.attempts, int(files.size()) - 1);
    EXPECT_FALSE(stats.stopped);
}
