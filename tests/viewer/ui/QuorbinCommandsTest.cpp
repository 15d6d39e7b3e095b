// The viewer's keyboard shortcuts, its export and print, and files dropped
// onto its window.

#include "common/CsvText.h"
#include "tests/support/GridClicks.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/TestFiles.h"
#include "tests/viewer/ui/QuorbinFixture.h"
#include "widgets/RibbonBar.h"
#include "widgets/StatusPanels.h"

#include <QAction>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>

namespace {

// Adds to the viewer's fixture a start with the window active, for tests that press keys, and a
// drop of files done by sending the events directly.
class QuorbinCommands : public Quorbin {
protected:
    // Qt matches shortcuts and gives keyboard focus in the active window, and activation comes
    // some time after it is asked for, hence the wait. A failed assertion here leaves only this
    // function, not the calling test.
    void startActive() {
        startWithResults();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Drags files onto the window and drops them if it takes them; whether it did.
    bool drop(const QStringList& files) {
        // The events keep a pointer to this data, so it has to outlive them both.
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& file : files)
            urls.append(QUrl::fromLocalFile(file));
        data.setUrls(urls);
        const QPointF at(form->width() / 2, form->height() / 2);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &enter);
        // Qt delivers a drop only where the drag was accepted on entering, so a refusal ends the
        // gesture here and no drop is sent.
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &dropped);
        return dropped.isAccepted();
    }
};

} // namespace

TEST_F(QuorbinCommands, ShortcutsAreNamedInTheToolTips) {
    startWithResults();
    const struct {
        QString toolTip;
        const char* expected;
    } cases[] = {
        {ui<QToolButton>("SBReshowAll")->toolTip(), "Обновить (F5)"},
        {ui<QAction>("ActionFileOpen")->toolTip(), "Открыть (Ctrl+O)"},
        {ui<QToolButton>("SBDelFile")->toolTip(), "Удалить файл (Del)"},
        {ui<QPushButton>("SBPrepareAndShowCurAnsver")->toolTip(),
         "Ответ ученика на выбранный вопрос (Enter)"},
        {ui<QAction>("ActionPrint")->toolTip(),
         "Напечатать показанную страницу (результат, журнал или статистику) или сохранить в PDF "
         "(Ctrl+P)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.toolTip, QString::fromUtf8(c.expected));
    // The status bar's hint stays without the keys.
    EXPECT_EQ(ui<QToolButton>("SBReshowAll")->statusTip(), QStringLiteral("Обновить"));
}

TEST_F(QuorbinCommands, F5RescansAndCtrlOOpens) {
    startActive();
    // Written after the window has read its folder, so only a new scan can bring the count from
    // three to four.
    writeResult(path("11В/Химия/d.rsl"),
                {u"Сидоров Олег", u"11", u"В", u"Химия", 2, 2, daysAgo(1)});
    QTest::keyClick(form.get(), Qt::Key_F5); // the button is shown pressed for a moment
    // The rescan is not finished when the key click returns, so the check keeps events running
    // until the list has grown or the wait times out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return students().size() == 4; }));
    EXPECT_EQ(items(ui<QComboBox>("ComboBoxMyClass")).size(),
              4); // the filter lists are filled anew

    // The file dialog's answer has to be ready before the key is pressed, because the file is
    // already open when the click returns.
    dialogs.answers = {path("9А/Физика/a.rsl")};
    QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(ui<RibbonBar>("RibbonFormTable")->caption(), QStringLiteral("Дальвента: a.rsl"));
    EXPECT_EQ(ui<QLabel>("LabelStudent")->text(), QStringLiteral("Иванов Кирилл"));
}

TEST_F(QuorbinCommands, DeleteInTheListAsksAsTheButtonDoes) {
    startActive();
    clickCell(ui<GridView>("SGFiles"), 1);
    // The first answer is a refusal: the question is asked, naming the pupil, and the file must
    // stay.
    messages.answers = {false};
    QTest::keyClick(ui<GridView>("SGFiles"), Qt::Key_Delete);
    ASSERT_EQ(messages.asked.size(), 1);
    EXPECT_TRUE(messages.asked[0].startsWith(
        QStringLiteral("Вы действительно желаете удалть резутьтат тестирования?\rАгеева Анна")));
    EXPECT_TRUE(QFile::exists(path("9Б/Химия/b.rsl")));

    messages.answers = {true};
    QTest::keyClick(ui<GridView>("SGFiles"), Qt::Key_Delete);
    EXPECT_FALSE(QFile::exists(path("9Б/Химия/b.rsl")));
    EXPECT_EQ(students().size(), 2);

    // Elsewhere in the window the key deletes nothing.
    ui<QComboBox>("ComboBoxMyClass")->setFocus();
    QTest::keyClick(ui<QComboBox>("ComboBoxMyClass"), Qt::Key_Delete);
    // Still the two questions from the list, one refused and one agreed to; a third would mean
    // that the key had reached the delete command from the combo box.
    EXPECT_EQ(messages.asked.size(), 2);
}

TEST_F(QuorbinCommands, EnterOnAQuestionRowShowsTheAnswer) {
    startActive();
    clickCell(ui<StringGridView>("SGTable"), 2);
    // To Qt the main Return and the keypad's Enter are different keys, the second with a modifier
    // of its own, so a handler for one does not cover the other.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Return, Qt::NoModifier},
                                                              {Qt::Key_Enter, Qt::KeypadModifier}};
    for (const auto& [key, modifiers] : keys) {
        QString shown;
        {
            // The driver must exist before the key is pressed, since the click does not return
            // while the modal window is open. It notes the window's name and then closes it. The
            // inner block ends the driver before the next key gets a new one.
            const ModalDriver driver([&](QWidget* modal) {
                shown = modal->objectName();
                modal->close();
            });
            QTest::keyClick(ui<StringGridView>("SGTable"), key, modifiers);
        }
        EXPECT_EQ(shown, QStringLiteral("FormShowStudentErrors"));
    }
}

TEST_F(QuorbinCommands, ExportWritesTheListAsShown) {
    startWithResults();
    // Two of the three results are of class 9, which with the header line makes the three records
    // expected below.
    choose(ui<QComboBox>("ComboBoxMyClass"), QStringLiteral("9"));
    QTest::mouseClick(ui<QToolButton>("SBSortAllBydate"), Qt::LeftButton); // the older first
    const QString csv = dir.filePath(QStringLiteral("9-е классы.csv"));
    dialogs.answers = {csv};
    ui<QAction>("ActionExportCSV")->trigger();
    // The suggested name carries the class chosen in the filter and today's date. If no dialog was
    // opened, value(0) gives an empty string and the check fails without reading past the list's
    // end.
    EXPECT_TRUE(dialogs.askedStarts.value(0).endsWith(
        QStringLiteral("/Результаты 9 %1.csv").arg(QDate::currentDate().toString(Qt::ISODate))));

    // For a Russian spreadsheet: semicolons, Russian headers, dates as people
    // write them, UTF-8 behind a byte-order mark.
    const QByteArray bytes = readBytes(csv);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "a byte-order mark for spreadsheets";
    // Parsed back into fields, so the comparison does not depend on which of them were quoted.
    const QList<QStringList> records = CsvText::parse(QString::fromUtf8(bytes), u';');
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0],
              (QStringList{"Класс", "Литера", "Предмет", "Раздел", "Тема урока", "Версия урока",
                           "Тип урока", "Ученик", "Оценка", "Дата", "Файл"}));
    // The eleventh field is the file's path, which depends on the temporary folder and is checked
    // separately.
    EXPECT_EQ(
        records[1].mid(0, 10),
        (QStringList{"9", "А", "Физика", "Раздел", "Тема урока", "Версия 7", "0", "Иванов Кирилл",
                     "4", daysAgo(2).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))}));
    EXPECT_EQ(records[2][7], QStringLiteral("Агеева Анна"));
    // Compared as files, so a different spelling of the same path does not matter.
    EXPECT_EQ(QFileInfo(records[2][10]), QFileInfo(path("9Б/Химия/b.rsl")));
    EXPECT_TRUE(ui<QLabel>("StatusHint")->text().contains(csv));

    // Cancelled: nothing written.
    QFile::remove(csv);
    // The one prepared answer went to the first export, so this dialog returns no name. The file
    // was removed first because the earlier export would otherwise still be found.
    ui<QAction>("ActionExportCSV")->trigger();
    EXPECT_FALSE(QFile::exists(csv));
}

TEST_F(QuorbinCommands, ExportOfAnEmptyListSaysSo) {
    start();
    ui<QAction>("ActionExportCSV")->trigger();
    // Index 1, because an earlier message already holds index 0.
    EXPECT_EQ(messages.shown.value(1), QStringLiteral("В списке нет результатов для экспорта."));
    // The empty list is noticed before a file name is asked for.
    EXPECT_TRUE(dialogs.askedStarts.isEmpty());
}

TEST_F(QuorbinCommands, PrintGoesThroughThePrintDialogToPdf) {
    // Written before the window starts, so that it is this result with three questions that gets
    // read and shown.
    writeResult(path("9Б/Химия/b.rsl"),
                {u"Агеева Анна", u"9", u"Б", u"Химия", 3, 5, daysAgo(0, QTime(10, 0)), 3, 3});
    startWithResults();
    const QString text = printedText();
    // 3 right and 5 wrong out of 8 are 37.5 and 62.5 percent, printed as 38 and 62, which still
    // make 100.
    for (const char* expected :
         {"Агеева Анна", "9 \"Б\"", "Химия", "Раздел", "Тема урока", "Контрольная работа",
          "Вcего в уроке 3 вопросов", "Правильных ответов 3 (38%)", "Неправильных ответов 5 (62%)",
          "Баллов 3 из 5 возможных", "Оценка: 4", "№", "Сколько будет 2 + 2?"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                << text.toStdString();
    // The question's text stands once in each of the three rows, so a lost or repeated row changes
    // the count.
    EXPECT_EQ(text.count(QStringLiteral("Сколько будет 2 + 2?")), 3);
}

// A result that fails to read leaves the shown one whole: its file name, the
// result held, the pane, the caption and so the print all stay one result.
TEST_F(QuorbinCommands, AResultThatFailsToReadLeavesTheShownOne) {
    startActive();
    const QString shown = form->shownFile();
    const QString unreadable = dir.filePath(QStringLiteral("сбой.rsl"));
    // The link gives the unreadable file a result's name inside the test's folder, so it is opened
    // like any other and fails only on reading.
    ASSERT_TRUE(QFile::link(QString::fromLatin1(kUnreadableFile), unreadable));
    dialogs.answers = {unreadable};
    QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);

    // The failure is told once; everything checked after it must still belong to b.rsl.
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(form->shownFile(), shown);
    EXPECT_EQ(form->shownResult().FIO(), wideToAnsi(u"Агеева Анна"));
    EXPECT_EQ(form->shownResult().ResultTable.Count(), 2);
    EXPECT_EQ(ui<QLabel>("LabelStudent")->text(), QStringLiteral("Агеева Анна"));
    EXPECT_EQ(ui<RibbonBar>("RibbonFormTable")->caption(), QStringLiteral("Дальвента: b.rsl"));
    const QString text = printedText();
    EXPECT_TRUE(text.contains(QStringLiteral("Агеева Анна"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Правильных ответов 3 (38%)"))) << text.toStdString();
}

TEST_F(QuorbinCommands, PrintWithoutAResultSaysSo) {
    start();
    ui<QAction>("ActionPrint")->trigger();
    EXPECT_EQ(messages.shown.value(1), QStringLiteral("Не выбран результат для печати."));
}

TEST_F(QuorbinCommands, ADroppedResultFileOpensAsOpenDoes) {
    startWithResults();
    const QString notes = dir.filePath(QStringLiteral("заметки.txt"));
    writeBytes(notes, "text");
    // With no result file among those dragged the drop is refused, and the shown result stays.
    EXPECT_FALSE(drop({notes}));
    EXPECT_EQ(ui<QLabel>("LabelStudent")->text(), QStringLiteral("Агеева Анна"));

    // The text file comes first in the list, so the window has to look past it to find the result.
    EXPECT_TRUE(drop({notes, path("9А/Физика/a.rsl")}));
    EXPECT_EQ(ui<RibbonBar>("RibbonFormTable")->caption(), QStringLiteral("Дальвента: a.rsl"));
    EXPECT_EQ(ui<QLabel>("LabelStudent")->text(), QStringLiteral("Иванов Кирилл"));
    // The text file that came along is passed over without a message.
    EXPECT_TRUE(messages.shown.isEmpty());
}
