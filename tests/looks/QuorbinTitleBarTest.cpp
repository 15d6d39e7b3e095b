/*
 * Starts the viewer under its own names and checks the main window's title bar, then the box title
 * and settings folder.
 */
#include "tests/looks/TitleBar.h"
#include "tests/support/MessageRecorder.h"
#include "viewer/ui/TAboutDLG.h"
#include "viewer/ui/TFormMain.h"
#include "viewer/ui/TFormShowStudentErrors.h"
#include "viewer/ui/TMyOptionsDialog.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// As viewer/ui/main.cpp names it.
constexpr ProgramNames kQuorbin{"Quorbin", "Дальвента", "dalventa-quorbin"};

} // namespace

TEST(QuorbinTitleBar, IsTheCaptionAlone) {
    const auto start = startAs(kQuorbin);
    const MessageRecorder messages; // the first start tells of the missing results folder
    const QTemporaryDir dir;
    TFormMain form(dir.filePath(QStringLiteral("Quorbin.ini")));
    form.setDialogs(new TAboutDLG(&form), new TMyOptionsDialog(&form),
                    new TFormShowStudentErrors(&form));
    form.show();
    // The caption differs from the program's title, so a display name set at the start would show
    // here as "Кворбин — Дальвента".
    EXPECT_EQ(titleBarText(&form), QStringLiteral("Кворбин"));
}

TEST(QuorbinTitleBar, BoxesAndSettingsKeepTheirNames) {
    expectOwnBoxTitleAndSettingsFolder(kQuorbin);
}
