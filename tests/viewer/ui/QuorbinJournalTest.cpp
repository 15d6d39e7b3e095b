// The class journal page of the viewer over the three results of the
// window tests: Агеева (9Б, Химия), Иванов (9А, Физика), Петров (10А,
// Физика), each with the mark 4; and with a class list, over the lesson of
// class 9А whose figures are worked out by hand (LessonFixture).

#include "common/DateTimeValue.h"
#include "formats/TMyClassTableKind.h"
#include "formats/TRezultListsKind.h"
#include "tests/support/LessonFixture.h"
#include "tests/viewer/ui/QuorbinFixture.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTableView>

class QuorbinJournal : public Quorbin {
protected:
    // Every attempt in the cells, as these cases were worked out.
    void SetUp() override {
        Quorbin::SetUp();
        moreSettings = "\n[Figures]\nAttempts=all\n";
    }

    QTableView* journal() const { return ui<QTableView>("JournalTable"); }

    void showJournal() {
        ui<QTabWidget>("PageControlMain")->setCurrentWidget(ui<QWidget>("JournalPage"));
        QTest::qWait(10);
    }

    QStringList rowHeaders() const {
        QStringList out;
        const QAbstractItemModel* model = journal()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            out.append(model->headerData(row, Qt::Vertical).toString());
        return out;
    }

    QString cell(int row, int column) const {
        return journal()->model()->index(row, column).data().toString();
    }
};

TEST_F(QuorbinJournal, StudentsAgainstLessonsFollowingTheFilters) {
    startWithResults();
    showJournal();
    const QAbstractItemModel* model = journal()->model();
    EXPECT_EQ(rowHeaders(),
              (QStringList{"Агеева Анна (9Б)", "Иванов Кирилл (9А)", "Петров Глеб (10А)",
                           "Средний балл", "Успеваемость, %", "Качество, %", "СОУ, %"}));
    // Physics began five days ago, chemistry today; of one name, they say
    // their subjects.
    ASSERT_EQ(model->columnCount(), 4);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(),
              QStringLiteral("Тема урока (Физика)\n") +
                  daysAgo(5).toString(QStringLiteral("dd.MM")));
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(),
              QStringLiteral("Физика — Раздел"));
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Средний балл"));
    EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Результатов"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("4"));
    EXPECT_EQ(cell(1, 1), QString()); // Иванов had no chemistry
    EXPECT_EQ(cell(1, 2), QStringLiteral("4.00"));
    EXPECT_EQ(cell(1, 3), QStringLiteral("1"));
    EXPECT_EQ(cell(3, 0), QStringLiteral("4.00"));
    EXPECT_TRUE(journal()->model()->index(1, 0).data(Qt::BackgroundRole).isValid());

    // One class: no class beside the names; one lesson of the name.
    choose(ui<QComboBox>("ComboBoxMyClass"), QStringLiteral("10"));
    EXPECT_EQ(rowHeaders().mid(0, 2), (QStringList{"Петров Глеб", "Средний балл"}));
    EXPECT_TRUE(
        model->headerData(0, Qt::Horizontal).toString().startsWith(QStringLiteral("Тема урока\n")));
}

// While the folder is read the page says so, and its legend says what the
// tints mean and which mark of a cell tints it under the attempts chosen.
TEST_F(QuorbinJournal, SaysWhileTheFolderIsReadAndExplainsItsTints) {
    writeMany(150, 1, path("many"));
    startWithResults();
    showJournal();
    QLabel* waiting = ui<QLabel>("LabelJournalWaiting");
    QTest::mouseClick(ui<QToolButton>("SBReshowAll"), Qt::LeftButton);
    ASSERT_TRUE(form->isScanning());
    EXPECT_TRUE(waiting->isVisible());
    EXPECT_EQ(waiting->text(), QStringLiteral("Идёт чтение папки…"));
    waitForScan();
    EXPECT_FALSE(waiting->isVisible());

    QLabel* legend = ui<QLabel>("JournalLegend");
    EXPECT_TRUE(legend->isVisible());
    const QColor tint = journal()->model()->index(1, 0).data(Qt::BackgroundRole).value<QColor>();
    ASSERT_TRUE(tint.isValid());
    for (const char* words :
         {"Цвет клетки по оценке", "2 и ниже", "«нет»", "где оценок несколько, цвет по последней"})
        EXPECT_TRUE(legend->text().contains(QString::fromUtf8(words))) << words;
    choose(ui<QComboBox>("ComboBoxJournalAttempts"), QStringLiteral("Первая"));
    EXPECT_TRUE(legend->text().contains(QStringLiteral("в клетке первая попытка, цвет по ней")));
}

TEST_F(QuorbinJournal, DoubleClickOpensTheLatestResultOfTheCell) {
    startWithResults();
    // A second, later physics result of Иванов.
    writeResult(path("9А/Физика/later.rsl"),
                {u"Иванов Кирилл", u"9", u"А", u"Физика", 2, 6, daysAgo(1)});
    QTest::mouseClick(ui<QToolButton>("SBReshowAll"), Qt::LeftButton);
    waitForScan();
    showJournal();
    ASSERT_EQ(cell(1, 0), QStringLiteral("4 4"));
    const QPoint centre = journal()->visualRect(journal()->model()->index(1, 0)).center();
    // The press of a real double click comes first.
    QTest::mousePress(journal()->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(journal()->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(journal()->viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(form->shownFile(), path("9А/Физика/later.rsl"));
    EXPECT_EQ(ui<QTabWidget>("PageControlMain")->currentIndex(), 0);
    // Chosen in the list too: delete asks about the result on show.
    messages.answers = {false};
    QTest::mouseClick(ui<QToolButton>("SBDelFile"), Qt::LeftButton);
    ASSERT_EQ(messages.asked.size(), 1);
    EXPECT_TRUE(
        messages.asked[0].contains(DateTimeValue::format(DateTimeValue::fromQDateTime(daysAgo(1)))))
        << messages.asked[0].toStdString();
}

namespace {

// A result of class 9А of the fixture's lesson, of weight-1 rows, right as
// given.
void writeLessonResult(const QString& path, const char* when, int mark,
                       std::initializer_list<bool> rows) {
    TRezultListsKind r;
    r.setMyClass("9");
    r.setMyClassLitera(wideToAnsi(u"А"));
    r.setMySubject(wideToAnsi(LessonFixture::kSubject));
    r.setMyTheme(wideToAnsi(LessonFixture::kTheme));
    r.setMySubTheme(wideToAnsi(LessonFixture::kLesson));
    r.setFIO(wideToAnsi(u"Иванов Пётр"));
    r.setMyTestDateTime(when);
    r.setResScore(mark);
    qint32 id = 0;
    for (const bool right : rows) {
        ++id;
        r.ResultTable.AddTResultRecFields(id, 0, "?", {}, {}, {}, 1, 1, 30, {}, "x", "ok", 1,
                                          right);
    }
    r.SaveToFile(path);
}

// Class 9А: the fixture's lesson, Иванов Пётр's two more tries of it, and
// the class file naming Иванов Пётр, Белова Дарья, Ёлкина as "Елкина Анна"
// and Новиков Глеб, who took nothing.
class QuorbinClassList : public QuorbinJournal {
protected:
    void SetUp() override {
        QuorbinJournal::SetUp();
        // Иванов Пётр's a.rsl takes the place of Иванов Кирилл's.
        lesson.emplace(results);
        // Иванов Пётр: a.rsl mark 3 at 50 %, g.rsl 5 at 100 %, h.rsl 4 at 25 %.
        writeLessonResult(lesson->folder + "/g.rsl", "14.12.2026 9:00:00", 5, {true, true});
        writeLessonResult(lesson->folder + "/h.rsl", "15.12.2026 9:00:00", 4,
                          {true, false, false, false});
        TMyClassTableKind table;
        table.MyClass = "9";
        table.MyClassLitera = wideToAnsi(u"А");
        for (const char16_t* name :
             {u"Иванов Пётр", u"Белова Дарья", u"Елкина Анна", u"Новиков Глеб"})
            table.AddTMyStudentRecFields(wideToAnsi(QStringView(name)), {}, {}, {}, {}, {}, 0);
        table.SaveToFile(classFile);
    }

    void showClassNineA() {
        choose(ui<QComboBox>("ComboBoxMyClass"), QStringLiteral("9"));
        choose(ui<QComboBox>("ComboBoxMyLitera"), QStringLiteral("А"));
        showJournal();
    }

    int columnOf(const QString& lesson) const {
        const QAbstractItemModel* model = journal()->model();
        for (int column = 0; column < model->columnCount(); ++column)
            if (model->headerData(column, Qt::Horizontal).toString().startsWith(lesson + u'\n'))
                return column;
        return -1;
    }

    QString label() const { return ui<QLabel>("LabelClassList")->text(); }

    std::optional<LessonFixture> lesson;
    QString classFile = dir.filePath(QStringLiteral("9А.cls"));
};

} // namespace

// Every pupil of the list, "нет" greyed where one took nothing, the class's
// others after them, marked; the bottom rows count who did not take each
// lesson. Законы Ньютона: all of Иванов's tries, 3 5 4; not taken by
// Новиков alone. Its figures over the marks shown, 3 5 4, 2 2, 4, 4, 5:
// успеваемость 6/8 = 75.0; over the best tries, 5, 2, 4, 4, 5: 4/5 = 80.0.
TEST_F(QuorbinClassList, ShowsEveryPupilOfTheListChosen) {
    startWithResults();
    showClassNineA();
    EXPECT_EQ(label(), QStringLiteral("Класс 9А: список класса не выбран"));
    EXPECT_FALSE(ui<QPushButton>("SBClassListOff")->isEnabled());
    dialogs.answers = {classFile};
    QTest::mouseClick(ui<QPushButton>("SBClassList"), Qt::LeftButton);
    EXPECT_EQ(label(), QStringLiteral("Класс 9А: список 9А.cls"));
    EXPECT_EQ(
        rowHeaders(),
        (QStringList{"Иванов Пётр", "Белова Дарья", "Елкина Анна", "Новиков Глеб",
                     "Егоров Иван (нет в списке)", "Зайцев Олег (нет в списке)", "Средний балл",
                     "Успеваемость, %", "Качество, %", "СОУ, %", "Не сдавали"}));
    const int newton = columnOf(LessonFixture::kLesson);
    ASSERT_GE(newton, 0);
    EXPECT_EQ(cell(0, newton), QStringLiteral("3 5 4"));
    EXPECT_EQ(cell(3, newton), QStringLiteral("нет"));
    EXPECT_TRUE(journal()->model()->index(3, newton).data(Qt::ForegroundRole).isValid());
    EXPECT_EQ(cell(4, newton), QStringLiteral("4"));
    EXPECT_TRUE(
        journal()->model()->headerData(4, Qt::Vertical, Qt::FontRole).value<QFont>().italic());
    EXPECT_EQ(cell(7, newton), QStringLiteral("75.0"));
    EXPECT_EQ(cell(10, newton), QStringLiteral("1"));

    // The best try is read from the files beside the window: g.rsl; the
    // last is h.rsl. The figures follow the marks shown.
    // Exported before they are in, the journal says it is not ready, not empty.
    choose(ui<QComboBox>("ComboBoxJournalAttempts"), QStringLiteral("Лучшая"));
    ui<QAction>("ActionExportExcel")->trigger();
    EXPECT_EQ(messages.shown.value(0),
              QStringLiteral("Журнал ещё не готов: дождитесь, пока прочитаются результаты, "
                             "чтобы выбрать лучшие попытки."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return journal()->model()->rowCount() > 0; }, 5000));
    EXPECT_EQ(cell(0, newton), QStringLiteral("5"));
    EXPECT_EQ(cell(7, newton), QStringLiteral("80.0"));
    choose(ui<QComboBox>("ComboBoxJournalAttempts"), QStringLiteral("Последняя"));
    EXPECT_EQ(cell(0, newton), QStringLiteral("4"));
    choose(ui<QComboBox>("ComboBoxJournalOrder"), QStringLiteral("По алфавиту"));
    EXPECT_EQ(rowHeaders().mid(0, 4),
              (QStringList{"Белова Дарья", "Елкина Анна", "Иванов Пётр", "Новиков Глеб"}));

    // Of several classes no list is shown, nor chosen.
    choose(ui<QComboBox>("ComboBoxMyClass"), QStringLiteral("Все"));
    choose(ui<QComboBox>("ComboBoxMyLitera"), QStringLiteral("Все"));
    EXPECT_FALSE(ui<QPushButton>("SBClassList")->isEnabled());
    EXPECT_FALSE(rowHeaders().contains(QStringLiteral("Новиков Глеб")));
}

// The card of a listed pupil whose results spell her name otherwise
// ("Ёлкина" for the list's "Елкина") is of her results.
TEST_F(QuorbinClassList, AListedPupilsCardIsOfHerResults) {
    startWithResults();
    showClassNineA();
    dialogs.answers = {classFile};
    QTest::mouseClick(ui<QPushButton>("SBClassList"), Qt::LeftButton);
    ASSERT_EQ(rowHeaders().value(2), QStringLiteral("Елкина Анна"));
    const QPoint at = journal()->visualRect(journal()->model()->index(2, 0)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, journal()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(journal()->viewport(), &event);
    ui<QAction>("ActionPupilCard")->trigger();
    child<QMenu>(form.get(), "JournalMenu")->hide();
    EXPECT_EQ(ui<QTabWidget>("PageControlMain")->currentWidget(), ui<QWidget>("PupilPage"));
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return ui<QLabel>("PupilTitle")->text() == QStringLiteral("Ёлкина Анна, 9А"); },
        5000))
        << ui<QLabel>("PupilTitle")->text().toStdString();

    // Narrowed to her, the list is not joined: the others would read as absent.
    choose(ui<QComboBox>("CBFilterByFIO"), QStringLiteral("Ёлкина Анна"));
    showJournal();
    EXPECT_TRUE(
        label().startsWith(QStringLiteral("Список класса не подключён: выбран один ученик")))
        << label().toStdString();
    EXPECT_FALSE(rowHeaders().contains(QStringLiteral("Новиков Глеб")));
}

// The list, the order and the attempts are kept in the settings and come
// back with the class's journal; taken off, the journal is of results alone.
TEST_F(QuorbinClassList, RemembersTheListOfEachClass) {
    startWithResults();
    showClassNineA();
    dialogs.answers = {classFile};
    QTest::mouseClick(ui<QPushButton>("SBClassList"), Qt::LeftButton);
    choose(ui<QComboBox>("ComboBoxJournalAttempts"), QStringLiteral("Первая"));
    form->close();
    const QString saved = QString::fromUtf8(readBytes(settings));
    EXPECT_TRUE(saved.contains(QStringLiteral("[JournalClassLists]\n9А=") + classFile))
        << saved.toStdString();

    start();
    showClassNineA();
    EXPECT_EQ(ui<QComboBox>("ComboBoxJournalAttempts")->currentText(), QStringLiteral("Первая"));
    EXPECT_EQ(rowHeaders().value(3), QStringLiteral("Новиков Глеб"));
    EXPECT_EQ(cell(0, columnOf(LessonFixture::kLesson)), QStringLiteral("3"));
    QTest::mouseClick(ui<QPushButton>("SBClassListOff"), Qt::LeftButton);
    EXPECT_FALSE(rowHeaders().contains(QStringLiteral("Новиков Глеб")));
    EXPECT_FALSE(rowHeaders().contains(QStringLiteral("Не сдавали")));
    EXPECT_EQ(label(), QStringLiteral("Класс 9А: список класса не выбран"));
}

// A name the list gives twice is one row, as the results cannot tell the
// two pupils apart; the page says so beside the list's name.
TEST_F(QuorbinClassList, SaysOfANameTheListGivesTwice) {
    TMyClassTableKind table;
    table.MyClass = "9";
    table.MyClassLitera = wideToAnsi(u"А");
    for (const char16_t* name : {u"Иванов Пётр", u"Белова Дарья", u"Иванов  Пётр"})
        table.AddTMyStudentRecFields(wideToAnsi(QStringView(name)), {}, {}, {}, {}, {}, 0);
    table.SaveToFile(classFile);
    startWithResults();
    showClassNineA();
    dialogs.answers = {classFile};
    QTest::mouseClick(ui<QPushButton>("SBClassList"), Qt::LeftButton);
    EXPECT_EQ(label(),
              QStringLiteral("Класс 9А: список 9А.cls. В списке класса повторяются: Иванов "
                             "Пётр. Результаты учеников с одним именем не различить, у "
                             "них одна строка"));
    EXPECT_EQ(rowHeaders().count(QStringLiteral("Иванов Пётр")), 1);
}

// A list of another class is not joined, and says why; one that cannot be
// read neither.
TEST_F(QuorbinClassList, RefusesAListOfAnotherClass) {
    startWithResults();
    choose(ui<QComboBox>("ComboBoxMyClass"), QStringLiteral("10"));
    showJournal();
    dialogs.answers = {classFile, dir.filePath(QStringLiteral("нет.cls"))};
    QTest::mouseClick(ui<QPushButton>("SBClassList"), Qt::LeftButton);
    QTest::mouseClick(ui<QPushButton>("SBClassList"), Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[0],
              QStringLiteral("В файле %1 список класса 9А, а в журнале класс 10А. "
                             "Выберите список класса 10А.")
                  .arg(classFile));
    EXPECT_TRUE(messages.shown[1].contains(QStringLiteral("не найден")))
        << messages.shown[1].toStdString();
    EXPECT_FALSE(ui<QPushButton>("SBClassListOff")->isEnabled());
    EXPECT_EQ(rowHeaders().first(), QStringLiteral("Петров Глеб"));
}
