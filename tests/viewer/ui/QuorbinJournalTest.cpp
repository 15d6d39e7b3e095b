// The class journal page of the viewer over the three results of the
// window tests: Агеева (9Б, Химия), Иванов (9А, Физика), Петров (10А,
// Физика), each with the mark 4.

#include "common/DateTimeValue.h"
#include "tests/viewer/ui/QuorbinFixture.h"

#include <QTableView>

class QuorbinJournal : public Quorbin {
protected:
    QTableView* journal() const { return ui<QTableView>("JournalTable"); }

    void showJournal() {
        ui<QTabWidget>("PageControlMain")->setCurrentWidget(journal());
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
    EXPECT_EQ(rowHeaders(), (QStringList{"Агеева Анна (9Б)", "Иванов Кирилл (9А)",
                                         "Петров Глеб (10А)", "Средний балл"}));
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
    EXPECT_EQ(rowHeaders(), (QStringList{"Петров Глеб", "Средний балл"}));
    EXPECT_TRUE(
        model->headerData(0, Qt::Horizontal).toString().startsWith(QStringLiteral("Тема урока\n")));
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
