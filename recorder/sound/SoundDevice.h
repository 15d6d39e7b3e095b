#pragma once

#include "formats/WaveFile.h"

#include <QAudio>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class QAudioSink;
class QAudioSource;
class QIODevice;

// The wave audio device the recorder's player control drives: it opens a
// wave file, plays it, records into it and saves it. Positions and lengths
// are in milliseconds. Operations that need an open device raise IoError
// without one, as do a file that is no wave file and a machine without a
// sound card.
class SoundDevice : public QObject {
    Q_OBJECT

public:
    enum class DeviceType { WaveAudio, AutoSelect };
    enum class Mode { Closed, Stopped, Playing, Recording };
    enum Button { Play = 0x1, Stop = 0x2, Record = 0x4 };
    Q_DECLARE_FLAGS(Buttons, Button)

    explicit SoundDevice(QObject* parent = nullptr);
    ~SoundDevice() override;

    // Setting the name or the type neither opens nor closes the device.
    QString fileName() const { return fileName_; }
    void setFileName(const QString& fileName) { fileName_ = fileName; }
    DeviceType deviceType() const { return deviceType_; }
    void setDeviceType(DeviceType type) { deviceType_ = type; }

    void open();
    void close();
    bool isOpen() const { return mode_ != Mode::Closed; }
    Mode mode() const { return mode_; }

    // Plays from the position, from the start when it stands at the end. A
    // second request while playing changes nothing.
    void play();
    // Records from the input at the position, replacing what was there and
    // lengthening the sound. It keeps no more than the time it has recorded,
    // however far ahead the input hands its sound over. A second request
    // while recording changes nothing.
    void startRecording();
    void stop();

    void setPosition(qint64 milliseconds);
    qint64 position() const;
    qint64 length() const;

    // Writes the sound into the file of the file name, whole or not at all.
    void save();

    // The usable buttons: those of the state, and those enabled explicitly.
    Buttons enabledButtons() const;
    void setEnabledButtons(Buttons buttons) { explicitButtons_ = buttons; }

signals:
    // The mode changed, also by itself when playback reached the end.
    void modeChanged();
    // The input stopped by itself (its server or card went away): the
    // recording ends with what was taken until then.
    void recordingBroke(const QString& why);

private:
    void requireOpen(const char* operation) const;
    void setMode(Mode mode);
    // Later: called inside the sink's own signal, where it must not die.
    enum class Disposal { Now, Later };
    void stopPlayback(Disposal disposal = Disposal::Now);
    void stopRecording(Disposal disposal = Disposal::Now);
    void sourceStateChanged(QAudio::State state);
    // Takes what the source has handed over and keeps as much of it as the
    // clock says has been recorded.
    void takeRecorded();
    void keepRecorded(const QByteArray& data);
    // Positions and the bytes handed to the sink or taken from the source
    // are whole samples, so a 16-bit sample is never split across two.
    qint64 wholeSamples(qint64 bytes) const;
    qint64 soundEnd() const;
    qint64 bytesToMilliseconds(qint64 bytes) const;
    qint64 millisecondsToBytes(qint64 milliseconds) const;
    qint64 playedBytes() const;

    QString fileName_;
    DeviceType deviceType_ = DeviceType::WaveAudio;
    Mode mode_ = Mode::Closed;
    Buttons explicitButtons_;
    WaveSound sound_;
    qint64 positionBytes_ = 0;
    std::unique_ptr<QAudioSink> sink_;
    qint64 playStart_ = 0;
    std::unique_ptr<QAudioSource> source_;
    // The source's own device, which it deletes when its stream fails.
    QPointer<QIODevice> recording_;
    QTimer recordingPoll_;
    QElapsedTimer recordingClock_;
    qint64 recordedBytes_ = 0;
    // Handed over by the source before its time; it waits for the clock.
    QByteArray recordedAhead_;
    QByteArray partialSample_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SoundDevice::Buttons)
