// Reports on A4 as a teacher reads them: a journal wider than the paper in
// bands, each with every pupil's name; whose report it is on every page; no
// word broken into letters.

#include "paper/PrintedReport.h"
#include "catalogue/Journal.h"
#include "common/AnsiCodePage.h"
#include "reports/JournalReport.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>

namespace {

// The report as a PDF file's pages, as pdftotext reads them.
QStringList pagesOf(const PrintedReport& report) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    writeBytes(pdf, report.pdf());
    return pdfPages(pdf);
}

// A term's journal of 8А: so many pupils, each with a mark in each of so
// many lessons, one a day.
ReportTable termJournal(int pupils, int lessons) {
    TWorkFilesList catalogue;
    for (int l = 0; l < lessons; ++l)
        for (int p = 0; p < pupils; ++p)
            catalogue.AddTWorkFilesRecFields(
                "8", wideToAnsi(u"А"), wideToAnsi(u"Физика"), wideToAnsi(u"Механика"),
                wideToAnsi(QStringLiteral("Урок %1").arg(l + 1)), QStringLiteral("v1"),
                wideToAnsi(QStringLiteral("Ученикова%1 Анна").arg(QChar(u'А' + p))),
                2 + (p + l) % 4, 46000.0 + l, QStringLiteral("/r/%1.rsl").arg(catalogue.Count()));
    std::vector<int> records(size_t(catalogue.Count()));
    std::iota(records.begin(), records.end(), 0);
    ReportScope scope;
    scope.schoolClass = QStringLiteral("8А");
    return journalReport(Journal::of(catalogue, records), scope);
}

} // namespace

TEST(PrintedReport, AJournalWiderThanThePaperGoesOnInBandsWithEveryNameOnEachPage) {
    const ReportTable journal = termJournal(20, 35);
    PrintedReport report = PrintedReport::of(journal);
    ASSERT_TRUE(report.wide());
    const QStringList pages = pagesOf(report);
    ASSERT_GE(pages.size(), 2);
    for (qsizetype p = 0; p < pages.size(); ++p)
        for (int pupil = 0; pupil < 20; ++pupil) {
            const QString name = QStringLiteral("Ученикова%1 Анна").arg(QChar(u'А' + pupil));
            EXPECT_TRUE(pages[p].contains(name))
                << "page " << p + 1 << " lacks " << name.toStdString();
        }
    // Every lesson on one band, under its own header.
    EXPECT_EQ(pages.join(u' ').count(QStringLiteral("Урок")), 35);
}

TEST(PrintedReport, EveryPageNamesTheSchoolTheTeacherTheReportAndItsNumber) {
    PrintedReport report = PrintedReport::of(termJournal(20, 35));
    report.school = QStringLiteral("Школа № 5 г. Энска");
    report.teacher = QStringLiteral("Петрова Анна Ивановна");
    const QStringList pages = pagesOf(report);
    ASSERT_GE(pages.size(), 2);
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const QString& page = pages[p];
        EXPECT_TRUE(page.contains(report.school)) << p;
        EXPECT_TRUE(page.contains(QStringLiteral("Учитель: Петрова Анна Ивановна"))) << p;
        EXPECT_TRUE(page.contains(QStringLiteral("Журнал — 8А"))) << p;
        EXPECT_TRUE(page.contains(QStringLiteral("стр. %1 из %2").arg(p + 1).arg(pages.size())))
            << page.toStdString();
    }
}

// Headers of long words over many columns: the table goes on in bands, and
// no word is broken into letters, however crowded.
TEST(PrintedReport, NoWordOfAHeaderOrACellIsBroken) {
    PrintedReport report;
    report.title = QStringLiteral("Журнал");
    for (int col = 0; col < 16; ++col) {
        report.table.headers.append(QStringLiteral("Тригонометрические"));
        report.table.groups.append({QStringLiteral("Сложноподчинённые предложения"), 1});
    }
    report.table.rows.append(QStringList(16, QStringLiteral("Электроэнцефалография")));
    const QString all = pagesOf(report).join(u' ');
    EXPECT_EQ(all.count(QStringLiteral("Тригонометри")),
              all.count(QStringLiteral("Тригонометрические")));
    EXPECT_GE(all.count(QStringLiteral("Тригонометрические")), 16);
    EXPECT_EQ(all.count(QStringLiteral("Сложноподч")),
              all.count(QStringLiteral("Сложноподчинённые")));
    EXPECT_GE(all.count(QStringLiteral("Электроэнцефалография")), 16);
    EXPECT_EQ(all.count(QStringLiteral("Электро")),
              all.count(QStringLiteral("Электроэнцефалография")));
}

// A cell taller than a page (the pupils of a parallel who gave one answer)
// goes on over pages under the header: no name is cut off.
TEST(PrintedReport, ARowTallerThanAPageGoesOnOverPages) {
    PrintedReport report;
    report.title = QStringLiteral("Ответы на вопросы");
    report.table.headers = {QStringLiteral("Ответ"), QStringLiteral("Ученики")};
    QStringList pupils;
    for (int p = 0; p < 700; ++p)
        pupils.append(QStringLiteral("Ученик%1").arg(p, 3, 10, QChar(u'0')));
    report.table.rows = {{QStringLiteral("Первый"), pupils.join(QStringLiteral(", "))},
                         {QStringLiteral("Второй"), QStringLiteral("Последний Ученик")}};
    const QStringList pages = pagesOf(report);
    ASSERT_GE(pages.size(), 2);
    const QString all = pages.join(u' ');
    for (const QString& pupil : pupils)
        EXPECT_TRUE(all.contains(pupil)) << pupil.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Последний Ученик")));
    for (const QString& page : pages)
        EXPECT_TRUE(page.contains(QStringLiteral("Ученики")))
            << "a page without the header: " << page.left(300).toStdString();
}

// A pupil's card names its files, not their paths on the share.
TEST(PrintedReport, FileColumnsPrintTheFilesNames) {
    ReportTable table;
    table.title = QStringLiteral("Карточка ученика");
    table.headers = {QStringLiteral("Дата"), QStringLiteral("Файл")};
    table.rows = {{QStringLiteral("01.12.2026"), QStringLiteral("/srv/школа/8В/Петров_01.rsl")}};
    table.fileColumns = {1};
    const PrintedReport report = PrintedReport::of(table);
    EXPECT_EQ(report.table.rows, (QList<QStringList>{{"01.12.2026", "Петров_01.rsl"}}));
}
