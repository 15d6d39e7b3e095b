#include "common/SharedText.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

// A shared text reads as the text it was given, compares as that text does,
// and the same text is one number whichever thread gave it.
TEST(SharedText, ReadsAndComparesAsItsText) {
    const SharedText empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.text(), AnsiString());
    EXPECT_EQ(SharedText(AnsiString()), empty);

    const SharedText ivanov(wideToAnsi(u"Иванов Пётр"));
    EXPECT_EQ(ansiToWide(ivanov), QStringLiteral("Иванов Пётр"));
    EXPECT_EQ(ivanov.size(), 11);
    EXPECT_EQ(ivanov, wideToAnsi(u"Иванов Пётр"));
    EXPECT_EQ(ivanov, SharedText(wideToAnsi(u"Иванов Пётр")));
    EXPECT_FALSE(ivanov == SharedText(wideToAnsi(u"иванов пётр"))); // letter case counts

    // Ordered as the texts' bytes, whatever order they were first met in.
    const struct {
        const char* a;
        const char* b;
    } ordered[] = {{"", "9"}, {"10", "9"}, {"9", "9А"}, {"A", "a"}};
    for (const auto& c : ordered) {
        const SharedText b(AnsiString(c.b)); // met first
        const SharedText a(AnsiString(c.a));
        EXPECT_LT(a, b) << c.a << " " << c.b;
        EXPECT_GT(b, a) << c.a << " " << c.b;
    }

    SharedWideText version;
    version = QStringLiteral("Версия 2");
    EXPECT_EQ(version.text(), QStringLiteral("Версия 2"));
}

// Readers of a scan share texts at once: each text gets one number, and
// every thread reads it back whole.
TEST(SharedText, ThreadsGivingTheSameTextsGetTheSameOnes) {
    constexpr int kThreads = 8;
    constexpr int kTexts = 500;
    std::vector<std::vector<SharedText>> got(kThreads);
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&got, t] {
                for (int i = 0; i < kTexts; ++i)
                    got[size_t(t)].push_back(SharedText(QByteArray("ученик ") +
                                                        QByteArray::number((i * 7 + t) % kTexts)));
            });
    }
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kTexts; ++i) {
            const QByteArray expected =
                QByteArray("ученик ") + QByteArray::number((i * 7 + t) % kTexts);
            ASSERT_EQ(got[size_t(t)][size_t(i)].text(), expected);
            ASSERT_EQ(got[size_t(t)][size_t(i)], SharedText(expected));
        }
}
