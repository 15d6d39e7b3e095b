/*
 * Three buttons drive one sound device. A click, or a call of playOrStop(), goes through press(),
 * which offers it to the installed handler first and then, unless the handler cleared the flag,
 * sends the button's request to the device. Which buttons are usable is read back from the device,
 * on its modeChanged signal and after a press, so the control keeps no playing or recording state
 * of its own.
 */
#include "recorder/ui/MediaPlayerControl.h"

#include "widgets/EventGuard.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace {

QToolButton* playerButton(const char* name, const QIcon& icon, const QString& tip,
                          QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(icon);
    button->setToolTip(tip);
    button->setFixedSize(28, 28);
    return button;
}

} // namespace

MediaPlayerControl::MediaPlayerControl(SoundDevice& device, QWidget* parent)
    : QWidget(parent)
    , device_(device)
    , play_(playerButton("btPlay", style()->standardIcon(QStyle::SP_MediaPlay),
                         QStringLiteral("Воспроизвести"), this))
    , stop_(playerButton("btStop", style()->standardIcon(QStyle::SP_MediaStop),
                         QStringLiteral("Остановить"), this))
    , record_(playerButton("btRecord", style()->standardIcon(QStyle::SP_DialogNoButton),
                           QStringLiteral("Записать"), this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* b : {play_, stop_, record_})
        layout->addWidget(b);
    connect(play_, &QToolButton::clicked, this, [this] { press(SoundDevice::Play); });
    connect(stop_, &QToolButton::clicked, this, [this] { press(SoundDevice::Stop); });
    connect(record_, &QToolButton::clicked, this, [this] { press(SoundDevice::Record); });
    connect(&device_, &SoundDevice::modeChanged, this, &MediaPlayerControl::showEnabledButtons);
    // modeChanged tells only of later changes, so the state at the start is read here.
    showEnabledButtons();
}

QToolButton* MediaPlayerControl::button(SoundDevice::Button which) const {
    switch (which) {
    case SoundDevice::Play:
        return play_;
    case SoundDevice::Stop:
        return stop_;
    case SoundDevice::Record:
        return record_;
    }
    // A value other than the three gives null, so a caller that uses the result unchecked has to
    // pass one of them.
    return nullptr;
}

void MediaPlayerControl::press(SoundDevice::Button which) {
    // The handler and the default share one guarded call: an exception from the handler skips the
    // default, so a request that failed is not sent again.
    guarded([&] {
        bool doDefaultAction = true;
        if (onClick_)
            onClick_(which, doDefaultAction);
        if (doDefaultAction)
            doDefault(which);
    });
    showEnabledButtons();
}

void MediaPlayerControl::playOrStop() {
    const SoundDevice::Mode mode = device_.mode();
    const SoundDevice::Button which =
        mode == SoundDevice::Mode::Playing || mode == SoundDevice::Mode::Recording
            ? SoundDevice::Stop
            : SoundDevice::Play;
    // press() does not look at the button's state, and a shortcut does not pass through the
    // button, so a disabled one has to be turned away here.
    if (button(which)->isEnabled())
        press(which);
}

void MediaPlayerControl::doDefault(SoundDevice::Button which) {
    switch (which) {
    case SoundDevice::Play:
        device_.play();
        break;
    case SoundDevice::Stop:
        device_.stop();
        break;
    case SoundDevice::Record:
        device_.startRecording();
        break;
    }
}

void MediaPlayerControl::showEnabledButtons() {
    const SoundDevice::Buttons usable = device_.enabledButtons();
    play_->setEnabled(usable.testFlag(SoundDevice::Play));
    stop_->setEnabled(usable.testFlag(SoundDevice::Stop));
    record_->setEnabled(usable.testFlag(SoundDevice::Record));
}
