/*
 * Picks which results of a lesson count when pupils took it more than once, and words that choice
 * for the command line, the window and the reports. The names, labels and bases come from one
 * table, which parse searches by name and the other lookups by value. counted walks the candidates
 * once in their given order, keeping one index per pupil, so first, last and earliest best all
 * rest on that order.
 */
#include "catalogue/AttemptChoice.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace AttemptChoice {

namespace {

struct Named {
    Attempts attempts;
    const char* name;
    const char16_t* label;
    const char16_t* basis;
};

// The first entry is also what named falls back to for a value not in the table.
constexpr Named kNamed[] = {
    {Attempts::All, "all", u"Все попытки", u"по всем попыткам"},
    {Attempts::First, "first", u"Первая", u"по первой попытке каждого ученика"},
    {Attempts::Last, "last", u"Последняя", u"по последней попытке каждого ученика"},
    {Attempts::Best, "best", u"Лучшая", u"по лучшей попытке каждого ученика"},
};

// "1 результат", "3 результата", "11 результатов".
QString resultsCounted(int results) {
    // The last two digits go first: 12 and 111 keep "ов" although they end in 2 and 1, while 21
    // takes no ending and 23 takes "а".
    const int lastTwo = results % 100;
    const int last = results % 10;
    const char16_t* ending = u"ов";
    if (lastTwo < 11 || lastTwo > 14) {
        if (last == 1)
            ending = u"";
        else if (last >= 2 && last <= 4)
            ending = u"а";
    }
    return QStringLiteral("%1 результат").arg(results) + QString::fromUtf16(ending);
}

const Named& named(Attempts attempts) {
    for (const Named& n : kNamed)
        if (n.attempts == attempts)
            return n;
    return kNamed[0];
}

// Whether the later result b replaces a as a pupil's best: only by a higher
// percent, so that of equal ones the earliest stays.
bool beats(const Candidate& b, const Candidate& a) {
    if (!b.percent)
        return false;
    return !a.percent || *b.percent > *a.percent;
}

} // namespace

std::optional<Attempts> parse(const QString& name) {
    for (const Named& n : kNamed)
        if (name == QLatin1String(n.name))
            return n.attempts;
    return std::nullopt;
}

QString name(Attempts attempts) { return QLatin1String(named(attempts).name); }

QString label(Attempts attempts) { return QString::fromUtf16(named(attempts).label); }

QString basis(Attempts attempts, int results) {
    return QString::fromUtf16(named(attempts).basis) + QStringLiteral(": ") +
           resultsCounted(results);
}

std::vector<int> counted(const std::vector<Candidate>& candidates, Attempts attempts) {
    std::vector<int> chosen;
    if (attempts == Attempts::All) {
        for (int i = 0; i < int(candidates.size()); ++i)
            chosen.push_back(i);
        return chosen;
    }
    using Pupil = std::tuple<const AnsiString&, const AnsiString&, const AnsiString&>;
    // The keys refer to the candidates' own strings, so the map copies no names and must not
    // outlive the vector.
    std::map<Pupil, int> kept; // each pupil's counted result so far
    for (int i = 0; i < int(candidates.size()); ++i) {
        const Candidate& c = candidates[size_t(i)];
        const auto [at, isNew] = kept.try_emplace(Pupil{c.MyClass, c.MyClassLitera, c.FIO}, i);
        if (isNew)
            continue;
        // With 60, 80 and 80 percent at indexes 0, 1 and 2, First keeps 0, Last ends at 2, and
        // Best stops at 1, as an equal percent does not beat.
        if (attempts == Attempts::Last ||
            (attempts == Attempts::Best && beats(c, candidates[size_t(at->second)])))
            at->second = i;
    }
    for (const auto& [pupil, index] : kept)
        chosen.push_back(index);
    // The map yields pupils in key order; sorting the indexes restores the order of the
    // candidates.
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

} // namespace AttemptChoice
