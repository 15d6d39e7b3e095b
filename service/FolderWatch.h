#pragma once

#include "service/FolderEvents.h"
#include "service/LiveSchedule.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Says when the watched results folder is due to be read again, as its
// schedule decides from the platform's reports of changes to the folder or
// one below it, and from the readings' ends.
class FolderWatch : public QObject {
    Q_OBJECT

public:
    explicit FolderWatch(LiveSchedule::Timing timing, QObject* parent = nullptr);

    // Watches the folder and every folder below it; they are listed off the
    // window's thread. Called again after readings that found something,
    // so that new folders are watched too. An empty root watches nothing.
    void watch(const QString& root);
    // On at first.
    void setWatching(bool on);
    bool isWatching() const { return watching_; }
    void readingStarted();
    void readingEnded(LiveSchedule::Reading reading, LiveSchedule::Ended how);
    // The folders watched now, and whether a reading is to come, for
    // whoever checks.
    QStringList watchedFolders() const { return watcher_.directories(); }
    bool readingScheduled() const { return due_.isActive(); }

signals:
    void readingDue();

private:
    void watchListed();
    void reschedule();
    qint64 now() const { return clock_.elapsed(); }

    FolderEvents watcher_;
    QElapsedTimer clock_;
    QTimer due_;
    QFutureWatcher<QStringList> listing_;
    LiveSchedule schedule_;
    QString root_;
    bool watching_ = true;
};
