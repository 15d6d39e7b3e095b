/*
 * Starts the editor under its own names and follows its title bar from an empty window through a
 * loaded file to an edited one, then checks the box title and settings folder.
 */
#include "editor/ui/TFormTable.h"
#include "tests/looks/TitleBar.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// As editor/ui/main.cpp names it.
constexpr ProgramNames kRolvane{"Rolvane", "Рольвейн", "dalventa-rolvane"};

} // namespace

TEST(RolvaneTitleBar, IsTheCaptionAlone) {
    const auto start = startAs(kRolvane);
    const MessageRecorder messages;
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("9А.cls"));
    writeBytes(file, ansiLines({"cls", "9", "А", "0", "4"}));
    TFormTable form(dir.filePath(QStringLiteral("Rolvane.ini")),
                    dir.filePath(QStringLiteral("Rolvane.fnm")));
    form.show();
    EXPECT_EQ(titleBarText(&form), QStringLiteral("Рольвейн"));
    form.LoadMyFile(file);
    // This title no longer ends with the program's title, so a display name, if set, would be
    // added after the file name.
    EXPECT_EQ(titleBarText(&form), QStringLiteral("Рольвейн: 9А.cls"));
    form.setFlagEdit(true);
    EXPECT_EQ(titleBarText(&form), QStringLiteral("Рольвейн: 9А.cls*"));
}

TEST(RolvaneTitleBar, BoxesAndSettingsKeepTheirNames) {
    expectOwnBoxTitleAndSettingsFolder(kRolvane);
}
