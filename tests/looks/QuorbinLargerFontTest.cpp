/*
 * Runs the viewer's fixture at the enlarged fonts and checks that its main window and its answer
 * dialog leave every shown text enough room.
 */
#include "tests/looks/LargerFont.h"
#include "tests/viewer/ui/QuorbinFixture.h"

namespace {

class QuorbinLargerFont : public Quorbin {
protected:
    void SetUp() override {
        // A fatal failure here makes the test body be skipped.
        expectLargerFonts();
        Quorbin::SetUp();
    }
};

TEST_F(QuorbinLargerFont, TheWindowShowsWholeTexts) {
    startWithResults();
    settle();
    expectWholeTexts(form.get());
}

TEST_F(QuorbinLargerFont, TheAnswerDialogShowsWholeTexts) {
    startWithResults();
    TResultRec r;
    r.MyTestText = wideToAnsi(u"Сколько будет 2 + 2?");
    r.WeightTest = 3;
    r.SecondsTO = 120;
    answer->Prepare(r);
    answer->show();
    settle();
    expectWholeTexts(answer);
}

} // namespace
