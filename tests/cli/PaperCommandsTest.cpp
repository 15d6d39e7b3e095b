// The companion's reports on paper, of the demo's results: a PDF as the
// viewer prints it, short enough to hand out, every word of it whole.

#include "paper/PrintedReport.h"
#include "reports/StatsReport.h"
#include "tests/cli/CompanionRun.h"
#include "tests/support/TestFiles.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kDemo = QStringLiteral(DALVENTA_DEMO "/results");

const QStringList kNewtonsLaws = {"--subject", "Физика",   "--theme",
                                  "Механика",  "--lesson", "Законы Ньютона"};

class PaperCommands : public ::testing::Test {
protected:
    // The PDF's pages the command writes, as pdftotext reads them.
    QStringList printed(const QStringList& command) {
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        QFile::remove(pdf);
        const Outcome outcome = dalventa(command + QStringList{"--output", pdf});
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
        return pdfPages(pdf);
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(PaperCommands, StatsOfALessonWithItsAnswersTakeThreePagesAtMostEveryWordWhole) {
    const QStringList stats = QStringList{"stats", kDemo, "--class", "8", "--letter", "В"} +
                              kNewtonsLaws + QStringList{"--attempts", "all", "--responses"};
    const QStringList pages = printed(stats + QStringList{"--format", "pdf"});
    EXPECT_GE(pages.size(), 1);
    EXPECT_LE(pages.size(), 3);
    const QString text = pages.join(u' ');
    // The headers as paper has them: a figure's bounds in its own column.
    const PrintedReport empty = PrintedReport::of(statsReports(LessonStats{}, {}, {}, true));
    QStringList headers = empty.table.headers;
    for (const PrintedReport::Table& more : empty.moreTables)
        headers += more.headers;
    EXPECT_GE(headers.size(), 20);
    for (const QString& header : headers)
        EXPECT_TRUE(holdsEveryWord(text, header)) << header.toStdString();
    const QJsonArray questions =
        dalventa(stats + QStringList{"--format", "json"}).json()[u"questions"].toArray();
    ASSERT_EQ(questions.size(), 8);
    for (const QJsonValue& question : questions) {
        const QString asked = question[u"MyTestText"].toString();
        EXPECT_TRUE(holdsEveryWord(text, asked)) << asked.toStdString();
    }
}

TEST_F(PaperCommands, AClassJournalTakesAPageAndAComparisonOfThreeClassesTwoAtMost) {
    // A subject's: all of the class's lessons are wider than a page.
    EXPECT_EQ(printed({"journal", kDemo, "--class", "8", "--letter", "В", "--subject", "Химия",
                       "--format", "pdf"})
                  .size(),
              1);
    const QStringList compared =
        printed(QStringList{"compare", kDemo, "--class", "8"} + kNewtonsLaws);
    EXPECT_GE(compared.size(), 1);
    EXPECT_LE(compared.size(), 2);
    for (const char* schoolClass : {"8А", "8Б", "8В"})
        EXPECT_TRUE(compared.join(u' ').contains(QString::fromUtf8(schoolClass)));
}

TEST_F(PaperCommands, EveryPageNamesTheSchoolAndTheTeacherGiven) {
    const QStringList pages =
        printed({"pupil", kDemo, "--class", "8", "--letter", "В", "--name", "Абрамов Денис",
                 "--school", "Школа № 5", "--teacher", "Петрова А. И.", "--format", "pdf"});
    ASSERT_FALSE(pages.isEmpty());
    for (const QString& page : pages) {
        EXPECT_TRUE(page.contains(QStringLiteral("Школа № 5")));
        EXPECT_TRUE(page.contains(QStringLiteral("Учитель: Петрова А. И.")));
        // Its files by name: a share's path is of no use on paper.
        EXPECT_FALSE(page.contains(kDemo)) << page.toStdString();
    }
}

// The demo's term, six subjects across: one page, as the pages are counted
// at the resolution the PDF is written in.
TEST_F(PaperCommands, TheDemosTermTakesOnePage) {
    const QStringList pages = printed({"term", kDemo, "--type", "2,3", "--format", "pdf"});
    ASSERT_EQ(pages.size(), 1);
    for (const char* word : {"География", "Химия", "8-е классы", "Школа"})
        EXPECT_TRUE(holdsEveryWord(pages[0], QString::fromUtf8(word))) << word;
}
