/*
 * Runs the command line program as a child process, with its standard output and file size limit
 * set as a test asks, and returns its exit code, output and errors.
 */
#include "tests/cli/CompanionRun.h"

#include "common/CsvText.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

QList<QStringList> Outcome::csv() const { return CsvText::parse(QString::fromUtf8(out)); }

Outcome dalventa(const QStringList& arguments, Output output, rlim_t fileSizeLimit) {
    QProcess process;
    int pipeEnds[2] = {-1, -1};
    if (output == Output::FullDisk)
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
    if (output == Output::ClosedPipe) {
        // A pipe whose reader has gone before the first write.
        EXPECT_EQ(::pipe(pipeEnds), 0);
        ::close(pipeEnds[0]);
    }
    // Runs in the child just before the program starts, so neither the redirection nor the limit
    // touches the test process.
    process.setChildProcessModifier([&] {
        if (pipeEnds[1] >= 0)
            ::dup2(pipeEnds[1], STDOUT_FILENO);
        if (fileSizeLimit != RLIM_INFINITY) {
            // Ignored, the signal past the limit makes the write fail; the
            // setting outlives the exec.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
    });
    // Shared by the calls of one test process, and keeps them out of the user's own cache.
    static const QTemporaryDir cacheHome;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CACHE_HOME"), cacheHome.path());
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(DALVENTA_CLI), arguments);
    // The child has its own copy by now.
    if (pipeEnds[1] >= 0)
        ::close(pipeEnds[1]);
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}
