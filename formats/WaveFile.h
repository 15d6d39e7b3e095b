#pragma once

#include <QByteArray>
#include <QString>

// The PCM wave files of the recorder: a RIFF/WAVE header and the samples.
struct WaveFormat {
    quint16 formatTag = 1; // PCM
    quint16 channels = 1;
    quint32 samplesPerSecond = 44100;
    quint16 bitsPerSample = 16;

    quint16 blockAlign() const { return quint16(channels * (bitsPerSample / 8)); }
    quint32 bytesPerSecond() const { return samplesPerSecond * blockAlign(); }
};

struct WaveSound {
    WaveFormat format;
    QByteArray samples;
};

namespace WaveFile {

// The file a new recording starts from, 4163 bytes: a header claiming sixty
// seconds of mono 16-bit sound at 44100 Hz, followed by 4119 zero bytes.
QByteArray emptyWave();

// Writes the empty wave file at path, in one piece, replacing any file there.
void writeEmptyWave(const QString& path);

// The format and the samples of a wave file. A data chunk that claims more
// than the file holds gives what is there. IoError, with a text that says
// what is wrong, for a file that cannot be read or is no PCM wave file.
WaveSound read(const QString& path);
// The same from a wave file's bytes; path names the file in the messages.
WaveSound fromBytes(const QByteArray& bytes, const QString& path);

// A complete wave file whose sizes match its samples, written whole or not at
// all.
QByteArray bytesOf(const WaveSound& sound);
void write(const QString& path, const WaveSound& sound);

} // namespace WaveFile
