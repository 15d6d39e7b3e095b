/*
 * Drives the editor window the way a teacher would, through its actions, menus, keys and grid, and
 * checks what it shows, what it holds in memory and what it writes to disk. A test first writes
 * class files or a recent-files list, then builds the window, which takes its settings and recent
 * list from the paths it is given. Answers for message boxes and file dialogs must be set before
 * the step that asks, because the recorder and the script stand in for the user while the action
 * runs. The checks afterwards compare the recorded questions, the class table, the grid, the title
 * and the bytes of the saved files. The fixture members share one temporary folder, so a second
 * window in the same test sees the files that the first one left.
 */
#include "editor/ui/TAboutDLG.h"
#include "editor/ui/TFormTable.h"
#include "tests/support/Child.h"
#include "tests/support/FileDialogScript.h"
#include "tests/support/GridClicks.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/PictureChecks.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Watchdog.h"
#include "widgets/RibbonBar.h"
#include "widgets/StringGridView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

#include <sys/stat.h>

namespace {

// The questions are compared whole with what the window asked, so each letter here has to match
// the window's text, spelling included.
const QString kUnsavedNew = QStringLiteral(
    "В редакторе есть не сохранённая инфромация. Создание нового файла уничтожит эту информацию. "
    "Продолжить создание файла?");
const QString kUnsavedOpen = QStringLiteral(
    "В редакторе есть не сохранённая инфромация. Открытие файла уничтожит эту информацию. "
    "Продолжить открытие файла?");
// Asked when an entry of a recent-files list is chosen. Its wording differs from the question of
// the Open command, so a test can tell which path was taken.
const QString kUnsavedRecent =
    QStringLiteral("В редакторе есть не сохранённые изменения. Продолжить открытие файла?");
const QString kUnsavedClose =
    QStringLiteral("В редакторе есть не сохранённая инфромация. Всё равно закрыть программу?");

// The file is the full path as the recent list holds it, not the bare file name.
QString notFound(const QString& file) {
    return QStringLiteral("Файл ") + file +
           QStringLiteral(" не найден и будет удалён из списка открытых файлов.");
}

class Rolvane : public ::testing::Test {
protected:
    // May be called again in one test. The new window is built before the old one is destroyed, so
    // a test that wants the old window's settings or list on disk has to close it first.
    void start() {
        // Both paths may name files that do not exist yet, which is the case of a first start.
        form = std::make_unique<TFormTable>(settings, recent);
        form->setAboutBox(new TAboutDLG(form.get()));
        form->show();
        // Lets the event loop handle the showing of the window before a test reads sizes,
        // visibility or titles.
        QTest::qWait(20);
    }

    // A pupil of a class file: a name alone, or with a password.
    struct Pupil {
        // Left implicit on purpose of the calls: {"A", "B"} makes two pupils without passwords,
        // while {{"A", "B"}} makes one pupil A with the password B.
        Pupil(const char* name, const char* password = "")
            : name(QString::fromUtf8(name))
            , password(QString::fromUtf8(password)) {}
        QString name;
        QString password;
    };

    // Writes a class 9Б in the editor's own format: four header lines, seven lines for each pupil
    // and a last line with the number of lines before it. Two pupils give 4 + 2 * 7 = 18, so the
    // file ends with "18". Tests that compare a saved file with this one byte for byte depend on
    // the layout being exact. Calling it again with the same name starts that file afresh.
    QString classFile(const QString& name, std::initializer_list<Pupil> students) {
        const QString path = dir.filePath(name);
        // The fourth line is the number of pupils. It has to agree with the blocks of seven lines
        // that follow.
        QStringList lines = {"cls", "9", "Б", QString::number(students.size())};
        for (const Pupil& student : students)
            lines << student.name << student.password << ""
                  << ""
                  << ""
                  << ""
                  << "0";
        // The size is taken before the line is appended, so the last line does not count itself.
        lines << QString::number(lines.size());
        writeBytes(path, ansiLines(lines));
        return path;
    }

    // The window's part of that name.
    template <class T> T* ui(const char* name) const { return child<T>(form.get(), name); }

    // The title as the title bar shows it, unsaved changes marked.
    QString title() const { return form->windowHandle()->title(); }

    // The first panel of the status bar, and the second.
    QString statusNote() const { return ui<QLabel>("StatusHint")->text(); }
    QString statusVersion() const { return ui<QLabel>("StatusVersion")->text(); }

    // Replaces the answers still waiting with this one path. If the window has unsaved changes it
    // asks about them first, so such a test must also set messages.answers. The dialog leaves one
    // entry in dialogs.askedStarts, which later counts have to include.
    void open(const QString& path) {
        dialogs.answers = {path};
        ui<QAction>("ActionFileOpen")->trigger();
    }

    // Starts with the class file open and the window active, taking keys.
    void startActiveOn(const QString& path) {
        // A failed ASSERT leaves just this helper, and the test body that called it goes on.
        start();
        open(path);
        // Shortcuts and typed letters depend on an active window: without one
        // QApplication::focusWidget() may be null, and type() sends its keys there.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Reads the class table and not the grid, so it shows what a save would write. A pupil without
    // a name gives an empty string, which keeps the position and the count of the rows.
    QStringList names() const {
        QStringList out;
        for (const TMyStudentRec& r : form->classTable().aTMyStudentRec())
            out.append(ansiToWide(r.MyName));
        return out;
    }

    // Types text as the keyboard would, each key to whatever has the focus
    // then (QTest's own typing knows Latin letters only).
    static void type(const QString& text) {
        // The focus is looked up again for each press and release. The first letter may open a
        // cell editor that takes the focus, and the letters after it must then go to that editor
        // and not to the grid.
        for (QChar letter : text)
            for (auto action : {QTest::Press, QTest::Release})
                QTest::sendKeyEvent(action, QApplication::focusWidget(), Qt::Key_unknown,
                                    QString(letter), Qt::NoModifier);
    }

    // Picks the recent files by their object names, so other actions of the same menu stay out of
    // the result. The order is that of the menu.
    static QStringList entries(const QMenu* menu) {
        QStringList out;
        for (QAction* a : menu->actions())
            if (a->objectName().startsWith(QStringLiteral("RecentItem")))
                out.append(a->text());
        return out;
    }

    // Reads the menu without opening it.
    QStringList recentMenu() const {
        return entries(ui<RibbonBar>("RibbonFormTable")->applicationMenuButton()->menu());
    }

    // The ribbon's "Последние файлы" button and its list.
    QToolButton* recentButton() const {
        // The button carries no name of its own here. It is found as the one whose default action
        // is this very object.
        const auto* dropDown = ui<QAction>("ActionRecentFiles");
        for (auto* button : ui<RibbonBar>("RibbonFormTable")->findChildren<QToolButton*>())
            if (button->defaultAction() == dropDown)
                return button;
        ADD_FAILURE() << "no button of ActionRecentFiles in the ribbon";
        // There is no button to return and the callers use the result at once, so the whole test
        // run ends here, not just the current test.
        std::abort();
    }
    // The same list as the button would drop down, read from the action's menu without a click.
    // chooseFromDropDown() is the one that really opens it.
    QStringList dropDown() const {
        return entries(ui<QAction>("ActionRecentFiles")->menu<QMenu*>());
    }

    // Drops the list down with a click on the ribbon's button and clicks
    // entry i in it; what the list showed.
    QStringList chooseFromDropDown(int i) {
        // Filled before the entry is clicked, so the result is the list as it stood before the
        // choice changed it.
        QStringList shown;
        // The click on the button may not return until the menu has closed, as an open menu runs
        // its own event loop. The timer keeps firing inside that loop and makes the choice from
        // there.
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            // Until the menu is up there is nothing to click, and the next tick, 10 ms later,
            // looks again.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // Stopped before the click: opening a file may run the event loop again, and another
            // tick would then click a second time.
            driver.stop();
            shown = entries(menu);
            // Here i counts the actions of the menu from 0, whatever they are, while entries()
            // counts recent files alone. The two agree as long as the recent files come first.
            QTest::mouseClick(menu, Qt::LeftButton, {},
                              menu->actionGeometry(menu->actions().at(i)).center());
        });
        driver.start(10);
        QTest::mouseClick(recentButton(), Qt::LeftButton);
        // Gives work that the click left in the event queue a chance to run before the test checks
        // its result.
        QTest::qWait(10);
        // The timer is stopped only once a menu has been seen, so a running timer means that the
        // click opened none.
        EXPECT_FALSE(driver.isActive()) << "no list dropped down";
        return shown;
    }

    // Clicks entry i of the recent-files list in the application menu.
    void openRecent(int i) {
        // Entries are numbered from 0 at the top, and the number is part of the action's object
        // name.
        const QString name = QStringLiteral("RecentItem%1").arg(i);
        for (QAction* a :
             ui<RibbonBar>("RibbonFormTable")->applicationMenuButton()->menu()->actions())
            if (a->objectName() == name) {
                a->trigger();
                // Lets whatever the choice has queued finish before the caller looks at the
                // window.
                QTest::qWait(10);
                // Choosing an entry can change the list and with it the menu's actions, so the
                // loop must not go on to the next pointer.
                return;
            }
        ADD_FAILURE() << "no recent entry " << i;
    }

    // Declared first because the two paths below are built from it. Members are destroyed in
    // reverse order, so the folder goes last, after the window that uses its files. Each test gets
    // a fixture of its own and so starts with an empty folder.
    QTemporaryDir dir;
    QString settings = dir.filePath(QStringLiteral("Rolvane.ini"));
    QString recent = dir.filePath(QStringLiteral("Rolvane.fnm"));
    // A test sets answers before the step that asks, true for Yes and false for No, and afterwards
    // reads the questions in asked and the plain messages in shown. Both lists grow through the
    // whole test, also across a second start(), unless the test clears them.
    MessageRecorder messages;
    // A dialog uses up its answer, and one that finds no answer counts as cancelled. askedStarts
    // keeps the file name each file dialog was opened with, prompts the captions of the folder
    // dialogs.
    FileDialogScript dialogs;
    // Declared last so that it is destroyed first, while the recorder and the dialog script are
    // still there.
    std::unique_ptr<TFormTable> form;
};

} // namespace

// Neither the settings nor the recent list exists yet, so the window has to come up with its
// defaults and without a complaint about the missing files.
TEST_F(Rolvane, FirstStart) {
    start();
    EXPECT_EQ(title(), QStringLiteral("Рольвейн"));
    EXPECT_EQ(ui<RibbonBar>("RibbonFormTable")->caption(), QStringLiteral("Рольвейн"));
    // The design's size, wider only where the ribbon's captions need it in
    // the machine's font.
    EXPECT_EQ(form->size(), QSize(std::max(706, form->minimumSizeHint().width()), 497));
    EXPECT_TRUE(recentMenu().isEmpty());
    EXPECT_FALSE(ui<StringGridView>("SGTable")->isVisible());
    EXPECT_EQ(ui<QComboBox>("CBMyClass")->currentText(), QStringLiteral("1"));
    EXPECT_EQ(ui<QComboBox>("CBMyClassLitera")->currentText(), QStringLiteral("А"));
    EXPECT_EQ(ui<QComboBox>("CBMyClass")->count(), 11);
    EXPECT_EQ(ui<QComboBox>("CBMyClassLitera")->count(), 33);
    // The letters follow the Russian alphabet, with Ё right after Е. In Unicode order it would
    // stand apart from the other letters, so a list made from a plain range would fail here.
    EXPECT_EQ(ui<QComboBox>("CBMyClassLitera")->itemText(6), QStringLiteral("Ё"));
    // The table must hold the letter shown in the box from the start, or a save without touching
    // the box would write something else.
    EXPECT_EQ(form->classTable().MyClassLitera, wideToAnsi(u"А"));
    EXPECT_EQ(form->currentFile(), QStringLiteral("noname.cls"));
    EXPECT_FALSE(form->boFlagEdit());
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Save on a list without a file acts as Save As. The path chosen becomes the current file and
// enters the recent list, which is why the second Save has nothing to ask.
TEST_F(Rolvane, SavingAtOnceAsksForANameAndWritesAnEmptyClass) {
    start();
    const QString target = dir.filePath(QStringLiteral("new.cls"));
    dialogs.answers = {target};
    ui<QAction>("ActionFileSave")->trigger();
    EXPECT_EQ(dialogs.askedStarts, QStringList{QStringLiteral("noname.cls")});
    // With no pupils there are just the four header lines, so the closing count is 4.
    EXPECT_EQ(readBytes(target), ansiLines({"cls", "1", "А", "0", "4"}));
    EXPECT_EQ(title(), QStringLiteral("Рольвейн: new.cls"));
    EXPECT_EQ(recentMenu(), QStringList{target});
    EXPECT_FALSE(form->boFlagEdit());

    ui<QAction>("ActionFileSave")->trigger(); // a file now: no dialog
    EXPECT_EQ(dialogs.askedStarts.size(), 1);
}

// Until the teacher sets the class or letter, a new list is offered
// "noname.cls"; then its class and letter, in both commands, until New.
TEST_F(Rolvane, TheSaveDialogOffersTheClassAndLetterChosen) {
    start();
    // No answer is set, so this dialog is cancelled. It still leaves the offered name in
    // askedStarts, and nothing is written.
    ui<QAction>("ActionFileSaveAs")->trigger();
    // Indexes start at 0 and the classes at 1, so index 6 is "7".
    ui<QComboBox>("CBMyClass")->setCurrentIndex(6);       // the user picks "7"
    ui<QComboBox>("CBMyClassLitera")->setCurrentIndex(1); // and "Б"
    // Cancelled again, so the list still has no file and the next Save As offers the same name
    // once more.
    ui<QAction>("ActionFileSave")->trigger();
    const QString target = dir.filePath(QStringLiteral("7Б.cls"));
    dialogs.answers = {target};
    ui<QAction>("ActionFileSaveAs")->trigger();
    EXPECT_EQ(dialogs.askedStarts, (QStringList{"noname.cls", "7Б.cls", "7Б.cls"}));
    EXPECT_EQ(readBytes(target), ansiLines({"cls", "7", "Б", "0", "4"}));

    // The list has just been saved, so New asks nothing. It must also forget that a class was
    // picked, or the next save would offer a name made from the class and letter instead of
    // "noname.cls".
    ui<QAction>("ActionFileNew")->trigger();
    ui<QAction>("ActionFileSave")->trigger();
    EXPECT_EQ(dialogs.askedStarts.last(), QStringLiteral("noname.cls"));
}

// After a save the status bar names the pupils who log in without a
// password; the file is written as always, the version panel stays.
TEST_F(Rolvane, ASaveNamesThePupilsWithoutAPassword) {
    // The third pupil of the second case has neither name nor password, so the note can name it
    // only by its place, counted from 1: "ученик №3".
    const struct {
        const char* what;
        std::initializer_list<Pupil> pupils;
        QString note;
    } cases[] = {
        {"every pupil has one", {{"Аня", "a1"}, {"Боря", "b2"}}, ""},
        {"two without", {{"Аня", "a1"}, {"Боря"}, {""}}, "Без пароля: Боря, ученик №3"},
    };
    for (const auto& c : cases) {
        const QString path = classFile(QStringLiteral("9b.cls"), c.pupils);
        const QByteArray whole = readBytes(path);
        // Each case gets a new window, so a note from the case before cannot pass for this one's.
        start();
        open(path);
        ui<QAction>("ActionFileSave")->trigger();
        EXPECT_EQ(statusNote(), c.note) << c.what;
        // Opening and saving without a change must give the same bytes back, whether or not there
        // was something to note.
        EXPECT_EQ(readBytes(path), whole) << c.what;
        EXPECT_EQ(statusVersion(), QStringLiteral("Версия 1.0.0.7 от 17.11.2020"));
        // The note is no more than a hint: it must neither interrupt the save with a message nor
        // ask for a confirmation.
        EXPECT_TRUE(messages.shown.isEmpty() && messages.asked.isEmpty()) << c.what;
    }
}

// Names from a class file are shown as written: as HTML, the image would be
// read from a named pipe and block the window, and the watchdog would end
// the run.
TEST_F(Rolvane, NamesThatLookLikeHtmlAreShownAsWritten) {
    // Set up before the pipe exists, because a blocked read would never return to a check in this
    // test.
    const Watchdog watchdog(std::chrono::seconds(60), "a name taken for HTML");
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    // Opening a pipe for reading waits until someone opens it for writing, and nobody does here.
    // Loading the image would therefore hang instead of failing quietly.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Kept in a variable as UTF-8 because Pupil takes a pointer to the bytes, which have to live
    // until the file is written.
    const QByteArray image = QStringLiteral("<img src=\"%1\">").arg(pipe).toUtf8();
    const QStringList pupils = {QStringLiteral("<b>жирный</b>"), QString::fromUtf8(image),
                                QStringLiteral("&amp;")};
    // The file name has an opening tag but no closing one, since a slash would split it into a
    // folder and a file. None of the pupils has a password, so all three names end up in the note.
    const QString path = classFile(QStringLiteral("<b>9б&amp;.cls"),
                                   {{"<b>жирный</b>"}, {image.constData()}, {"&amp;"}});
    start();
    open(path);
    ui<QAction>("ActionFileSave")->trigger();
    // Paints the window into a picture. A label that took its text for HTML would have to lay it
    // out now and go for the image.
    form->grab();

    auto* caption = ui<QLabel>("RibbonCaption");
    EXPECT_EQ(caption->text(), QStringLiteral("Рольвейн: <b>9б&amp;.cls"));
    // QLabel by default guesses the format from the text, so the labels have to be set to plain
    // text explicitly.
    EXPECT_EQ(caption->textFormat(), Qt::PlainText);
    auto* note = ui<QLabel>("StatusHint");
    EXPECT_EQ(note->textFormat(), Qt::PlainText);
    EXPECT_EQ(note->text(), QStringLiteral("Без пароля: ") + pupils.join(QStringLiteral(", ")));
    // A tool tip has no such setting: Qt shows text that looks like HTML as HTML. The names must
    // therefore be escaped in it, and reading it back as HTML has to give the very text of the
    // note.
    QTextDocument toolTip;
    toolTip.setHtml(note->toolTip());
    EXPECT_EQ(toolTip.toPlainText(), note->text());
    EXPECT_EQ(names(), pupils);
    EXPECT_TRUE(title().contains(QStringLiteral("<b>9б&amp;.cls")));
}

// The note stays while hints come and go over it, and goes with the next
// change of the list.
TEST_F(Rolvane, TheNoteStaysUntilTheListChanges) {
    start();
    // Adds a pupil with neither name nor password, so the save below has something to note.
    ui<QAction>("ActionAddRecord")->trigger();
    const QString target = dir.filePath(QStringLiteral("new.cls"));
    dialogs.answers = {target};
    ui<QAction>("ActionFileSaveAs")->trigger();
    const QString note = QStringLiteral("Без пароля: ученик №1");
    EXPECT_EQ(statusNote(), note);
    // Four header lines and seven for the one pupil make the closing 11. The note is not part of
    // the file.
    EXPECT_EQ(readBytes(target),
              ansiLines({"cls", "1", "А", "1", "", "", "", "", "", "", "0", "11"}));

    ui<QAction>("ActionFileNew")->showStatusText(form.get()); // the mouse on a button
    EXPECT_EQ(statusNote(), QStringLiteral("Новый"));
    // An empty status tip is what Qt sends when the mouse leaves. It has to bring the note back,
    // not clear the panel.
    QStatusTipEvent mouseGone{QString()};
    QApplication::sendEvent(form.get(), &mouseGone);
    EXPECT_EQ(statusNote(), note);

    // The list no longer matches the note, so the note goes at once and not with the next save.
    ui<QAction>("ActionAddRecord")->trigger();
    EXPECT_EQ(statusNote(), QString());
    // The file has a name since the Save As, so this writes without a dialog, and the note is made
    // anew for both pupils.
    ui<QAction>("ActionFileSave")->trigger();
    EXPECT_EQ(statusNote(), QStringLiteral("Без пароля: ученик №1, ученик №2"));
    ui<QAction>("ActionFileNew")->trigger();
    EXPECT_EQ(statusNote(), QString());
}

// Follows one document through Open, Save and Save As: Save keeps to the opened path, and Save As
// moves the window to the new one.
TEST_F(Rolvane, OpenThenSaveRewritesTheSameFile) {
    const QString path = classFile(QStringLiteral("9b.cls"), {"Агеева Анна", "Борисов Пётр"});
    start();
    open(path);
    EXPECT_EQ(title(), QStringLiteral("Рольвейн: 9b.cls"));
    EXPECT_EQ(ui<QComboBox>("CBMyClass")->currentText(), QStringLiteral("9"));
    EXPECT_EQ(ui<QComboBox>("CBMyClassLitera")->currentText(), QStringLiteral("Б"));
    EXPECT_TRUE(ui<StringGridView>("SGTable")->isVisible());
    // grid().cell() takes the column first and then the row, the reverse of clickCell(). Row 0 is
    // the heading, so row 2 is the second pupil, number 1 in the class table. Column 1 holds the
    // name, column 2 the password and column 3 the folder.
    EXPECT_EQ(ui<StringGridView>("SGTable")->grid().cell(1, 2), QStringLiteral("Борисов Пётр"));
    EXPECT_FALSE(form->boFlagEdit());

    ui<QAction>("ActionAddRecord")->trigger();
    EXPECT_TRUE(form->boFlagEdit());
    ui<QAction>("ActionFileSave")->trigger();
    EXPECT_EQ(dialogs.askedStarts.size(), 1); // only the Open
    EXPECT_EQ(title(), QStringLiteral("Рольвейн: 9b.cls"));
    EXPECT_FALSE(form->boFlagEdit());
    // Read back into a separate table, so the count comes from the file and not from the window's
    // memory.
    TMyClassTableKind saved;
    saved.LoadFromFile(path);
    EXPECT_EQ(saved.Count(), 3);

    const QString copy = dir.filePath(QStringLiteral("copy.cls"));
    dialogs.answers = {copy};
    ui<QAction>("ActionFileSaveAs")->trigger();
    // The file was opened and not begun as a new list, so no name is suggested, not even one from
    // its class and letter.
    EXPECT_EQ(dialogs.askedStarts.last(), QString());
    EXPECT_EQ(form->currentFile(), copy);
    EXPECT_EQ(title(), QStringLiteral("Рольвейн: copy.cls"));
    // Both the opened and the saved file are listed, the latest on top.
    EXPECT_EQ(recentMenu(), (QStringList{copy, path}));
}

TEST_F(Rolvane, FailedSaveKeepsNameFlagAndTitle) {
    start();
    ui<QAction>("ActionAddRecord")->trigger();
    // The folder does not exist, so the file cannot be created.
    dialogs.answers = {dir.filePath(QStringLiteral("no/such/folder/a.cls"))};
    ui<QAction>("ActionFileSaveAs")->trigger();
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(form->boFlagEdit());
    // The path is taken over only once the file is written. Otherwise the next Save would go to a
    // place that has already failed.
    EXPECT_EQ(form->currentFile(), QStringLiteral("noname.cls"));
    EXPECT_EQ(title(), QStringLiteral("Рольвейн*")); // still unsaved
    // The asterisk of unsaved changes belongs to the window title alone, and the ribbon's caption
    // goes without it.
    EXPECT_EQ(ui<RibbonBar>("RibbonFormTable")->caption(), QStringLiteral("Рольвейн"));
}

TEST_F(Rolvane, SaveFailingPartWayKeepsTheOldFileAndShowsTheError) {
    const QString path = classFile(QStringLiteral("9b.cls"), {"A"});
    start();
    open(path);
    // Enough to pass the limit below: each empty pupil takes seven line ends and a "0", at least 8
    // bytes, so 300 of them need 2400 or more.
    for (int i = 0; i < 300; ++i)
        ui<QAction>("ActionAddRecord")->trigger();
    const QByteArray before = readBytes(path);
    {
        // Lives just for the save, so that the checks after the block run without it.
        FileSizeLimit limit(1024);
        ui<QAction>("ActionFileSave")->trigger();
    }
    // The class on disk must survive a write that breaks off in the middle, so the old file may
    // not be emptied before the new contents are complete.
    EXPECT_EQ(readBytes(path), before);
    ASSERT_EQ(messages.shown.size(), 1);
    // The message has to say which file was not saved.
    EXPECT_TRUE(messages.shown.first().contains(path)) << messages.shown.first().toStdString();
    EXPECT_TRUE(form->boFlagEdit());
}

// Each command has its own question. No must leave both the list and the screen alone, and Yes
// lets the command go on.
TEST_F(Rolvane, UnsavedChangesAreAskedAboutBeforeNewAndOpen) {
    const QString path = classFile(QStringLiteral("9b.cls"), {"Агеева Анна"});
    start();
    open(path);
    ui<QAction>("ActionAddRecord")->trigger();

    messages.answers = {false};
    ui<QAction>("ActionFileNew")->trigger();
    EXPECT_EQ(messages.asked, QStringList{kUnsavedNew});
    // One pupil from the file and the one added.
    EXPECT_EQ(form->classTable().Count(), 2);

    messages.answers = {false};
    ui<QAction>("ActionFileOpen")->trigger();
    EXPECT_EQ(messages.asked.last(), kUnsavedOpen);
    // The single entry comes from the first open(). The question about changes comes before the
    // file dialog, so No spares the user the choice of a file.
    EXPECT_EQ(dialogs.askedStarts.size(), 1); // no dialog after No

    messages.answers = {true};
    ui<QAction>("ActionFileNew")->trigger();
    EXPECT_EQ(form->classTable().Count(), 0);
    EXPECT_FALSE(ui<StringGridView>("SGTable")->isVisible());
    EXPECT_EQ(ui<QComboBox>("CBMyClass")->currentText(), QStringLiteral("1"));
    EXPECT_EQ(ui<QComboBox>("CBMyClassLitera")->currentText(), QStringLiteral("А"));
    // The table is checked as well as the boxes, since it is the table that gets saved.
    EXPECT_EQ(form->classTable().MyClass, AnsiString("1"));
    EXPECT_EQ(title(), QStringLiteral("Рольвейн: noname.cls"));
    EXPECT_FALSE(form->boFlagEdit());

    ui<QAction>("ActionFileNew")->trigger(); // nothing unsaved: no question
    // The two answered with No and the one answered with Yes.
    EXPECT_EQ(messages.asked.size(), 3);
}

TEST_F(Rolvane, AddInsertAndDelete) {
    const QString path = classFile(QStringLiteral("9b.cls"), {"A", "B", "C"});
    start();
    open(path);
    // clickCell() takes the row first, then the column. This is B's name.
    clickCell(ui<StringGridView>("SGTable"), 2, 1);
    ui<QAction>("ActionRecordInsert")->trigger();
    // Insert puts the new pupil before the current row, while Add below puts it at the end
    // wherever the current row is.
    EXPECT_EQ(names(), (QStringList{"A", "", "B", "C"}));
    EXPECT_TRUE(form->boFlagEdit());
    ui<QAction>("ActionAddRecord")->trigger();
    EXPECT_EQ(names(), (QStringList{"A", "", "B", "C", ""}));

    // The insert moved B from row 2 to row 3.
    clickCell(ui<StringGridView>("SGTable"), 3, 1);
    messages.answers = {false};
    ui<QAction>("ActionRecordDel")->trigger();
    EXPECT_EQ(messages.asked.last(), QStringLiteral("Вы действительно решили удалить B?"));
    EXPECT_EQ(names().size(), 5);
    messages.answers = {true};
    ui<QAction>("ActionRecordDel")->trigger();
    EXPECT_EQ(names(), (QStringList{"A", "", "C", ""}));

    messages.answers = {true};
    ui<QAction>("ActionFileNew")->trigger();
    form->setFlagEdit(false);
    messages.answers = {true};
    ui<QAction>("ActionRecordDel")->trigger();
    EXPECT_EQ(messages.asked.last(), QStringLiteral("Вы действительно решили удалить ?"));
    EXPECT_TRUE(form->boFlagEdit());
    // With no pupils there is no row to insert before, and the new one simply becomes the first.
    ui<QAction>("ActionRecordInsert")->trigger();
    EXPECT_EQ(names(), QStringList{""});
}

TEST_F(Rolvane, MovesStopAtBothEnds) {
    const QString path = classFile(QStringLiteral("9b.cls"), {"A", "B", "C"});
    start();
    open(path);
    // Column 2 and not 1, so that the check of the column below shows a move keeping it.
    clickCell(ui<StringGridView>("SGTable"), 1, 2);
    ui<QAction>("ActionMoveUp")->trigger();
    EXPECT_EQ(names(), (QStringList{"A", "B", "C"}));
    // A move that changes nothing must not mark the document as changed, or closing would ask for
    // no reason.
    EXPECT_FALSE(form->boFlagEdit());
    ui<QAction>("ActionMoveDown")->trigger();
    EXPECT_EQ(names(), (QStringList{"B", "A", "C"}));
    // The current row follows the moved pupil, so repeated moves carry the same one on: A goes
    // from row 1 to 2 and then to 3.
    EXPECT_EQ(ui<StringGridView>("SGTable")->row(), 2);
    EXPECT_EQ(ui<StringGridView>("SGTable")->col(), 2);
    ui<QAction>("ActionMoveDown")->trigger();
    EXPECT_EQ(names(), (QStringList{"B", "C", "A"}));
    EXPECT_EQ(ui<StringGridView>("SGTable")->row(), 3);
    // The moves so far have set the flag. It is cleared so that the check after the move at the
    // end has a meaning.
    form->setFlagEdit(false);
    ui<QAction>("ActionMoveDown")->trigger();
    EXPECT_EQ(names(), (QStringList{"B", "C", "A"}));
    EXPECT_FALSE(form->boFlagEdit());
    ui<QAction>("ActionMoveUp")->trigger();
    EXPECT_EQ(names(), (QStringList{"B", "A", "C"}));
    EXPECT_EQ(ui<StringGridView>("SGTable")->row(), 2);
    EXPECT_TRUE(form->boFlagEdit());
}

// The flag is cleared before each kind of edit, so each has to set it by itself.
TEST_F(Rolvane, ClassLetterAndCellEditsSetTheFlag) {
    const QString path = classFile(QStringLiteral("9b.cls"), {"A", "B"});
    start();
    open(path);
    // The typed digits replace the selected "9". Without the selection they would be added to it.
    ui<QComboBox>("CBMyClass")->lineEdit()->selectAll();
    QTest::keyClicks(ui<QComboBox>("CBMyClass")->lineEdit(), QStringLiteral("10"));
    EXPECT_EQ(form->classTable().MyClass, AnsiString("10"));
    EXPECT_TRUE(form->boFlagEdit());

    form->setFlagEdit(false);
    ui<QComboBox>("CBMyClassLitera")->setCurrentIndex(6); // the user picks "Ё"
    // The table keeps the letter in the ANSI encoding, so the expected one is converted before the
    // comparison.
    EXPECT_EQ(form->classTable().MyClassLitera, wideToAnsi(u"Ё"));
    EXPECT_TRUE(form->boFlagEdit());

    form->setFlagEdit(false);
    clickCell(ui<StringGridView>("SGTable"), 2, 2);
    QTest::keyClick(ui<StringGridView>("SGTable"), Qt::Key_F2);
    // The cell editor is a child of the grid's viewport and is there only while a cell is being
    // edited, so it is looked up after F2.
    auto* editor = ui<StringGridView>("SGTable")->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("secret"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::qWait(10); // the editor commits on the next turn of the event loop
    // Grid row 2 is the pupil number 1, as the table counts from 0 and the grid has a heading row.
    EXPECT_EQ(form->classTable().GetMyPassword(1), AnsiString("secret"));
    EXPECT_TRUE(form->boFlagEdit());

    // Also keeps the open() below from asking about unsaved changes.
    form->setFlagEdit(false);
    open(path); // set by the program: no change of the user's
    EXPECT_FALSE(form->boFlagEdit());
    EXPECT_EQ(ui<QComboBox>("CBMyClass")->currentText(), QStringLiteral("9"));
}

TEST_F(Rolvane, DoubleClickOnTheFolderColumnChoosesAFolder) {
    const QString path = classFile(QStringLiteral("9b.cls"), {"A", "B"});
    start();
    open(path);
    // Takes the row first, as clickCell() does.
    const auto doubleClick = [&](int row, int col) {
        doubleClickCell(ui<StringGridView>("SGTable"), row, col);
    };
    // The name column edits text, so no folder dialog may come up.
    doubleClick(2, 1);
    EXPECT_TRUE(dialogs.prompts.isEmpty());

    // The answer given to open() is used up by now, so this dialog finds none. A cancelled choice
    // must leave the folder and the flag as they were.
    doubleClick(2, 3); // cancelled
    EXPECT_EQ(dialogs.prompts, QStringList{QStringLiteral("Выберите личную папку ученика")});
    EXPECT_FALSE(form->boFlagEdit());

    dialogs.answers = {QStringLiteral("/школа/ученики/B")};
    doubleClick(2, 3);
    // Row 2 is pupil 1 of the table, and the cell below is given as column 3, row 2: the choice
    // has to reach both.
    EXPECT_EQ(form->classTable().GetStudentDir(1), QStringLiteral("/школа/ученики/B"));
    EXPECT_EQ(ui<StringGridView>("SGTable")->grid().cell(3, 2), QStringLiteral("/школа/ученики/B"));
    EXPECT_TRUE(form->boFlagEdit());
}

TEST_F(Rolvane, ClosingAsksAboutChangesAndWritesSettings) {
    start();
    const QString opened = classFile(QStringLiteral("a.cls"), {"Ан"});
    open(opened);
    ui<QAction>("ActionAddRecord")->trigger();
    messages.answers = {false};
    // No keeps the window open, and since the program goes on, no settings are written yet.
    EXPECT_FALSE(form->close());
    EXPECT_EQ(messages.asked, QStringList{kUnsavedClose});
    EXPECT_FALSE(QFile::exists(settings));

    // A size other than the default, so that the restart below can show it was restored and not
    // just the design's size.
    form->resize(800, 600);
    messages.answers = {true};
    EXPECT_TRUE(form->close());
    const QString ini = QString::fromUtf8(readBytes(settings));
    EXPECT_TRUE(ini.startsWith(QStringLiteral("[Form]\nTop=")));
    EXPECT_TRUE(ini.contains(QStringLiteral("\nWidth=800\nHeight=600\n")));
    // The recent list is a file of its own, one path to a line in the ANSI encoding, while the
    // settings are read as UTF-8.
    EXPECT_EQ(readBytes(recent), ansiLines({opened}));

    // Builds a second window from the two files just written.
    start();
    EXPECT_EQ(form->size(), QSize(800, 600));
    EXPECT_EQ(recentMenu(), QStringList{opened});
}

TEST_F(Rolvane, RecentFiles) {
    QStringList files;
    for (int i = 1; i <= 8; ++i)
        files.append(classFile(QStringLiteral("%1.cls").arg(i), {"A"}));
    start();
    // Opening the same file twice must not list it twice.
    open(files[0]);
    open(files[0]);
    EXPECT_EQ(recentMenu(), QStringList{files[0]});
    for (const QString& file : files)
        open(file);
    // While the window runs the list is not cut, and all eight files are in it.
    EXPECT_EQ(recentMenu().size(), 8);
    form->close();
    QStringList newest;
    // Indexes 7 down to 2 are the files 8.cls to 3.cls. Six entries survive the restart, and the
    // two oldest drop out.
    for (int i = 7; i >= 2; --i)
        newest.append(files[i]);
    start();
    EXPECT_EQ(recentMenu(), newest);
    EXPECT_EQ(dropDown(), newest);

    // An entry opened from the list stays where it is.
    openRecent(2);
    // Entry 2 of the newest-first list is files[5]: the list starts with files[7] and files[6].
    EXPECT_EQ(form->currentFile(), files[5]);
    EXPECT_EQ(recentMenu(), newest);
}

TEST_F(Rolvane, MissingRecentEntryIsReportedAndRemoved) {
    const QString gone = classFile(QStringLiteral("gone.cls"), {"A"});
    const QString kept = classFile(QStringLiteral("kept.cls"), {"A", "B"});
    // The list is written by hand, as the window itself would have left it, and the file is then
    // removed behind its back.
    writeBytes(recent, ansiLines({gone, kept}));
    QFile::remove(gone);
    start();
    const QString message = notFound(gone);

    openRecent(0);
    EXPECT_EQ(messages.shown, QStringList{message});
    EXPECT_EQ(recentMenu(), QStringList{kept});
    EXPECT_EQ(title(), QStringLiteral("Рольвейн: gone.cls"));
    EXPECT_FALSE(ui<StringGridView>("SGTable")->isVisible());

    // With unsaved changes and No: the table stays, the entry still goes.
    writeBytes(recent, ansiLines({gone, kept}));
    start();
    // Opening moves this file to the top, so the missing one slips from place 0 to place 1.
    open(kept);
    ui<QAction>("ActionAddRecord")->trigger();
    // The message of the first half has the same text and would otherwise be counted again.
    messages.shown.clear();
    messages.answers = {false};
    openRecent(1); // gone, now second
    EXPECT_EQ(messages.asked.last(), kUnsavedRecent);
    // The two pupils of the file and the one added: No has kept the list on the screen.
    EXPECT_EQ(form->classTable().Count(), 3);
    EXPECT_EQ(messages.shown, QStringList{message});
    EXPECT_EQ(recentMenu(), QStringList{kept});
}

// The recent files drop down from the "Файл" group too, where teachers look
// for them: the application menu's list, following the files opened and
// saved, and an entry chosen there opens as one chosen in the menu does.
TEST_F(Rolvane, TheFileGroupDropsDownTheRecentFiles) {
    const QString a = classFile(QStringLiteral("a.cls"), {"Аня"});
    const QString b = dir.filePath(QStringLiteral("b.cls"));
    const QString caption = QStringLiteral("Последние\nфайлы");
    start();
    // The caption is checked again after the list has changed, since the button must go on showing
    // it and not the name of a file.
    EXPECT_EQ(recentButton()->text(), caption);
    EXPECT_FALSE(recentButton()->isEnabled()); // nothing to list yet

    open(a);
    dialogs.answers = {b};
    ui<QAction>("ActionFileSaveAs")->trigger();
    EXPECT_TRUE(recentButton()->isEnabled());
    EXPECT_EQ(recentButton()->text(), caption);
    EXPECT_EQ(dropDown(), (QStringList{b, a}));
    // Both menus have to show the same list, or an entry number would mean different files in
    // each.
    EXPECT_EQ(dropDown(), recentMenu());

    ui<QAction>("ActionAddRecord")->trigger();
    messages.answers = {false};
    // Entry 1 is a.cls, below the file just saved. With No the window stays on b.cls and keeps the
    // added pupil.
    EXPECT_EQ(chooseFromDropDown(1), (QStringList{b, a}));
    EXPECT_EQ(messages.asked, QStringList{kUnsavedRecent});
    EXPECT_EQ(form->currentFile(), b);
    EXPECT_EQ(names(), (QStringList{"Аня", ""}));

    messages.answers = {true};
    chooseFromDropDown(1);
    EXPECT_EQ(form->currentFile(), a);
    EXPECT_EQ(title(), QStringLiteral("Рольвейн: a.cls"));
    EXPECT_EQ(names(), QStringList{"Аня"});
    EXPECT_FALSE(form->boFlagEdit());
    EXPECT_EQ(dropDown(), (QStringList{b, a})); // not moved to the top

    // The list still names b.cls, so the absence is noticed only when the entry is chosen.
    QFile::remove(b);
    chooseFromDropDown(0);
    EXPECT_EQ(messages.shown, QStringList{notFound(b)});
    EXPECT_EQ(dropDown(), QStringList{a});
    EXPECT_EQ(recentMenu(), QStringList{a});

    QFile::remove(a);
    chooseFromDropDown(0);
    EXPECT_TRUE(dropDown().isEmpty());
    // With the last entry gone the button is disabled again, as at the first start.
    EXPECT_FALSE(recentButton()->isEnabled());
}

// An empty list is not written on closing, so the file still holds the entry that was removed from
// the menu.
TEST_F(Rolvane, AnEmptiedListLeavesTheOldFile) {
    const QString gone = dir.filePath(QStringLiteral("gone.cls"));
    writeBytes(recent, ansiLines({gone}));
    start();
    openRecent(0);
    EXPECT_TRUE(recentMenu().isEmpty());
    form->close();
    EXPECT_EQ(readBytes(recent), ansiLines({gone}));
}

TEST_F(Rolvane, HelpButtonShowsTheAboutBoxWithTheProgramsPicture) {
    start();
    QString title;
    QPixmap picture;
    {
        // Has to exist before the click, because a modal box holds the click until it is closed.
        // The text and the picture are copied out while the box is up, and accept() then lets the
        // click return.
        const ModalDriver driver([&](QWidget* modal) {
            title = modal->findChild<QLabel*>(QStringLiteral("LabelProduct"))->text();
            picture = modal->findChild<QLabel*>(QStringLiteral("ImagePicture"))->pixmap();
            qobject_cast<QDialog*>(modal)->accept();
        });
        QTest::mouseClick(ui<RibbonBar>("RibbonFormTable")->helpButton(), Qt::LeftButton);
    }
    EXPECT_EQ(title, QStringLiteral("Рольвейн"));
    EXPECT_TRUE(showsAPicture(picture));
    EXPECT_TRUE(isAProgramIcon(form->windowIcon()));
}

// Checks the texts alone. That the keys named here really work is the matter of the keyboard test
// that follows.
TEST_F(Rolvane, ShortcutsAreNamedInTheToolTips) {
    start();
    const std::pair<QAction*, const char*> cases[] = {
        {ui<QAction>("ActionFileNew"), "Новый (Ctrl+N)"},
        {ui<QAction>("ActionFileOpen"), "Открыть (Ctrl+O)"},
        {ui<QAction>("ActionFileSave"), "Сохранить (Ctrl+S)"},
        {ui<QAction>("ActionFileSaveAs"), "Сохранить как.. (Ctrl+Shift+S)"},
        {ui<QAction>("ActionRecordInsert"), "Вставить новую запись (Ins)"},
        {ui<QAction>("ActionRecordDel"), "Удалить запись (Del)"},
        {ui<QAction>("ActionMoveUp"), "Переместить вверх (Ctrl+Up)"},
        {ui<QAction>("ActionMoveDown"), "Переместить вниз (Ctrl+Down)"},
    };
    for (const auto& [action, toolTip] : cases)
        EXPECT_EQ(action->toolTip(), QString::fromUtf8(toolTip));
}

// Uses each of the eight shortcuts from the grid, so they must work while the grid has the focus.
// The steps build on one another: each one starts from the row and the file the last one left.
TEST_F(Rolvane, KeyboardEditsTheListAndTheTitleMarksUnsavedChanges) {
    const QString path = classFile(QStringLiteral("9b.cls"), {"Аня", "Боря", "Вера"});
    startActiveOn(path);
    clickCell(ui<StringGridView>("SGTable"), 1);
    EXPECT_EQ(title(), QStringLiteral("Рольвейн: 9b.cls"));

    QTest::keyClick(ui<StringGridView>("SGTable"), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(names(), (QStringList{"Боря", "Аня", "Вера"}));
    EXPECT_EQ(ui<StringGridView>("SGTable")->row(), 2); // the moved student stays selected
    EXPECT_EQ(title(), QStringLiteral("Рольвейн: 9b.cls*"));
    QTest::keyClick(ui<StringGridView>("SGTable"), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(names(), (QStringList{"Аня", "Боря", "Вера"}));

    // The two moves have brought Аня back to row 1, so the new pupil comes in at the very top.
    QTest::keyClick(ui<StringGridView>("SGTable"), Qt::Key_Insert);
    EXPECT_EQ(names(), (QStringList{"", "Аня", "Боря", "Вера"}));
    messages.answers = {true};
    // The inserted pupil is the current row and has no name yet, so the question ends without one.
    // Deleting it restores the three pupils.
    QTest::keyClick(ui<StringGridView>("SGTable"), Qt::Key_Delete);
    EXPECT_EQ(messages.asked, QStringList{QStringLiteral("Вы действительно решили удалить ?")});
    EXPECT_EQ(names(), (QStringList{"Аня", "Боря", "Вера"}));

    QTest::keyClick(ui<StringGridView>("SGTable"), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(title(), QStringLiteral("Рольвейн: 9b.cls"));
    EXPECT_FALSE(form->boFlagEdit());

    const QString copy = dir.filePath(QStringLiteral("copy.cls"));
    dialogs.answers = {copy};
    QTest::keyClick(ui<StringGridView>("SGTable"), Qt::Key_S,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(title(), QStringLiteral("Рольвейн: copy.cls"));

    QTest::keyClick(ui<StringGridView>("SGTable"), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(title(), QStringLiteral("Рольвейн: noname.cls"));
    dialogs.answers = {path};
    // New left nothing unsaved, so the file dialog comes straight away. The class was saved in its
    // first order, and that is what is read back.
    QTest::keyClick(ui<StringGridView>("SGTable"), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(names(), (QStringList{"Аня", "Боря", "Вера"}));
}

TEST_F(Rolvane, DeleteWhileEditingACellDeletesText) {
    const QString path = classFile(QStringLiteral("9b.cls"), {"Аня"});
    startActiveOn(path);
    clickCell(ui<StringGridView>("SGTable"), 1, 2);
    // Goes from the password in column 2 to the name in column 1, so F2 edits "Аня".
    QTest::keyClick(ui<StringGridView>("SGTable"), Qt::Key_Left);
    QTest::keyClick(ui<StringGridView>("SGTable"), Qt::Key_F2);
    auto* editor = ui<StringGridView>("SGTable")->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // Drops any selection, so that Delete takes one letter and not the whole name.
    editor->setCursorPosition(0);
    QTest::keyClick(editor, Qt::Key_Delete);
    EXPECT_EQ(editor->text(), QStringLiteral("ня"));
    // Del is also the shortcut for deleting a pupil. While a cell is edited the key belongs to the
    // text, so nothing may be asked and the row stays.
    EXPECT_TRUE(messages.asked.isEmpty());
    EXPECT_EQ(names().size(), 1);
}

// A read that fails (an I/O error on the share) leaves the open class as it
// was, so that Save afterwards rewrites the class and not an empty one.
TEST_F(Rolvane, FailedOpenLeavesTheDocumentAsItWas) {
    const QString unreadable = dir.filePath(QStringLiteral("сбой.cls"));
    // The link gives a path in the test's folder that exists but cannot be read, which is a
    // different case from a missing file: it must not be treated as an empty class.
    ASSERT_TRUE(QFile::link(QString::fromLatin1(kUnreadableFile), unreadable));
    const std::function<void()> failedOpens[] = {
        [&] { open(unreadable); }, // through the file dialog
        [&] { openRecent(1); },    // below the file opened last
    };
    for (const auto& failedOpen : failedOpens) {
        const QString path = classFile(QStringLiteral("9b.cls"), {"Аня", "Боря"});
        const QByteArray before = readBytes(path);
        // Written before start(), which is when the window reads the list.
        writeBytes(recent, ansiLines({unreadable, path}));
        start();
        open(path);
        messages.shown.clear();

        failedOpen();
        EXPECT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(names(), (QStringList{"Аня", "Боря"}));
        // The table and the grid are both checked, as a read that fails halfway could have changed
        // one without the other.
        EXPECT_EQ(ui<StringGridView>("SGTable")->grid().cell(1, 2), QStringLiteral("Боря"));
        EXPECT_EQ(form->classTable().MyClass, AnsiString("9"));
        EXPECT_EQ(form->currentFile(), path);
        EXPECT_EQ(title(), QStringLiteral("Рольвейн: 9b.cls"));
        EXPECT_FALSE(form->boFlagEdit());

        ui<QAction>("ActionFileSave")->trigger();
        // The proof that matters: the save after the failure gives back the same bytes as before.
        EXPECT_EQ(readBytes(path), before);
    }
}

// Text still in the cell editor is part of the document: Save writes it and
// closing asks about it, though the ribbon's buttons never take the focus.
TEST_F(Rolvane, TextInTheOpenCellEditorIsNotLost) {
    const QString path = classFile(QStringLiteral("9b.cls"), {"Аня", "Боря"});
    startActiveOn(path);
    clickCell(ui<StringGridView>("SGTable"), 2, 1); // Боря's name
    QTest::keyClick(ui<StringGridView>("SGTable"), Qt::Key_F2);
    auto* editor = ui<StringGridView>("SGTable")->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    type(QStringLiteral("Борис"));
    // The flag is set while the editor is still open. Waiting for the text to be committed would
    // let the window close without a question.
    EXPECT_TRUE(form->boFlagEdit());
    EXPECT_EQ(editor->cursorPosition(), 5); // the cursor stays where the typing is

    // Triggered directly, so the focus stays in the editor and no loss of focus commits the text.
    // The save has to fetch it itself.
    ui<QAction>("ActionFileSave")->trigger();
    TMyClassTableKind saved;
    saved.LoadFromFile(path);
    EXPECT_EQ(saved.GetMyName(1), wideToAnsi(u"Борис"));

    // Goes on in the same editor, which the save has left open and focused. The new text sets the
    // flag again, so closing has something to ask about.
    type(QStringLiteral(" Ильич"));
    messages.answers = {false};
    EXPECT_FALSE(form->close());
    EXPECT_EQ(messages.asked, QStringList{kUnsavedClose});
}

// After Add or Insert the new student's name is the current cell and the
// grid has the keyboard, so the name typed next fills the new row.
TEST_F(Rolvane, TypingAfterAddOrInsertFillsTheNewStudent) {
    struct Case {
        const char* action;
        QStringList expected;
    };
    // The new pupil comes last with Add and before Боря, the current row, with Insert.
    const Case cases[] = {
        {"ActionAddRecord", {"Аня", "Боря", "Вика"}},
        {"ActionRecordInsert", {"Аня", "Вика", "Боря"}},
    };
    for (const Case& c : cases) {
        const QString path = classFile(QStringLiteral("9b.cls"), {"Аня", "Боря"});
        startActiveOn(path);
        clickCell(ui<StringGridView>("SGTable"), 2, 1); // Боря's name
        // If the command left the focus here, the letters typed next would go to the box and could
        // change the class letter instead of naming the pupil.
        ui<QComboBox>("CBMyClassLitera")
            ->setFocus(); // where a teacher's last click may have left it

        ui<QAction>(c.action)->trigger();
        type(QStringLiteral("Вика"));
        // Read without pressing Enter, so the typed letters have to reach the table while the cell
        // is still being edited.
        EXPECT_EQ(names(), c.expected);
        EXPECT_EQ(ui<QComboBox>("CBMyClassLitera")->currentText(), QStringLiteral("Б"));
    }
}
