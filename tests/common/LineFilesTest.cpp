/*
 * Checks reading and writing of line-based text files and the guards around opening them. The line
 * tests go from bytes to typed values and back, with CR LF ends and a closing line count. The file
 * tests set up links, named pipes, folders and oversized files and expect each read to end with
 * content, with nothing or with an error, but never to hang. They rely on POSIX calls and on
 * /proc.
 */
#include "common/FileExists.h"
#include "common/IoError.h"
#include "common/LineReader.h"
#include "common/LineWriter.h"
#include "common/RegularFile.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Watchdog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include <sys/stat.h>

namespace {

// Reads until atEnd(), so an extra empty line at the end of the input would show up in the list.
QList<AnsiString> allLines(const QByteArray& bytes) {
    LineReader in(bytes);
    QList<AnsiString> lines;
    while (!in.atEnd())
        lines.append(in.readLine());
    return lines;
}

} // namespace

TEST(LineReader, SplitsLinesAsTheFilesAreWritten) {
    using Lines = QList<AnsiString>;
    // The literals with Ctrl-Z are split after \x1a because a hex escape takes in all hex digits
    // that follow, and the "c" or "b" would become part of it.
    const struct {
        const char* name;
        QByteArray bytes;
        Lines lines;
    } cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF alone", "a\nb\n", {"a", "b"}},
        {"last line without end", "a\r\nb", {"a", "b"}},
        {"empty lines", "\r\n\r\nx\r\n", {"", "", "x"}},
        {"lone CR dropped", "a\rb\r\nc\r", {"ab", "c"}},
        {"CR CR LF", "a\r\r\nb\r\n", {"a", "b"}},
        {"Ctrl-Z ends the file",
         "a\r\nb\x1a"
         "c\r\nd\r\n",
         {"a", "b"}},
        {"Ctrl-Z at a line start",
         "a\r\n\x1a"
         "b\r\n",
         {"a"}},
        {"empty file", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(allLines(c.bytes), c.lines);
    }
}

TEST(LineReader, TypedReadsAndDefaultsPastTheEnd) {
    LineReader in(QByteArray("true\r\nTrue\r\n 12\r\n12 \r\n\xc0\xe1\r\n"));
    // The variables start with values other than the expected ones, so a read that leaves its
    // target untouched fails the test.
    bool yes = false, capitalTrue = true, missingBool = true;
    qint32 twelve = 0, trailingBlank = 1, missingInt = 1;
    QString wide;
    AnsiString missingText = "x";
    QString missingWide = QStringLiteral("x");
    in.read(yes);
    in.read(capitalTrue);
    in.read(twelve);
    in.read(trailingBlank);
    in.read(wide);
    // The five reads used up the five lines. Those that follow are past the end and set false, 0
    // or empty text without an error.
    EXPECT_TRUE(in.atEnd());
    in.read(missingBool);
    in.read(missingInt);
    in.read(missingText);
    in.read(missingWide);

    EXPECT_TRUE(yes);
    // Only the lower-case word is true; "True" reads as false.
    EXPECT_FALSE(capitalTrue);
    EXPECT_EQ(twelve, 12);
    // A blank after the number makes it unreadable, and that gives 0.
    EXPECT_EQ(trailingBlank, 0);
    // The bytes C0 and E1 are "А" and "б" in the Windows-1251 code page.
    EXPECT_EQ(wide, QStringLiteral("Аб"));
    EXPECT_FALSE(missingBool);
    EXPECT_EQ(missingInt, 0);
    EXPECT_TRUE(missingText.isEmpty());
    EXPECT_TRUE(missingWide.isEmpty());
}

TEST(LineWriter, WritesCrLfLinesAndTheLineCount) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.txt"));
    LineWriter out;
    out.write(AnsiString("id"));
    out.write(QStringView(u"Ёж"));
    out.write(qint32(-42));
    out.write(true);
    out.write(false);
    out.write(AnsiString());
    // Each CR and each LF inside a value becomes a blank, so "a\r\nb" turns into "a", two blanks
    // and "b". Otherwise one value would take several lines and shift all those after it.
    out.write(AnsiString("a\r\nb\rc\nd"));
    // Seven writes make seven lines, the empty one included. The line with the count is added on
    // saving and does not count itself.
    EXPECT_EQ(out.lineCount(), 7);
    out.saveWithLineCount(path);

    EXPECT_EQ(readBytes(path),
              QByteArray("id\r\n\xa8\xe6\r\n-42\r\ntrue\r\nfalse\r\n\r\na  b c d\r\n7\r\n"));
}

TEST(LineWriter, FailedSaveLeavesTheEarlierFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.txt"));
    const QByteArray earlier("earlier content\r\n");
    writeBytes(path, earlier);

    LineWriter out;
    // A thousand lines of 48 characters and a line end come to 50000 bytes, far over the limit of
    // 1024 set below, so the save fails part way.
    for (int i = 0; i < 1000; ++i)
        out.write(AnsiString("a line that makes the file larger than the limit"));
    {
        // The inner block ends the limit before the checks that follow.
        FileSizeLimit limit(1024);
        EXPECT_THROW(out.saveWithLineCount(path), IoError);
    }
    EXPECT_EQ(readBytes(path), earlier);
    // The failed save must not leave a half-written file beside the old one either.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.txt")});
}

TEST(LineWriter, SaveIntoAMissingFolderRaisesIoError) {
    QTemporaryDir dir;
    LineWriter out;
    out.write(qint32(1));
    // Saving does not create folders that are not there.
    EXPECT_THROW(out.saveWithLineCount(dir.filePath(QStringLiteral("no/such/file.txt"))), IoError);
}

TEST(LineReader, FileThatCannotBeReadRaisesIoError) {
    EXPECT_THROW(LineReader::openWithId(QString::fromLatin1(kUnreadableFile), u"id"), IoError);
}

TEST(RegularFile, OnlyRegularFilesCountAndAreRead) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.rsl"));
    writeBytes(file, "x");
    const QString folder = dir.filePath(QStringLiteral("folder.rsl"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString pipe = dir.filePath(QStringLiteral("pipe.rsl"));
    // A named pipe blocks a plain open for reading until somebody opens it for writing, which is
    // the danger these tests are about.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString link = dir.filePath(QStringLiteral("link.rsl"));
    ASSERT_TRUE(QFile::link(file, link));

    const QString missing = dir.filePath(QStringLiteral("missing.rsl"));

    EXPECT_TRUE(fileExists(file));
    // A link counts by what it points to, here a regular file.
    EXPECT_TRUE(fileExists(link));
    EXPECT_FALSE(fileExists(folder));
    EXPECT_FALSE(fileExists(pipe));
    EXPECT_FALSE(fileExists(missing));
    EXPECT_FALSE(fileExists(QString()));

    EXPECT_EQ(readRegularFile(file), QByteArray("x"));
    EXPECT_EQ(readRegularFile(link), QByteArray("x"));
    // A pipe is never opened, so nothing waits for a writer.
    for (const QString& path : {folder, pipe, missing, QString()})
        EXPECT_FALSE(readRegularFile(path).has_value()) << path.toStdString();
}

// A file the program keeps where others may put something first is read
// only where it stands itself and within its bound: a link there (what it
// names is not read), a pipe (not waited on) or a file larger than the bound,
// also one that grows as it is read, give nothing.
TEST(RegularFile, AnOwnFileIsReadOnlyItselfAndWithinItsBound) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("file"));
    writeBytes(file, "0123456789");
    const QString link = dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(file, link));
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // Says it is empty, and then gives some hundred bytes.
    const QString growing = QStringLiteral("/proc/self/status");

    // The bound is inclusive: the ten-byte file is read at 10 and refused at 9. The link is
    // refused although its target would fit.
    const struct {
        QString path;
        qsizetype maxBytes;
        const char* begins; // null: nothing read
    } cases[] = {
        {file, 10, "0123456789"}, {file, 9, nullptr},
        {link, 10, nullptr},      {pipe, 10, nullptr},
        {folder, 10, nullptr},    {dir.filePath(QStringLiteral("missing")), 10, nullptr},
        {growing, 100, nullptr},  {growing, 1 << 20, "Name:"},
    };
    // Started before the loop, so that a read stuck on the pipe ends the test with this message
    // instead of hanging the run.
    const Watchdog watchdog(std::chrono::seconds(30), "a read waited for a pipe's writer");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString() + " within " + std::to_string(c.maxBytes));
        const std::optional<QByteArray> bytes = readOwnRegularFile(c.path, c.maxBytes);
        // Nothing read and an empty file are different answers, so the test asks whether there is
        // a value before it looks at the bytes.
        ASSERT_EQ(bytes.has_value(), c.begins != nullptr);
        if (bytes) {
            EXPECT_TRUE(bytes->startsWith(c.begins)) << bytes->left(20).toStdString();
        }
    }
}

// A path that turns into a pipe between the look and the open is not waited
// on: the open does not block, and what was opened is checked again.
TEST(RegularFile, APathSwappedForAPipeNeverBlocksTheRead) {
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("r.rsl")));
    const QByteArray file = QFile::encodeName(dir.filePath(QStringLiteral("file")));
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("fifo")));
    std::atomic<bool> stop = false;
    // The thread swaps path between a regular file and a pipe as fast as it can. The file is
    // written and closed under another name and then renamed, and rename() replaces the target in
    // one step, so the reader never meets a half-written file.
    std::thread swapper([&] {
        while (!stop) {
            if (std::FILE* f = std::fopen(file.constData(), "w")) {
                std::fputs("x", f);
                std::fclose(f);
            }
            std::rename(file.constData(), path.constData());
            mkfifo(fifo.constData(), 0600);
            std::rename(fifo.constData(), path.constData());
        }
    });
    int otherContent = 0;
    {
        const Watchdog watchdog(std::chrono::seconds(30), "a read waited for a pipe's writer");
        // The swap has to fall between the check and the open to matter, so the read is tried many
        // times.
        for (int i = 0; i < 20000; ++i) {
            const std::optional<QByteArray> bytes = readRegularFile(QFile::decodeName(path));
            // No value is a correct answer when the pipe or no file was met, and empty content is
            // let pass. Only content other than "x" adds 1.
            otherContent += bytes && !bytes->isEmpty() && *bytes != "x";
        }
    }
    EXPECT_EQ(otherContent, 0);
    // The thread must be joined before the function returns, as destroying a running std::thread
    // ends the program. That is why no ASSERT stands between its start and this point.
    stop = true;
    swapper.join();
}

// A read takes no more than its bound, whatever the file says of its size: a
// sparse file of 100 GB, a first line without end. Past the bound it fails
// naming the file; within it, it reads as ever.
TEST(RegularFile, AReadStopsAtItsBoundAndSaysSo) {
    QTemporaryDir dir;
    const QString sparse = dir.filePath(QStringLiteral("sparse.rsl"));
    writeBytes(sparse, "ft_rezlst\r\n8\r\n");
    // Growing the file fills it with zeros that need not take up disk space. They hold no line
    // break, so the third line runs to the end of the file.
    ASSERT_TRUE(QFile::resize(sparse, qint64(100) << 30));
    const QString endless = dir.filePath(QStringLiteral("endless.rsl"));
    writeBytes(endless, "ft_rezlst\r\n8\r\n" + QByteArray(1 << 20, 'A'));
    const QString small = dir.filePath(QStringLiteral("small.rsl"));
    writeBytes(small, "a\r\nb\r\nc\r\n");

    // With lines at -1 the whole file has to fit into bytes; otherwise only that many first lines
    // do. In small.rsl two lines take 6 bytes, so a bound of 6 is enough for two but not for
    // three, and the whole file needs 9.
    const struct {
        QString path;
        ReadBound bound;
        const char* reads; // null: FileTooLarge
    } cases[] = {
        {sparse, {.lines = -1, .bytes = 1 << 16}, nullptr},
        {sparse, {.lines = 2, .bytes = 1 << 16}, "ft_rezlst\r\n8\r\n"},
        {endless, {.lines = 3, .bytes = 1 << 16}, nullptr},
        {endless, {.lines = -1, .bytes = 1 << 16}, nullptr},
        {small, {.lines = 2, .bytes = 6}, "a\r\nb\r\n"},
        {small, {.lines = 3, .bytes = 6}, nullptr},
        {small, {.lines = -1, .bytes = 9}, "a\r\nb\r\nc\r\n"},
        {small, {.lines = -1, .bytes = 8}, nullptr},
    };
    // Three of the refused reads may each take about 64 KB before they stop, well under the
    // megabyte allowed at the end. Reading endless.rsl whole just once would go over it.
    const qint64 before = bytesReadByThisProcess();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString() + " lines " + std::to_string(c.bound.lines) + " bytes " +
                     std::to_string(c.bound.bytes));
        if (!c.reads) {
            try {
                readRegularFile(c.path, c.bound);
                // Reached only when the read did not throw; it records the failure and lets the
                // other cases run.
                ADD_FAILURE() << "read past its bound";
            } catch (const FileTooLarge& error) {
                EXPECT_TRUE(error.message().contains(c.path));
            }
            continue;
        }
        const std::optional<QByteArray> bytes = readRegularFile(c.path, c.bound);
        ASSERT_TRUE(bytes.has_value());
        // Only the beginning is compared, so a read that takes in more than the lines asked for
        // also passes.
        EXPECT_TRUE(bytes->startsWith(c.reads));
    }
    // Not the 100 GB, nor the whole megabyte line each time.
    EXPECT_LT(bytesReadByThisProcess() - before, 1 << 20);
}
