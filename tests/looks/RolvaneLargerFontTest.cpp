/*
 * Opens the editor's window at the enlarged fonts, with its settings in a temporary folder, and
 * checks that every shown text has enough room.
 */
#include "editor/ui/TAboutDLG.h"
#include "editor/ui/TFormTable.h"
#include "tests/looks/LargerFont.h"

#include <QTemporaryDir>
#include <QTest>

TEST(RolvaneLargerFont, TheWindowShowsWholeTexts) {
    expectLargerFonts();
    QTemporaryDir dir;
    TFormTable form(dir.filePath(QStringLiteral("Rolvane.ini")),
                    dir.filePath(QStringLiteral("Rolvane.fnm")));
    form.setAboutBox(new TAboutDLG(&form));
    form.show();
    QTest::qWait(20);
    expectWholeTexts(&form);
}
