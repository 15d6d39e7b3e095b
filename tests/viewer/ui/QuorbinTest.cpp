/*
 * Drives the viewer's main window as a user does, by clicks, keys and actions on widgets found by
 * their object names, and checks what the labels, lists and files then hold. Answers to questions
 * and file choosers are laid out in messages and dialogs before the step that asks, and a
 * ModalDriver must stand ready before a dialog opens, since the call that opens it returns only
 * when it closes. Folders are scanned beside the window, so after F5 or a change of folder the
 * list is read once waitForScan has returned. Most expectations rest on three results, of Агеева,
 * Иванов and Петров.
 */
#include "common/DateTimeValue.h"
#include "common/ReadersInOrder.h"
#include "tests/support/FileDialogScript.h"
#include "tests/support/GridClicks.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/PictureChecks.h"
#include "tests/support/TestFiles.h"
#include "tests/viewer/ui/QuorbinFixture.h"
#include "viewer/ui/TAboutDLG.h"
#include "viewer/ui/TFormMain.h"
#include "viewer/ui/TFormShowStudentErrors.h"
#include "viewer/ui/TMyOptionsDialog.h"
#include "widgets/EventGuard.h"
#include "widgets/RibbonBar.h"
#include "widgets/StatusPanels.h"
#include "widgets/StringGridView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Plants in the catalogue a record that no scan would find.
class QuorbinTestAccess {
public:
    // Works on a copy of the catalogue: the record is added there, the copy takes the old one's
    // place, and only then is the row of fn looked up and selected, as before that the list has no
    // such row. The planted record is thus the one on show, and the one that a delete would act
    // on.
    static void plant(TFormMain& form, const AnsiString& fio, const QString& fn) {
        TWorkFilesListKind catalogue = form.catalogue();
        catalogue.AddTWorkFilesRecFields({}, {}, {}, {}, {}, {}, fio, 5, 0, fn);
        form.shown().replace(std::move(catalogue), true);
        form.shown().select(form.shown().rowOf(fn));
        // Showing it tries to read it: the error is shown, and the window goes on.
        guarded([&] { form.ShowWithFilter(); });
    }
};

// No settings file is written before start, so there is no folder to scan. The whole list of
// messages is compared: the advice has to come once and alone, and the labels keep the words they
// were designed with.
TEST_F(Quorbin, FirstStartWithoutSettingsSaysSoAndListsNothing) {
    start();
    EXPECT_EQ(messages.shown,
              QStringList{QStringLiteral(
                  "Возможно это первый запуск программы. Не указан путь к результатам "
                  "тестирования. Для полноценного функционирования рекомендуется правильно "
                  "выполнить настройки.")});
    EXPECT_FALSE(ui<GridView>("SGFiles")->isVisible());
    EXPECT_FALSE(ui<StringGridView>("SGTable")->isVisible());
    EXPECT_EQ(ui<QLabel>("LabelStudent")->text(), QStringLiteral("Ученик"));
    EXPECT_EQ(ui<QLabel>("LabelQQ")->text(), QStringLiteral("Всего тестов"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Кворбин"));
    EXPECT_EQ(ui<RibbonBar>("RibbonFormTable")->caption(), QStringLiteral("Дальвента"));
    EXPECT_TRUE(ui<QToolButton>("SBAllDates")->isChecked());
    EXPECT_FALSE(ui<QDateEdit>("DTPFilterFrom")->isVisible());
}

TEST_F(Quorbin, StartsWithTheListAndTheFirstResultShown) {
    startWithResults();
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'|').toStdString();
    EXPECT_EQ(students(), (QStringList{"Агеева Анна", "Иванов Кирилл", "Петров Глеб"}));
    EXPECT_EQ(items(ui<QComboBox>("ComboBoxMyClass")), (QStringList{"Все", "9", "10"}));
    EXPECT_EQ(items(ui<QComboBox>("ComboBoxMyLitera")), (QStringList{"Все", "А", "Б"}));
    EXPECT_EQ(items(ui<QComboBox>("ComboBoxFilterBySubject")),
              (QStringList{"Все", "Физика", "Химия"}));
    EXPECT_EQ(ui<QComboBox>("CBFilterByFIO")->currentText(), QStringLiteral("Все"));
    EXPECT_EQ(form->geometry().size(), QSize(1000, 700));

    // Row 0 of the list is its header, so the first result is row 1, while students() counts from
    // 0.
    EXPECT_EQ(ui<GridView>("SGFiles")->row(), 1);
    EXPECT_EQ(ui<RibbonBar>("RibbonFormTable")->caption(), QStringLiteral("Дальвента: b.rsl"));
    EXPECT_EQ(ui<QLabel>("LabelStudent")->text(), QStringLiteral("Агеева Анна"));
    EXPECT_EQ(ui<QLabel>("LabelClass")->text(),
              QStringLiteral("9 \"Б\" ") +
                  daysAgo(0, QTime(10, 0)).toString(QStringLiteral("dd.MM.yyyy H:mm:ss")));
    EXPECT_EQ(ui<QLabel>("LabelSubject")->text(), QStringLiteral("Химия"));
    EXPECT_EQ(ui<QLabel>("LabelTheme")->text(), QStringLiteral("Раздел"));
    EXPECT_EQ(ui<QLabel>("LabelLesson")->text(), QStringLiteral("Тема урока"));
    EXPECT_EQ(ui<QLabel>("LabelTypeLesson")->text(),
              QStringLiteral("Тренировочный тест без ограничения времени"));
    EXPECT_EQ(ui<QLabel>("LabelVersion")->text(), QStringLiteral("Версия 7"));
    EXPECT_EQ(ui<QLabel>("LabelOK")->text(), QStringLiteral("Правильных ответов 3"));
    EXPECT_EQ(ui<QLabel>("LabelError")->text(), QStringLiteral("Неправильных ответов 5"));
    // The questions are counted from the result's table, which has two rows; the 3 right and 5
    // wrong above are figures of their own in the file and need not add up to it.
    EXPECT_EQ(ui<QLabel>("LabelQQ")->text(), kTotal + QStringLiteral("2 вопросов"));
    EXPECT_EQ(ui<QLabel>("LabelqBalls")->text(), QStringLiteral("Баллов 3 из 5 возможных"));
    EXPECT_EQ(ui<QLabel>("LabelResScore")->text(), QStringLiteral("Оценка: 4"));
    // 3 right of 8 is 37.5 % and 5 of 8 is 62.5 %; halves go to the even neighbour, which gives 38
    // and 62, and the two still make 100.
    EXPECT_EQ(ui<QProgressBar>("GaugeOK")->value(), 38);
    EXPECT_EQ(ui<QProgressBar>("GaugeError")->value(), 62);
    EXPECT_TRUE(ui<StringGridView>("SGTable")->isVisible());
    // Column 6 holds the verdict on each question and column 7 the points it brought.
    EXPECT_EQ(column(ui<StringGridView>("SGTable"), 6), (QStringList{"Правильно", "Ошибка"}));
    EXPECT_EQ(column(ui<StringGridView>("SGTable"), 7), (QStringList{"3", "0"}));
}

TEST_F(Quorbin, GaugesRoundHalvesToEven) {
    startWithResults();
    clickCell(ui<GridView>("SGFiles"), 2); // 1 right, 7 wrong: 12.5 %
    EXPECT_EQ(ui<QLabel>("LabelStudent")->text(), QStringLiteral("Иванов Кирилл"));
    // 12.5 goes down to the even 12, and the 87.5 of the wrong answers goes up to the even 88.
    EXPECT_EQ(ui<QProgressBar>("GaugeOK")->value(), 12);
    EXPECT_EQ(ui<QProgressBar>("GaugeError")->value(), 88);
    clickCell(ui<GridView>("SGFiles"), 3); // 0 and 0
    // With no answers at all there is no total to divide by, and both gauges have to stand at 0.
    EXPECT_EQ(ui<QProgressBar>("GaugeOK")->value(), 0);
    EXPECT_EQ(ui<QProgressBar>("GaugeError")->value(), 0);
    // Lesson type 7 has no text: the label keeps the one before.
    EXPECT_EQ(ui<QLabel>("LabelTypeLesson")->text(),
              QStringLiteral("Тренировочный тест без ограничения времени"));
    // This result has no questions, so the table is hidden and not shown empty.
    EXPECT_FALSE(ui<StringGridView>("SGTable")->isVisible());
}

TEST_F(Quorbin, FiltersNarrowTheList) {
    startWithResults();
    choose(ui<QComboBox>("ComboBoxMyClass"), QStringLiteral("9"));
    EXPECT_EQ(students(), (QStringList{"Агеева Анна", "Иванов Кирилл"}));
    // Each choice narrows what the ones before it left: class 9 keeps two students, and physics
    // keeps one of these.
    choose(ui<QComboBox>("ComboBoxFilterBySubject"), QStringLiteral("Физика"));
    EXPECT_EQ(students(), QStringList{"Иванов Кирилл"});
    EXPECT_EQ(ui<QLabel>("LabelStudent")->text(), QStringLiteral("Иванов Кирилл"));
    // Иванов is in 9А, so letter Б on top of class 9 and physics leaves no row. The window must
    // then blank the result that was on show: captions stay, their values go.
    choose(ui<QComboBox>("ComboBoxMyLitera"), QStringLiteral("Б"));
    EXPECT_EQ(students(), QStringList());
    EXPECT_FALSE(ui<GridView>("SGFiles")->isVisible());
    EXPECT_EQ(ui<QLabel>("LabelStudent")->text(), QString());
    EXPECT_EQ(ui<QLabel>("LabelQQ")->text(), kTotal);
    EXPECT_EQ(ui<QLabel>("LabelResScore")->text(), QStringLiteral("Оценка: "));
    EXPECT_FALSE(ui<StringGridView>("SGTable")->isVisible());
    // The three choices are put back first, or the student picked below, who is in class 10, would
    // still be hidden by them.
    choose(ui<QComboBox>("ComboBoxMyLitera"), QStringLiteral("Все"));
    choose(ui<QComboBox>("ComboBoxMyClass"), QStringLiteral("Все"));
    choose(ui<QComboBox>("ComboBoxFilterBySubject"), QStringLiteral("Все"));
    choose(ui<QComboBox>("CBFilterByFIO"), QStringLiteral("Петров Глеб"));
    EXPECT_EQ(students(), QStringList{"Петров Глеб"});
}

TEST_F(Quorbin, ReleasingAllDatesShowsTodaysResults) {
    startWithResults();
    // The button starts pressed, so this click releases it: the pickers appear, and both of them
    // stand at today, which leaves the one result of today.
    QTest::mouseClick(ui<QToolButton>("SBAllDates"), Qt::LeftButton);
    EXPECT_FALSE(form->AllDates());
    EXPECT_TRUE(ui<QDateEdit>("DTPFilterFrom")->isVisible());
    EXPECT_TRUE(ui<QLabel>("LabelDateTo")->isVisible());
    EXPECT_EQ(students(), QStringList{"Агеева Анна"});

    ui<QDateEdit>("DTPFilterFrom")->setFocus();
    // Only the first date moves, so the range is now from two days ago to today: Иванов comes in,
    // and Петров's result is still too old.
    ui<QDateEdit>("DTPFilterFrom")->setDate(QDate::currentDate().addDays(-2)); // as a user's pick
    EXPECT_EQ(students(), (QStringList{"Агеева Анна", "Иванов Кирилл"}));
    // F5 puts the choice lists back to "Все"; the dates stay as the pickers say.
    choose(ui<QComboBox>("ComboBoxMyLitera"), QStringLiteral("А"));
    QTest::mouseClick(ui<QToolButton>("SBReshowAll"), Qt::LeftButton);
    waitForScan();
    EXPECT_EQ(ui<QComboBox>("ComboBoxMyLitera")->currentText(), QStringLiteral("Все"));
    EXPECT_EQ(students(), (QStringList{"Агеева Анна", "Иванов Кирилл"}));

    // Pressed again, the button hides the pickers and their dates no longer count, though nobody
    // put them back.
    QTest::mouseClick(ui<QToolButton>("SBAllDates"), Qt::LeftButton);
    EXPECT_TRUE(form->AllDates());
    EXPECT_FALSE(ui<QDateEdit>("DTPFilterFrom")->isVisible());
    EXPECT_EQ(students().size(), 3);
}

TEST_F(Quorbin, SortButtonsAndAFilterChangeAfterThem) {
    startWithResults();
    // For these three results the newest first is also the order of the names from а to я, so the
    // two pairs of buttons give the same two lists, each button the reverse of its partner.
    QTest::mouseClick(ui<QToolButton>("SBSortAllBydate"), Qt::LeftButton);
    EXPECT_EQ(students(), (QStringList{"Петров Глеб", "Иванов Кирилл", "Агеева Анна"}));
    QTest::mouseClick(ui<QToolButton>("SBSortFilesByDT"), Qt::LeftButton);
    EXPECT_EQ(students(), (QStringList{"Агеева Анна", "Иванов Кирилл", "Петров Глеб"}));
    QTest::mouseClick(ui<QToolButton>("SBSortByTerminalUp"), Qt::LeftButton);
    EXPECT_EQ(students(), (QStringList{"Петров Глеб", "Иванов Кирилл", "Агеева Анна"}));
    QTest::mouseClick(ui<QToolButton>("SBSortByTerminalDwn"), Qt::LeftButton);
    EXPECT_EQ(students(), (QStringList{"Агеева Анна", "Иванов Кирилл", "Петров Глеб"}));

    // A sort lasts until the next change of a filter: the list is then built anew with the newest
    // first, even when the filter ends where it began.
    QTest::mouseClick(ui<QToolButton>("SBSortAllBydate"), Qt::LeftButton);
    choose(ui<QComboBox>("ComboBoxMyClass"), QStringLiteral("10"));
    choose(ui<QComboBox>("ComboBoxMyClass"), QStringLiteral("Все"));
    EXPECT_EQ(students(), (QStringList{"Агеева Анна", "Иванов Кирилл", "Петров Глеб"}));
}

// Sorts, filters and F5 keep the selected result selected and shown
// wherever it moves; a filter that drops it selects the first row.
TEST_F(Quorbin, TheSelectedResultStaysSelectedWhereverItMoves) {
    startWithResults();
    auto* list = ui<GridView>("SGFiles");
    // Gives back the click to be made later, so that the table of steps can be written out before
    // any of them runs. The name is captured by value, as the parameter is gone by then.
    const auto click = [&](const char* button) {
        return [this, button] { QTest::mouseClick(ui<QToolButton>(button), Qt::LeftButton); };
    };
    // Each row names the step, what it does, the row where the selection must stand after it,
    // counted from 1 below the header, and whose result that is.
    const struct {
        const char* what;
        std::function<void()> act;
        int row;
        const char* student;
    } steps[] = {
        {"oldest first", click("SBSortAllBydate"), 3, "Агеева Анна"},
        {"F5",
         [&] {
             // The click made by the helper is called on the spot here, and the wait follows it,
             // since F5 only starts the scan.
             click("SBReshowAll")();
             waitForScan();
         },
         1, "Агеева Анна"},
        {"by student, я–а", click("SBSortByTerminalUp"), 3, "Агеева Анна"},
        {"class 9", [&] { choose(ui<QComboBox>("ComboBoxMyClass"), QStringLiteral("9")); }, 1,
         "Агеева Анна"},
        {"letter А drops her",
         [&] { choose(ui<QComboBox>("ComboBoxMyLitera"), QStringLiteral("А")); }, 1,
         "Иванов Кирилл"},
    };
    // The steps build on each other and their order matters: F5 undoes the sort before it, so
    // Агеева goes from row 3 back to 1, and the letter А is chosen while class 9 still holds,
    // which leaves Иванов alone.
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(list->row(), step.row) << step.what;
        EXPECT_EQ(students().value(list->row() - 1), QString::fromUtf8(step.student)) << step.what;
        EXPECT_EQ(ui<QLabel>("LabelStudent")->text(), QString::fromUtf8(step.student)) << step.what;
    }
    // Delete acts on the result on show.
    messages.answers = {true};
    // The selection passed from Агеева to Иванов in the last step. If the window had kept the
    // earlier file in mind, b.rsl would be the one to go.
    QTest::mouseClick(ui<QToolButton>("SBDelFile"), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(path("9А/Физика/a.rsl")));
    EXPECT_TRUE(QFile::exists(path("9Б/Химия/b.rsl")));
}

TEST_F(Quorbin, AnswerDialogShowsTheVerdictAndPoints) {
    startWithResults();
    QStringList shown;
    // Run by the driver while the dialog is open: the texts are copied out first, and the click on
    // OK comes last, as it ends the dialog and lets the test go on.
    const auto readAndClose = [&](QWidget* modal) {
        auto* dialog = qobject_cast<TFormShowStudentErrors*>(modal);
        ASSERT_NE(dialog, nullptr);
        shown = QStringList{child<QLabel>(dialog, "LabelWeightTest")->text(),
                            child<QLabel>(dialog, "LabelSecondsTO")->text(),
                            child<QLabel>(dialog, "LabelVeryty")->text(),
                            child<QLabel>(dialog, "LabelBall")->text(),
                            child<QPlainTextEdit>(dialog, "MemoStudentAnswer")->toPlainText(),
                            child<QPlainTextEdit>(dialog, "MemoVerytyAnswer")->toPlainText()};
        child<QPushButton>(dialog, "BitBtnOk")->click();
    };
    {
        // The driver lives in a scope of its own around the one call that opens the dialog, so it
        // is gone before the next dialog needs another.
        const ModalDriver driver(readAndClose);
        doubleClickCell(ui<StringGridView>("SGTable"), 1);
    }
    // The order is that of readAndClose: points the question is worth, seconds, verdict, points
    // got, the student's answer and the right one. Here both answers are 4; in the second question
    // 5 was given for 4.
    EXPECT_EQ(shown, (QStringList{"Баллов за правильный ответ: 3", "Время на ответ в секундах: 45",
                                  "Ученик ответил ПРАВИЛЬНО", "Баллов получено: 3", "4", "4"}));

    // The button has no row of its own and shows the current one, so the second question is
    // selected first.
    clickCell(ui<StringGridView>("SGTable"), 2);
    {
        const ModalDriver driver(readAndClose);
        QTest::mouseClick(ui<QPushButton>("SBPrepareAndShowCurAnsver"), Qt::LeftButton);
    }
    EXPECT_EQ(shown, (QStringList{"Баллов за правильный ответ: 3", "Время на ответ в секундах: 45",
                                  "Ученик ответил НЕПРАВИЛЬНО", "Баллов получено: 0", "5", "4"}));

    // A result without questions shows no dialog.
    clickCell(ui<GridView>("SGFiles"), 3);
    // No driver stands ready here, so nothing would close a dialog: the click has to come back by
    // itself and leave no modal window.
    shown.clear();
    QTest::mouseClick(ui<QPushButton>("SBPrepareAndShowCurAnsver"), Qt::LeftButton);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Quorbin, OpenShowsTheChosenFile) {
    startWithResults();
    const QString outside = dir.filePath(QStringLiteral("outside.rsl"));
    writeResult(outside, {u"Сидоров Лев", u"11", u"В", u"История", 2, 2, daysAgo(30)});
    dialogs.answers = {outside};
    ui<QAction>("ActionFileOpen")->trigger();
    // The chooser has to open in the results folder of the settings.
    EXPECT_EQ(dialogs.askedStarts, QStringList{results});
    EXPECT_EQ(ui<RibbonBar>("RibbonFormTable")->caption(),
              QStringLiteral("Дальвента: outside.rsl"));
    EXPECT_EQ(form->shownFile(), outside);
    EXPECT_EQ(ui<QLabel>("LabelStudent")->text(), QStringLiteral("Сидоров Лев"));
    // 2 right and 2 wrong make 50 %.
    EXPECT_EQ(ui<QProgressBar>("GaugeOK")->value(), 50);

    const QString notAResult = dir.filePath(QStringLiteral("notes.txt"));
    // The file exists but is no result. It is taken as an empty one: nothing is left of Сидоров,
    // the counts fall to 0, and the table is hidden.
    writeBytes(notAResult, "just some notes\r\n");
    dialogs.answers = {notAResult};
    ui<QAction>("ActionFileOpen")->trigger();
    EXPECT_EQ(ui<QLabel>("LabelStudent")->text(), QString());
    EXPECT_EQ(ui<QLabel>("LabelOK")->text(), QStringLiteral("Правильных ответов 0"));
    EXPECT_EQ(ui<QLabel>("LabelqBalls")->text(), QStringLiteral("Баллов 0 из 0 возможных"));
    EXPECT_EQ(ui<QLabel>("LabelTypeLesson")->text(),
              QStringLiteral("Тренировочный тест без ограничения времени"));
    EXPECT_EQ(ui<QProgressBar>("GaugeOK")->value(), 0);
    EXPECT_FALSE(ui<StringGridView>("SGTable")->isVisible());

    // A path with no file behind it gives a message that names it in full.
    dialogs.answers = {dir.filePath(QStringLiteral("gone.rsl"))};
    ui<QAction>("ActionFileOpen")->trigger();
    EXPECT_EQ(messages.shown.last(), QStringLiteral("Не найден файл результатов ") +
                                         dir.filePath(QStringLiteral("gone.rsl")));

    // No answer is left for the chooser, which counts as a cancel. The file on show is still
    // notes.txt, so neither the missing file before nor this cancel has taken its place.
    ui<QAction>("ActionFileOpen")->trigger(); // cancelled
    EXPECT_EQ(form->shownFile(), notAResult);
}

TEST_F(Quorbin, OpenWithAnEmptyListNamesTheFileButShowsNothing) {
    // The folder is there but has no files, so the scan succeeds with nothing found; the choice
    // lists then hold "Все" alone.
    writeSettings(dir.filePath(QStringLiteral("empty")));
    QDir().mkpath(dir.filePath(QStringLiteral("empty")));
    start();
    EXPECT_EQ(items(ui<QComboBox>("ComboBoxMyClass")), QStringList{"Все"});
    EXPECT_EQ(items(ui<QComboBox>("CBFilterByFIO")), QStringList{"Все"});
    EXPECT_FALSE(ui<GridView>("SGFiles")->isVisible());
    EXPECT_EQ(ui<QLabel>("LabelQQ")->text(), kTotal);

    // While the list is empty, opening a file changes only the caption: the student's label stays
    // blank and the result held by the form has no questions.
    dialogs.answers = {path("9А/Физика/a.rsl")};
    ui<QAction>("ActionFileOpen")->trigger();
    EXPECT_EQ(ui<RibbonBar>("RibbonFormTable")->caption(), QStringLiteral("Дальвента: a.rsl"));
    EXPECT_EQ(ui<QLabel>("LabelStudent")->text(), QString());
    EXPECT_EQ(form->shownResult().ResultTable.Count(), 0);
}

TEST_F(Quorbin, DeletingAResult) {
    startWithResults();
    // The question names the student, subject, section, lesson and time of the result, parted by
    // \r, so that the teacher sees what is about to go. The time is written by the program's own
    // format, not by one of this test.
    const QString question =
        QStringLiteral("Вы действительно желаете удалть резутьтат тестирования?\r"
                       "Агеева Анна\rХимия\rРаздел\rТема урока\r") +
        DateTimeValue::format(DateTimeValue::fromQDateTime(daysAgo(0, QTime(10, 0))));
    messages.answers = {false};
    QTest::mouseClick(ui<QToolButton>("SBDelFile"), Qt::LeftButton);
    // After a No the file and the row both stay, and the same result is still selected for the
    // next press.
    EXPECT_EQ(messages.asked, QStringList{question});
    EXPECT_TRUE(QFile::exists(path("9Б/Химия/b.rsl")));
    EXPECT_EQ(students().size(), 3);

    messages.answers = {true};
    QTest::mouseClick(ui<QToolButton>("SBDelFile"), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(path("9Б/Химия/b.rsl")));
    // The row goes without a new scan, and the selection moves to the next result, Иванов, on whom
    // the second part of the test relies.
    EXPECT_EQ(students(), (QStringList{"Иванов Кирилл", "Петров Глеб"}));
    EXPECT_TRUE(messages.shown.isEmpty());
    // The filter lists are not filled anew.
    EXPECT_EQ(items(ui<QComboBox>("ComboBoxFilterBySubject")),
              (QStringList{"Все", "Физика", "Химия"}));

    // Removed behind the window's back, so the list still names the file when the button is
    // pressed.
    QFile::remove(path("9А/Физика/a.rsl"));
    messages.answers = {true};
    QTest::mouseClick(ui<QToolButton>("SBDelFile"), Qt::LeftButton);
    EXPECT_EQ(messages.shown.last(), QStringLiteral("Файл ") + path("9А/Физика/a.rsl") +
                                         QStringLiteral(" не найден. Удаление не требуется."));
    // The record stays: two rows before, two after. A file found missing is only reported, unlike
    // one that is there and cannot be removed.
    EXPECT_EQ(students().size(), 2);
}

TEST_F(Quorbin, AFileThatCannotBeDeletedStillLeavesTheList) {
    startWithResults();
    // A regular file that no one may remove.
    QuorbinTestAccess::plant(*form, "Aaron", QString::fromLatin1(kUnreadableFile));
    // Checked before the delete: if the planted record were not listed, the click would fall on
    // one of the real results.
    ASSERT_EQ(students().first(), QStringLiteral("Aaron"));
    messages.answers = {true};
    QTest::mouseClick(ui<QToolButton>("SBDelFile"), Qt::LeftButton);
    // Searched among all the messages, as showing the planted record has already tried to read the
    // file and may have left a message of its own.
    EXPECT_TRUE(messages.shown.contains(QStringLiteral("Не удалось удалить ") +
                                        QString::fromLatin1(kUnreadableFile)));
    // The planted row has gone although its file has not: after a failed removal the list drops
    // the record.
    EXPECT_EQ(students(), (QStringList{"Агеева Анна", "Иванов Кирилл", "Петров Глеб"}));
}

TEST_F(Quorbin, DeletingRemovesOnlyWhatTheRecordNames) {
    startWithResults();
    // Row 1's file became a folder: nothing is removed, and the message says so.
    const QString first = path("9Б/Химия/b.rsl");
    QFile::remove(first);
    // A folder now bears the very name that the record holds. A delete that went by the path alone
    // could take a folder and its contents, so it must be treated as no file at all.
    ASSERT_TRUE(QDir().mkpath(first));
    messages.answers = {true};
    QTest::mouseClick(ui<QToolButton>("SBDelFile"), Qt::LeftButton);
    EXPECT_TRUE(QFileInfo(first).isDir());
    EXPECT_EQ(messages.shown.last(), QStringLiteral("Файл ") + first +
                                         QStringLiteral(" не найден. Удаление не требуется."));

    // Row 2's file became a link: the link goes, what it pointed at stays.
    const QString second = path("9А/Физика/a.rsl");
    const QString target = dir.filePath(QStringLiteral("elsewhere.rsl"));
    // The result is moved out of the results folder and a link left under its old name, so the
    // record still leads to a readable file.
    ASSERT_TRUE(QFile::rename(second, target));
    ASSERT_TRUE(QFile::link(target, second));
    // Row 1 is still listed, since its file counted as not found, so the second result has to be
    // selected by hand.
    clickCell(ui<GridView>("SGFiles"), 2);
    messages.answers = {true};
    QTest::mouseClick(ui<QToolButton>("SBDelFile"), Qt::LeftButton);
    // isSymLink looks at the link itself, where QFile::exists would follow it to the target.
    EXPECT_FALSE(QFileInfo(second).isSymLink());
    EXPECT_TRUE(QFile::exists(target));
    // Агеева, whose file was reported missing, is still listed; Иванов, whose link was removed, is
    // not.
    EXPECT_EQ(students(), (QStringList{"Агеева Анна", "Петров Глеб"}));
}

TEST_F(Quorbin, DeletingTheOnlyListedResultBlanksTheWindow) {
    startWithResults();
    // The filter leaves one row, so the delete empties the list on show while the catalogue still
    // holds the other two.
    choose(ui<QComboBox>("CBFilterByFIO"), QStringLiteral("Петров Глеб"));
    messages.answers = {true};
    QTest::mouseClick(ui<QToolButton>("SBDelFile"), Qt::LeftButton);
    EXPECT_FALSE(ui<GridView>("SGFiles")->isVisible());
    EXPECT_EQ(ui<QLabel>("LabelStudent")->text(), QString());
    // The choice lists are filled by a scan and not by a delete, so the name can still be chosen
    // though no result bears it.
    EXPECT_TRUE(items(ui<QComboBox>("CBFilterByFIO")).contains(QStringLiteral("Петров Глеб")));
    QTest::mouseClick(ui<QToolButton>("SBDelFile"), Qt::LeftButton); // nothing left to delete
    // The second press found no selected result and asked nothing: the one question is that of the
    // first delete.
    EXPECT_EQ(messages.asked.size(), 1);
}

TEST_F(Quorbin, SettingsDialogChangesTheFolderOnlyOnOk) {
    startWithResults();
    // Makes the handler for one visit to the dialog. Text and button are captured by value,
    // because the handler runs later, when the dialog is open.
    const auto typeAndPress = [](const QString& text, bool ok) {
        return [text, ok](QWidget* modal) {
            auto* dialog = qobject_cast<TMyOptionsDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Настройки"));
            child<QLineEdit>(dialog, "LEPathForResult")->clear();
            // Typed key by key, which works since the path is in Latin letters.
            QTest::keyClicks(child<QLineEdit>(dialog, "LEPathForResult"), text);
            QTest::mouseClick(ok ? child<QPushButton>(dialog, "BBOk")
                                 : child<QPushButton>(dialog, "BBCancel"),
                              Qt::LeftButton);
        };
    };
    {
        const ModalDriver driver(typeAndPress(QStringLiteral("/no/such/folder"), false));
        ui<QAction>("ActionOptions")->trigger();
    }
    EXPECT_EQ(form->recOptions().MyPathForResult, results);
    // Taken after the cancel and before the OK, so that a difference later can only come from the
    // OK.
    const QByteArray before = readBytes(settings);
    // The folder does not exist, so OK asks before it keeps it; without this Yes the dialog would
    // stay open.
    messages.answers = {true}; // kept all the same
    {
        const ModalDriver driver(typeAndPress(QStringLiteral("/no/such/folder"), true));
        ui<QAction>("ActionOptions")->trigger();
    }
    EXPECT_EQ(messages.asked,
              QStringList{QStringLiteral("Папка не найдена; сохранить всё равно?")});
    EXPECT_EQ(form->recOptions().MyPathForResult, QStringLiteral("/no/such/folder"));
    // Written on OK, not only when the window closes.
    EXPECT_NE(readBytes(settings), before);
    // The line breaks on both sides make it the whole line: a longer path that only begins this
    // way would not match.
    EXPECT_TRUE(readBytes(settings).contains("\nMyPathForResult=/no/such/folder\n"));
    // Read at once: the scan says that the folder is not there.
    waitForScan();
    // The old results must not stay listed under the new folder, even though that one cannot be
    // read.
    EXPECT_EQ(students(), QStringList());
    EXPECT_TRUE(messages.shown.value(0).contains(QStringLiteral("/no/such/folder")));

    // A folder chosen in the chooser and then cancelled leaves nothing behind.
    dialogs.answers = {dir.path()};
    {
        // The chooser only fills the edit: the options change on OK, so the cancel that follows
        // leaves the folder as it was.
        const ModalDriver driver([&](QWidget* modal) {
            auto* dialog = qobject_cast<TMyOptionsDialog*>(modal);
            QTest::mouseClick(child<QToolButton>(dialog, "SBPathForResult"), Qt::LeftButton);
            EXPECT_EQ(child<QLineEdit>(dialog, "LEPathForResult")->text(), dir.path());
            QTest::mouseClick(child<QPushButton>(dialog, "BBCancel"), Qt::LeftButton);
        });
        ui<QAction>("ActionOptions")->trigger();
    }
    EXPECT_EQ(dialogs.prompts, QStringList{QStringLiteral(
                                   "Выберите папку, в которую будут сохраняться результаты")});
    EXPECT_EQ(form->recOptions().MyPathForResult, QStringLiteral("/no/such/folder"));
}

// Whose report a print is: the school and the teacher, set once in the
// settings, head every printed page.
TEST_F(Quorbin, TheSchoolAndTheTeacherOfTheSettingsHeadEveryPrint) {
    startWithResults();
    {
        const ModalDriver driver([](QWidget* modal) {
            auto* dialog = qobject_cast<TMyOptionsDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            // As typed: "№" is no key of Qt's test keyboard.
            child<QLineEdit>(dialog, "LESchool")->insert(QStringLiteral("Школа № 5"));
            // The spaces around the name are typed on purpose: the file below has to hold it
            // without them.
            child<QLineEdit>(dialog, "LETeacher")->insert(QStringLiteral(" Петрова А. И. "));
            QTest::mouseClick(child<QPushButton>(dialog, "BBOk"), Qt::LeftButton);
        });
        ui<QAction>("ActionOptions")->trigger();
    }
    // OK has the folder read again, and the print needs the result that this scan puts on show.
    waitForScan();
    // The key lines are compared together with their section, which also fixes their order: the
    // school first, then the teacher.
    EXPECT_TRUE(
        QString::fromUtf8(readBytes(settings))
            .contains(QStringLiteral("[Report]\nSchool=Школа № 5\nTeacher=Петрова А. И.\n")))
        << readBytes(settings).toStdString();
    const QString printed = printedText();
    EXPECT_TRUE(printed.contains(QStringLiteral("Школа № 5"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Учитель: Петрова А. И.")));
    EXPECT_TRUE(printed.contains(QStringLiteral("стр. 1 из 1")));
}

TEST_F(Quorbin, ClosingWritesTheSettingsFileAnew) {
    startWithResults();
    // Added while the window is open, as by a hand edit. The file is written whole on closing and
    // not merged, so this section must be gone.
    writeBytes(settings, readBytes(settings) + "[Hand]\nAdded=1\n");
    form->move(40, 50);
    form->resize(900, 600);
    form->close();
    const QStringList lines =
        QString::fromUtf8(readBytes(settings)).split(u'\n', Qt::SkipEmptyParts);
    // 5 lines for the form, then 2 each for the folder, the figures and the journal, make 11; two
    // more would mean that [Hand] had survived. The ASSERT also guards the indexes below.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], QStringLiteral("[Form]"));
    // Compared with where the window really is, not with 40 and 50, as the desktop may have placed
    // it otherwise.
    EXPECT_EQ(lines[1], QStringLiteral("Top=%1").arg(form->y()));
    EXPECT_EQ(lines[2], QStringLiteral("Left=%1").arg(form->x()));
    EXPECT_EQ(lines[3], QStringLiteral("Width=900"));
    EXPECT_EQ(lines[4], QStringLiteral("Height=600"));
    EXPECT_EQ(lines[5], QStringLiteral("[MyRecOptions]"));
    EXPECT_EQ(lines[6], QStringLiteral("MyPathForResult=") + results);
    // One choice of attempts for every page of figures.
    EXPECT_EQ(lines.mid(7, 2), (QStringList{"[Figures]", "Attempts=last"}));
    EXPECT_EQ(lines.mid(9), (QStringList{"[Journal]", "Order=file"}));

    // What was written is read back, the Cyrillic folder included.
    start();
    EXPECT_EQ(form->recOptions().MyPathForResult, results);
    EXPECT_EQ(form->size(), QSize(900, 600));
}

// A file that holds only some keys, as an administrator pre-sets the
// folder for every teacher: the others keep what a first start has.
TEST_F(Quorbin, SettingsDefaults) {
    // Size and place of a first start are measured, not written here as numbers, since they may
    // differ from screen to screen; every case below is held against them.
    start(); // no file: a first start
    const QSize firstStart = form->size();
    const QPoint firstPlace = form->pos();
    // The least height the window allows: the case with Height=100 must end up here, not at 100
    // and not at the default.
    const int leastHeight = form->minimumHeight();
    ASSERT_GT(firstStart.width(), 500);
    form.reset();
    QFile::remove(settings);
    const struct {
        QByteArray written;
        QSize size;
    } cases[] = {
        {"[MyRecOptions]\nMyPathForResult=" + results.toUtf8() + "\n", firstStart},
        {"[Form]\nWidth=abc\nHeight=100\n", {firstStart.width(), leastHeight}},
        {"[Form]\nWidth=640\n", {640, firstStart.height()}},
    };
    // A key that is absent or is no number falls back by itself and leaves the others alone:
    // Width=640 is taken while the height stays that of a first start. None of the cases sets Top
    // or Left, so the place is the same in all.
    for (const auto& c : cases) {
        writeBytes(settings, c.written);
        start();
        EXPECT_EQ(form->size(), c.size) << c.written.constData();
        EXPECT_EQ(form->pos(), firstPlace) << c.written.constData();
    }
}

// How many files are read at once comes from the settings file, within
// 1 to 64, and is written back when it is not the default.
TEST_F(Quorbin, ReadersComeFromTheSettingsFile) {
    // 4 and 1 are within the range and kept, 0 is raised to 1, 500 is cut to 64, and a word that
    // is no number gives 16.
    const struct {
        const char* written;
        int readers;
    } cases[] = {{"4", 4}, {"1", 1}, {"0", 1}, {"500", 64}, {"много", 16}};
    for (const auto& c : cases) {
        writeBytes(settings, "[MyRecOptions]\nMyPathForResult=" + results.toUtf8() +
                                 "\nReaders=" + c.written + "\n");
        start();
        EXPECT_EQ(Readers::count(), c.readers) << c.written;
        form->close();
        // Both sides are yes or no: the line has to be in the file exactly when the count is not
        // the default. The count in use is what is written, so a file that said 500 says 64 after
        // the close.
        EXPECT_EQ(QString::fromUtf8(readBytes(settings))
                      .contains(QStringLiteral("\nReaders=%1\n").arg(c.readers)),
                  c.readers != Readers::kDefault)
            << c.written;
    }
    // The key is left out altogether here, which has to give the default too.
    writeBytes(settings, "[MyRecOptions]\nMyPathForResult=" + results.toUtf8() + "\n");
    start();
    EXPECT_EQ(Readers::count(), Readers::kDefault);
}

// The scan runs beside the window: it paints and takes input, and the
// commands that touch the catalogue wait until the scan ends.
TEST_F(Quorbin, ScanRunsBesideTheWindowAndHoldsTheCommands) {
    // Enough files for the scan to be still running while the checks below are made.
    writeMany(150, 1, path("many"));
    startWithResults();
    // The click only starts the scan and returns, so what follows sees the window in the middle of
    // it.
    QTest::mouseClick(ui<QToolButton>("SBReshowAll"), Qt::LeftButton);
    EXPECT_TRUE(form->isScanning());
    EXPECT_TRUE(ui<QProgressBar>("ScanProgress")->isVisible());
    EXPECT_TRUE(ui<QPushButton>("SBStopScan")->isVisible());
    // The page with the filters is held, so that nobody narrows or sorts a catalogue that is being
    // replaced.
    EXPECT_FALSE(ui<QTabWidget>("PageControlLeft")->isEnabled());
    EXPECT_FALSE(ui<QAction>("ActionExportCSV")->isEnabled());
    // What does not touch the list stays at hand.
    EXPECT_TRUE(ui<QAction>("ActionFileOpen")->isEnabled());
    EXPECT_TRUE(ui<QAction>("ActionPrint")->isEnabled());
    EXPECT_TRUE(ui<QTabWidget>("PageControlMain")->isEnabled());
    // Pressed again while the scan runs: the press must be dropped, not kept for later.
    QTest::mouseClick(ui<QToolButton>("SBReshowAll"), Qt::LeftButton); // nothing queued
    waitForScan();
    EXPECT_FALSE(ui<QProgressBar>("ScanProgress")->isVisible());
    EXPECT_FALSE(ui<QPushButton>("SBStopScan")->isVisible());
    EXPECT_TRUE(ui<QTabWidget>("PageControlLeft")->isEnabled());
    // The 150 files written here and the three of the fixture.
    EXPECT_EQ(form->catalogue().Count(), 153);
    EXPECT_EQ(students().size(), 153);
    // Runs the event loop a little longer, so that a scan put off by the second press would have
    // time to start and be seen.
    QTest::qWait(50);
    EXPECT_FALSE(form->isScanning()) << "a second scan was queued";
}

TEST_F(Quorbin, StoppingAScanKeepsWhatWasReadAndSaysSo) {
    // Many more files than can be read between the two clicks below, so the stop comes while some
    // are still unread.
    writeMany(3000, 0, path("many"));
    startWithResults();
    QTest::mouseClick(ui<QToolButton>("SBReshowAll"), Qt::LeftButton);
    QTest::mouseClick(ui<QPushButton>("SBStopScan"), Qt::LeftButton);
    // The scan does not end with the click; the button is disabled at once to show that the stop
    // was taken and need not be pressed again.
    EXPECT_FALSE(ui<QPushButton>("SBStopScan")->isEnabled()); // heard
    waitForScan();
    // All would be 3003, the 3000 written here and the fixture's three. How far the scan came
    // differs from run to run, so only the bound is checked, and the list is compared with the
    // catalogue.
    EXPECT_LT(form->catalogue().Count(), 3003);
    EXPECT_EQ(students().size(), form->catalogue().Count());
    // Only the beginning is compared, as the number at its end depends on when the stop was heard.
    EXPECT_TRUE(
        ui<QLabel>("StatusHint")
            ->text()
            .startsWith(QStringLiteral("Просмотр папки остановлен; прочитано результатов: ")));
    EXPECT_TRUE(ui<QTabWidget>("PageControlLeft")->isEnabled());
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(Quorbin, ClosingDuringAScanStopsItAndCloses) {
    writeMany(3000, 0, path("many"));
    startWithResults();
    // Removed so that the file found at the end can only have been written by this close.
    QFile::remove(settings);
    QTest::mouseClick(ui<QToolButton>("SBReshowAll"), Qt::LeftButton);
    form->close();
    // close() may return while the scan is still stopping, and the window goes only after that, so
    // the test waits with the event loop running, 20 seconds at most.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }, 20000));
    EXPECT_FALSE(form->isScanning());
    EXPECT_TRUE(QFile::exists(settings)); // closed as a close does
}

TEST_F(Quorbin, HelpButtonShowsTheAboutBoxWithTheProgramsPicture) {
    startWithResults();
    QString title;
    QPixmap picture;
    {
        // Title and picture are copied out while the box is open, since it may not outlive the
        // call that shows it; accept then closes it and lets the click return.
        const ModalDriver driver([&](QWidget* modal) {
            title = modal->windowTitle();
            picture = modal->findChild<QLabel*>(QStringLiteral("ImagePicture"))->pixmap();
            qobject_cast<QDialog*>(modal)->accept();
        });
        QTest::mouseClick(ui<RibbonBar>("RibbonFormTable")->helpButton(), Qt::LeftButton);
    }
    EXPECT_EQ(title, QStringLiteral("О программе"));
    // A label without a picture would give an empty pixmap, so the picture itself is looked at,
    // and not only the label's being there.
    EXPECT_TRUE(showsAPicture(picture));
    EXPECT_TRUE(isAProgramIcon(form->windowIcon()));
}

TEST_F(Quorbin, StatusBarShowsTheHintOfTheControlUnderTheMouse) {
    startWithResults();
    // Qt sends this event when the mouse comes over a control that has a status tip. It is sent to
    // the window directly, with the button's own tip, so the test does not depend on where the
    // pointer is.
    QStatusTipEvent tip(ui<QToolButton>("SBDelFile")->statusTip());
    QApplication::sendEvent(form.get(), &tip);
    EXPECT_EQ(ui<QLabel>("StatusHint")->text(), QStringLiteral("Удалить файл"));
    // The version has a label of its own, so a hint does not push it off the status bar.
    EXPECT_EQ(ui<QLabel>("StatusVersion")->text(), QStringLiteral("Версия 1.0.0.13 от 28.01.2021"));
    EXPECT_EQ(ui<QToolButton>("SBSortByTerminalDwn")->statusTip(),
              QStringLiteral("Сортировка по терминалу"));
    EXPECT_EQ(ui<QDateEdit>("DTPFilterFrom")->toolTip(), QStringLiteral("Фильтр выбора даты"));
}
