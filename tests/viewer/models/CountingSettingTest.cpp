/*
 * Checks how one counting choice is drawn from a shared setting and the older settings of three
 * pages.
 */
#include "viewer/ui/CountingSetting.h"

#include <gtest/gtest.h>

// The statistics and the journal began at all attempts, the comparison at
// the last; a settings file of those days keeps the teacher's choice.
TEST(CountingSetting, TheSharedChoiceElseTheFirstPageTheTeacherChanged) {
    using A = Attempts;
    // Pairs a page's saved choice with the one it began at. The order is statistics, journal,
    // comparison, and it decides which changed page wins.
    const auto earlier = [](std::optional<A> stats, std::optional<A> journal,
                            std::optional<A> compare) {
        return std::vector<CountingSetting::PageChoice>{
            {stats, A::All}, {journal, A::All}, {compare, A::Last}};
    };
    // A page counts as changed when its saved choice differs from its start. All therefore changes
    // nothing for the statistics but is a change for the comparison, which began at Last. With the
    // journal at Best and the comparison at First, the journal comes first and gives Best. With
    // nothing saved or changed, the result is Last.
    const struct {
        const char* what;
        std::optional<A> shared;
        std::vector<CountingSetting::PageChoice> earlier;
        A counting;
    } cases[] = {
        {"a new file", std::nullopt, earlier({}, {}, {}), A::Last},
        {"the shared choice", A::First, earlier(A::Best, {}, {}), A::First},
        {"the pages as they began", std::nullopt, earlier(A::All, A::All, A::Last), A::Last},
        {"the statistics changed", std::nullopt, earlier(A::Best, A::All, A::Last), A::Best},
        {"the journal changed", std::nullopt, earlier(A::All, A::First, A::Last), A::First},
        {"the comparison changed", std::nullopt, earlier(A::All, A::All, A::All), A::All},
        {"the first changed page", std::nullopt, earlier(A::All, A::Best, A::First), A::Best},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountingSetting::of(c.shared, c.earlier), c.counting) << c.what;
}
