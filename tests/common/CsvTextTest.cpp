#include "common/CsvText.h"

#include <gtest/gtest.h>

// A field is quoted where its separator, a quote or a line break would break
// the record, and nowhere else; what is written reads back the same.
TEST(CsvText, QuotesWhatTheSeparatorWouldBreakAndReadsItBack) {
    const struct {
        QChar separator;
        QStringList fields;
        const char16_t* expected;
    } cases[] = {
        {u',', {"9", "Иванов, Кирилл", "a;b"}, u"9,\"Иванов, Кирилл\",a;b\r\n"},
        {u';', {"9", "Иванов, Кирилл", "a;b"}, u"9;Иванов, Кирилл;\"a;b\"\r\n"},
        {u';',
         {"Он сказал \"да\"", "две\nстроки", ""},
         u"\"Он сказал \"\"да\"\"\";\"две\nстроки\";\r\n"},
    };
    for (const auto& c : cases) {
        const QString record = CsvText::record(c.fields, c.separator);
        EXPECT_EQ(record.toStdU16String(), std::u16string(c.expected));
        EXPECT_EQ(CsvText::parse(CsvText::kStart + record + record, c.separator),
                  (QList<QStringList>{c.fields, c.fields}));
    }
}

// A text a spreadsheet would run as a formula is written behind a single
// quote; numbers, negative ones too, stay numbers.
TEST(CsvText, ATextThatWouldStartAFormulaIsWrittenAsText) {
    const struct {
        QString field;
        QString written;
    } cases[] = {
        {"=HYPERLINK(\"http://example.invalid/\";\"Оценки\")",
         "\"'=HYPERLINK(\"\"http://example.invalid/\"\";\"\"Оценки\"\")\""},
        {"=1+1", "\"'=1+1\""},
        {"-2 и -3", "\"'-2 и -3\""},
        {"+7 999", "\"'+7 999\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"\tвкладка", "\"'\tвкладка\""},
        {"\rстрока", "\"'\rстрока\""},
        {"-15.8", "-15.8"},
        {"-15,8", "-15,8"},
        {"42", "42"},
        {"a=b", "a=b"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CsvText::record({c.field}, u';'), c.written + QStringLiteral("\r\n"))
            << c.field.toStdString();
        EXPECT_EQ(CsvText::parse(CsvText::record({c.field})).value(0).value(0),
                  c.written.startsWith(u'"') ? u'\'' + c.field : c.field)
            << c.field.toStdString();
    }
}
