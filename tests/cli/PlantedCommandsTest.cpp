/*
 * Runs the companion's commands over a folder planted with files that are awkward to read, such as
 * a pipe, a device link, an endless file and a sparse one. A table pairs each call with its exit
 * code and the paths its error stream must mention, and a second test counts what the scan lists.
 * The fixture plants the files anew for each test and holds a watchdog, so a command that hangs
 * cannot stall the run unnoticed.
 */
#include "tests/cli/CompanionRun.h"
#include "tests/support/PlantedFiles.h"
#include "tests/support/Watchdog.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

namespace {

// The order of the members matters: planting needs the temporary folder, and the watchdog is built
// once the files exist and destroyed before they are removed.
class PlantedCommands : public ::testing::Test {
protected:
    QTemporaryDir dir;
    const PlantedFolder planted = plantFiles(dir.filePath(QStringLiteral("results")));
    const Watchdog watchdog{std::chrono::seconds(300), "a command waited on a planted file"};
};

// The lesson that stats and compare are asked for; scan, journal, pupil and show take no such
// choice here.
const QStringList kLesson{"--subject", "Физика",   "--theme",
                          "Механика",  "--lesson", "Законы Ньютона"};

} // namespace

// Every command over the planted folder ends by itself with a code of its
// own, never by a signal; the files no reader can take are named on the
// error stream, and the rest give their figures.
TEST_F(PlantedCommands, EveryCommandEndsWithItsCodeAndNamesWhatItCouldNotRead) {
    const QString folder = planted.folder;
    // An unreadable file does not fail a report over the folder: scan, stats and compare still end
    // with 0 and name it. The pupil's card ends with 1, as does show when the file it was given
    // cannot be read. The paths listed are the least that must appear; others on the stream are
    // not refused.
    const struct {
        const char* name;
        QStringList arguments;
        int exitCode;
        QStringList named; // on the error stream
    } cases[] = {
        {"scan", {"scan", folder, "--format", "json"}, 0, planted.unreadable() << planted.writing},
        {"scan without the cache",
         {"scan", folder, "--no-cache", "--format", "json"},
         0,
         planted.unreadable() << planted.writing},
        {"stats", QStringList{"stats", folder} + kLesson, 0, {planted.sparse}},
        {"stats of the best",
         QStringList{"stats", folder, "--attempts", "best"} + kLesson,
         0,
         {planted.sparse}},
        {"compare", QStringList{"compare", folder} + kLesson, 0, {planted.sparse}},
        {"journal of the best",
         {"journal", folder, "--class", "8", "--letter", "В", "--attempts", "best"},
         0,
         {}},
        {"pupil",
         {"pupil", folder, "--class", "8", "--letter", "В", "--name", "Громов Пётр"},
         1,
         {planted.sparse}},
        {"show the sparse one", {"show", planted.sparse}, 1, {planted.sparse}},
        {"show the endless one", {"show", planted.endless}, 1, {planted.endless}},
        {"show the pipe", {"show", planted.fifo}, 1, {planted.fifo}},
        {"show the device", {"show", planted.deviceLink}, 1, {planted.deviceLink}},
        {"show the one with NUL bytes", {"show", planted.nulBytes}, 0, {}},
    };
    // The checks in the loop are EXPECT, so one failing command does not hide the rest, and the
    // trace says which case it was.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = dalventa(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        for (const QString& file : c.named)
            EXPECT_TRUE(run.err.contains(file)) << file.toStdString() << "\n"
                                                << run.err.toStdString();
    }
}

// Compares the number of entries only, not which files they are.
TEST_F(PlantedCommands, TheScanListsEveryOtherResult) {
    const Outcome run = dalventa({"scan", planted.folder, "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.json().array().size(), planted.listed().size());
}
