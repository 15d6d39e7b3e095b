/*
 * Runs the catalogue scan and the two listing functions under it against real folders built in a
 * temporary directory. Each test writes result files, links or other entries there, calls
 * SearchRSLByPath, the listing functions or scanKeepingMessages, and compares the paths, record
 * fields and messages that come back. Paths are compared relative to the temporary root and in
 * list order, so the order of the walk is part of what is checked. The fixture's recorder collects
 * the messages shown, and several tests require that it stays empty.
 */
#include "catalogue/FolderListing.h"
#include "catalogue/ScanOutcome.h"
#include "catalogue/TWorkFilesListKind.h"
#include "common/DateTimeValue.h"
#include "formats/TRezultListsKind.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include <sys/stat.h>

namespace {

// Only the direct calls of the listing functions need this; SearchRSLByPath is given no extension.
const QString kExt = QStringLiteral(".rsl");

// The text is compared whole, leading space included, so a change of wording in the scan has to be
// made here too.
QString problemMessage(const QString& where, const QString& path) {
    return u' ' + where +
           QStringLiteral(": возникли проблемы при составлении списка файлов по заданному пути ") +
           path +
           QStringLiteral(". Проверьте корректность пути и, при необходимости, исправьте его на "
                          "доступный. Если путь указывает на удалённый сетевой ресурс, проверьте "
                          "надёжность функционирования сети. Если это не поможет, обратитесь, "
                          "пожалуйста, в сервисную службу поставщика.");
}

// Three parts divided by carriage returns: the function's name, the folder line and the advice. A
// test below picks out the middle one by its index.
QString missingFolderMessage(const QString& path) {
    return QStringLiteral("AllFilesByPathToSL\rПапка ") + path +
           QStringLiteral(" не сущеcтвует\rПроверьте настройки приложения.");
}

class ResultsFolder : public ::testing::Test {
protected:
    QString root() const { return dir.path(); }
    QString at(const QString& relative) const { return root() + u'/' + relative; }

    // A failed ASSERT leaves only this helper, not the test that called it; the test is marked as
    // failed but runs on.
    void folder(const QString& relative) { ASSERT_TRUE(QDir().mkpath(at(relative))); }

    // Modified an hour ago: no station is writing it any more.
    void settledLongAgo(const QString& relative) {
        // ReadWrite keeps the bytes already there, where WriteOnly alone would truncate the file.
        // The time can only be set while the file is open.
        QFile file(at(relative));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
    }

    // Writes a complete result with one answer row. Tests vary only the name and the date text,
    // and make a subfolder with folder() before writing into it.
    void result(const QString& relative, const QString& fio = QStringLiteral("Ученик"),
                const QByteArray& dateTime = "15.12.2026 9:05:00") {
        TRezultListsKind r;
        r.setFIO(wideToAnsi(fio));
        r.setMyClass("9");
        r.setMyClassLitera(wideToAnsi(u"Б"));
        r.setMySubject(wideToAnsi(u"Физика"));
        r.setMyTheme(wideToAnsi(u"Механика"));
        r.setMySubTheme(wideToAnsi(u"Законы Ньютона"));
        r.setMyScript(wideToAnsi(u"Версия 2"));
        r.setResScore(4);
        r.setMyTestDateTime(dateTime);
        r.ResultTable.AddTResultRecFields(1, 0, "q", {}, {}, {}, 0, 1, 10, {}, "a", "a", 0, true);
        r.SaveToFile(at(relative));
    }

    // A path outside the root is kept whole, so a stray one shows up in the comparison instead of
    // being cut to something plausible.
    QStringList relative(const QStringList& paths) const {
        QStringList out;
        for (const QString& path : paths)
            out.append(path.startsWith(root() + u'/') ? path.mid(root().size() + 1) : path);
        return out;
    }

    QStringList scannedFiles(const TWorkFilesListKind& list) const {
        QStringList paths;
        for (const TWorkFilesRec& r : list.aTWorkFilesRec())
            paths.append(r.FN);
        return relative(paths);
    }

    QTemporaryDir dir;
    MessageRecorder messages;
};

} // namespace

// "a.rsl" sorts before "sub", yet comes after it, because the root's own files are listed last.
// B.RSL and sub/d.Rsl show that the case of the extension counts, c.rsl.bak that it must end the
// name.
TEST_F(ResultsFolder, FoldersBelowComeFirstAndTheExtensionIsExact) {
    result(QStringLiteral("a.rsl"));
    result(QStringLiteral("B.RSL"));
    result(QStringLiteral("c.rsl.bak"));
    folder(QStringLiteral("sub"));
    result(QStringLiteral("sub/c.rsl"));
    result(QStringLiteral("sub/d.Rsl"));

    TWorkFilesListKind list;
    list.SearchRSLByPath(root());
    EXPECT_EQ(scannedFiles(list), (QStringList{"sub/c.rsl", "a.rsl"}));
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Results deleted into a trash inside the results folder stay deleted.
TEST_F(ResultsFolder, ADesktopsTrashInsideIsNotScanned) {
    result(QStringLiteral("a.rsl"));
    for (const char* trash : {".Trash-1000/files", ".Trash/files", "$RECYCLE.BIN"}) {
        folder(QString::fromUtf8(trash));
        result(QString::fromUtf8(trash) + QStringLiteral("/deleted.rsl"));
    }
    // Begins like a trash folder's name but is none, so a match on the prefix ".Trash" alone would
    // lose kept.rsl.
    folder(QStringLiteral(".Trashy"));
    result(QStringLiteral(".Trashy/kept.rsl"));

    TWorkFilesListKind list;
    list.SearchRSLByPath(root());
    EXPECT_EQ(scannedFiles(list), (QStringList{".Trashy/kept.rsl", "a.rsl"}));
}

// Inside a subfolder its own files come before its folders: sub/5 and sub/6, then sub/inner.
// "inner" precedes "Other", so case is ignored in the ordering; by character code the capital
// would come first.
TEST_F(ResultsFolder, WalkIsDepthFirstInNameOrder) {
    for (const char* name : {"sub", "sub/inner", "sub/inner/deep", "sub/Other", "zeta"})
        folder(QString::fromLatin1(name));
    for (const char* name : {"zeta/1.rsl", "sub/Other/2.rsl", "sub/inner/deep/3.rsl",
                             "sub/inner/4.rsl", "sub/5.rsl", "sub/6.rsl", "7.rsl"})
        result(QString::fromLatin1(name));

    // The stale entry must vanish, as a successful walk replaces the list's content. 7.rsl is
    // missing from the result because this function lists only what lies in folders below the
    // given one.
    QStringList list{QStringLiteral("stale")};
    AllFilesByPathToSL(root(), kExt, &list);
    EXPECT_EQ(relative(list),
              (QStringList{"sub/5.rsl", "sub/6.rsl", "sub/inner/4.rsl", "sub/inner/deep/3.rsl",
                           "sub/Other/2.rsl", "zeta/1.rsl"}));
    AllFilesInDirToSL(root(), kExt, &list);
    EXPECT_EQ(relative(list).last(), QStringLiteral("7.rsl"));
}

// Whatever bears the extension gets a record, even a folder or a file of another format; only the
// pipe is left out and reported.
TEST_F(ResultsFolder, RecordsForFilesThatAreNoResults) {
    result(QStringLiteral("good.rsl"), QStringLiteral("Ёлкина Анна"));
    writeBytes(at(QStringLiteral("other.rsl")), "cls\r\n9\r\n");
    writeBytes(at(QStringLiteral("empty.rsl")), QByteArray());
    // Long since: a file still empty now may be being written.
    settledLongAgo(QStringLiteral("empty.rsl"));
    folder(QStringLiteral("folder.rsl"));
    // Opening a pipe for reading waits until someone writes to it, so a scan that opened this one
    // would hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(at(QStringLiteral("pipe.rsl"))).constData(), 0600), 0);

    // Records without a readable date take the time of the scan, so the clock is read on both
    // sides to bound it.
    const double before = DateTimeValue::now();
    TWorkFilesListKind list;
    list.SearchRSLByPath(root());
    const double after = DateTimeValue::now();

    EXPECT_EQ(scannedFiles(list),
              (QStringList{"empty.rsl", "folder.rsl", "good.rsl", "other.rsl"}));
    // Positions in name order: empty, folder and other. Position 2 is good.rsl, checked separately
    // below.
    for (int i : {0, 1, 3}) {
        SCOPED_TRACE(i);
        TWorkFilesRec r;
        list.GetTWorkFilesRec(i, r);
        EXPECT_TRUE(r.FIO.isEmpty());
        EXPECT_TRUE(r.MySubject.isEmpty());
        EXPECT_TRUE(r.MyScript.isEmpty());
        EXPECT_EQ(r.ResScore, 0);
        EXPECT_GE(r.MyDateTime, before);
        EXPECT_LE(r.MyDateTime, after);
        EXPECT_EQ(r.iidw1, -1);
        EXPECT_EQ(r.iidw2, 0);
    }
    TWorkFilesRec good;
    list.GetTWorkFilesRec(2, good);
    EXPECT_EQ(ansiToWide(good.FIO), QStringLiteral("Ёлкина Анна"));
    EXPECT_EQ(good.MyClass, AnsiString("9"));
    EXPECT_EQ(ansiToWide(good.MyClassLitera), QStringLiteral("Б"));
    EXPECT_EQ(ansiToWide(good.MySubject), QStringLiteral("Физика"));
    EXPECT_EQ(ansiToWide(good.MyTheme), QStringLiteral("Механика"));
    EXPECT_EQ(ansiToWide(good.MySubTheme), QStringLiteral("Законы Ньютона"));
    EXPECT_EQ(good.MyScript, QStringLiteral("Версия 2"));
    EXPECT_EQ(good.ResScore, 4);
    EXPECT_EQ(good.FN, at(QStringLiteral("good.rsl")));
    EXPECT_EQ(good.MyDateTime,
              DateTimeValue::fromQDateTime(QDateTime(QDate(2026, 12, 15), QTime(9, 5))));
    // A pipe is named, never opened.
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].contains(at(QStringLiteral("pipe.rsl"))));
}

// An empty text and the 31st of February both fail to parse. A date without a time is accepted and
// means the start of that day. The file names 1 to 3 fix the record indexes.
TEST_F(ResultsFolder, DateThatDoesNotParseTakesTheScanTime) {
    result(QStringLiteral("1.rsl"), QStringLiteral("a"), "");
    result(QStringLiteral("2.rsl"), QStringLiteral("b"), "31.02.2026 9:00:00");
    result(QStringLiteral("3.rsl"), QStringLiteral("c"), "01.09.2026");
    const double before = DateTimeValue::now();
    TWorkFilesListKind list;
    list.SearchRSLByPath(root());
    const double after = DateTimeValue::now();
    for (int i : {0, 1}) {
        EXPECT_GE(list.GetMyDateTime(i), before);
        EXPECT_LE(list.GetMyDateTime(i), after);
    }
    EXPECT_EQ(list.GetMyDateTime(2), DateTimeValue::fromQDateTime(QDate(2026, 9, 1).startOfDay()));
}

TEST_F(ResultsFolder, MissingOrUnsetFolderIsReported) {
    for (const QString& path : {at(QStringLiteral("missing")), QString()}) {
        // Both paths run in one test and share the recorder, so the first message must not count
        // for the second.
        messages.shown.clear();
        TWorkFilesListKind list;
        // An old record goes in first to show that a failed scan empties the catalogue too.
        list.AddTWorkFilesRecFields({}, {}, {}, {}, {}, {}, {}, 0, 0, QStringLiteral("old"));
        list.SearchRSLByPath(path);
        EXPECT_EQ(list.Count(), 0);
        EXPECT_EQ(messages.shown, QStringList{missingFolderMessage(path)});
    }
    // With no path the two spaces around it meet. Sections count from 0, so index 1 is the folder
    // line.
    EXPECT_EQ(missingFolderMessage(QString()).section(u'\r', 1, 1),
              QStringLiteral("Папка  не сущеcтвует"));

    // Called directly on a missing folder, the listing functions leave the list alone, unlike the
    // scan, which clears its records. A null list is accepted as well.
    QStringList kept{QStringLiteral("kept")};
    AllFilesByPathToSL(at(QStringLiteral("missing")), kExt, &kept);
    EXPECT_EQ(kept, QStringList{QStringLiteral("kept")});
    AllFilesInDirToSL(at(QStringLiteral("missing")), kExt, &kept);
    AllFilesInDirToSL(root(), kExt, nullptr);
    EXPECT_EQ(kept, QStringList{QStringLiteral("kept")});
}

// Files are read in name order: a.rsl is recorded, b.rsl fails, and c.rsl is never reached. The
// message names the scanned folder, not the file that failed.
TEST_F(ResultsFolder, UnreadableFileEndsTheScanWithTheRecordsBeforeIt) {
    result(QStringLiteral("a.rsl"));
    ASSERT_TRUE(QFile::link(QString::fromLatin1(kUnreadableFile), at(QStringLiteral("b.rsl"))));
    result(QStringLiteral("c.rsl"));

    TWorkFilesListKind list;
    list.SearchRSLByPath(root());
    EXPECT_EQ(scannedFiles(list), QStringList{"a.rsl"});
    EXPECT_EQ(messages.shown, QStringList{problemMessage(
                                  QStringLiteral("TWorkFilesListKind.SearchRSLByPath"), root())});
}

// The walk enters a first. Its links to the root and to itself lead to folders already entered,
// while to_b leads to a new one. So 2.rsl is found under a/to_b, and b is skipped when its own
// turn comes.
TEST_F(ResultsFolder, LinkLoopsEndAndEachFolderIsEnteredOnce) {
    folder(QStringLiteral("a"));
    folder(QStringLiteral("b"));
    result(QStringLiteral("a/1.rsl"));
    result(QStringLiteral("b/2.rsl"));
    ASSERT_TRUE(QFile::link(root(), at(QStringLiteral("a/back_to_root"))));
    ASSERT_TRUE(QFile::link(at(QStringLiteral("a")), at(QStringLiteral("a/itself"))));
    ASSERT_TRUE(QFile::link(at(QStringLiteral("b")), at(QStringLiteral("a/to_b"))));

    TWorkFilesListKind list;
    list.SearchRSLByPath(root());
    EXPECT_EQ(scannedFiles(list), (QStringList{"a/1.rsl", "a/to_b/2.rsl"}));
}

TEST_F(ResultsFolder, AHugeResultCostsTheScanOnlyItsHeader) {
    result(QStringLiteral("huge.rsl"), QStringLiteral("Огромный Файл"));
    {
        // Growing the file renews its modification time, so this must precede the ageing below.
        QFile huge(at(QStringLiteral("huge.rsl")));
        ASSERT_TRUE(huge.open(QIODevice::ReadWrite));
        ASSERT_TRUE(huge.resize(200LL * 1024 * 1024)); // a sparse tail of 200 MiB
    }
    settledLongAgo(QStringLiteral("huge.rsl")); // a recent one is read whole, to see it is whole

    result(QStringLiteral("small.rsl"), QStringLiteral("Малый Файл"));
    const qint64 before = bytesReadByThisProcess();
    TWorkFilesListKind list;
    list.SearchRSLByPath(root());
    // The limit of 1 MiB covers both files and is a two-hundredth of the huge one, so reading its
    // tail would break it.
    EXPECT_LT(bytesReadByThisProcess() - before, 1024 * 1024);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(ansiToWide(list.GetFIO(0)), QStringLiteral("Огромный Файл"));
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Finding nothing is no error, unlike a missing folder, which also gives no records but is
// reported.
TEST_F(ResultsFolder, EmptyFolderGivesAnEmptyCatalogueWithoutMessage) {
    folder(QStringLiteral("empty"));
    TWorkFilesListKind list;
    list.SearchRSLByPath(root());
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(messages.shown.isEmpty());
}

// A scan stopped while listing or while reading keeps what it read, says it
// is not whole, and shows nothing: the stop was the user's.
TEST_F(ResultsFolder, AStoppedScanKeepsWhatItReadAndIsNotWhole) {
    for (int i = 0; i < 200; ++i)
        result(QStringLiteral("%1.rsl").arg(i));
    // The callback gets the number done and the total, and returning false stops the scan. The
    // first case refuses while the total is still 0, before a file is read. The second returns
    // true up to 64 done and false at 65, so 65 records remain.
    const struct {
        const char* when;
        std::function<bool(int, int)> progress;
        qsizetype expected;
    } cases[] = {
        {"while listing", [](int, int total) { return total > 0; }, 0},
        {"after the first 65 read", [](int done, int) { return done < 65; }, 65},
    };
    for (const auto& c : cases) {
        TWorkFilesListKind list;
        EXPECT_FALSE(list.SearchRSLByPath(root(), c.progress)) << c.when;
        EXPECT_EQ(list.Count(), c.expected) << c.when;
    }
    TWorkFilesListKind whole;
    EXPECT_TRUE(whole.SearchRSLByPath(root(), [](int, int) { return true; }));
    EXPECT_EQ(whole.Count(), 200);
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Messages of a scan on a worker thread are kept, in order, for the caller.
TEST_F(ResultsFolder, AScanOnAWorkerKeepsItsMessages) {
    const QString missing = root() + QStringLiteral("/нет такой");
    ScanOutcome outcome;
    // The worker writes outcome by reference, so it must be joined before outcome is read.
    std::thread worker([&] { outcome = scanKeepingMessages(missing, {}); });
    worker.join();
    EXPECT_FALSE(outcome.whole);
    ASSERT_EQ(outcome.messages.size(), 1);
    EXPECT_TRUE(outcome.messages[0].contains(missing));
    EXPECT_TRUE(messages.shown.isEmpty());
}
