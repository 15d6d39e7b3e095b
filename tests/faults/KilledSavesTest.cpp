#include "tests/faults/SavedContents.h"
#include "tests/support/TestFiles.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

// A save is replaced whole or not at all: whenever the saving process is
// killed, each file is one of the two versions, never a mix or a stub.
TEST(KilledSaves, LeaveTheOldOrTheNewFileWhole) {
    QTemporaryDir dir;
    const QString resultPath = dir.filePath(QStringLiteral("r.rsl"));
    const QString classPath = dir.filePath(QStringLiteral("c.cls"));
    const QByteArray results[] = {
        savedBytes([](const QString& p) { makeResult(false).SaveToFile(p); }),
        savedBytes([](const QString& p) { makeResult(true).SaveToFile(p); })};
    const QByteArray classes[] = {
        savedBytes([](const QString& p) { makeClass(false).SaveToFile(p); }),
        savedBytes([](const QString& p) { makeClass(true).SaveToFile(p); })};
    makeResult(false).SaveToFile(resultPath);
    makeClass(false).SaveToFile(classPath);

    // How long the saver takes here to start and finish two rounds: the kills
    // then fall anywhere in that span, so most land inside a save, whatever
    // the speed of the build.
    QElapsedTimer clock;
    clock.start();
    {
        QProcess saver;
        saver.start(QStringLiteral(DALVENTA_SAVE_LOOP), {resultPath, classPath});
        qsizetype rounds = 0;
        while (rounds < 2 && saver.waitForReadyRead(60000))
            rounds += saver.readAllStandardOutput().count('\n');
        ::kill(pid_t(saver.processId()), SIGKILL);
        saver.waitForFinished();
    }
    const auto span = quint32(std::max<qint64>(clock.elapsed(), 10));

    QRandomGenerator random(20261215);
    bool seenSecond = false;
    for (int kill = 0; kill < 1000; ++kill) {
        QProcess saver;
        saver.start(QStringLiteral(DALVENTA_SAVE_LOOP), {resultPath, classPath});
        ASSERT_TRUE(saver.waitForStarted());
        QThread::msleep(random.bounded(span + 1));
        ::kill(pid_t(saver.processId()), SIGKILL);
        saver.waitForFinished();

        const QByteArray result = readBytes(resultPath);
        const QByteArray cls = readBytes(classPath);
        ASSERT_TRUE(result == results[0] || result == results[1])
            << "kill " << kill << ": " << result.size() << " bytes";
        ASSERT_TRUE(cls == classes[0] || cls == classes[1])
            << "kill " << kill << ": " << cls.size() << " bytes";
        seenSecond |= result == results[1];
    }
    // The saver did get through saves between the kills.
    EXPECT_TRUE(seenSecond);
}
