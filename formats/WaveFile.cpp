/*
 * Converts between the bytes of a RIFF/WAVE file and a format with its samples. Reading walks the
 * chunks from byte 12, keeps the format it meets and returns at the first data chunk; a file that
 * ends before that is refused with an IoError. Writing puts a fixed 44-byte header before the
 * samples, so other chunks of a file that was read are not carried over. The functions that take
 * only a path add file access to the ones that work on bytes.
 */
#include "formats/WaveFile.h"

#include "common/IoError.h"
#include "common/RegularFile.h"

#include <QtEndian>

namespace {

// 60 seconds of 44100 samples, 2 bytes each.
constexpr quint32 kEmptyWaveDataSize = 5292000; // sixty seconds, as the header claims
// Counts bytes, not 16-bit samples: with the 44 bytes of the header they make 4163.
constexpr qsizetype kEmptyWaveSamples = 4119;

void appendU16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void appendU32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// riffSize counts what follows it: the header's rest, the samples and any
// pad byte.
QByteArray header(const WaveFormat& format, quint32 riffSize, quint32 dataSize) {
    QByteArray out;
    out.append("RIFF");
    appendU32(out, riffSize);
    out.append("WAVE");
    out.append("fmt ");
    appendU32(out, 16);
    appendU16(out, format.formatTag);
    appendU16(out, format.channels);
    appendU32(out, format.samplesPerSecond);
    appendU32(out, format.bytesPerSecond());
    appendU16(out, format.blockAlign());
    appendU16(out, format.bitsPerSample);
    out.append("data");
    appendU32(out, dataSize);
    return out;
}

[[noreturn]] void notAWave(const QString& path, const char* why) {
    throw IoError(QStringLiteral("Файл %1 не является звуковым файлом WAVE: %2")
                      .arg(path, QString::fromUtf8(why)));
}

quint16 u16At(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 u32At(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

} // namespace

QByteArray WaveFile::emptyWave() {
    // 36 is what the header holds after the RIFF size: 4 bytes of "WAVE", 24 of the format chunk
    // and 8 of the data chunk's id and size.
    QByteArray out = header(WaveFormat{}, 36 + kEmptyWaveDataSize, kEmptyWaveDataSize);
    out.append(QByteArray(kEmptyWaveSamples, '\0'));
    return out;
}

void WaveFile::writeEmptyWave(const QString& path) { writeWholeFile(path, emptyWave()); }

WaveSound WaveFile::read(const QString& path) {
    const std::optional<QByteArray> file = readRegularFile(path);
    if (!file)
        throw IoError(QStringLiteral("Файл %1 не найден").arg(path));
    return fromBytes(*file, path);
}

WaveSound WaveFile::fromBytes(const QByteArray& bytes, const QString& path) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        notAWave(path, "нет заголовка RIFF/WAVE");

    WaveSound sound;
    // A default WaveFormat already passes for PCM, so this flag alone tells a format that was read
    // from one that was not.
    bool haveFormat = false;
    qsizetype at = 12;
    // Chunks follow one another, each padded to an even length.
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = u32At(bytes, at + 4);
        const qsizetype body = at + 8;
        // A longer format chunk is accepted and its extra bytes skipped. One too short is passed
        // over like an unknown chunk, so data after it counts as coming before the format.
        if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
            sound.format = {u16At(bytes, body), u16At(bytes, body + 2), u32At(bytes, body + 4),
                            u16At(bytes, body + 14)};
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                notAWave(path, "данные раньше описания формата");
            if (sound.format.formatTag != 1 || sound.format.channels == 0 ||
                (sound.format.bitsPerSample != 8 && sound.format.bitsPerSample != 16))
                notAWave(path, "формат записи не PCM 8 или 16 бит");
            // The empty wave claims 5292000 bytes but yields its 4119.
            sound.samples = bytes.mid(body, qMin<qsizetype>(size, bytes.size() - body));
            return sound;
        }
        // A size of 5 moves on by 8 + 6 bytes.
        at = body + qsizetype(size) + (size & 1);
    }
    notAWave(path, "нет звуковых данных");
}

QByteArray WaveFile::bytesOf(const WaveSound& sound) {
    const auto dataSize = quint32(sound.samples.size());
    const quint32 pad = dataSize & 1; // a chunk of odd length is padded
    // The pad byte counts in the RIFF size but not in the data size: 3 bytes of samples give 40
    // and 3.
    QByteArray out = header(sound.format, 36 + dataSize + pad, dataSize);
    out.append(sound.samples);
    if (pad)
        out.append('\0');
    return out;
}

void WaveFile::write(const QString& path, const WaveSound& sound) {
    writeWholeFile(path, bytesOf(sound));
}
