#pragma once

#include <QFileSystemWatcher>
#include <QFutureWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Says when the results folder may have changed, so that the viewer can
// read it again: a moment after the platform last reported a change to the
// folder or one below it, and 30 seconds after the last reading in any case,
// for network shares that report nothing.
class FolderWatch : public QObject {
    Q_OBJECT

public:
    // Longer than a coarse file clock's tick (see the header cache), so that
    // a result just written is kept in the cache by the first reading.
    static constexpr int kSettleMs = 2500;
    static constexpr int kPollMs = 30000;

    explicit FolderWatch(QObject* parent = nullptr);

    // Watches the folder and every folder below it; they are listed off the
    // window's thread. Called again after each scan, so that new folders are
    // watched too. An empty root watches nothing.
    void watch(const QString& root);
    void setEnabled(bool enabled);
    // A reading ended: the next poll waits its full time from now, so that
    // a slow share is not read back to back.
    void scanEnded();
    bool isEnabled() const { return enabled_; }
    // The folders watched now, for whoever checks.
    QStringList watchedFolders() const { return watcher_.directories(); }

signals:
    void mayHaveChanged();

private:
    void watchListed();

    QFileSystemWatcher watcher_;
    QTimer settle_;
    QTimer poll_;
    QFutureWatcher<QStringList> listing_;
    QString root_;
    bool enabled_ = true;
};
