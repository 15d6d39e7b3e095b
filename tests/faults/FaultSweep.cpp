// fault_sweep [OPERATION]: fails the I/O calls of each operation one at a
// time, every call of every failure point in turn, and checks that each run
// either succeeds or reports its failure, and that no whole file is lost.
// Prints a line an operation and a total; exits 1 on anything silent or lost.
//
// fault_sweep --op NAME FOLDER runs one library operation (the sweep starts
// itself so for each of them).

#include "tests/faults/FaultOperations.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

struct Failure {
    QString point; // empty: nothing fails, every call is counted
    long call = 0;
    int error = 0;
};

struct Run {
    bool finished = false;
    bool crashed = false;
    int exitCode = 0;
    QByteArray out;
    QByteArray err;
};

struct Tally {
    int failedCalls = 0;
    int silent = 0;
    int lost = 0;
    // The failure points there are, and those the operation called: one that
    // no operation reaches any more is noticed instead of passing for covered.
    QSet<QString> points;
    QSet<QString> pointsCalled;
};

// The errors each function fails with: EIO everywhere, and a full disk where
// writing data can meet one.
QList<int> errorsFor(const QString& point) {
    static const QStringList writing = {"posix/io/rw/write", "posix/io/oc/close",
                                        "posix/io/sync/fdatasync", "posix/stdio/rw/fwrite",
                                        "posix/stdio/fflush"};
    return writing.contains(point) ? QList<int>{EIO, ENOSPC} : QList<int>{EIO};
}

std::optional<QByteArray> contentOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

class Sweep {
public:
    explicit Sweep(const FaultOperation& operation)
        : operation_(operation)
        , folder_(work_.path()) {}

    Tally run() {
        Tally tally;
        reset();
        const QString counts = QDir(countsFolder_.path()).filePath(QStringLiteral("counts"));
        const Run reference = execute({}, counts);
        if (!reference.finished || reference.crashed || reference.exitCode != 0) {
            countAndReport(tally.silent, {},
                           QStringLiteral("fails with nothing failed on purpose"));
            return tally;
        }
        reference_ = reference.out;
        if (!operation_.target.isEmpty())
            newTarget_ = contentOf(folder_.filePath(operation_.target));
        for (const auto& [point, calls] : callCounts(counts)) {
            tally.points.insert(point);
            if (calls > 0)
                tally.pointsCalled.insert(point);
            for (int error : errorsFor(point))
                for (long call = 1; call <= calls; ++call) {
                    const Failure failure{point, call, error};
                    reset();
                    judge(failure, execute(failure, {}), tally);
                    ++tally.failedCalls;
                }
        }
        return tally;
    }

private:
    // The folder as the operation finds it: its files written anew.
    void reset() {
        QDir(work_.path()).removeRecursively();
        QDir().mkpath(work_.path());
        operation_.prepare(folder_);
        inputs_.clear();
        for (const QString& input : operation_.inputs)
            inputs_.append(contentOf(folder_.filePath(input)));
        oldTarget_ = operation_.target.isEmpty() ? std::nullopt
                                                 : contentOf(folder_.filePath(operation_.target));
    }

    Run execute(const Failure& failure, const QString& countsFile) const {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LD_PRELOAD"),
                   QStringLiteral(DALVENTA_FIU_POSIX_PRELOAD ":" DALVENTA_FAIL_NTH_CALL));
        if (!failure.point.isEmpty()) {
            env.insert(QStringLiteral("DALVENTA_FAIL_POINT"), failure.point);
            env.insert(QStringLiteral("DALVENTA_FAIL_AT"), QString::number(failure.call));
            env.insert(QStringLiteral("DALVENTA_FAIL_ERRNO"), QString::number(failure.error));
        }
        if (!countsFile.isEmpty())
            env.insert(QStringLiteral("DALVENTA_FAIL_COUNTS"), countsFile);
        // A cold header cache on every run, so that every result file is read
        // and the cache written each time.
        env.insert(QStringLiteral("XDG_CACHE_HOME"), work_.filePath(QStringLiteral("cache")));
        process.setProcessEnvironment(env);
        if (operation_.companionArguments)
            process.start(QStringLiteral(DALVENTA_CLI), operation_.companionArguments(folder_));
        else
            process.start(QCoreApplication::applicationFilePath(),
                          {QStringLiteral("--op"), operation_.name, folder_.path()});
        Run run;
        run.finished = process.waitForFinished(20000);
        if (!run.finished) {
            process.kill();
            process.waitForFinished();
            return run;
        }
        run.crashed = process.exitStatus() == QProcess::CrashExit;
        run.exitCode = process.exitCode();
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
        return run;
    }

    static QList<std::pair<QString, long>> callCounts(const QString& countsFile) {
        QList<std::pair<QString, long>> counts;
        const QList<QByteArray> lines = contentOf(countsFile).value_or(QByteArray()).split('\n');
        for (const QByteArray& line : lines) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() == 2)
                counts.append({QString::fromUtf8(parts[0]), parts[1].toLong()});
        }
        return counts;
    }

    void judge(const Failure& failure, const Run& run, Tally& tally) const {
        int lostNow = 0;
        for (qsizetype i = 0; i < operation_.inputs.size(); ++i)
            if (contentOf(folder_.filePath(operation_.inputs[i])) != inputs_[i])
                countAndReport(lostNow, failure, operation_.inputs[i] + QStringLiteral(" changed"));
        if (!operation_.target.isEmpty()) {
            const auto target = contentOf(folder_.filePath(operation_.target));
            const bool whole = target == newTarget_ || target == oldTarget_;
            if (!whole)
                countAndReport(lostNow, failure,
                               operation_.target + QStringLiteral(" neither old nor new"));
            else if (run.finished && !run.crashed && run.exitCode == 0 && target != newTarget_)
                countAndReport(tally.silent, failure,
                               QStringLiteral("success, but the file not written"));
        }
        tally.lost += lostNow;
        if (!run.finished)
            countAndReport(tally.silent, failure, QStringLiteral("did not end within 20 s"));
        else if (run.crashed)
            countAndReport(tally.silent, failure, QStringLiteral("crashed"));
        else if (run.exitCode == 3)
            countAndReport(tally.silent, failure,
                           QStringLiteral("read other data without an error"));
        else if (run.exitCode == 0 && run.out != reference_)
            countAndReport(tally.silent, failure, QStringLiteral("success, but other output"));
        else if (run.exitCode != 0 && run.err.trimmed().isEmpty())
            countAndReport(tally.silent, failure, QStringLiteral("failed without a word"));
    }

    // Counts a finding and says what it was on the error stream.
    void countAndReport(int& count, const Failure& failure, const QString& what) const {
        ++count;
        std::fprintf(stderr, "  %s: call %ld of %s failing with %s: %s\n",
                     qPrintable(operation_.name), failure.call,
                     failure.point.isEmpty() ? "nothing" : qPrintable(failure.point),
                     failure.error ? std::strerror(failure.error) : "-", qPrintable(what));
    }

    const FaultOperation& operation_;
    QTemporaryDir work_;
    QTemporaryDir countsFolder_;
    QDir folder_;
    QByteArray reference_;
    QList<std::optional<QByteArray>> inputs_;
    std::optional<QByteArray> oldTarget_;
    std::optional<QByteArray> newTarget_;
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 4 && args[1] == QStringLiteral("--op"))
        return runLibraryOperation(args[2], QDir(args[3]));

    const QString only = args.value(1);
    Tally total;
    for (const FaultOperation& operation : faultOperations()) {
        if (!only.isEmpty() && operation.name != only)
            continue;
        const Tally tally = Sweep(operation).run();
        std::printf("%s: %d calls failed in turn, %d silent, %d files lost\n",
                    qPrintable(operation.name), tally.failedCalls, tally.silent, tally.lost);
        std::fflush(stdout);
        total.failedCalls += tally.failedCalls;
        total.silent += tally.silent;
        total.lost += tally.lost;
        total.points += tally.points;
        total.pointsCalled += tally.pointsCalled;
    }
    // Every failure point must be reached by some operation: one that never is
    // would stand in the list without anything being failed through it.
    bool everyPointReached = true;
    for (const QString& point : total.points)
        if (only.isEmpty() && !total.pointsCalled.contains(point)) {
            std::fprintf(stderr, "  no operation calls %s\n", qPrintable(point));
            everyPointReached = false;
        }
    std::printf("fault injection: %d calls failed, %d silent, %d files lost\n", total.failedCalls,
                total.silent, total.lost);
    return total.silent == 0 && total.lost == 0 && total.failedCalls > 0 && everyPointReached ? 0
                                                                                              : 1;
}
