/*
 * Starts a private PulseAudio daemon and keeps its state in three file-wide variables: the runtime
 * folder, the pid and the reason it is not running. start fills them and stop clears the first
 * two. An empty reason is what isRunning reports as running, so both functions must keep it up to
 * date.
 */
#include "tests/support/SoundServer.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> runtimeFolder;
qint64 serverPid = 0;
QString reason = QStringLiteral("the sound server was not started");

// Waits up to 15 seconds for the program to end, and counts a timeout, a crash or a non-zero exit
// code as failure. The server can be started this way because --daemonize=yes lets the launching
// process return.
bool run(const QString& program, const QStringList& arguments, QString& whyNot) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(15000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        whyNot = QStringLiteral("%1 failed: %2 %3")
                     .arg(program, process.errorString(),
                          QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
        return false;
    }
    return true;
}

} // namespace

bool SoundServer::start(QString& whyNot) {
    runtimeFolder = std::make_unique<QTemporaryDir>();
    // Set before anything is launched: the server, pactl and later this process's own sound client
    // find the same socket through this variable.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder->path()));
    const QStringList server = {
        QStringLiteral("-n"),
        QStringLiteral("--daemonize=yes"),
        QStringLiteral("--exit-idle-time=-1"),
        QStringLiteral("-L"),
        QStringLiteral("module-native-protocol-unix"),
        QStringLiteral("-L"),
        QStringLiteral("module-null-sink sink_name=out"),
        QStringLiteral("-L"),
        QStringLiteral("module-sine-source source_name=sine frequency=440")};
    // The order matters: pactl needs a server that already answers, and the || chain stops at the
    // first failure, whose text stays in whyNot.
    if (!run(QStringLiteral("pulseaudio"), server, whyNot) ||
        !run(QStringLiteral("pactl"),
             {QStringLiteral("set-default-source"), QStringLiteral("sine")}, whyNot) ||
        !run(QStringLiteral("pactl"), {QStringLiteral("set-default-sink"), QStringLiteral("out")},
             whyNot)) {
        reason = whyNot;
        stop();
        return false;
    }
    QFile pidFile(runtimeFolder->filePath(QStringLiteral("pulse/pid")));
    if (pidFile.open(QIODevice::ReadOnly))
        serverPid = pidFile.readAll().trimmed().toLongLong();
    reason.clear();
    return true;
}

// The pid must be above 0, since kill with 0 would signal the whole process group of the tests.
// Clearing it makes a second call send no signal.
void SoundServer::stop() {
    if (serverPid > 0) {
        ::kill(pid_t(serverPid), SIGTERM);
        // The cases after a case that stopped it have none.
        reason = QStringLiteral("the sound server was stopped");
    }
    serverPid = 0;
    runtimeFolder.reset();
}

bool SoundServer::isRunning() { return reason.isEmpty(); }

QString SoundServer::whyNotRunning() { return reason; }
