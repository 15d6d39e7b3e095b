#pragma once

#include "tests/support/QtPrinters.h"

#include <QByteArray>
#include <QString>

#include <functional>

#include <sys/resource.h>

QByteArray readBytes(const QString& path);
// What save writes into a scratch file: two objects whose writers write the
// same bytes hold the same.
QByteArray savedBytes(const std::function<void(const QString& path)>& save);
void writeBytes(const QString& path, const QByteArray& bytes);
QString fixturePath(const QString& name);

// The text of each page of a PDF file, as pdftotext reads it, its spaces
// and line ends made single spaces.
QStringList pdfPages(const QString& pdf);
// Whether a page's text holds every word of the phrase, none broken: the
// lines of a table's wrapped cell come out between those of its neighbours.
bool holdsEveryWord(const QString& text, const QString& phrase);

// Lines given in UTF-8, written in Windows-1251, each ended by CR LF.
QByteArray ansiLines(const QStringList& lines);

// While it lives, a write that makes any file larger than maxBytes fails, as
// on a full disk; it works for root too, whom file permissions do not stop.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t maxBytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

// The bytes this process has read from files so far (the kernel's count).
qint64 bytesReadByThisProcess();

// A path that names a regular file which opens but fails on every read.
inline constexpr char kUnreadableFile[] = "/proc/self/mem";
