#include "tests/support/LessonFixture.h"

#include "formats/TRezultListsKind.h"

#include <QDir>
#include <QFile>

// Worked out by hand, a row scoring its weight when right; order a, b, f,
// c, d (date, then path):
//   a.rsl  Иванов Пётр   10.12 9:00  mark 3  Q1 w1 right, Q2 w2 "x", Q3 w1 right
//          score 2 of 4 (50 %)
//   b.rsl  Белова Дарья  10.12 9:00  mark 2  Q1 w1 right, Q2 w2 "y", Q3 w1 "Б"
//          score 1 of 4 (25 %); version v2, whose Q1 is "Другой текст"
//   f.rsl  Белова Дарья  11.12 9:30  mark 2  as b.rsl, but of version v1:
//          25 % again, a tie for her best (b.rsl, the earlier, counts)
//   c.rsl  Ёлкина Анна   11.12 10:00 mark 4  Q1 right, Q2 right, Q3 "а", Q2 again "y"
//          score 3 of 6 (50 %)
//   d.rsl  Егоров Иван   12.12 11:00 mark 4  Q1 w0 right, Q9 w0 "нет"
//          score 0 of 0: no percent
//   e.rsl  Зайцев Олег   12.12 12:00 mark 5  removed after the scan
//   other.rsl            another lesson of the subject
// Every attempt counted: 5, marks {2: 2, 3: 1, 4: 2}, mean mark 3.00,
// percents 50, 25, 25, 50: mean and median 37.5, deviation √(625/3) = 14.4;
// alpha over the four with a percent (d.rsl has none) and Q2, Q3, the two
// they all ask: Q2 scores 0 0 0 2, Q3 1 0 0 0, sums 1 0 0 2, so n² times
// the variances 12 + 3 against 11: 2 · (1 − 15/11) = −0.727; standard
// error 14.4 · √1.727 = 18.9; without Q2 or Q3 one question is left: none.
// Questions (TestID, then text by code unit: "Д" before "П"):
//   Q1 "Другой текст"   1 row (b), 100 %, Wilson 20.7–100.0, no discrimination
//   Q1 "Первый закон…"  4 rows (a f c d), 100 %, 51.0–100.0; own 1 1 1 0, rest
//     1 0 2 0: 3/√33 = 52.2 (−88.1…98.8), efficiency 3/3 = 100.0; "ok" ×4
//     with mean rest 0.75
//   Q2  5 rows, 20.0 % (3.6–62.4), −6/√256 = −37.5 (−94.5…75.8), efficiency
//     −6/14 = −42.9; "y" ×3 (Белова, Белова, Ёлкина; rest 1.67), "ok" ×1
//     right, "x" ×1
//   Q3  4 rows, 25.0 % (4.6–69.9), −2/√36 = −33.3 (−98.0…92.4), efficiency
//     −2/6 = −33.3; "Б" ×2, then "ok" before "а" by code unit
//   Q9  1 row, 0 % (0.0–79.3), none, "нет"
// Every verdict "мало данных": no question has 10 rows.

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

TRezultListsKind resultOf(const QString& fio, const QString& when, int mark, const QList<Row>& rows,
                          const QString& lesson = LessonFixture::kLesson,
                          const AnsiString& version = "v1") {
    TRezultListsKind r;
    r.setMyClass("9");
    r.setMyClassLitera(a(QStringLiteral("А")));
    r.setMySubject(a(LessonFixture::kSubject));
    r.setMyTheme(a(LessonFixture::kTheme));
    r.setMySubTheme(a(lesson));
    r.setMyScript(version);
    r.setFIO(a(fio));
    r.setMyTestDateTime(when.toLatin1());
    r.setResScore(mark);
    for (const Row& row : rows)
        r.ResultTable.AddTResultRecFields(
            row.id, 0, a(row.text.isEmpty() ? QStringLiteral("Вопрос %1").arg(row.id) : row.text),
            {}, {}, {}, 1, row.weight, 30, {}, a(row.answer), "ok", 1, row.right);
    return r;
}

} // namespace

std::vector<WholeResult> LessonFixture::results() {
    const QString first = QStringLiteral("Первый закон Ньютона?");
    return {
        {"a.rsl", resultOf(QStringLiteral("Иванов Пётр"), QStringLiteral("10.12.2026 9:00:00"), 3,
                           {{1, 1, true, "ok", first}, {2, 2, false, "x"}, {3, 1, true, "ok"}})},
        {"b.rsl", resultOf(QStringLiteral("Белова Дарья"), QStringLiteral("10.12.2026 9:00:00"), 2,
                           {{1, 1, true, "ok", QStringLiteral("Другой текст")},
                            {2, 2, false, "y"},
                            {3, 1, false, QStringLiteral("Б")}},
                           kLesson, "v2")},
        {"f.rsl",
         resultOf(
             QStringLiteral("Белова Дарья"), QStringLiteral("11.12.2026 9:30:00"), 2,
             {{1, 1, true, "ok", first}, {2, 2, false, "y"}, {3, 1, false, QStringLiteral("Б")}})},
        {"c.rsl", resultOf(QStringLiteral("Ёлкина Анна"), QStringLiteral("11.12.2026 10:00:00"), 4,
                           {{1, 1, true, "ok", first},
                            {2, 2, true, "ok"},
                            {3, 1, false, QStringLiteral("а")},
                            {2, 2, false, "y"}})},
        {"d.rsl", resultOf(QStringLiteral("Егоров Иван"), QStringLiteral("12.12.2026 11:00:00"), 4,
                           {{1, 0, true, "ok", first}, {9, 0, false, QStringLiteral("нет")}})},
    };
}

LessonFixture::LessonFixture(const QString& root)
    : folder(root + QStringLiteral("/9А/Физика"))
    , lateResult(folder + QStringLiteral("/e.rsl"))
    , firstResult(folder + QStringLiteral("/a.rsl")) {
    QDir().mkpath(folder);
    for (const auto& [file, result] : results())
        result.SaveToFile(folder + u'/' + file);
    resultOf(QStringLiteral("Зайцев Олег"), QStringLiteral("12.12.2026 12:00:00"), 5,
             {{1, 1, true, "ok"}})
        .SaveToFile(lateResult);
    resultOf(QStringLiteral("Иванов Пётр"), QStringLiteral("13.12.2026 9:00:00"), 5,
             {{1, 1, false, "z"}}, QStringLiteral("Сила трения"))
        .SaveToFile(folder + QStringLiteral("/other.rsl"));
}

void LessonFixture::removeLateResult() const { QFile::remove(lateResult); }
