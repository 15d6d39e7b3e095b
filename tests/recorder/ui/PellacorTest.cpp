/*
 * Drives the recorder's window through its buttons, keys and timer against a sound server whose
 * source is a sine tone, so that a recording can be judged by its length and pitch. The fixture
 * replaces file dialogs and message boxes with scripted ones: a test sets the answers first, acts,
 * then looks at what was asked and shown. Saved files are checked with sox's tools or with
 * WaveFile, apart from the window that wrote them. The tests use real time, hence the waits and
 * the tolerances.
 */
#include "recorder/ui/MediaPlayerControl.h"
#include "recorder/ui/TFormMediaPlayer.h"
#include "tests/support/Child.h"
#include "tests/support/FileDialogScript.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/PictureChecks.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Watchdog.h"
#include "widgets/Colours.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// What sox's tools say of a file.
QString soxOutput(const QString& program, const QStringList& arguments) {
    QProcess process;
    // The stat effect of sox reports on standard error, so both channels are read as one.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.waitForFinished(20000);
    return QString::fromLocal8Bit(process.readAll());
}

// The pattern needs one group, which holds the number. Text without a match, such as the empty
// output of a tool that did not start, gives -1, which none of the checks accepts.
double number(const QString& text, const QString& pattern) {
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

// The seconds of position and length that a time label such as "1:05 / 2:00"
// shows; nothing when it shows no such thing.
std::optional<std::pair<qint64, qint64>> secondsShown(const QString& label) {
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^(\\d+):(\\d\\d) / (\\d+):(\\d\\d)$")).match(label);
    if (!match.hasMatch())
        return std::nullopt;
    // Takes the number of the minutes' group and finds the seconds in the next one. "1:05 / 2:00"
    // gives 65 from groups 1 and 2, and 120 from groups 3 and 4.
    const auto seconds = [&](int minutes) {
        return match.captured(minutes).toLongLong() * 60 + match.captured(minutes + 1).toLongLong();
    };
    return std::pair{seconds(1), seconds(3)};
}

class Pellacor : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping returns from here and the test body is not run, so no test meets the form while
        // it is still null.
        if (!SoundServer::isRunning())
            GTEST_SKIP() << "no sound server: " << SoundServer::whyNotRunning().toStdString();
        form = std::make_unique<TFormMediaPlayer>();
        form->show();
        QTest::qWait(10);
    }

    // The window's part of that name.
    template <class T> T* ui(const char* name) const { return child<T>(form.get(), name); }
    // The device belongs to the form that is open now. A test that replaces the form must ask for
    // it again and not keep the reference.
    SoundDevice& device() const { return ui<MediaPlayerControl>("MediaPlayerSound")->device(); }

    void press(SoundDevice::Button button) {
        ui<MediaPlayerControl>("MediaPlayerSound")->press(button);
    }

    void newSound(const QString& path) {
        // The answer has to be in place before the click, as the dialog is asked for while the
        // click is handled.
        dialogs.answers = {path};
        QTest::mouseClick(ui<QToolButton>("SBNewSound"), Qt::LeftButton);
    }

    void openSound(const QString& path) {
        dialogs.answers = {path};
        QTest::mouseClick(ui<QToolButton>("SBOpenSound"), Qt::LeftButton);
    }

    // Records about a second from the sine source into a new file and saves it.
    QString recordASecond() {
        const QString path = dir.filePath(QStringLiteral("вопрос 1.wav"));
        newSound(path);
        press(SoundDevice::Record);
        QTest::qWait(1000);
        press(SoundDevice::Stop);
        QTest::mouseClick(ui<QToolButton>("SBSaveSound"), Qt::LeftButton);
        return path;
    }

    QTemporaryDir dir;
    MessageRecorder messages;
    FileDialogScript dialogs;
    // Declared last and so destroyed first: the window goes while the scripted dialogs, the
    // message recorder and the folder still exist.
    std::unique_ptr<TFormMediaPlayer> form;
};

} // namespace

TEST_F(Pellacor, StartsWithNothingToPlay) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Сонвела"));
    EXPECT_TRUE(isAProgramIcon(form->windowIcon()));
    EXPECT_EQ(form->height(), 170);
    EXPECT_FALSE(ui<QToolButton>("SBSaveSound")->isEnabled());
    for (auto button : {SoundDevice::Play, SoundDevice::Stop, SoundDevice::Record})
        EXPECT_FALSE(ui<MediaPlayerControl>("MediaPlayerSound")->button(button)->isEnabled());
    EXPECT_EQ(ui<QProgressBar>("ProgressBarSound")->value(), 0);
    EXPECT_GT(ui<QProgressBar>("ProgressBarSound")->maximum(), 0); // an empty bar, not a busy one
    EXPECT_EQ(ui<QToolButton>("SBNewSound")->toolTip(),
              QStringLiteral("Создать новый звуковой файл"));
}

TEST_F(Pellacor, NewWritesTheEmptyWaveAndOpensIt) {
    const QString path = dir.filePath(QStringLiteral("new.wav"));
    // New must replace an existing file whole, leaving none of its old bytes.
    writeBytes(path, "something older");
    newSound(path);
    EXPECT_EQ(readBytes(path), WaveFile::emptyWave());
    EXPECT_EQ(ui<QLineEdit>("EditFN")->text(), path);
    EXPECT_TRUE(ui<QToolButton>("SBSaveSound")->isEnabled());
    EXPECT_TRUE(device().isOpen());
    EXPECT_TRUE(
        ui<MediaPlayerControl>("MediaPlayerSound")->button(SoundDevice::Record)->isEnabled());
    EXPECT_FALSE(form->unsavedChanges());
}

TEST_F(Pellacor, RecordsTheSineAndSavesAWholeWaveFile) {
    const QString path = recordASecond();
    EXPECT_EQ(messages.shown.last(), QStringLiteral("Выполнено сохранение в файл ") + path);
    EXPECT_FALSE(form->unsavedChanges());

    const QString info = soxOutput(QStringLiteral("soxi"), {path});
    EXPECT_EQ(number(info, QStringLiteral("Channels\\s*:\\s*(\\d+)")), 1) << info.toStdString();
    EXPECT_EQ(number(info, QStringLiteral("Sample Rate\\s*:\\s*(\\d+)")), 44100);
    EXPECT_EQ(number(info, QStringLiteral("Precision\\s*:\\s*(\\d+)-bit")), 16);
    // About a second; how closely it follows the clock is held to account
    // by ARecordingLastsAsLongAsRecordIsHeld.
    const double seconds =
        soxOutput(QStringLiteral("soxi"), {QStringLiteral("-D"), path}).toDouble();
    // The upper bound is loose because the waits and the start of the recording add their own time
    // on a busy machine.
    EXPECT_GE(seconds, 0.9);
    EXPECT_LE(seconds, 1.5);

    const QString stat =
        soxOutput(QStringLiteral("sox"), {path, QStringLiteral("-n"), QStringLiteral("stat")});
    // The tone is 440 Hz. Its pitch shows that the samples were kept in the right order, size and
    // rate, which the header alone cannot tell.
    EXPECT_NEAR(number(stat, QStringLiteral("Rough\\s+frequency:\\s+(\\d+)")), 440, 20)
        << stat.toStdString();
}

// New, Play (the empty sound ends at once), Record: the recording starts from
// the end of the played sound, and the window answers all along.
TEST_F(Pellacor, RecordingAfterPlayingANewSoundToItsEnd) {
    const QString path = dir.filePath(QStringLiteral("вопрос 3.wav"));
    newSound(path);
    // A window that stops answering would hang the test for good.
    const Watchdog watchdog(std::chrono::seconds(20), "the recorder stopped answering");
    press(SoundDevice::Play);
    ASSERT_TRUE(QTest::qWaitFor([&] { return device().mode() == SoundDevice::Mode::Stopped; }));

    int ticks = 0;
    QTimer answering;
    // The lambda holds ticks by reference. The timer is declared after it and destroyed before it,
    // so no tick can reach a dead counter.
    QObject::connect(&answering, &QTimer::timeout, [&] { ++ticks; });
    answering.start(50);
    press(SoundDevice::Record);
    QTest::qWait(1000);
    // A free event loop would give about 20 ticks of 50 ms in this second. Half of them are
    // enough, so a slow machine passes and a blocked window does not.
    EXPECT_GE(ticks, 10) << "the event loop stalled while recording";
    press(SoundDevice::Stop);
    QTest::mouseClick(ui<QToolButton>("SBSaveSound"), Qt::LeftButton);
    EXPECT_EQ(messages.shown.last(), QStringLiteral("Выполнено сохранение в файл ") + path);

    const QByteArray saved = readBytes(path);
    EXPECT_EQ((saved.size() - 44) % 2, 0) << "16-bit samples split";
    const QString stat =
        soxOutput(QStringLiteral("sox"), {path, QStringLiteral("-n"), QStringLiteral("stat")});
    // The empty wave holds 4119 bytes, an odd number, so a recording put right at its end could
    // begin in the middle of a 16-bit sample. The bytes would then pair up wrongly and the tone
    // would no longer measure 440 Hz.
    EXPECT_NEAR(number(stat, QStringLiteral("Rough\\s+frequency:\\s+(\\d+)")), 440, 20)
        << stat.toStdString();
}

TEST_F(Pellacor, PlayMovesThePositionAndStopRewinds) {
    const QString path = recordASecond();
    form->close();
    // A fresh window knows nothing of the recording, so what it plays must come from the saved
    // file. The new form is built before the assignment destroys the old one.
    form = std::make_unique<TFormMediaPlayer>();
    form->show();
    openSound(path);
    EXPECT_EQ(ui<QLineEdit>("EditFN")->text(), path);
    // The bar counts milliseconds, so a recording of about a second gives a maximum near 1000.
    EXPECT_GT(ui<QProgressBar>("ProgressBarSound")->maximum(), 900);
    EXPECT_TRUE(ui<MediaPlayerControl>("MediaPlayerSound")->button(SoundDevice::Play)->isEnabled());

    press(SoundDevice::Play);
    // Well short of the recorded second, so the sound is still playing when the mode is read.
    QTest::qWait(400);
    EXPECT_EQ(device().mode(), SoundDevice::Mode::Playing);
    EXPECT_GT(device().position(), 0);
    EXPECT_GT(ui<QProgressBar>("ProgressBarSound")->value(), 0);
    EXPECT_LE(ui<QProgressBar>("ProgressBarSound")->value(),
              ui<QProgressBar>("ProgressBarSound")->maximum());
    // Play and Record stay usable after an open, also while playing.
    EXPECT_TRUE(
        ui<MediaPlayerControl>("MediaPlayerSound")->button(SoundDevice::Record)->isEnabled());

    press(SoundDevice::Stop);
    // Stop goes back to the beginning at once: device and bar are both read without waiting for a
    // timer tick.
    EXPECT_EQ(device().position(), 0);
    EXPECT_EQ(ui<QProgressBar>("ProgressBarSound")->value(), 0);
    EXPECT_FALSE(ui<QTimer>("TimerMonitMP")->isActive());
}

TEST_F(Pellacor, KeysRecordPlayStopAndSave) {
    const std::pair<QAbstractButton*, const char*> toolTips[] = {
        {ui<MediaPlayerControl>("MediaPlayerSound")->button(SoundDevice::Play),
         "Воспроизвести (Space)"},
        {ui<MediaPlayerControl>("MediaPlayerSound")->button(SoundDevice::Stop),
         "Остановить (Space)"},
        {ui<MediaPlayerControl>("MediaPlayerSound")->button(SoundDevice::Record), "Записать (R)"},
        {ui<QToolButton>("SBSaveSound"), "Сохранить как.. (Ctrl+S)"},
    };
    for (const auto& [button, toolTip] : toolTips)
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(toolTip));

    form->activateWindow();
    // Keyboard shortcuts work only in the active window, so no key is sent before the window
    // system has made it so.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const auto mode = [&] { return device().mode(); };
    QTest::keyClick(form.get(), Qt::Key_Space); // nothing open: nothing to play
    EXPECT_EQ(mode(), SoundDevice::Mode::Closed);

    const QString path = dir.filePath(QStringLiteral("вопрос 2.wav"));
    newSound(path);
    QTest::keyClick(form.get(), Qt::Key_R);
    EXPECT_TRUE(QTest::qWaitFor([&] { return mode() == SoundDevice::Mode::Recording; }));
    QTest::qWait(500);
    // The same key that plays also stops, and here it ends a recording.
    QTest::keyClick(form.get(), Qt::Key_Space);
    EXPECT_EQ(mode(), SoundDevice::Mode::Stopped);
    EXPECT_TRUE(form->unsavedChanges());

    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->unsavedChanges(); }));
    EXPECT_EQ(messages.shown.last(), QStringLiteral("Выполнено сохранение в файл ") + path);
    // The key was held off for 500 ms after recording began, so 0.4 leaves a little for the start.
    EXPECT_GT(soxOutput(QStringLiteral("soxi"), {QStringLiteral("-D"), path}).toDouble(), 0.4);

    // The space bar plays and stops even while a button has the focus.
    ui<QToolButton>("SBOpenSound")->setFocus();
    // A focused button usually takes the space bar as a click, which here would open the file
    // dialog. The count of dialogs at the end shows that it did not.
    QTest::keyClick(ui<QToolButton>("SBOpenSound"), Qt::Key_Space);
    EXPECT_EQ(mode(), SoundDevice::Mode::Playing);
    QTest::keyClick(ui<QToolButton>("SBOpenSound"), Qt::Key_Space);
    EXPECT_EQ(mode(), SoundDevice::Mode::Stopped);
    EXPECT_TRUE(dialogs.askedStarts.size() == 1) << "only New asked for a file";
}

TEST_F(Pellacor, UnsavedRecordingIsAskedAbout) {
    newSound(dir.filePath(QStringLiteral("a.wav")));
    press(SoundDevice::Record);
    QTest::qWait(100);
    press(SoundDevice::Stop);
    EXPECT_TRUE(form->unsavedChanges());
    // Kept to compare after the three refusals, none of which may touch the recording.
    const qint64 length = device().length();

    // The answer is set anew before each question. False declines, so New must stop before it asks
    // for a file name.
    messages.answers = {false};
    QTest::mouseClick(ui<QToolButton>("SBNewSound"), Qt::LeftButton);
    EXPECT_EQ(messages.asked.last(),
              QStringLiteral("Не соxранены изменения. Всё равно создать новый файл?"));
    EXPECT_TRUE(dialogs.answers.isEmpty() || dialogs.askedStarts.size() == 1);

    messages.answers = {false};
    QTest::mouseClick(ui<QToolButton>("SBOpenSound"), Qt::LeftButton);
    EXPECT_EQ(messages.asked.last(),
              QStringLiteral("Не соранены изменения. Всё равно открыть файл?"));

    messages.answers = {false};
    // A refused close leaves the window open and makes close() return false.
    EXPECT_FALSE(form->close());
    EXPECT_EQ(messages.asked.last(),
              QStringLiteral("Не сохранены изменения. Всё равно закрыть программу?"));
    EXPECT_EQ(device().length(), length);
    EXPECT_EQ(dialogs.askedStarts.size(), 1); // only the first New's dialog

    // Agreeing discards the recording, and the window closes without saving.
    messages.answers = {true};
    EXPECT_TRUE(form->close());
}

TEST_F(Pellacor, SaveWithoutAFileSaysSo) {
    newSound(dir.filePath(QStringLiteral("a.wav")));
    // With no answer left the dialog gives no file. New has by then let go of the earlier one, so
    // the name field is empty and Save has nowhere to write, which its message shows by ending
    // after the colon.
    dialogs.answers.clear(); // the next New is cancelled
    QTest::mouseClick(ui<QToolButton>("SBNewSound"), Qt::LeftButton);
    EXPECT_EQ(ui<QLineEdit>("EditFN")->text(), QString());
    QTest::mouseClick(ui<QToolButton>("SBSaveSound"), Qt::LeftButton);
    EXPECT_EQ(
        messages.shown.last(),
        QStringLiteral("Сохранение не выполнено. Некорректное имя файла или файл не существует: "));
}

TEST_F(Pellacor, OpeningWhatIsNoWaveFileKeepsTheWindowAsItWas) {
    const QString sound = dir.filePath(QStringLiteral("a.wav"));
    newSound(sound);
    const QString text = dir.filePath(QStringLiteral("notes.wav"));
    writeBytes(text, "no sound here");
    openSound(text);
    ASSERT_FALSE(messages.shown.isEmpty());
    EXPECT_TRUE(messages.shown.last().contains(text)) << messages.shown.last().toStdString();
    // The device has closed the earlier sound and holds the name of the refused file, while the
    // name field still shows the sound that was open before.
    EXPECT_FALSE(device().isOpen());
    EXPECT_EQ(device().fileName(), text);
    EXPECT_EQ(ui<QLineEdit>("EditFN")->text(), sound);
    EXPECT_TRUE(ui<QToolButton>("SBSaveSound")->isEnabled());
    // Without an open sound the timer is quiet.
    ui<QTimer>("TimerMonitMP")->start();
    QTest::qWait(250);
    // One message in all, for the refused file. The ticks during the wait must not report the
    // closed device again and again.
    EXPECT_EQ(messages.shown.size(), 1);
}

// Beside the bar, the time where the sound stands and its length; a red
// "Запись" while recording, and only then.
TEST_F(Pellacor, TheTimeAndTheRecordingMarkFollowTheSound) {
    auto* time = ui<QLabel>("LabelTime");
    auto* mark = ui<QLabel>("LabelRecording");
    EXPECT_EQ(time->text(), QString()); // no sound yet
    EXPECT_FALSE(mark->isVisible());

    newSound(dir.filePath(QStringLiteral("a.wav")));
    // The empty wave lasts 4119 / 88200 of a second, about 47 ms, which shows as zero.
    EXPECT_EQ(time->text(), QStringLiteral("0:00 / 0:00"));
    // The label shows the device's whole seconds, by the next tick at the
    // latest, once the sound has moved past a second.
    const auto showsTheDevice = [&] {
        // Waiting for the first full second keeps a label stuck at 0:00 from passing.
        return QTest::qWaitFor([&] { return device().position() >= 1000; }, 5000) &&
               QTest::qWaitFor(
                   [&] {
                       // The device moves on between ticks, so the two may differ for a moment.
                       // The comparison is therefore repeated for up to a second, in whole seconds
                       // as the label cuts them: 1999 ms is 1.
                       return secondsShown(time->text()) ==
                              std::pair{device().position() / 1000, device().length() / 1000};
                   },
                   1000);
    };

    press(SoundDevice::Record);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->text(), QStringLiteral("Запись"));
    EXPECT_EQ(mark->palette().color(QPalette::WindowText), Colours::kRecording);
    EXPECT_TRUE(showsTheDevice()) << time->text().toStdString();

    press(SoundDevice::Stop);
    EXPECT_FALSE(mark->isVisible());
    const qint64 length = device().length();
    // The length is that of the recording just ended, while the position is back at zero.
    EXPECT_EQ(secondsShown(time->text()), (std::pair{qint64(0), length / 1000})); // rewound

    press(SoundDevice::Play);
    EXPECT_TRUE(showsTheDevice()) << time->text().toStdString();
    EXPECT_FALSE(mark->isVisible());
    press(SoundDevice::Stop);
}

TEST_F(Pellacor, TheTimeIsInMinutesAndSeconds) {
    struct Case {
        int milliseconds; // of sound
        int position;
        const char* shown;
    };
    // Parts of a second are cut off, not rounded: a position of 61999 ms shows as 1:01 and a
    // length of 65500 ms as 1:05.
    const Case cases[] = {
        {500, 0, "0:00 / 0:00"},
        {5000, 3000, "0:03 / 0:05"},
        {65500, 61999, "1:01 / 1:05"},
    };
    for (const Case& c : cases) {
        WaveSound sound;
        // Widened before multiplying, because 65500 ms at 88200 bytes a second makes a product of
        // over five thousand million, beyond 32 bits. Dividing by 1000 afterwards keeps the half
        // seconds.
        sound.samples.resize(qsizetype(c.milliseconds) * sound.format.bytesPerSecond() / 1000);
        const QString path = dir.filePath(QStringLiteral("%1.wav").arg(c.milliseconds));
        WaveFile::write(path, sound);
        openSound(path);
        // Moving the device does not wait for the label. The timer started next brings it up to
        // date on its tick.
        device().setPosition(c.position);
        ui<QTimer>("TimerMonitMP")->start(); // as while playing
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return ui<QLabel>("LabelTime")->text() == QString::fromUtf8(c.shown); }, 1000))
            << ui<QLabel>("LabelTime")->text().toStdString();
        ui<QTimer>("TimerMonitMP")->stop();
    }
}

// The sound kept lasts as long as Record was held, and the time beside the
// bar counts it second by second, never ahead of it. The test server's tone
// hands over two seconds at once, ahead of the clock: sound handed over is not
// yet sound recorded.
TEST_F(Pellacor, ARecordingLastsAsLongAsRecordIsHeld) {
    auto* time = ui<QLabel>("LabelTime");
    for (const int milliseconds : {3000, 7200}) {
        SCOPED_TRACE(milliseconds);
        const QString path = dir.filePath(QStringLiteral("%1.wav").arg(milliseconds));
        newSound(path);
        QElapsedTimer held;
        std::vector<std::pair<qint64, qint64>> shown; // milliseconds held, seconds shown
        QTimer sampling;
        QObject::connect(&sampling, &QTimer::timeout, [&] {
            // A label that shows no time is left out of the samples.
            if (const auto seconds = secondsShown(time->text()))
                shown.emplace_back(held.elapsed(), seconds->first);
        });
        // Started before Record is pressed, so the time held is never less than the time recorded,
        // and a label that keeps to the recording cannot seem ahead.
        held.start();
        press(SoundDevice::Record);
        sampling.start(20);
        QTest::qWait(milliseconds);
        sampling.stop();
        // Read before Stop, so the time that stopping and saving take does not count as held.
        const double heldSeconds = double(held.elapsed()) / 1000;
        press(SoundDevice::Stop);
        // Saving also clears the unsaved changes, so New in the next round asks no question.
        QTest::mouseClick(ui<QToolButton>("SBSaveSound"), Qt::LeftButton);

        const WaveSound saved = WaveFile::read(path);
        EXPECT_NEAR(double(saved.samples.size()) / saved.format.bytesPerSecond(), heldSeconds, 0.1);
        // One second after another, each shown only once it has gone by.
        qint64 last = 0;
        for (const auto& [at, seconds] : shown) {
            // Second 2 may be shown from 2000 ms on. At 1990 ms it would count sound handed over
            // but not yet recorded.
            ASSERT_LE(seconds * 1000, at) << "ahead of the time recorded";
            // The label may repeat a second or go to the next, but neither skip one nor go back.
            ASSERT_TRUE(seconds == last || seconds == last + 1)
                << last << " then " << seconds << " at " << at << " ms";
            last = seconds;
        }
        // One second of delay is allowed: after 7200 ms the label must have reached at least 6,
        // after 3000 ms at least 2.
        EXPECT_GE(last, milliseconds / 1000 - 1) << "the time fell behind";
    }
}

// The sound server going away mid-recording ends the recording with what
// was taken, says so, and leaves it to be saved.
TEST_F(Pellacor, ALostSoundServerEndsTheRecordingKeepingWhatWasTaken) {
    const QString path = dir.filePath(QStringLiteral("прерванная.wav"));
    newSound(path);
    press(SoundDevice::Record);
    QTest::qWait(1500);
    SoundServer::stop();
    // The loss is noticed some time after the server stops, so the test waits for the message and
    // does not expect it at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.shown.isEmpty(); }, 10000));
    // The first message, as saving adds another after it.
    EXPECT_TRUE(messages.shown.first().startsWith(QStringLiteral("Запись прервалась")));
    EXPECT_EQ(device().mode(), SoundDevice::Mode::Stopped);
    QTest::mouseClick(ui<QToolButton>("SBSaveSound"), Qt::LeftButton);
    const WaveSound saved = WaveFile::read(path);
    const double seconds = double(saved.samples.size()) / saved.format.bytesPerSecond();
    // Recording ran for about 1.5 seconds. Up to half a second may be missing, since sound still
    // on its way is lost with the server.
    EXPECT_GE(seconds, 1.0);
    EXPECT_LE(seconds, 1.7);
    EXPECT_EQ(messages.shown.last(), QStringLiteral("Выполнено сохранение в файл ") + path);
}
