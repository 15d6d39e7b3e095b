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
