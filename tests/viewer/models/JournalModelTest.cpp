#include "viewer/ui/JournalModel.h"
#include "tests/viewer/models/ModelCatalogue.h"
#include "viewer/ui/MarkLook.h"

#include "common/IoError.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <gtest/gtest.h>

TEST(JournalModel, FollowsTheListOnlyWhileOnShow) {
    ShownCatalogue shown;
    shown.replace(modelCatalogue(), false);
    JournalModel model(shown);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 0); // built when first shown

    model.setFollowing(true);
    // Two students, the lessons' means and their three school's figures;
    // two lessons, the mean and the count.
    ASSERT_EQ(model.rowCount(), 6);
    ASSERT_EQ(model.columnCount(), 4);
    EXPECT_EQ(model.index(1, 0).data().toString(), QStringLiteral("3 5")); // Иванов, retaken
    EXPECT_EQ(model.latestFile(model.index(1, 0)), QStringLiteral("b"));
    EXPECT_EQ(model.index(2, 0).data().toString(), QStringLiteral("4.00"));

    ShownCatalogue::Filter physics;
    physics.MySubject = wideToAnsi(u"Физика");
    shown.setFilter(physics);
    EXPECT_EQ(model.columnCount(), 3);

    // Off show, a change lets the journal go; asked for, it is built anew.
    model.setFollowing(false);
    shown.remove(QStringLiteral("b"));
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.journal().students().size(), 2u);
    EXPECT_EQ(model.index(1, 0).data().toString(), QStringLiteral("3"));
}

namespace {

QStringList rowHeaders(const QAbstractItemModel& model) {
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out.append(model.headerData(row, Qt::Vertical).toString());
    return out;
}

} // namespace

// Class 9А alone: Иванов Кирилл took physics twice (3, then 5); its list
// names Петрова Ирина, who took nothing, and Иванов with a doubled blank.
TEST(JournalModel, ShowsTheClassListOfTheClassOnShow) {
    ShownCatalogue shown;
    shown.replace(modelCatalogue(), false);
    JournalModel model(shown);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QStringList asked;
    bool readable = true;
    model.setClassLists([&](const QString& className) -> std::optional<ClassList> {
        asked.append(className);
        if (!readable)
            throw IoError(QStringLiteral("Файл списка класса 9А.cls не найден"));
        TMyClassTable table;
        table.MyClass = "9";
        table.MyClassLitera = wideToAnsi(u"А");
        for (const char16_t* name : {u"Петрова Ирина", u"Иванов  Кирилл"})
            table.AddTMyStudentRecFields(wideToAnsi(QStringView(name)), {}, {}, {}, {}, {}, 0);
        return ClassList::of(table);
    });
    model.setFollowing(true);
    EXPECT_TRUE(model.shownClass().isEmpty()); // two classes: no list is asked for
    EXPECT_TRUE(asked.isEmpty());

    ShownCatalogue::Filter nineA;
    nineA.MyClass = "9";
    nineA.MyClassLitera = wideToAnsi(u"А");
    shown.setFilter(nineA);
    EXPECT_EQ(asked, QStringList{"9А"});
    EXPECT_EQ(rowHeaders(model),
              (QStringList{"Петрова Ирина", "Иванов Кирилл", "Средний балл", "Успеваемость, %",
                           "Качество, %", "СОУ, %", "Не сдавали"}));
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("нет"));
    EXPECT_TRUE(model.index(0, 0).data(Qt::ForegroundRole).isValid()); // greyed
    EXPECT_EQ(model.index(1, 0).data().toString(), QStringLiteral("3 5"));
    EXPECT_FALSE(model.index(1, 0).data(Qt::ForegroundRole).isValid());
    EXPECT_EQ(model.latestFile(model.index(0, 0)), QString());
    // Over the marks the cell shows, Иванов's 3 and 5: СОУ (36 + 100)/2;
    // Петрова did not take it.
    EXPECT_EQ(model.index(3, 0).data().toString(), QStringLiteral("100.0"));
    EXPECT_EQ(model.index(5, 0).data().toString(), QStringLiteral("68.0"));
    EXPECT_EQ(model.index(6, 0).data().toString(), QStringLiteral("1"));

    // The best attempts wait for the percents, read beside the window;
    // files that cannot be read have none, and the earlier stays.
    model.setAttempts(Attempts::Best);
    EXPECT_TRUE(model.waiting());
    EXPECT_EQ(model.rowCount(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.waiting(); }, 5000));
    EXPECT_EQ(model.index(1, 0).data().toString(), QStringLiteral("3"));
    model.setAttempts(Attempts::Last);
    EXPECT_EQ(model.index(1, 0).data().toString(), QStringLiteral("5"));

    // A list that cannot be read is told, and the journal goes on without.
    readable = false;
    model.rebuild();
    EXPECT_EQ(model.classListProblem(), QStringLiteral("Файл списка класса 9А.cls не найден"));
    EXPECT_EQ(rowHeaders(model).first(), QStringLiteral("Иванов Кирилл"));
}

// Иванов's physics cell holds 3, then the retake's 5: it is tinted by the
// mark the attempts chosen show, the latest of all when all are shown, and
// its tool-tip names the attempts it leaves out.
TEST(JournalModel, ACellIsTintedByTheMarkItsAttemptsCount) {
    ShownCatalogue shown;
    shown.replace(modelCatalogue(), false);
    JournalModel model(shown);
    model.setFollowing(true);
    const struct {
        Attempts attempts;
        QString text;
        int tintingMark;
        QString others;
    } cases[] = {{Attempts::All, "3 5", 5, ""},
                 {Attempts::First, "3", 3, "Другие попытки: 5 (03.12.2026)"},
                 {Attempts::Last, "5", 5, "Другие попытки: 3 (01.12.2026)"}};
    for (const auto& c : cases) {
        model.setAttempts(c.attempts);
        const QModelIndex ivanov = model.index(1, 0);
        EXPECT_EQ(ivanov.data().toString(), c.text);
        EXPECT_EQ(ivanov.data(Qt::BackgroundRole).value<QColor>(), *MarkLook::tint(c.tintingMark))
            << c.text.toStdString();
        EXPECT_EQ(ivanov.data(Qt::ToolTipRole).toString(), c.others);
    }
}
