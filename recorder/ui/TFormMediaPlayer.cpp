/*
 * Runs a recorder window around one sound device: the user makes or opens a wave file, plays or
 * records it, and saves. New and Open give the device its file name before opening it; the
 * player's buttons reach the device through MediaPlayerSoundClick. A timer started by Play and
 * Record copies position and length to the bar and the time label until Stop. boFlagEdit is set by
 * Record and cleared by a New, Open or Save that goes through; while it is set, New, Open and
 * closing the window ask first.
 */
#include "recorder/ui/TFormMediaPlayer.h"

#include "common/FileExists.h"
#include "common/IoError.h"
#include "common/Messages.h"
#include "desktop/ProgramPictures.h"
#include "recorder/ui/MediaPlayerControl.h"
#include "widgets/Colours.h"
#include "widgets/EventGuard.h"
#include "widgets/FileDialogs.h"
#include "widgets/Fonts.h"
#include "widgets/Shortcuts.h"
#include "widgets/SvgPicture.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kWaveFilter = QStringLiteral("*.wav|*.wav");

QToolButton* speedButton(const char* name, QStyle::StandardPixmap icon, const QString& hint,
                         QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(parent->style()->standardIcon(icon));
    button->setAutoRaise(true);
    button->setFixedSize(26, 24);
    button->setToolTip(hint);
    return button;
}

QString namePart(const QString& fn) { return QFileInfo(fn).fileName(); }

// Minutes and seconds, "1:05", of a time in milliseconds.
QString minutesAndSeconds(qint64 milliseconds) {
    // Whole seconds, rounded down: 65900 ms gives 65 s, which is 1 minute and 5 seconds, "1:05".
    // Hours are not split off, so 3600000 ms reads "60:00".
    const qint64 seconds = milliseconds / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Where the sound stands and how long it is, beside the bar; wide enough for
// minutes in two digits, so the bar keeps its width as the time goes.
QLabel* timeLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("LabelTime"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("00:00 / 00:00")));
    return label;
}

// The red light of a recorder, shown while it records.
QLabel* recordingMark(QWidget* parent) {
    auto* mark = new QLabel(QStringLiteral("Запись"), parent);
    mark->setObjectName(QStringLiteral("LabelRecording"));
    QFont bold = mark->font();
    bold.setBold(true);
    mark->setFont(bold);
    Colours::setText(mark, Colours::kRecording);
    mark->hide();
    return mark;
}

} // namespace

TFormMediaPlayer::TFormMediaPlayer(QWidget* parent)
    : QWidget(parent) {
    createComponents();
    FormCreate();
}

// The device closes as it goes, after the window's own part is gone: the
// window must not hear of it then.
TFormMediaPlayer::~TFormMediaPlayer() { Device.disconnect(this); }

void TFormMediaPlayer::createComponents() {
    setObjectName(QStringLiteral("FormMediaPlayer"));
    setWindowTitle(QStringLiteral("Сонвела"));
    setFont(tahoma(8));
    setWindowIcon(SvgPicture::icon(ProgramPictures::kPellacor));
    // Only wider: the height stays.
    setFixedHeight(170);
    setMinimumWidth(410);
    resize(410, 170);

    SBNewSound = speedButton("SBNewSound", QStyle::SP_FileIcon,
                             QStringLiteral("Создать новый звуковой файл"), this);
    SBOpenSound =
        speedButton("SBOpenSound", QStyle::SP_DialogOpenButton, QStringLiteral("Открыть.."), this);
    SBSaveSound = speedButton("SBSaveSound", QStyle::SP_DialogSaveButton,
                              QStringLiteral("Сохранить как.."), this);
    // Stays off until a New or an Open has put a file in the device.
    SBSaveSound->setEnabled(false);
    Label1 =
        new QLabel(QStringLiteral("После записи не забудьте сохранить в файле на диске"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true); // whole at the window's narrowest
    EditFN = new QLineEdit(this);
    EditFN->setObjectName(QStringLiteral("EditFN"));
    EditFN->setReadOnly(true);
    EditFN->setFocusPolicy(Qt::NoFocus); // the space bar belongs to the player
    EditFN->setStyleSheet(QStringLiteral("QLineEdit { background: palette(window); }"));
    MediaPlayerSound = new MediaPlayerControl(Device, this);
    MediaPlayerSound->setObjectName(QStringLiteral("MediaPlayerSound"));
    ProgressBarSound = new QProgressBar(this);
    ProgressBarSound->setObjectName(QStringLiteral("ProgressBarSound"));
    ProgressBarSound->setTextVisible(false);
    // The range becomes 0 to 1, so the value 0 below draws an empty bar before there is a sound.
    showProgressRange(0);
    ProgressBarSound->setValue(0);
    LabelTime = timeLabel(this);
    LabelRecording = recordingMark(this);
    TimerMonitMP = new QTimer(this);
    TimerMonitMP->setObjectName(QStringLiteral("TimerMonitMP"));
    // Ten readings a second once it runs; Play and Record start it, not this method.
    TimerMonitMP->setInterval(100);

    auto* buttons = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{SBNewSound, SBOpenSound, SBSaveSound})
        buttons->addWidget(w, 0, Qt::AlignTop);
    buttons->addWidget(Label1, 1);
    auto* player = new QHBoxLayout;
    player->addWidget(MediaPlayerSound);
    player->addSpacing(8);
    player->addWidget(LabelRecording);
    player->addStretch(1);
    auto* progress = new QHBoxLayout;
    progress->addWidget(ProgressBarSound, 1);
    progress->addWidget(LabelTime);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 8);
    layout->addLayout(buttons);
    layout->addWidget(EditFN);
    layout->addLayout(player);
    layout->addLayout(progress);

    connect(SBNewSound, &QToolButton::clicked, this,
            [this] { guarded([this] { SBNewSoundClick(); }); });
    connect(SBOpenSound, &QToolButton::clicked, this,
            [this] { guarded([this] { SBOpenSoundClick(); }); });
    connect(SBSaveSound, &QToolButton::clicked, this,
            [this] { guarded([this] { SBSaveSoundClick(); }); });
    // No guard here, unlike the other handlers: press() already calls this inside one, and an
    // exception has to reach it for the default to be skipped.
    MediaPlayerSound->setOnClick([this](SoundDevice::Button button, bool& doDefault) {
        MediaPlayerSoundClick(button, doDefault);
    });
    connect(TimerMonitMP, &QTimer::timeout, this,
            [this] { guarded([this] { TimerMonitMPTimer(); }); });
    // The control connected to this signal first, in its constructor, and Qt calls slots in the
    // order they were connected, so the buttons are updated before the label and the time.
    connect(&Device, &SoundDevice::modeChanged, this, &TFormMediaPlayer::showMode);
    // Queued: the box waits outside the sound system's own signal.
    connect(
        &Device, &SoundDevice::recordingBroke, this,
        [](const QString& why) { Messages::show(why); }, Qt::QueuedConnection);
    assignShortcuts();
}

void TFormMediaPlayer::assignShortcuts() {
    const QKeySequence space(Qt::Key_Space);
    // The shortcut belongs to the window and not to a button, since the button it stands for
    // depends on the device's mode. That is why both Play and Stop are given the key for their
    // tool-tips below.
    auto* playOrStop = new QShortcut(space, this);
    connect(playOrStop, &QShortcut::activated, MediaPlayerSound, &MediaPlayerControl::playOrStop);
    Shortcuts::nameInToolTip(MediaPlayerSound->button(SoundDevice::Play), space);
    Shortcuts::nameInToolTip(MediaPlayerSound->button(SoundDevice::Stop), space);
    Shortcuts::assign(MediaPlayerSound->button(SoundDevice::Record), QKeySequence(Qt::Key_R));
    Shortcuts::assign(SBSaveSound, QKeySequence(Qt::CTRL | Qt::Key_S));
}

bool TFormMediaPlayer::hasExistingFile() const {
    // The name part is tested by itself because a path that ends in a slash, such as "sounds/",
    // has none, though the folder may exist.
    return !namePart(Device.fileName()).isEmpty() && fileExists(Device.fileName());
}

void TFormMediaPlayer::SBNewSoundClick() {
    // The second word has a Latin "x", as the recorder has always asked.
    if (boFlagEdit &&
        !Messages::ask(QStringLiteral("Не соxранены изменения. Всё равно создать новый файл?")))
        return;
    // With no name in the device, MonitAndPrepareNewMPFN goes straight to the file dialog. If that
    // is cancelled the name stays empty, the check below fails, and neither the opening nor the
    // reset of boFlagEdit happens.
    Device.setFileName(QString());
    MonitAndPrepareNewMPFN();
    EditFN->setText(Device.fileName());
    if (hasExistingFile()) {
        Device.open();
        SBSaveSound->setEnabled(true);
        boFlagEdit = false;
    }
}

// Settles which file the device is to use, then puts an empty wave there. It hands its result back
// through the device's file name, which SBNewSoundClick reads afterwards.
void TFormMediaPlayer::MonitAndPrepareNewMPFN() {
    const QString fn = Device.fileName();
    bool chooseName = namePart(fn).isEmpty();
    if (!chooseName && fileExists(fn))
        chooseName = !Messages::ask(QStringLiteral("Файл ") + namePart(fn) +
                                    QStringLiteral(" уже существует. Запись уничтожит прежнюю. "
                                                   "Записать в него?"));
    if (chooseName) {
        const QString chosen =
            FileDialogs::saveFileName(this, QString(), kWaveFilter, QStringLiteral(".WAV"));
        if (!chosen.isEmpty()) {
            // The device is closed before its type and name change, so no sound is open while they
            // do. The type is fixed to wave audio because the file is about to be written as a
            // wave; SBOpenSoundClick leaves the choice open for a file it did not make.
            Device.close();
            Device.setDeviceType(SoundDevice::DeviceType::WaveAudio);
            Device.setFileName(chosen);
        }
    }
    // The name is read again, since the dialog may just have set it. After a New whose dialog was
    // cancelled it is still empty, and no file is touched.
    if (!namePart(Device.fileName()).isEmpty())
        PrepareNewWave(Device.fileName());
}

void TFormMediaPlayer::PrepareNewWave(const QString& fn) {
    // A file that cannot be removed, for instance one held by another program, ends the whole New
    // here: the exception passes SBNewSoundClick before it opens the device or clears boFlagEdit.
    if (QFileInfo::exists(fn) && !QFile::remove(fn))
        throw IoError(QStringLiteral("Не удалось удалить файл ") + fn);
    // The empty wave has to be on disk before SBNewSoundClick goes on, because it opens the device
    // only when the file exists.
    WaveFile::writeEmptyWave(fn);
}

void TFormMediaPlayer::SBOpenSoundClick() {
    // "соранены", one letter short, as the recorder has always asked.
    if (boFlagEdit &&
        !Messages::ask(QStringLiteral("Не соранены изменения. Всё равно открыть файл?")))
        return;
    const QString fn = FileDialogs::openFileName(this, QString(), kWaveFilter, QString());
    if (fn.isEmpty())
        return;
    Device.close();
    Device.setDeviceType(SoundDevice::DeviceType::AutoSelect);
    Device.setFileName(fn);
    // Should this throw, the lines below do not run: the field goes on showing the earlier file
    // and boFlagEdit keeps its value.
    Device.open();
    // Stop is left out, as nothing plays or records right after opening.
    Device.setEnabledButtons(SoundDevice::Play | SoundDevice::Record);
    SBSaveSound->setEnabled(true);
    EditFN->setText(fn);
    // The bar takes the new length at once, without waiting for a tick of the timer.
    showProgressRange(Device.length());
    boFlagEdit = false;
}

void TFormMediaPlayer::SBSaveSoundClick() {
    const QString fn = Device.fileName();
    // The button alone does not prove there is something to save: it may be enabled from an
    // earlier sound while a cancelled New has left the name empty, or the file may have been
    // deleted since.
    if (!hasExistingFile()) {
        Messages::show(QStringLiteral("Сохранение не выполнено. Некорректное имя файла или файл не "
                                      "существует: ") +
                       fn);
        return;
    }
    // A save that fails raises before the success is told.
    Device.save();
    boFlagEdit = false;
    EditFN->setText(fn);
    Messages::show(QStringLiteral("Выполнено сохранение в файл ") + fn);
}

void TFormMediaPlayer::MediaPlayerSoundClick(SoundDevice::Button Button, bool& DoDefault) {
    Q_UNUSED(DoDefault); // left as it came: the control repeats the request, which changes nothing
    switch (Button) {
    case SoundDevice::Play:
        Device.play();
        // Started after play() has returned, so a failed request starts no timer. Starting a
        // QTimer that already runs only restarts its interval, so pressing Play twice does no
        // harm.
        TimerMonitMP->start();
        break;
    case SoundDevice::Stop:
        Device.stop();
        TimerMonitMP->stop();
        // Stop also rewinds. The timer is already stopped and will not report the new position, so
        // the bar and the label are set by hand; the position has to be 0 before showTime() reads
        // it.
        Device.setPosition(0);
        ProgressBarSound->setValue(0);
        showTime();
        break;
    case SoundDevice::Record:
        Device.startRecording();
        // Set only once startRecording() has returned: a recording that failed to start by
        // throwing leaves nothing to ask about.
        boFlagEdit = true;
        TimerMonitMP->start();
        break;
    }
}

void TFormMediaPlayer::TimerMonitMPTimer() {
    // Quiet while no sound is open: nothing to show, nothing to report.
    if (!Device.isOpen())
        return;
    const qint64 length = Device.length();
    // The range goes first, because QProgressBar ignores a value outside it. If the range were
    // still 0 to 5000 when the length and the position had reached 5100, setting 5100 would be
    // lost.
    showProgressRange(length);
    const qint64 position = Device.position();
    // A position past the length leaves the bar where it was; the label below still shows it.
    if (position <= length)
        ProgressBarSound->setValue(int(position));
    showTime();
}

void TFormMediaPlayer::showTime() {
    // With the position at 65000 and the length at 130000 this reads "1:05 / 2:10"; with no sound
    // open it is blank and not zeros.
    LabelTime->setText(Device.isOpen()
                           ? minutesAndSeconds(Device.position()) + QStringLiteral(" / ") +
                                 minutesAndSeconds(Device.length())
                           : QString());
}

// Opened, closed, recording, stopped, or at the end by itself.
void TFormMediaPlayer::showMode() {
    // Follows the device's mode and not the buttons, so the mark also goes when a recording ends
    // without Stop being pressed.
    LabelRecording->setVisible(Device.mode() == SoundDevice::Mode::Recording);
    showTime();
}

// Milliseconds, the same unit as the values set on the bar: 65000 gives 0 to 65000, and 0 gives 0
// to 1. The length has to fit an int, which holds about 24 days.
void TFormMediaPlayer::showProgressRange(qint64 length) {
    // A bar of no length would show as busy: it stays an empty bar instead.
    ProgressBarSound->setRange(0, int(std::max<qint64>(length, 1)));
}

// Ignoring the event keeps the window open, with the sound and boFlagEdit as they were, so the
// same question comes at the next attempt.
void TFormMediaPlayer::closeEvent(QCloseEvent* event) {
    if (boFlagEdit &&
        !Messages::ask(QStringLiteral("Не сохранены изменения. Всё равно закрыть программу?"))) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
