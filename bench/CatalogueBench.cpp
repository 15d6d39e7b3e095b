// The viewer's refresh path over the catalogue at 10,000 and at 100,000
// records: filter lists, sort by student, filter, list of results. Growing
// like n log n it takes about 12 times as long for ten times the records; a
// quadratic step would make it 100.

#include "bench/BenchTiming.h"
#include "bench/ResultTreeGenerator.h"

#include <cstdio>

namespace {

constexpr int kRuns = 5;

double refreshTime(int records) {
    ResultTreeGenerator::Options options;
    options.firstDay = QDate(2026, 9, 1);
    options.seed = quint32(records);
    TWorkFilesListKind catalogue;
    ResultTreeGenerator(options).fillCatalogue(catalogue, records);

    const AnsiString all = wideToAnsi(u"Все");
    return bestOfRuns(kRuns, [&] {
        TWorkFilesListKind work = catalogue;
        TWorkFilesListKind filtered;
        ChoiceList classes, letters, subjects, students;
        StringGrid grid;
        work.MyClassToFilterCB(&classes);
        work.MyClassLiteraToFilterCB(&letters);
        work.MySubjectToFilterCB(&subjects);
        work.SortByFIOUp();
        work.FIOToFilterCB(&students);
        work.SelectComplexMyClassMyClassLiteraMySubjectFIO(all, all, all, all, 0, 0, &filtered);
        filtered.SortByFIOUp();
        filtered.ToSGMain(grid);
    });
}

} // namespace

int main() {
    const double small = refreshTime(10000);
    const double large = refreshTime(100000);
    std::printf("refresh: %.1f ms at 10k records, %.1f ms at 100k (best of %d)\n", small, large,
                kRuns);
    std::printf("100k/10k ratio: %.2f\n", large / small);
    return 0;
}
