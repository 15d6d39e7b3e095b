// Loading a large result against the least any reader must do: read the file
// and split its bytes into lines.

#include "bench/BenchTiming.h"
#include "formats/TRezultListsKind.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kRows = 10000;
constexpr int kAnswersPerRow = 4;

AnsiString ansi(const QString& text) { return wideToAnsi(text); }

// Fills a result with 10,000 questions and 40,000 answer options; the options belong to their
// question by the shared id i + 1.
void fillLargeResult(TRezultListsKind& result) {
    result.setMyClass("9");
    result.setMyClassLitera(ansi(QStringLiteral("В")));
    result.setMySubject(ansi(QStringLiteral("География")));
    result.setMyTheme(ansi(QStringLiteral("Природа России")));
    result.setMySubTheme(ansi(QStringLiteral("Климат и внутренние воды")));
    result.setFIO(ansi(QStringLiteral("Ёлкина Анна Сергеевна")));
    result.setMyTestDateTime("15.12.2026 9:05:00");
    for (int i = 0; i < kRows; ++i) {
        const QString n = QString::number(i + 1);
        // Every third question, from the first on, is answered wrong: i = 0, 3, 6 give Волга in
        // place of the right river.
        const bool right = i % 3 != 0;
        result.ResultTable.AddTResultRecFields(
            i + 1, i % 4,
            ansi(QStringLiteral(
                     "Вопрос %1. Какая река России самая длинная, если считать от истока?")
                     .arg(n)),
            i % 5 == 0 ? QStringLiteral("рисунки\\карта%1.png").arg(n) : QString(), {}, {}, 1, 2,
            60, {}, ansi(right ? QStringLiteral("Обь с Иртышом") : QStringLiteral("Волга")),
            ansi(QStringLiteral("Обь с Иртышом")), 1, right);
        // Only the first option is the right one, and it alone names a sound file, so the file
        // holds rows with media and rows without.
        for (int k = 0; k < kAnswersPerRow; ++k)
            result.MyAnswerList.AddTAnswerRecFields(
                i + 1, 1,
                ansi(QStringLiteral("Вариант ответа %1: Енисей, Лена или Амур").arg(k + 1)), {},
                k == 0 ? QStringLiteral("звуки\\вариант%1.wav").arg(n) : QString(), {}, k == 0, {});
    }
}

// The baseline: the whole file read, every line found.
size_t splitIntoLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // The views below point into these bytes and copy nothing, so the array must outlive them;
    // only their count leaves the function.
    const QByteArray bytes = file.readAll();
    std::vector<QByteArrayView> lines;
    const char* pos = bytes.constData();
    const char* end = pos + bytes.size();
    // A last line without a line feed counts too: "a\nb" gives two lines, "a\n" one.
    while (pos < end) {
        const auto* lf = static_cast<const char*>(std::memchr(pos, '\n', size_t(end - pos)));
        const char* lineEnd = lf ? lf : end;
        lines.emplace_back(pos, lineEnd - pos);
        pos = lf ? lf + 1 : end;
    }
    return lines.size();
}

} // namespace

int main() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.rsl"));
    {
        // Gone at the end of the block, before the timing: only the file goes on.
        TRezultListsKind result;
        fillLargeResult(result);
        result.SaveToFile(path);
    }

    constexpr int kRuns = 15;
    TRezultListsKind loaded;
    size_t lineCount = 0;
    // Each in a block of its own, so that neither meets the other's freed
    // memory: both are timed in their steady state.
    const double split = bestOfRuns(kRuns, [&] { lineCount = splitIntoLines(path); });
    // The same object is loaded 15 times: the row check at the end passes only if each load
    // replaces what the last one left.
    const double load = bestOfRuns(kRuns, [&] { loaded.LoadFromFile(path); });

    std::printf("file: %d rows, %d answers, %zu lines, %lld bytes\n", loaded.ResultTable.Count(),
                loaded.MyAnswerList.Count(), lineCount, QFile(path).size());
    std::printf("load: %.2f ms, split into lines: %.2f ms (best of %d)\n", load, split, kRuns);
    std::printf("load/split ratio: %.2f\n", load / split);
    // A load that lost or doubled rows fails the run, since its time would mean nothing.
    return loaded.ResultTable.Count() == kRows ? 0 : 1;
}
