// The list's filters by lesson type and by lesson, and long lesson titles in
// the list: cut after a whole word, whole in their tool-tips.

#include "common/CsvText.h"
#include "tests/viewer/ui/QuorbinFixture.h"
#include "viewer/ui/ResultListModel.h"
#include "widgets/WordElideDelegate.h"

#include <QHelpEvent>
#include <QStyleOptionViewItem>
#include <QToolTip>

namespace {

// Drives the result list's lesson-type and lesson filters through their combo boxes, and checks
// that the list, the journal page and the CSV export follow them. Each test writes extra result
// files beside the fixture's three and then calls startWithResults(); the helpers look widgets up
// in the open form, so they work only after that call. Filter steps build on each other, each
// starting from the choice the last one left. The title test compares what the cell's delegate
// would draw with the tool-tip a simulated hover brings up.
class QuorbinFilters : public Quorbin {
protected:
    GridView* list() const { return ui<GridView>("SGFiles"); }
    QComboBox* lessons() const { return ui<QComboBox>("ComboBoxFilterByLesson"); }

    // The whole of the journal's rows of pupils, each beginning with a name.
    QStringList journalPupils() const {
        const QAbstractItemModel* journal = ui<QTableView>("JournalTable")->model();
        QStringList names;
        for (int row = 0; row < journal->rowCount(); ++row)
            names.append(journal->headerData(row, Qt::Vertical).toString());
        // Seven rows give three pupils. The clamp to 0 matters because mid() takes a negative
        // length as "to the end", so a journal of under four rows would return its figures as
        // pupils. A fifth figures row would need this number changed.
        return names.mid(0, std::max(0, int(names.size()) - 4)); // less the figures' rows
    }

    // Returns an empty string when the hover brings up no tip. Hiding is not immediate, so a check
    // that expects no tip has to run before any tip has been shown.
    QString toolTipOf(const QModelIndex& index) const {
        QToolTip::hideText();
        // An index scrolled out of view has a rectangle outside the viewport, and the hover would
        // miss it. The intersection below does the same for a cell wider than the viewport, whose
        // own centre may be off screen.
        list()->scrollTo(index);
        const QPoint at =
            list()->visualRect(index).intersected(list()->viewport()->rect()).center();
        QHelpEvent help(QEvent::ToolTip, at, list()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list()->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    // The text the list draws in the cell.
    QString shownIn(const QModelIndex& index) const {
        auto* delegate = qobject_cast<WordElideDelegate*>(list()->itemDelegateForIndex(index));
        if (!delegate)
            return index.data().toString(); // drawn as the grid draws every cell
        // The option is filled as for painting: the list's font and the cell's present rectangle.
        // A setColumnWidth() made before the call therefore changes the text returned.
        QStyleOptionViewItem option;
        option.initFrom(list());
        option.widget = list();
        option.rect = list()->visualRect(index);
        return delegate->shownText(option, index);
    }
};

} // namespace

// Beside the window tests' three (two training tests of type 0 and one of
// a type no station writes), a test paper, a quiz and a training test with
// a time limit, of class 9А's physics.
TEST_F(QuorbinFilters, EachLessonTypeLeavesItsResultsAndThePagesFollow) {
    writeResult(path("9А/Физика/d.rsl"),
                {u"Борисов Олег", u"9", u"А", u"Физика", 2, 1, daysAgo(1), 3});
    writeResult(path("9А/Физика/e.rsl"),
                {u"Волков Иван", u"9", u"А", u"Физика", 2, 1, daysAgo(1), 2});
    writeResult(path("9А/Физика/f.rsl"),
                {u"Гусева Мария", u"9", u"А", u"Физика", 2, 1, daysAgo(1), 1});
    startWithResults();
    auto* types = ui<QComboBox>("ComboBoxLessonType");
    EXPECT_EQ(items(types), (QStringList{"Все", "Контрольные", "Опросы", "Тренировочные"}));
    EXPECT_EQ(types->currentText(), QStringLiteral("Все"));
    // The journal is brought to the front once, before the loop. students() gives an empty list
    // when the grid is hidden, so the checks below also need the grid to stay visible beside this
    // page.
    ui<QTabWidget>("PageControlMain")->setCurrentWidget(ui<QWidget>("JournalPage"));

    const struct {
        const char* choice;
        QStringList students;
    } cases[] = {
        {"Контрольные", {"Борисов Олег"}},
        {"Опросы", {"Волков Иван"}},
        {"Тренировочные", {"Агеева Анна", "Гусева Мария", "Иванов Кирилл"}},
        {"Все",
         {"Агеева Анна", "Борисов Олег", "Волков Иван", "Гусева Мария", "Иванов Кирилл",
          "Петров Глеб"}},
    };
    // The three types together pick 1 + 1 + 3 = 5 of the six results. Петров's has a type outside
    // them, so he appears only under "Все".
    for (const auto& c : cases) {
        choose(types, QString::fromUtf8(c.choice));
        EXPECT_EQ(students(), c.students) << c.choice;
        const QStringList pupils = journalPupils();
        // Stops the test on a size mismatch, as the loop below indexes both lists by the same i.
        ASSERT_EQ(pupils.size(), c.students.size()) << c.choice;
        // Only the start is compared, because a journal of several classes adds the class to the
        // name, as in "Агеева Анна (9Б)".
        for (qsizetype i = 0; i < pupils.size(); ++i)
            EXPECT_TRUE(pupils[i].startsWith(c.students[i])) << c.choice << " " << i;
    }

    // A report over the list says which type it holds.
    choose(types, QStringLiteral("Контрольные"));
    const QString csv = dir.filePath(QStringLiteral("журнал.csv"));
    dialogs.answers = {csv};
    ui<QAction>("ActionExportCSV")->trigger();
    const QList<QStringList> records =
        CsvText::parse(QString::fromUtf8(readBytes(csv)).mid(1), u';');
    // The record must match whole, with exactly these two fields. The report words the type
    // differently from the filter's "Контрольные".
    EXPECT_TRUE(records.contains(QStringList{"Тип урока", "контрольные работы"}));
}

// The lesson list depends on the subject: it is filled from the chosen subject's lessons, and
// falls back to "Все" whenever the subject changes.
TEST_F(QuorbinFilters, TheLessonListOffersTheChosenSubjectsLessonsAndStartsAgainWithIt) {
    const auto write = [&](const char* file, const char16_t* fio, const char16_t* subject,
                           const char16_t* theme, const char16_t* lesson) {
        ResultSpec spec{fio, u"9", u"А", subject, 2, 1, daysAgo(1)};
        spec.theme = theme;
        spec.lesson = lesson;
        writeResult(path(file), spec);
    };
    write("9А/d.rsl", u"Борисов Олег", u"Физика", u"Механика", u"Законы Ньютона");
    write("9А/e.rsl", u"Волков Иван", u"Физика", u"Оптика", u"Линзы");
    write("9А/f.rsl", u"Гусева Мария", u"Химия", u"Повторение", u"Итоговый тест");
    startWithResults();
    auto* subjects = ui<QComboBox>("ComboBoxFilterBySubject");
    EXPECT_EQ(items(lessons()), QStringList{"Все"});
    EXPECT_FALSE(lessons()->isEnabled());

    // The order of the steps matters. Chemistry is chosen while "Тема урока" of physics is still
    // selected; if that title were carried over, the list would show Агеева alone instead of
    // Агеева and Гусева.
    const struct {
        const char* what;
        QComboBox* list;
        const char* choice;
        QStringList lessons;
        const char* lessonShown;
        QStringList students;
    } steps[] = {
        {"a subject's lessons",
         subjects,
         "Физика",
         {"Все", "Законы Ньютона", "Линзы", "Тема урока"},
         "Все",
         {"Борисов Олег", "Волков Иван", "Иванов Кирилл", "Петров Глеб"}},
        {"one of them",
         lessons(),
         "Тема урока",
         {"Все", "Законы Ньютона", "Линзы", "Тема урока"},
         "Тема урока",
         {"Иванов Кирилл", "Петров Глеб"}},
        // Chemistry has a lesson of that section and title too; it is not
        // the one the teacher chose.
        {"another subject: every one of its lessons",
         subjects,
         "Химия",
         {"Все", "Итоговый тест", "Тема урока"},
         "Все",
         {"Агеева Анна", "Гусева Мария"}},
        {"one of those",
         lessons(),
         "Итоговый тест",
         {"Все", "Итоговый тест", "Тема урока"},
         "Итоговый тест",
         {"Гусева Мария"}},
        {"every subject", subjects, "Все", {"Все"}, "Все", {}},
    };
    for (const auto& step : steps) {
        choose(step.list, QString::fromUtf8(step.choice));
        EXPECT_EQ(items(lessons()), step.lessons) << step.what;
        EXPECT_EQ(lessons()->currentText(), QString::fromUtf8(step.lessonShown)) << step.what;
        // A list holding just "Все" offers no choice and is expected to be disabled.
        EXPECT_EQ(lessons()->isEnabled(), step.lessons.size() > 1) << step.what;
        // An empty students list in a step means "not compared here". The last step uses it, and
        // the count after the loop covers it: three fixture results and three written above make
        // 6.
        if (!step.students.isEmpty()) {
            EXPECT_EQ(students(), step.students) << step.what;
        }
    }
    EXPECT_EQ(students().size(), 6);

    // A report over the list names the lesson chosen.
    choose(subjects, QStringLiteral("Физика"));
    // The subject has to be chosen first, since choose() fails on a lesson its list does not yet
    // offer.
    choose(lessons(), QStringLiteral("Законы Ньютона"));
    ui<QAction>("ActionExportCSV")->trigger(); // cancelled: only the name offered is read
    EXPECT_TRUE(dialogs.askedStarts.value(0).endsWith(
        QStringLiteral("/Результаты Физика Законы Ньютона %1.csv")
            .arg(QDate::currentDate().toString(Qt::ISODate))))
        << dialogs.askedStarts.value(0).toStdString();
}

TEST_F(QuorbinFilters, ALongLessonTitleIsCutAfterAWholeWordAndWholeInItsToolTip) {
    const QString title =
        QStringLiteral("Законы Ньютона и их применение к движению тел в повседневной жизни");
    ResultSpec spec{u"Борисов Олег", u"9", u"А", u"Физика", 2, 1, daysAgo(1)};
    // utf16() points into title's own buffer, so title must stay alive and unchanged while spec is
    // in use.
    spec.lesson = reinterpret_cast<const char16_t*>(title.utf16());
    writeResult(path("9А/d.rsl"), spec);
    startWithResults();
    // If the pupil is not in the list, indexOf() gives -1 and the index is invalid, which the
    // assertion below catches.
    const QModelIndex lesson = list()->model()->index(
        int(students().indexOf(QStringLiteral("Борисов Олег"))), ResultListModel::Lesson);
    ASSERT_TRUE(lesson.isValid());

    // Whole first: a tool-tip shown lingers a moment after it is hidden.
    list()->setColumnWidth(ResultListModel::Lesson,
                           list()->fontMetrics().horizontalAdvance(title) + 20);
    EXPECT_EQ(shownIn(lesson), title);
    EXPECT_EQ(toolTipOf(lesson), QString());

    for (const int width : {90, 150, 240}) {
        list()->setColumnWidth(ResultListModel::Lesson, width);
        const QString shown = shownIn(lesson);
        // Asserted, not just expected: the chopped(1) below must remove the ellipsis and not a
        // letter of the title.
        ASSERT_TRUE(shown.endsWith(u'…')) << width << " " << shown.toStdString();
        const QString kept = shown.chopped(1);
        EXPECT_TRUE(title.startsWith(kept)) << shown.toStdString();
        // The first character left out must be a space. "Законы…" keeps 6 characters and title[6]
        // is a space, so it passes; "Законы Нью…" keeps 10 and title[10] is "т", so it fails.
        EXPECT_TRUE(title.at(kept.size()).isSpace()) << "a word cut: " << shown.toStdString();
        EXPECT_EQ(toolTipOf(lesson), title) << width;
    }
}
