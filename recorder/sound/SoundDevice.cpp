#include "recorder/sound/SoundDevice.h"

#include "common/IoError.h"

#include <QAudioSink>
#include <QAudioSource>
#include <QBuffer>
#include <QMediaDevices>

#include <algorithm>
#include <utility>

namespace {

// As often as PulseAudio hands a microphone's sound over (Qt asks it for
// fragments of 50 ms): the position then trails the clock by no more.
constexpr int kRecordingPollMilliseconds = 50;

QAudioFormat audioFormat(const WaveFormat& wave) {
    QAudioFormat format;
    format.setSampleRate(int(wave.samplesPerSecond));
    format.setChannelCount(wave.channels);
    format.setSampleFormat(wave.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return format;
}

} // namespace

SoundDevice::SoundDevice(QObject* parent)
    : QObject(parent) {
    recordingPoll_.setInterval(kRecordingPollMilliseconds);
    connect(&recordingPoll_, &QTimer::timeout, this, &SoundDevice::takeRecorded);
}

SoundDevice::~SoundDevice() { close(); }

void SoundDevice::requireOpen(const char* operation) const {
    if (!isOpen())
        throw IoError(
            QStringLiteral("Звуковое устройство не открыто (%1)").arg(QLatin1String(operation)));
}

void SoundDevice::setMode(Mode mode) {
    if (mode == mode_)
        return;
    mode_ = mode;
    emit modeChanged();
}

void SoundDevice::open() {
    close();
    // Both device types take wave files: the automatic choice finds the
    // same device for them.
    sound_ = WaveFile::read(fileName_);
    positionBytes_ = 0;
    setMode(Mode::Stopped);
}

void SoundDevice::close() {
    stopPlayback();
    stopRecording();
    sound_ = {};
    positionBytes_ = 0;
    setMode(Mode::Closed);
}

qint64 SoundDevice::bytesToMilliseconds(qint64 bytes) const {
    const quint32 perSecond = sound_.format.bytesPerSecond();
    return perSecond == 0 ? 0 : bytes * 1000 / perSecond;
}

qint64 SoundDevice::wholeSamples(qint64 bytes) const {
    return bytes - bytes % std::max<qint64>(1, sound_.format.blockAlign());
}

qint64 SoundDevice::millisecondsToBytes(qint64 milliseconds) const {
    return wholeSamples(milliseconds * sound_.format.bytesPerSecond() / 1000);
}

qint64 SoundDevice::soundEnd() const { return wholeSamples(sound_.samples.size()); }

void SoundDevice::play() {
    requireOpen("play");
    if (mode_ == Mode::Playing)
        return;
    stopRecording();
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull())
        throw IoError(QStringLiteral("Не найдено устройство воспроизведения звука"));
    if (positionBytes_ >= soundEnd())
        positionBytes_ = 0;
    playStart_ = positionBytes_;
    sink_ = std::make_unique<QAudioSink>(output, audioFormat(sound_.format));
    // The sink's own buffer, gone with it, however late that is. Whole
    // samples only: PulseAudio refuses a write that ends inside one, and the
    // empty wave's data ends on half a sample.
    auto* playing = new QBuffer(sink_.get());
    playing->setData(sound_.samples.mid(positionBytes_, soundEnd() - positionBytes_));
    playing->open(QIODevice::ReadOnly);
    connect(sink_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        // Idle: everything was played.
        if (state == QAudio::IdleState && mode_ == Mode::Playing) {
            // Inside the sink's own signal: it goes once that is over.
            stopPlayback(Disposal::Later);
            positionBytes_ = soundEnd();
            setMode(Mode::Stopped);
        }
    });
    sink_->start(playing);
    setMode(Mode::Playing);
}

qint64 SoundDevice::playedBytes() const {
    if (!sink_)
        return 0;
    const qint64 bytes = millisecondsToBytes(sink_->processedUSecs() / 1000);
    return std::min<qint64>(playStart_ + bytes, soundEnd());
}

void SoundDevice::stopPlayback(Disposal disposal) {
    if (!sink_)
        return;
    positionBytes_ = playedBytes();
    std::unique_ptr<QAudioSink> sink = std::move(sink_);
    sink->disconnect(this);
    sink->stop();
    if (disposal == Disposal::Later)
        sink.release()->deleteLater();
}

void SoundDevice::startRecording() {
    requireOpen("record");
    if (mode_ == Mode::Recording)
        return;
    stopPlayback();
    const QAudioDevice input = QMediaDevices::defaultAudioInput();
    if (input.isNull())
        throw IoError(QStringLiteral("Не найдено устройство записи звука (микрофон)"));
    source_ = std::make_unique<QAudioSource>(input, audioFormat(sound_.format));
    partialSample_.clear();
    recordedAhead_.clear();
    recordedBytes_ = 0;
    recording_ = source_->start();
    if (!recording_) {
        source_.reset();
        throw IoError(QStringLiteral("Не удалось начать запись звука"));
    }
    connect(source_.get(), &QAudioSource::stateChanged, this, &SoundDevice::sourceStateChanged);
    // The source's readyRead comes only once per fragment of its stream,
    // which a source of fixed latency makes seconds long: it is read on a
    // short poll instead.
    recordingClock_.start();
    recordingPoll_.start();
    setMode(Mode::Recording);
}

void SoundDevice::takeRecorded() {
    if (!recording_)
        return;
    // Whole samples only; a sample's first half waits for its second.
    QByteArray data = std::exchange(partialSample_, {}) + recording_->readAll();
    partialSample_ = data.sliced(wholeSamples(data.size()));
    data.truncate(wholeSamples(data.size()));
    recordedAhead_ += data;
    // A source may hand over sound ahead of the clock (PulseAudio's test tone
    // gives two seconds at once, and the stream's processedUSecs runs as far
    // ahead), so the recording's own clock bounds what counts as recorded.
    const qint64 due = millisecondsToBytes(recordingClock_.elapsed()) - recordedBytes_;
    const qsizetype kept = qsizetype(std::clamp<qint64>(due, 0, recordedAhead_.size()));
    keepRecorded(recordedAhead_.first(kept));
    recordedAhead_.remove(0, kept);
}

void SoundDevice::keepRecorded(const QByteArray& data) {
    const qsizetype replaced =
        std::min<qsizetype>(data.size(), sound_.samples.size() - positionBytes_);
    sound_.samples.replace(positionBytes_, std::max<qsizetype>(replaced, 0), data);
    positionBytes_ += data.size();
    recordedBytes_ += data.size();
}

void SoundDevice::stopRecording(Disposal disposal) {
    if (!source_)
        return;
    takeRecorded();
    // What is still ahead belongs to moments after Stop.
    recordedAhead_.clear();
    recordingPoll_.stop();
    std::unique_ptr<QAudioSource> source = std::move(source_);
    source->disconnect(this);
    source->stop();
    recording_ = nullptr;
    if (disposal == Disposal::Later)
        source.release()->deleteLater();
}

void SoundDevice::sourceStateChanged(QAudio::State state) {
    if (state != QAudio::StoppedState || !source_ || source_->error() == QAudio::NoError)
        return;
    // Inside the source's own signal: it goes once that is over.
    stopRecording(Disposal::Later);
    setMode(Mode::Stopped);
    emit recordingBroke(QStringLiteral("Запись прервалась: устройство записи звука перестало "
                                       "отвечать. Записанное до этого осталось, его можно "
                                       "сохранить."));
}

void SoundDevice::stop() {
    requireOpen("stop");
    stopPlayback();
    stopRecording();
    setMode(Mode::Stopped);
}

void SoundDevice::setPosition(qint64 milliseconds) {
    requireOpen("position");
    const qint64 bytes = std::clamp<qint64>(millisecondsToBytes(milliseconds), 0, soundEnd());
    const bool wasPlaying = mode_ == Mode::Playing;
    stopPlayback();
    positionBytes_ = bytes;
    if (wasPlaying) {
        setMode(Mode::Stopped);
        play();
    }
}

qint64 SoundDevice::position() const {
    if (!isOpen())
        return 0;
    return bytesToMilliseconds(mode_ == Mode::Playing ? playedBytes() : positionBytes_);
}

qint64 SoundDevice::length() const {
    requireOpen("length");
    return bytesToMilliseconds(soundEnd());
}

void SoundDevice::save() {
    requireOpen("save");
    if (mode_ == Mode::Recording)
        takeRecorded();
    WaveFile::write(fileName_, sound_);
}

SoundDevice::Buttons SoundDevice::enabledButtons() const {
    Buttons byState;
    switch (mode_) {
    case Mode::Closed:
        break;
    case Mode::Stopped:
        byState = Play | Record;
        break;
    case Mode::Playing:
    case Mode::Recording:
        byState = Stop;
        break;
    }
    return byState | explicitButtons_;
}
