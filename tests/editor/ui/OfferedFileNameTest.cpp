/*
 * Runs a table of save commands, current files and class and letter texts through the function
 * that proposes a file name. The current file and the command decide first; the typed texts matter
 * only for a list without a file whose class was chosen. They are then joined and cleaned as one
 * name, with noname.cls as the fallback.
 */
#include "editor/ui/OfferedFileName.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

// The name offered is a bare file name whatever the teacher typed into the
// class and letter boxes, and only a new list is offered its class.
TEST(OfferedFileName, IsTheListsFileOrItsClassAndLetter) {
    // Save offers this path whole, folder included, while Save As offers an empty name for the
    // same list.
    const QString file = QStringLiteral("/школа/9б.cls");
    const SaveCommand save = SaveCommand::Save;
    const SaveCommand saveAs = SaveCommand::SaveAs;
    // Cleaning works on the joined text: "../7" and "Б/.." make "../7Б/..", where slashes become
    // underscores and the outer dots go, leaving "_7Б_". Blanks at the ends are dropped, but a tab
    // becomes an underscore. Joining first also matters for "nu" and "l", harmless apart but
    // together a device name reserved by Windows.
    const struct {
        const char* what;
        SaveCommand command;
        QString currentFile;
        bool classChosen;
        const char16_t* myClass;
        const char16_t* letter;
        QString offered;
    } cases[] = {
        {"a new list, untouched", save, kNoFileName, false, u"1", u"А", "noname.cls"},
        {"a new list, untouched, Save As", saveAs, kNoFileName, false, u"1", u"А", "noname.cls"},
        {"class and letter chosen", save, kNoFileName, true, u"7", u"Б", "7Б.cls"},
        {"chosen, Save As", saveAs, kNoFileName, true, u"10", u"Ё", "10Ё.cls"},
        {"the default class chosen", save, kNoFileName, true, u"1", u"А", "1А.cls"},
        {"no letter", save, kNoFileName, true, u"11", u"", "11.cls"},
        {"a list with a file", save, file, true, u"7", u"Б", file},
        {"a list with a file, Save As", saveAs, file, true, u"7", u"Б", ""},
        {"folders typed in", save, kNoFileName, true, u"../7", u"Б/..", "_7Б_.cls"},
        {"a drive typed in", saveAs, kNoFileName, true, u"C:\\7", u"Б", "C__7Б.cls"},
        {"a letter outside the code page", save, kNoFileName, true, u"7", u"Ω", "7_.cls"},
        {"a tab", save, kNoFileName, true, u"7\t", u"Б", "7_Б.cls"},
        {"blanks around", save, kNoFileName, true, u" 7", u"Б ", "7Б.cls"},
        {"nothing left", save, kNoFileName, true, u" .", u". ", "noname.cls"},
        {"both emptied", save, kNoFileName, true, u"", u"", "noname.cls"},
        {"a device", save, kNoFileName, true, u"nu", u"l", "noname.cls"},
        {"a numbered device", saveAs, kNoFileName, true, u"COM", u"1", "noname.cls"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(offeredFileName(c.command, c.currentFile, c.classChosen, wideToAnsi(c.myClass),
                                  wideToAnsi(c.letter)),
                  c.offered)
            << c.what;
}
