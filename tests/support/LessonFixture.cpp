#include "tests/support/LessonFixture.h"

#include "formats/TRezultListsKind.h"

#include <QDir>
#include <QFile>

// Worked out by hand, a row scoring its weight when right:
//   a.rsl  Иванов Пётр   10.12 9:00  mark 3  Q1 w1 right, Q2 w2 "x", Q3 w1 right
//          score 2 of 4 (50 %)
//   b.rsl  Белова Дарья  10.12 9:00  mark 2  Q1 w1 right, Q2 w2 "y", Q3 w1 "Б"
//          score 1 of 4 (25 %); its Q1 text differs, but a.rsl comes first
//   c.rsl  Ёлкина Анна   11.12 10:00 mark 4  Q1 right, Q2 right, Q3 "а", Q2 again "y"
//          score 3 of 6 (50 %)
//   d.rsl  Егоров Иван   12.12 11:00 mark 4  Q1 w0 right, Q9 w0 "нет"
//          score 0 of 0: left out of the mean percent
//   e.rsl  Зайцев Олег   12.12 12:00 mark 5  removed after the scan
//   other.rsl            another lesson of the subject
// attempts 4, marks {2: 1, 3: 1, 4: 2}, mean mark 3.25, mean percent 41.7;
// Q1 4 rows, 100 %, discrimination 3/√33 = 52.2, no wrong answer;
// Q2 4 rows, 25 %, −6/√132 = −52.2, "y" twice;
// Q3 3 rows, 33.3 %, −2/√16 = −50.0, "а" and "Б" once each: "Б", first by
//    code unit (U+0411 before U+0430) though "а" comes first in the alphabet;
// Q9 1 row, 0 %, none, "нет" once.

const QString LessonFixture::kSubject = QStringLiteral("Физика");
const QString LessonFixture::kTheme = QStringLiteral("Механика");
const QString LessonFixture::kLesson = QStringLiteral("Законы Ньютона");

namespace {

AnsiString a(const QString& text) { return wideToAnsi(text); }

struct Row {
    qint32 id;
    qint32 weight;
    bool right;
    QString answer;
    QString text = {}; // "Вопрос N" when empty
};

void writeResult(const QString& path, const QString& fio, const QString& when, int mark,
                 const QList<Row>& rows, const QString& lesson = LessonFixture::kLesson) {
    TRezultListsKind r;
    r.setMyClass("9");
    r.setMyClassLitera(a(QStringLiteral("А")));
    r.setMySubject(a(LessonFixture::kSubject));
    r.setMyTheme(a(LessonFixture::kTheme));
    r.setMySubTheme(a(lesson));
    r.setMyScript("v1");
    r.setFIO(a(fio));
    r.setMyTestDateTime(when.toLatin1());
    r.setResScore(mark);
    for (const Row& row : rows)
        r.ResultTable.AddTResultRecFields(
            row.id, 0, a(row.text.isEmpty() ? QStringLiteral("Вопрос %1").arg(row.id) : row.text),
            {}, {}, {}, 1, row.weight, 30, {}, a(row.answer), "ok", 1, row.right);
    r.SaveToFile(path);
}

} // namespace

LessonFixture::LessonFixture(const QString& root)
    : folder(root + QStringLiteral("/9А/Физика"))
    , lateResult(folder + QStringLiteral("/e.rsl"))
    , firstResult(folder + QStringLiteral("/a.rsl")) {
    QDir().mkpath(folder);
    const QString first = QStringLiteral("Первый закон Ньютона?");
    writeResult(firstResult, QStringLiteral("Иванов Пётр"), QStringLiteral("10.12.2026 9:00:00"), 3,
                {{1, 1, true, "ok", first}, {2, 2, false, "x"}, {3, 1, true, "ok"}});
    writeResult(folder + QStringLiteral("/b.rsl"), QStringLiteral("Белова Дарья"),
                QStringLiteral("10.12.2026 9:00:00"), 2,
                {{1, 1, true, "ok", QStringLiteral("Другой текст")},
                 {2, 2, false, "y"},
                 {3, 1, false, QStringLiteral("Б")}});
    writeResult(folder + QStringLiteral("/c.rsl"), QStringLiteral("Ёлкина Анна"),
                QStringLiteral("11.12.2026 10:00:00"), 4,
                {{1, 1, true, "ok"},
                 {2, 2, true, "ok"},
                 {3, 1, false, QStringLiteral("а")},
                 {2, 2, false, "y"}});
    writeResult(folder + QStringLiteral("/d.rsl"), QStringLiteral("Егоров Иван"),
                QStringLiteral("12.12.2026 11:00:00"), 4,
                {{1, 0, true, "ok"}, {9, 0, false, QStringLiteral("нет")}});
    writeResult(lateResult, QStringLiteral("Зайцев Олег"), QStringLiteral("12.12.2026 12:00:00"), 5,
                {{1, 1, true, "ok"}});
    writeResult(folder + QStringLiteral("/other.rsl"), QStringLiteral("Иванов Пётр"),
                QStringLiteral("13.12.2026 9:00:00"), 5, {{1, 1, false, "z"}},
                QStringLiteral("Сила трения"));
}

void LessonFixture::removeLateResult() const { QFile::remove(lateResult); }
