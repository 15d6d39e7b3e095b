#include "catalogue/ScanOutcome.h"
#include "common/ReadersInOrder.h"
#include "common/RegularFile.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ResultFiles.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

// A scan with many readers gives what one reader gives: the same records in
// the same order, the same messages, the same stop.

namespace {

// The user's cache folder for a while: the header caches the scans write
// go there, not into the home folder.
class CacheHome {
public:
    explicit CacheHome(const QString& path)
        : earlier_(qgetenv("XDG_CACHE_HOME"))
        , wasSet_(qEnvironmentVariableIsSet("XDG_CACHE_HOME")) {
        qputenv("XDG_CACHE_HOME", QFile::encodeName(path));
    }
    ~CacheHome() {
        if (wasSet_)
            qputenv("XDG_CACHE_HOME", earlier_);
        else
            qunsetenv("XDG_CACHE_HOME");
    }

private:
    QByteArray earlier_;
    bool wasSet_;
};

// What a scan gave, as text to compare.
struct Scanned {
    QStringList records;
    QStringList messages;
    bool whole = false;
    bool stopped = false;
    // Result files opened: read ahead, many readers open a few more before
    // a stop or a failure.
    qint64 opened = 0;

    bool sameAs(const Scanned& other) const {
        return std::tie(records, messages, whole, stopped) ==
               std::tie(other.records, other.messages, other.whole, other.stopped);
    }
    bool operator==(const Scanned&) const = default;
};

void PrintTo(const Scanned& s, std::ostream* os) {
    *os << s.records.size() << " records, whole " << s.whole << ", stopped " << s.stopped
        << ", opened " << s.opened << ", messages: " << s.messages.join(u'|').toStdString();
}

// A record of a file that is no result (or is gone) is dated with the time
// of its scan, which differs between scans.
QString described(const TWorkFilesRec& r) {
    const QString when =
        r.FIO.isEmpty() ? QStringLiteral("время просмотра") : QString::number(r.MyDateTime, 'f', 8);
    return QStringList{r.FN,
                       ansiToWide(r.MyClass + r.MyClassLitera),
                       ansiToWide(r.MySubject),
                       ansiToWide(r.MyTheme),
                       ansiToWide(r.MySubTheme),
                       r.MyScript,
                       ansiToWide(r.FIO),
                       QString::number(r.ResScore),
                       when}
        .join(u'|');
}

Scanned scanWith(int readers, const QString& folder,
                 const TWorkFilesListKind::ScanProgress& progress = {}) {
    const int old = Readers::count();
    Readers::setCount(readers);
    const qint64 openedBefore = regularFilesOpened();
    ScanOutcome outcome = scanKeepingMessages(folder, progress);
    Readers::setCount(old);
    Scanned out;
    for (const TWorkFilesRec& r : outcome.catalogue.aTWorkFilesRec())
        out.records.append(described(r));
    out.messages = outcome.messages;
    out.whole = outcome.whole;
    out.stopped = outcome.stopped;
    out.opened = regularFilesOpened() - openedBefore;
    outcome.cacheToSave.save(); // as the window does once the list is shown
    return out;
}

// Classes 5А to 11Б, 30 results each, with pupils, marks and dates of
// their own; in 7А a file that is no result and one that is empty.
class GeneratedTree : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        static const char16_t* const kNames[] = {u"Иванов Пётр", u"Белова Дарья", u"Ёлкина Анна",
                                                 u"Новиков Глеб", u"Зайцев Олег"};
        int n = 0;
        for (const char16_t* const myClass : {u"5", u"6", u"7", u"8", u"9", u"10", u"11"})
            for (const char16_t* const letter : {u"А", u"Б"}) {
                const QString folder = QStringLiteral("%1/%2%3").arg(
                    results, QString::fromUtf16(myClass), QString::fromUtf16(letter));
                for (int i = 0; i < 30; ++i, ++n)
                    writeResult(QStringLiteral("%1/%2.rsl").arg(folder).arg(i, 2, 10, QChar(u'0')),
                                {kNames[n % 5], myClass, letter, u"Алгебра", n % 7, n % 3,
                                 daysAgo(n % 40, QTime(8 + n % 6, n % 60)), 0, 2});
            }
        writeBytes(results + QStringLiteral("/7А/не результат.rsl"), "rsl?\r\nчто-то\r\n");
        // Left empty long ago: one just made may still be being written.
        const QString empty = results + QStringLiteral("/7А/пустой.rsl");
        writeBytes(empty, {});
        QFile file(empty);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-1),
                                     QFileDevice::FileModificationTime));
    }

    QTemporaryDir dir;
    QString results = dir.filePath(QStringLiteral("Результаты"));
    CacheHome cacheHome{dir.filePath(QStringLiteral("caches"))};
    MessageRecorder messages;
};

} // namespace

// The demo results, cold and then through the cache the first scan left.
TEST(ScanReaders, TheDemoGivesTheSameCatalogueWithOneReaderAndSixteen) {
    const QString demo = QStringLiteral(DALVENTA_DEMO "/results");
    const QTemporaryDir caches;
    const auto twice = [&](int readers) {
        const CacheHome home(caches.filePath(QString::number(readers)));
        const Scanned cold = scanWith(readers, demo);
        return std::pair{cold, scanWith(readers, demo)};
    };
    const auto [one, oneAgain] = twice(1);
    const auto [sixteen, sixteenAgain] = twice(16);
    ASSERT_GT(one.records.size(), 100);
    EXPECT_TRUE(one.whole);
    EXPECT_EQ(sixteen, one);       // opened as many too
    EXPECT_EQ(oneAgain.opened, 0); // all from the cache
    EXPECT_EQ(sixteenAgain, oneAgain);
}

// Files that are no results, one that fails to read (the scan ends there,
// with the records before it and its message), a stop half-way, and a
// folder gone while the files of the others are read. 422 files in all.
TEST_F(GeneratedTree, ManyReadersGiveWhatOneGives) {
    const QString unreadable = results + QStringLiteral("/9А/15.rsl");
    const struct {
        const char* name;
        std::function<void()> prepare;
        std::function<bool(const QString& tree, int done, int total)> progress;
        qsizetype records;
        qsizetype messages;
    } cases[] = {
        {"whole", [] {}, {}, 422, 0},
        {"a stop half-way", [] {}, [](const QString&, int done, int) { return done < 210; }, 210,
         0},
        // Gone when the first file is read: no reader has come near it by
        // then. Its files still have records, of no result.
        {"a folder that vanishes", [] {},
         [](const QString& tree, int done, int total) {
             if (total > 0 && done == 1)
                 QDir(tree + QStringLiteral("/9Б")).removeRecursively();
             return true;
         },
         422, 0},
        {"an unreadable file",
         [&] {
             QFile::remove(unreadable);
             QFile::link(QString::fromLatin1(kUnreadableFile), unreadable);
         },
         {},
         377,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        QTemporaryDir copies;
        // Each scan of a tree of its own, as the vanishing folder goes.
        const auto scanCopy = [&](int readers) {
            const QString tree = copies.filePath(QString::number(readers));
            EXPECT_EQ(QProcess::execute(QStringLiteral("cp"), {"-a", results, tree}), 0);
            TWorkFilesListKind::ScanProgress progress;
            if (c.progress)
                progress = [&, tree](int done, int total) { return c.progress(tree, done, total); };
            Scanned scanned = scanWith(readers, tree, progress);
            // The paths differ by the tree's name only.
            for (QStringList* texts : {&scanned.records, &scanned.messages})
                for (QString& text : *texts)
                    text.replace(tree, QStringLiteral("…"));
            return scanned;
        };
        const Scanned one = scanCopy(1);
        EXPECT_EQ(one.records.size(), c.records);
        EXPECT_EQ(one.messages.size(), c.messages);
        const Scanned sixteen = scanCopy(16);
        EXPECT_TRUE(sixteen.sameAs(one)) << testing::PrintToString(sixteen) << "\n"
                                         << testing::PrintToString(one);
    }
}
