// What the viewer prints of the demo's results, on the paper the window
// prints on (A4, across when the table is wide): a pupil's result of eight
// questions on one page; a journal headed on every page, no pupil's row cut.

#include "catalogue/Journal.h"
#include "paper/PrintedReport.h"
#include "reports/JournalReport.h"
#include "tests/viewer/ui/QuorbinFixture.h"
#include "viewer/ui/ResultPane.h"

#include <QDirIterator>
#include <QPrinter>

namespace {

const QString kDemo = QStringLiteral(DALVENTA_DEMO "/results");

// The report printed as the window prints it; the text of its pages.
QStringList printed(const PrintedReport& report, bool across, const QString& pdf) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(across ? QPageLayout::Landscape : QPageLayout::Portrait);
    EXPECT_TRUE(report.print(&printer));
    return pdfPages(pdf);
}

struct PrintedJournal {
    Journal journal;
    QStringList pages;
};

PrintedJournal printJournal(const TWorkFilesListKind& catalogue, const std::vector<int>& rows,
                            const QString& pdf) {
    PrintedJournal printedJournal{Journal::of(catalogue, rows), {}};
    const PrintedReport report = PrintedReport::of(journalReport(printedJournal.journal));
    printedJournal.pages = printed(report, report.wide(), pdf);
    return printedJournal;
}

} // namespace

TEST(PrintedPages, EachDemoResultOfEightQuestionsTakesOnePage) {
    QTemporaryDir dir;
    int results = 0;
    QDirIterator files(kDemo, {QStringLiteral("*.rsl")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        TRezultListsKind result;
        result.LoadFromFile(file);
        if (result.ResultTable.Count() != 8)
            continue;
        ++results;
        const QStringList pages =
            printed(ResultPane::printed(result), true, dir.filePath(QStringLiteral("result.pdf")));
        EXPECT_EQ(pages.size(), 1) << file.toStdString();
    }
    EXPECT_GT(results, 20);
}

TEST(PrintedPages, AJournalIsHeadedOnEveryPageAndNoPupilsRowIsCut) {
    QTemporaryDir dir;
    TWorkFilesListKind catalogue;
    catalogue.SearchRSLByPath(kDemo);
    const struct {
        const char* what;
        AnsiString schoolClass;
        AnsiString letter;
        int pages;
    } journals[] = {
        {"8В", "8", wideToAnsi(u"В"), 1}, {"all classes", {}, {}, 0}, // as many as it takes
    };
    // One subject's lessons, as wide as the paper: every page holds whole
    // rows. A journal wider than that goes on in bands, each with the names
    // but not every heading (PrintedReportTest).
    const AnsiString subject = wideToAnsi(u"Химия");
    for (const auto& j : journals) {
        const auto [journal, pages] = printJournal(
            catalogue, catalogue.IndexesComplex(j.schoolClass, j.letter, subject, {}, 0, 0),
            dir.filePath(QStringLiteral("journal.pdf")));
        if (j.pages > 0) {
            EXPECT_EQ(pages.size(), j.pages) << j.what;
        }
        for (const QString& page : pages)
            EXPECT_TRUE(page.contains(QStringLiteral("Ученик")) &&
                        page.contains(QStringLiteral("Результатов")))
                << j.what << ": " << page.left(200).toStdString();
        for (int s = 0; s < int(journal.students().size()); ++s) {
            const QStringList words = journal.studentName(s).split(u' ', Qt::SkipEmptyParts);
            EXPECT_TRUE(std::any_of(pages.begin(), pages.end(),
                                    [&](const QString& page) {
                                        return std::all_of(words.begin(), words.end(),
                                                           [&](const QString& word) {
                                                               return page.contains(word);
                                                           });
                                    }))
                << j.what << ": " << journal.studentName(s).toStdString() << " is cut";
        }
        std::printf("[ journal  ] %s: %lld pages\n", j.what, qlonglong(pages.size()));
    }
}

// A table after the first keeps its heading: wherever the first one ends on
// its page, the heading goes on the page of the second table's first row,
// headed there.
TEST(PrintedPages, ATablesHeadingIsNeverLeftAtAPagesFoot) {
    QTemporaryDir dir;
    PrintedReport::Table answers;
    answers.heading = QStringLiteral("Ответы на вопросы");
    answers.headers = {QStringLiteral("Ответ"), QStringLiteral("Ученики")};
    answers.rows = {{QStringLiteral("первый"), QStringLiteral("Белова Дарья")},
                    {QStringLiteral("второй"), QStringLiteral("Ёлкина Анна")}};
    int headingsOnAPagesFoot = 0;
    // Enough lengths that one of them ends the first table at a page's foot.
    for (int rows = 40; rows <= 60; ++rows) {
        PrintedReport report;
        report.title = QStringLiteral("Статистика");
        report.table.headers = {QStringLiteral("№"), QStringLiteral("Вопрос")};
        for (int row = 0; row < rows; ++row)
            report.table.rows.append({QString::number(row + 1), QStringLiteral("Вопрос")});
        report.moreTables = {answers};
        const QStringList pages =
            printed(report, false, dir.filePath(QStringLiteral("two-tables.pdf")));
        // The last page that has it: a line at the very top of a page is
        // also in the page before, clipped away, where pdftotext finds it.
        const auto headed =
            std::ranges::find_if(pages.rbegin(), pages.rend(), [](const QString& page) {
                return page.contains(QStringLiteral("Ответы на вопросы"));
            });
        ASSERT_NE(headed, pages.rend()) << rows;
        EXPECT_TRUE(headed->contains(QStringLiteral("Ученики")) &&
                    headed->contains(QStringLiteral("Белова Дарья")))
            << rows << " rows: " << headed->toStdString();
        if (headed != pages.rend() - 1 && !headed->contains(QString::number(rows)))
            ++headingsOnAPagesFoot; // moved whole to a page of its own
    }
    EXPECT_GT(headingsOnAPagesFoot, 0) << "no length ends the first table near a page's foot";
}
