/*
 * Checks the bytes WaveFile writes and what it reads back, going through real files in a temporary
 * folder. The empty wave is compared with a hand-written header and zeros, and other sounds are
 * written, measured field by field and read again. The remaining tests alter those bytes, by
 * adding a chunk, cutting the end off or changing the format tag, to show what the reader passes
 * over and what it refuses with an IoError.
 */
#include "formats/WaveFile.h"
#include "common/IoError.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// The empty wave file written out byte by byte, as the recorder's format
// gives it.
QByteArray expectedEmptyWave() {
    // Unsigned because values such as 0xC0 do not fit a signed char, and the braces would refuse
    // the narrowing.
    const unsigned char header[44] = {
        'R',  'I',  'F', 'F', 0x04, 0xC0, 0x50, 0x00, 'W', 'A',  'V',  'E',  'f',  'm',  't',
        ' ',  16,   0,   0,   0,    1,    0,    1,    0,   0x44, 0xAC, 0x00, 0x00, 0x88, 0x58,
        0x01, 0x00, 2,   0,   16,   0,    'd',  'a',  't', 'a',  0xE0, 0xBF, 0x50, 0x00};
    // The length is given because the header holds zero bytes, at which a plain C string would
    // end. 44 + 4119 gives the 4163 bytes expected below.
    return QByteArray(reinterpret_cast<const char*>(header), 44) + QByteArray(4119, '\0');
}

} // namespace

TEST(WaveFile, EmptyWaveIsItsExactBytes) {
    const QByteArray bytes = WaveFile::emptyWave();
    EXPECT_EQ(bytes.size(), 4163);
    EXPECT_EQ(bytes, expectedEmptyWave());
}

// The header announces more data than the 4119 bytes that follow it, so the reader has to settle
// for what is there instead of failing or filling up the rest.
TEST(WaveFile, ReadingTheEmptyWaveStopsAtTheEndOfTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.wav"));
    writeBytes(path, WaveFile::emptyWave());
    const WaveSound sound = WaveFile::read(path);
    EXPECT_EQ(sound.format.formatTag, 1);
    EXPECT_EQ(sound.format.channels, 1);
    EXPECT_EQ(sound.format.samplesPerSecond, 44100u);
    EXPECT_EQ(sound.format.bitsPerSample, 16);
    EXPECT_EQ(sound.format.bytesPerSecond(), 88200u);
    EXPECT_EQ(sound.samples.size(), 4119);
}

TEST(WaveFile, WrittenSizesMatchTheData) {
    QTemporaryDir dir;
    // The Cyrillic name takes the path through writing and reading outside ASCII.
    const QString path = dir.filePath(QStringLiteral("звук.wav"));
    for (qsizetype size : {0, 4119, 88200}) {
        SCOPED_TRACE(size);
        WaveSound sound;
        sound.samples = QByteArray(size, '\x11');
        WaveFile::write(path, sound);
        const QByteArray bytes = readBytes(path);
        // RIFF chunks start on even offsets, so odd data gets one pad byte. For 4119 the file has
        // 44 + 4120 = 4164 bytes and the RIFF size is 4156, while the data size stays 4119 so that
        // the pad is not read as sound.
        const qsizetype padded = size + (size & 1);
        EXPECT_EQ(bytes.size(), 44 + padded);
        EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 4), quint32(36 + padded));
        EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 40), quint32(size));
        EXPECT_EQ(WaveFile::read(path).samples, sound.samples);
    }
}

TEST(WaveFile, ChunksBeforeTheDataArePassedOver) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.wav"));
    WaveSound sound;
    sound.format.channels = 2;
    sound.samples = QByteArray("\x01\x02\x03\x04", 4);
    QByteArray bytes = WaveFile::bytesOf(sound);
    // Offset 36 is the end of the 12-byte RIFF header and the 24-byte format chunk. The literal is
    // split since "abc" are hexadecimal digits, which the escape before them would swallow. A
    // reader that forgot the pad byte would look for the next chunk one byte early.
    bytes.insert(36, QByteArray("LIST\x03\x00\x00\x00"
                                "abc\x00",
                                12)); // odd size, padded
    writeBytes(path, bytes);
    const WaveSound read = WaveFile::read(path);
    EXPECT_EQ(read.format.channels, 2);
    EXPECT_EQ(read.samples, sound.samples);
}

TEST(WaveFile, WhatIsNoWaveFileIsReportedWithItsName) {
    QTemporaryDir dir;
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"text.wav", "just some text, no sound at all\r\n"},
        {"short.wav", "RIFF"},
        {"no data.wav", WaveFile::emptyWave().left(36)},
        {"float.wav",
         [] {
             // Byte 20 is the low byte of the format tag, the first field after the 12-byte RIFF
             // header and the 8-byte chunk header.
             QByteArray b = WaveFile::emptyWave();
             b[20] = 3; // IEEE float
             return b;
         }()},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        writeBytes(path, c.bytes);
        try {
            WaveFile::read(path);
            // This failure is not fatal, so the remaining cases still run.
            ADD_FAILURE() << c.name << " was read";
        } catch (const IoError& error) {
            EXPECT_TRUE(error.message().contains(path)) << error.message().toStdString();
        }
    }
    EXPECT_THROW(WaveFile::read(dir.filePath(QStringLiteral("missing.wav"))), IoError);
}
