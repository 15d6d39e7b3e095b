#include "reports/JournalReport.h"

#include "common/CsvText.h"
#include "formats/TMyClassTableKind.h"
#include "reports/ReportFiles.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/Workbooks.h"

#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>

namespace {

AnsiString a(QStringView text) { return wideToAnsi(text); }

// Class 9А's list: Петров, Ёлкина, Андреев. Петров took Дроби twice (5,
// then 3) and Степени (4); Ёлкина, as "Елкина", Дроби (4); Андреев
// nothing; Яковлев, not in the list, Дроби (2).
class JournalSheet : public ::testing::Test {
protected:
    void SetUp() override {
        const struct {
            const char16_t* fio;
            const char16_t* lesson;
            qint32 mark;
            double when;
        } rows[] = {
            {u"Петров Илья", u"Дроби", 5, 10},   {u"Петров Илья", u"Дроби", 3, 11},
            {u"Елкина Анна", u"Дроби", 4, 10},   {u"Яковлев Дмитрий", u"Дроби", 2, 10},
            {u"Петров Илья", u"Степени", 4, 12},
        };
        for (const auto& r : rows)
            catalogue.AddTWorkFilesRecFields("9", a(u"А"), a(u"Алгебра"), a(u"Числа"), a(r.lesson),
                                             QStringLiteral("v1"), a(r.fio), r.mark, r.when,
                                             QStringLiteral("/r/%1.rsl").arg(catalogue.Count()));
        TMyClassTableKind table;
        table.MyClass = "9";
        table.MyClassLitera = a(u"А");
        for (const char16_t* name : {u"Петров Илья", u"Ёлкина Анна", u"Андреев Борис"})
            table.AddTMyStudentRecFields(a(name), {}, {}, {}, {}, {}, 0);
        list = ClassList::of(table);
        list.file = QStringLiteral("/классы/9А.cls");
        scope.schoolClass = QStringLiteral("9А");
        scope.made = QDate(2026, 12, 16);
    }

    ReportTable sheet(Attempts attempts) const {
        std::vector<int> records(size_t(catalogue.Count()));
        std::iota(records.begin(), records.end(), 0);
        Journal::Options options;
        options.attempts = attempts;
        options.classList = list;
        return journalReport(Journal::of(catalogue, records, options), scope);
    }

    TWorkFilesList catalogue;
    ClassList list;
    ReportScope scope;
};

// The rows of a sheet read back from the workbook below its header row,
// the name and the two lessons' cells of each, as JSON: [[value, type], …].
QStringList rowsBelow(const QJsonObject& sheet, const QString& header) {
    QStringList out;
    bool below = false;
    for (const QJsonValue& row : sheet["rows"].toArray()) {
        if (below)
            out.append(QString::fromUtf8(
                QJsonDocument(QJsonArray{row[0], row[1], row[2]}).toJson(QJsonDocument::Compact)));
        below = below || row[0][0].toString() == header;
    }
    return out;
}

} // namespace

// The last attempts, one column a lesson. Means: Дроби (3 + 4 + 2)/3 =
// 3.00, Степени 4.00. Figures over the same marks, Дроби 3, 4, 2:
// успеваемость 2/3 = 66.7, качество 1/3 = 33.3, СОУ (36 + 64 + 16)/3 =
// 38.7; Степени 4: 100, 100, 64. Not taken: Дроби Андреев, Степени
// Ёлкина and Андреев. A whole number reads back from the workbook as "int";
// the means show two decimals, the percents under them one.
TEST_F(JournalSheet, WorkbookCarriesTheClassListTheFiguresAndTheAttempts) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal.xlsx"));
    ReportFiles::writeXlsx(sheet(Attempts::Last), path);
    const QJsonObject book = workbookSheets(path)[0].toObject();

    const QJsonArray rows = book["rows"].toArray();
    const auto line = [&](const QString& label) {
        for (const QJsonValue& row : rows)
            if (row[0][0].toString() == label)
                return row[1][0].toString();
        return QString();
    };
    const auto firstLessonFormat = [&](const QString& label) {
        for (qsizetype r = 0; r < rows.size(); ++r)
            if (rows[r][0][0].toString() == label)
                return book["numberFormats"][QStringLiteral("B%1").arg(r + 1)].toString();
        return QString();
    };
    EXPECT_EQ(line(QStringLiteral("Класс")), QStringLiteral("9А"));
    EXPECT_EQ(line(QStringLiteral("Попытки")), QStringLiteral("Последняя"));
    EXPECT_EQ(line(QStringLiteral("Список класса")), QStringLiteral("9А.cls"));

    EXPECT_EQ(rowsBelow(book, QStringLiteral("Ученик")),
              (QStringList{
                  R"j([["Петров Илья","str"],[3,"int"],[4,"int"]])j",
                  R"j([["Ёлкина Анна","str"],[4,"int"],["нет","str"]])j",
                  R"j([["Андреев Борис","str"],["нет","str"],["нет","str"]])j",
                  R"j([["Яковлев Дмитрий (нет в списке)","str"],[2,"int"],[null,"NoneType"]])j",
                  R"j([["Средний балл","str"],[3,"int"],[4,"int"]])j",
                  R"j([["Успеваемость, %","str"],[66.7,"float"],[100,"int"]])j",
                  R"j([["Качество, %","str"],[33.3,"float"],[100,"int"]])j",
                  R"j([["СОУ, %","str"],[38.7,"float"],[64,"int"]])j",
                  R"j([["Не сдавали","str"],[1,"int"],[2,"int"]])j",
              }));
    EXPECT_EQ(firstLessonFormat(QStringLiteral("Средний балл")), QStringLiteral("0.00"));
    for (const char* percent : {"Успеваемость, %", "Качество, %", "СОУ, %"})
        EXPECT_EQ(firstLessonFormat(QString::fromUtf8(percent)), QStringLiteral("0.0")) << percent;
}

// All attempts: Петров's two of Дроби take two columns; a "нет" stands in
// the lesson's first, as does each lesson's figure, over the four marks
// 5, 3, 4, 2: mean 3.50, успеваемость 3/4, качество 2/4, СОУ (100 + 36 +
// 64 + 16)/4 = 54.0.
TEST_F(JournalSheet, CsvPutsNoResultAndFiguresInTheLessonsFirstColumn) {
    const QList<QStringList> records = CsvText::parse(
        ReportFiles::csv(sheet(Attempts::All), ReportFiles::CsvForm::Spreadsheet), u';');
    EXPECT_TRUE(records.contains(QStringList{"Попытки", "Все попытки"}));
    qsizetype header = 0;
    while (header < records.size() && records[header].value(0) != QStringLiteral("Ученик"))
        ++header;
    ASSERT_LT(header, records.size());
    const QList<QStringList> expected = {
        {"Ученик", "1", "2", "", "Средний балл", "Результатов"},
        {"Петров Илья", "5", "3", "4", "4,00", "3"},
        {"Ёлкина Анна", "4", "", "нет", "4,00", "1"},
        {"Андреев Борис", "нет", "", "нет", "", "0"},
        {"Яковлев Дмитрий (нет в списке)", "2", "", "", "2,00", "1"},
        {"Средний балл", "3,50", "", "4,00"},
        {"Успеваемость, %", "75,0", "", "100,0"},
        {"Качество, %", "50,0", "", "100,0"},
        {"СОУ, %", "54,0", "", "64,0"},
        {"Не сдавали", "1", "", "2"},
    };
    EXPECT_EQ(records.mid(header), expected);
}
