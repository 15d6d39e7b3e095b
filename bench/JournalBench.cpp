// The class journal of a 100,000-result catalogue against the viewer's
// filter of the same catalogue, in the same run: every record passing, then
// sorted by student, as the list of results shows them.

#include "bench/BenchTiming.h"
#include "bench/ResultTreeGenerator.h"
#include "catalogue/CatalogueView.h"
#include "catalogue/Journal.h"

#include <cstdio>

namespace {

constexpr int kRuns = 5;
constexpr int kRecords = 100000;

} // namespace

int main() {
    ResultTreeGenerator::Options options;
    options.firstDay = QDate(2026, 9, 1);
    TWorkFilesListKind catalogue;
    ResultTreeGenerator(options).fillCatalogue(catalogue, kRecords);

    const AnsiString all = wideToAnsi(u"Все");
    CatalogueView view(catalogue);
    size_t students = 0;
    const PairTiming t = bestOfAlternated(
        kRuns,
        [&] {
            view.select(all, all, all, all, 0, 0);
            std::vector<int> records(size_t(view.Count()));
            for (int row = 0; row < view.Count(); ++row)
                records[size_t(row)] = view.catalogueIndex(row);
            students = Journal::of(catalogue, records).students().size();
        },
        [&] {
            view.select(all, all, all, all, 0, 0);
            view.sort(TWorkFilesList::SortKey::FIO, TWorkFilesList::Order::Up);
        });
    std::printf("%d records, %zu students; journal %.1f ms, filter %.1f ms (best of %d)\n",
                catalogue.Count(), students, t.subject, t.baseline, kRuns);
    std::printf("journal/filter ratio: %.2f\n", t.subject / t.baseline);
    return 0;
}
