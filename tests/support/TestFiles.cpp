/*
 * Gives tests their file tools: reading and writing bytes, Windows-1251 lines, a file size limit,
 * a count of bytes read, and the text of PDF pages. Failures to open or write are reported as
 * GoogleTest failures at the place they happen. The size limit and the read count belong to the
 * whole process, so other threads affect them or are affected.
 */
#include "tests/support/TestFiles.h"

#include "common/AnsiCodePage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

QByteArray savedBytes(const std::function<void(const QString& path)>& save) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved"));
    save(path);
    // Read here, while dir still exists: its destructor removes the folder and the file.
    return readBytes(path);
}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    // EXPECT, not ASSERT, because ASSERT returns without a value and this function must return
    // one.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QString fixturePath(const QString& name) {
    return QDir(QStringLiteral(DALVENTA_FIXTURES)).filePath(name);
}

QByteArray ansiLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes.append(wideToAnsi(line)).append("\r\n");
    return bytes;
}

FileSizeLimit::FileSizeLimit(rlim_t maxBytes) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    // Lowers the soft limit and keeps the hard one, as an unprivileged process could not raise a
    // hard limit again.
    const rlimit limit{maxBytes, previous_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
    // Past the limit the kernel signals; ignored, the write fails instead.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
}

FileSizeLimit::~FileSizeLimit() {
    // The limit goes back before the handler, so no write meets the low limit with the signal's
    // earlier action in force.
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
}

qint64 bytesReadByThisProcess() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    // The rchar line counts bytes handed over by read calls, including those served from the page
    // cache.
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

QStringList pdfPages(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(20000)) << "pdftotext did not run";
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    for (QString& page : pages)
        page = page.simplified();
    // pdftotext ends a page with a form feed, which leaves an empty last piece. Blank pages are
    // dropped too, so later pages move down an index.
    pages.removeAll(QString());
    return pages;
}

// Compares whole words split at spaces, ignoring their order and number: "a b" is found in "b x
// a", but not in "ab". An empty phrase is held by any text.
bool holdsEveryWord(const QString& text, const QString& phrase) {
    const QStringList tokens = text.split(u' ', Qt::SkipEmptyParts);
    const QSet<QString> words(tokens.begin(), tokens.end());
    const QStringList wanted = phrase.split(u' ', Qt::SkipEmptyParts);
    return std::ranges::all_of(wanted, [&](const QString& word) { return words.contains(word); });
}
