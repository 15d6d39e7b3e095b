/*
 * Fills a folder with ordinary saved results, then with files made odd by their kind, size,
 * content or a cut. The odd results are built and saved like the ordinary ones and then altered in
 * one respect, so a reader's response can be put down to it. File times are set last, because a
 * later write would renew them.
 */
#include "tests/support/PlantedFiles.h"

#include "common/RegularFile.h"
#include "formats/TRezultListsKind.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <limits>

#include <sys/stat.h>

namespace {

// Right questions come first, with ids from 1. The totals count questions and ignore weight. The
// mark is 5 when right exceeds wrong, else 2: 3 and 1 give 5, 2 and 2 give 2.
TRezultListsKind lessonResult(const QString& pupil, int right, int wrong, qint32 weight = 1) {
    TRezultListsKind r;
    r.setFIO(wideToAnsi(pupil));
    r.setMyClass("8");
    r.setMyClassLitera(wideToAnsi(u"В"));
    r.setMySubject(wideToAnsi(u"Физика"));
    r.setMyTheme(wideToAnsi(u"Механика"));
    r.setMySubTheme(wideToAnsi(u"Законы Ньютона"));
    r.setMyLessonType(3);
    r.setqOks(right);
    r.setqErrors(wrong);
    r.setqBalls(right);
    r.setqMaxBalls(right + wrong);
    r.setResScore(right > wrong ? 5 : 2);
    r.setMyTestDateTime("15.10.2026 9:30:00");
    for (int i = 0; i < right + wrong; ++i) {
        const bool isRight = i < right;
        r.ResultTable.AddTResultRecFields(i + 1, 0, wideToAnsi(u"Чему равна сила?"), {}, {}, {}, 1,
                                          weight, 60, {}, isRight ? "ma" : "mv", "ma", 1, isRight);
    }
    return r;
}

QString saved(const TRezultListsKind& r, const QString& path) {
    r.SaveToFile(path);
    return path;
}

// The bytes up to the end of line `lines`.
QByteArray firstLines(const QByteArray& bytes, int lines) {
    // The bytes must hold at least that many line breaks: a search that finds none sets end back
    // to 0.
    qsizetype end = 0;
    for (int i = 0; i < lines; ++i)
        end = bytes.indexOf('\n', end) + 1;
    return bytes.left(end);
}

void dateBack(const QString& path, const QDateTime& when) {
    QFile file(path);
    // setFileTime needs an open file; ReadWrite keeps the contents, where WriteOnly would empty
    // them.
    file.open(QIODevice::ReadWrite);
    file.setFileTime(when, QFileDevice::FileModificationTime);
}

} // namespace

// The writing file is in neither this list nor unreadable().
QStringList PlantedFolder::listed() const {
    return ordinary + QStringList{sparse, nulBytes, htmlName, heavy, cutLongAgo};
}

PlantedFolder plantFiles(const QString& folder, qint64 endlessBytes) {
    PlantedFolder p;
    p.folder = folder;
    QDir().mkpath(folder);
    const auto in = [&](const char* name) { return folder + u'/' + QString::fromUtf8(name); };

    const struct {
        const char16_t* pupil;
        int right, wrong;
    } pupils[] = {{u"Абрамов Денис", 3, 1},
                  {u"Белова Дарья", 2, 2},
                  {u"Волков Илья", 4, 0},
                  {u"Абрамов Денис", 1, 3}};
    int number = 0;
    for (const auto& pupil : pupils)
        p.ordinary.append(
            saved(lessonResult(QString::fromUtf16(pupil.pupil), pupil.right, pupil.wrong),
                  in("ordinary_") + QString::number(++number) + QStringLiteral(".rsl")));

    // Neither the pipe nor the link replaces an existing file, so the folder should be new.
    p.fifo = in("pipe.rsl");
    ::mkfifo(QFile::encodeName(p.fifo).constData(), 0600);
    p.deviceLink = in("zero.rsl");
    QFile::link(QStringLiteral("/dev/zero"), p.deviceLink);

    p.sparse = saved(lessonResult(QStringLiteral("Громов Пётр"), 2, 1), in("sparse.rsl"));
    // The cast comes first: 100 << 30 overflows an int.
    QFile::resize(p.sparse, qint64(100) << 30);

    p.endless = in("endless.rsl");
    // These 14 bytes and the 1 MiB of letters make 1048590; endlessBytes must be larger, or the
    // resize cuts into them.
    QByteArray start("ft_rezlst\r\n8\r\n");
    writeWholeFile(p.endless, start + QByteArray(1 << 20, 'A'));
    QFile::resize(p.endless, endlessBytes); // the rest holes: read as NUL bytes, no line breaks

    TRezultListsKind nul = lessonResult(QStringLiteral("Нулев Нуль"), 2, 2);
    // The length is given because the text would otherwise end at its NUL byte: 5 + 1 + 4 = 10.
    nul.setFIO(QByteArray("\xcd\xf3\xeb\xe5\xe2\0\xcd\xf3\xeb\xfc", 10)); // "Нулев\0Нуль"
    nul.ResultTable.SetStudentAnsverText(0, QByteArray("m\0a", 3));
    p.nulBytes = saved(nul, in("nul.rsl"));

    TRezultListsKind html = lessonResult(QString::fromUtf16(kHtmlName), 3, 1);
    html.ResultTable.SetStudentAnsverText(1, "<img src=\"/dev/zero\">");
    p.htmlName = saved(html, in("html.rsl"));

    // Two such weights already overflow a qint32 sum; the three make 6442450941.
    p.heavy =
        saved(lessonResult(QStringLiteral("Тяжёлов Вес"), 2, 1, std::numeric_limits<qint32>::max()),
              in("heavy.rsl"));

    // Up to the fifth line of the second question block.
    TRezultListsKind whole = lessonResult(QStringLiteral("Дробов Кусок"), 2, 2);
    // The cut needs the bytes as saved, so the whole result passes through a scratch file.
    whole.SaveToFile(in("scratch"));
    const QByteArray cut =
        firstLines(readRegularFile(in("scratch")).value_or(QByteArray()), 16 + 14 + 5);
    QFile::remove(in("scratch"));
    p.cutLongAgo = in("cut_long_ago.rsl");
    writeWholeFile(p.cutLongAgo, cut);
    p.writing = in("writing.rsl");
    writeWholeFile(p.writing, cut);

    // The writing file keeps its fresh time. The pipe and the link stay out too, as dateBack opens
    // what it dates.
    const QDateTime anHourAgo = QDateTime::currentDateTime().addSecs(-3600);
    for (const QString& file : p.ordinary + QStringList{p.sparse, p.endless, p.nulBytes, p.htmlName,
                                                        p.heavy, p.cutLongAgo})
        dateBack(file, anHourAgo);
    return p;
}
