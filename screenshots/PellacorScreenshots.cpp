// The sound recorder with a recording open.

#include "formats/WaveFile.h"
#include "recorder/ui/MediaPlayerControl.h"
#include "recorder/ui/TFormMediaPlayer.h"
#include "screenshots/Screenshot.h"
#include "widgets/FileDialogs.h"

#include <QDir>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace {

// Two seconds of a tone that swells and fades.
void writeTone(const QString& path) {
    WaveSound sound;
    const int count = int(sound.format.samplesPerSecond) * 2;
    // Two bytes for each qint16 sample; the buffer must have its full size before its data pointer
    // is taken.
    sound.samples.resize(count * 2);
    auto* samples = reinterpret_cast<qint16*>(sound.samples.data());
    for (int i = 0; i < count; ++i) {
        // Half a sine wave over the whole sound: 0 at the start, 1 at i = count / 2 and near 0 at
        // the end, so the tone peaks at about 8000, well within qint16.
        const double envelope = std::sin(M_PI * i / count);
        samples[i] = qint16(8000 * envelope * std::sin(2 * M_PI * 440.0 * i / 44100.0));
    }
    WaveFile::write(path, sound);
}

// Answers the recorder's "Открыть.." with the recording.
class OpenRecording : public FileDialogHandler {
public:
    explicit OpenRecording(QString path)
        : path_(std::move(path)) {}
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return path_;
    }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString folderName(QWidget*, const QString&) override { return {}; }

private:
    QString path_;
};

void shoot(const Screenshot::Folders& folders) {
    QDir().mkpath(folders.work.filePath(QStringLiteral("Звуки")));
    const QString wave = folders.work.filePath(QStringLiteral("Звуки/вопрос5.wav"));
    writeTone(wave);
    TFormMediaPlayer form;
    form.resize(480, form.height());
    form.show();
    OpenRecording dialog(wave);
    // The handler must be in place before the click, which asks for the file name while it runs.
    // It is a local, so the pointer is withdrawn before the function ends.
    FileDialogs::install(&dialog);
    form.findChild<QToolButton*>(QStringLiteral("SBOpenSound"))->click();
    FileDialogs::install(nullptr);
    // As if played for a while: the window's timer shows the position.
    form.findChild<MediaPlayerControl*>(QStringLiteral("MediaPlayerSound"))
        ->device()
        .setPosition(700);
    // Started after the position is set; settle then gives the timer time to fire before the
    // window is saved, or the picture could miss the new position.
    form.findChild<QTimer*>(QStringLiteral("TimerMonitMP"))->start();
    Screenshot::settle(300);
    Screenshot::save(&form, folders.out.filePath(QStringLiteral("pellacor.png")));
}

} // namespace

int main(int argc, char* argv[]) { return Screenshot::run(argc, argv, shoot); }
