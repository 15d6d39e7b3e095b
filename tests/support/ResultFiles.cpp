/*
 * Builds result files for tests out of a ResultSpec: text goes in as Windows-1251, the marks and
 * points are fixed, and the question rows are generated. Dates count back from today, so the files
 * keep their age whenever the tests run.
 */
#include "tests/support/ResultFiles.h"

#include "formats/TRezultListsKind.h"

#include <QDir>
#include <QFileInfo>

QDateTime daysAgo(int days, QTime time) {
    return QDateTime(QDate::currentDate().addDays(-days), time);
}

// Creates the missing folders of path first, so a test can name a class and subject folder that
// does not exist yet.
void writeResult(const QString& path, const ResultSpec& spec) {
    QDir().mkpath(QFileInfo(path).path());
    TRezultListsKind r;
    r.setFIO(wideToAnsi(QStringView(spec.fio)));
    r.setMyClass(wideToAnsi(QStringView(spec.myClass)));
    r.setMyClassLitera(wideToAnsi(QStringView(spec.letter)));
    r.setMySubject(wideToAnsi(QStringView(spec.subject)));
    r.setMyTheme(wideToAnsi(QStringView(spec.theme)));
    r.setMySubTheme(wideToAnsi(QStringView(spec.lesson)));
    r.setMyScript(wideToAnsi(u"Версия 7"));
    r.setMyLessonType(spec.lessonType);
    r.setqOks(spec.oks);
    r.setqErrors(spec.errors);
    r.setqBalls(3);
    r.setqMaxBalls(5);
    r.setResScore(4);
    r.setMyTestDateTime(spec.when.toString(QStringLiteral("dd.MM.yyyy H:mm:ss")).toLatin1());
    // The rows do not follow spec.oks and spec.errors: rows = 3 gives one right row and two wrong
    // ones whatever those counts say.
    for (int i = 0; i < spec.rows; ++i) {
        const bool right = i == 0;
        r.ResultTable.AddTResultRecFields(
            i + 1, 0, wideToAnsi(QStringView(spec.question)), {}, {}, {}, 1, 3, 45, {},
            right ? AnsiString("4") : wideToAnsi(QStringView(spec.wrongAnswer)), "4", 1, right);
    }
    r.SaveToFile(path);
}

// The files are 0.rsl to count - 1, alike in all but name and dated yesterday at 9:30.
void writeMany(int count, int rows, const QString& folder) {
    for (int i = 0; i < count; ++i)
        writeResult(folder + QStringLiteral("/%1.rsl").arg(i),
                    {u"Ученик", u"8", u"В", u"Музыка", 1, 1, daysAgo(1), 0, rows});
}
