/*
 * Starts the recorder under its own names and checks what the desktop shows of them: the window's
 * title bar, a message box's title and the settings folder.
 */
#include "recorder/ui/TFormMediaPlayer.h"
#include "tests/looks/TitleBar.h"

#include <gtest/gtest.h>

namespace {

// As recorder/ui/main.cpp names it.
constexpr ProgramNames kPellacor{"Pellacor", "Сонвела", "dalventa-pellacor"};

} // namespace

TEST(PellacorTitleBar, IsTheCaptionAlone) {
    const auto start = startAs(kPellacor);
    TFormMediaPlayer form;
    form.show();
    EXPECT_EQ(titleBarText(&form), QStringLiteral("Сонвела"));
}

TEST(PellacorTitleBar, BoxesAndSettingsKeepTheirNames) {
    expectOwnBoxTitleAndSettingsFolder(kPellacor);
}
