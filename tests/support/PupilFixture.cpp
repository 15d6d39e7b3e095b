/*
 * Writes one pupil's results into subject folders, and beside them the results of two namesakes in
 * other classes. Each result starts as a short record of texts, mark and rows, which one helper
 * turns into a full result. The same list is given to tests and written to disk, so expected
 * values and files can't drift apart. No percent is set here: it follows from the weights of the
 * right rows against those of all rows.
 */
#include "tests/support/PupilFixture.h"

#include "formats/TRezultListsKind.h"

#include <QDir>
#include <QList>

// Котов Илья of 7Б, oldest first, ties by path:
//   Алгебра/k1.rsl  05.10.2026 9:00   mark 3  1 of 3 points: 33.3 %  Уравнения / Линейные
//   Физика/k2.rsl   12.10.2026 10:00  mark 4  3 of 4:        75.0 %  Механика / Скорость
//   Алгебра/k3.rsl  20.10.2026 9:00   mark 5  no points:     none     Уравнения / Квадратные
//   Физика/a.rsl    02.11.2026 9:00   mark 4  4 of 5:        80.0 %  Механика / Ускорение
//   Физика/b.rsl    02.11.2026 9:00   mark 5  2 of 2:        100.0 %  Механика / Ускорение
// and his namesakes, left out of his card: 7А/Физика/k.rsl (12.10, mark 2)
// and 8Б/Алгебра/k.rsl (05.10, mark 2).

const QString PupilFixture::kClass = QStringLiteral("7");
const QString PupilFixture::kLetter = QStringLiteral("Б");
// results() reads these constants, so it can't be relied on in another file's static initialisers,
// which may run earlier.
const QString PupilFixture::kName = QStringLiteral("Котов Илья");

namespace {

struct Written {
    QString letter;
    QString subject;
    QString theme;
    QString lesson;
    QString when;
    int mark;
    QList<std::pair<qint32, bool>> rows; // weight, right
    // Stands last, so that an initialiser list may leave it out and get the default class.
    QString myClass = PupilFixture::kClass;
};

// The name is fixed to kName, which makes a result of another class a namesake's. The mark is
// taken as given, not worked out from the rows: k1 has 1 of 3 points and mark 3.
TRezultListsKind resultOf(const Written& w) {
    TRezultListsKind r;
    r.setMyClass(wideToAnsi(w.myClass));
    r.setMyClassLitera(wideToAnsi(w.letter));
    r.setMySubject(wideToAnsi(w.subject));
    r.setMyTheme(wideToAnsi(w.theme));
    r.setMySubTheme(wideToAnsi(w.lesson));
    r.setMyScript("v1");
    r.setFIO(wideToAnsi(PupilFixture::kName));
    r.setMyTestDateTime(w.when.toLatin1());
    r.setResScore(w.mark);
    // Ids count from 1 in each result, so question 1 has the same id and text in all of them.
    qint32 id = 0;
    for (const auto& [weight, right] : w.rows) {
        ++id;
        r.ResultTable.AddTResultRecFields(id, 0, wideToAnsi(QStringLiteral("Вопрос %1").arg(id)),
                                          {}, {}, {}, 1, weight, 30, {}, right ? "ok" : "no", "ok",
                                          1, right);
    }
    return r;
}

const QString kAlgebra = QStringLiteral("Алгебра");
const QString kPhysics = QStringLiteral("Физика");
const QString kEquations = QStringLiteral("Уравнения");
const QString kMechanics = QStringLiteral("Механика");

} // namespace

// Listed in the expected order, each named by its path below root. a.rsl and b.rsl share a date
// and time, so the path alone puts a first. In k2 the weights 2, 1, 1 with the last row wrong give
// 3 / 4 = 75 %; k3's weights are both 0, which leaves nothing to divide by.
std::vector<WholeResult> PupilFixture::results() {
    const QString b = kLetter;
    return {
        {"7Б/Алгебра/k1.rsl", resultOf({b,
                                        kAlgebra,
                                        kEquations,
                                        QStringLiteral("Линейные уравнения"),
                                        "05.10.2026 9:00:00",
                                        3,
                                        {{1, true}, {1, false}, {1, false}}})},
        {"7Б/Физика/k2.rsl", resultOf({b,
                                       kPhysics,
                                       kMechanics,
                                       QStringLiteral("Скорость"),
                                       "12.10.2026 10:00:00",
                                       4,
                                       {{2, true}, {1, true}, {1, false}}})},
        {"7Б/Алгебра/k3.rsl", resultOf({b,
                                        kAlgebra,
                                        kEquations,
                                        QStringLiteral("Квадратные уравнения"),
                                        "20.10.2026 9:00:00",
                                        5,
                                        {{0, true}, {0, false}}})},
        {"7Б/Физика/a.rsl", resultOf({b,
                                      kPhysics,
                                      kMechanics,
                                      QStringLiteral("Ускорение"),
                                      "02.11.2026 9:00:00",
                                      4,
                                      {{1, true}, {1, true}, {1, true}, {1, true}, {1, false}}})},
        {"7Б/Физика/b.rsl", resultOf({b,
                                      kPhysics,
                                      kMechanics,
                                      QStringLiteral("Ускорение"),
                                      "02.11.2026 9:00:00",
                                      5,
                                      {{1, true}, {1, true}}})},
    };
}

PupilFixture::PupilFixture(const QString& root)
    : algebra(root + QStringLiteral("/7Б/Алгебра"))
    , physics(root + QStringLiteral("/7Б/Физика")) {
    // Made before the first save, missing parents included; the last two folders are for the
    // namesakes.
    for (const QString& folder : {algebra, physics, root + QStringLiteral("/7А/Физика"),
                                  root + QStringLiteral("/8Б/Алгебра")})
        QDir().mkpath(folder);
    // Written newest first: the order comes from the dates and paths, not
    // the writing.
    const std::vector<WholeResult> his = results();
    // Goes b, a, k3, k2, k1, so a reader sorting by file time would get the reverse of the
    // expected list.
    for (auto r = his.rbegin(); r != his.rend(); ++r)
        r->result.SaveToFile(root + u'/' + r->file);
    // The letter tells this one from k2: name, class number, date and lesson are the same, so
    // matching on name and number alone would add its mark 2 to the card.
    resultOf({QStringLiteral("А"),
              kPhysics,
              kMechanics,
              QStringLiteral("Скорость"),
              "12.10.2026 10:00:00",
              2,
              {{1, false}}})
        .SaveToFile(root + QStringLiteral("/7А/Физика/k.rsl"));
    // Here the class number tells it from k1, with the letter, date and lesson the same. The
    // trailing 8 replaces the default class.
    resultOf({kLetter,
              kAlgebra,
              kEquations,
              QStringLiteral("Линейные уравнения"),
              "05.10.2026 9:00:00",
              2,
              {{1, false}},
              QStringLiteral("8")})
        .SaveToFile(root + QStringLiteral("/8Б/Алгебра/k.rsl"));
}
