#pragma once

#include "recorder/sound/SoundDevice.h"

#include <QWidget>

#include <functional>

class QToolButton;

// The player control: Play, Stop and Record over a sound device, usable as
// the device's state allows. A press is offered to the window first, which
// may do its own work and let the control then do the button's default.
class MediaPlayerControl : public QWidget {
    Q_OBJECT

public:
    explicit MediaPlayerControl(SoundDevice& device, QWidget* parent = nullptr);

    SoundDevice& device() { return device_; }
    QToolButton* button(SoundDevice::Button which) const;

    // Presses a button as the user does.
    void press(SoundDevice::Button which);
    // One key for both: Stop while the sound plays or records, else Play;
    // nothing when that button cannot be pressed now.
    void playOrStop();

    // Called first on every press; doDefault comes in true and, left true,
    // the control then does the button's own request. A plain function, not
    // a signal, since a request that fails raises through it.
    using ClickHandler = std::function<void(SoundDevice::Button button, bool& doDefault)>;
    void setOnClick(ClickHandler onClick) { onClick_ = std::move(onClick); }

private:
    void showEnabledButtons();
    void doDefault(SoundDevice::Button which);

    SoundDevice& device_;
    ClickHandler onClick_;
    QToolButton* play_;
    QToolButton* stop_;
    QToolButton* record_;
};
