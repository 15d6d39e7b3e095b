/*
 * Declares a window that holds its sound device by value and its widgets by pointer. The widgets
 * are children that Qt deletes with the window, and their pointers are set in createComponents(),
 * which the constructor runs before anything else uses them.
 */
#pragma once

#include "recorder/sound/SoundDevice.h"

#include <QWidget>

class MediaPlayerControl;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTimer;
class QToolButton;

// The sound recorder's window: a new or opened wave file, the player to
// record and play it, and the save.
class TFormMediaPlayer : public QWidget {
    Q_OBJECT

public:
    explicit TFormMediaPlayer(QWidget* parent = nullptr);
    ~TFormMediaPlayer() override;

    bool unsavedChanges() const { return boFlagEdit; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SBNewSoundClick();
    void SBOpenSoundClick();
    void SBSaveSoundClick();
    void MediaPlayerSoundClick(SoundDevice::Button Button, bool& DoDefault);
    void TimerMonitMPTimer();
    void MonitAndPrepareNewMPFN();
    static void PrepareNewWave(const QString& fn);

    // Exists before createComponents() hands a reference to the control, and is destroyed before
    // QWidget deletes that control as a child.
    SoundDevice Device;
    QToolButton* SBNewSound;
    QToolButton* SBOpenSound;
    QToolButton* SBSaveSound;
    QLabel* Label1;
    QLineEdit* EditFN;
    MediaPlayerControl* MediaPlayerSound;
    QProgressBar* ProgressBarSound;
    QLabel* LabelTime;
    QLabel* LabelRecording;
    QTimer* TimerMonitMP;

    void FormCreate() { boFlagEdit = false; }
    void createComponents();
    void assignShortcuts();
    bool hasExistingFile() const;
    void showProgressRange(qint64 length);
    void showTime();
    void showMode();

    // Tells of a recording begun and not yet saved.
    bool boFlagEdit = false;
};
