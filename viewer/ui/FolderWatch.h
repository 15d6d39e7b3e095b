#pragma once

#include <QFileSystemWatcher>
#include <QFutureWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Says when the results folder may have changed, so that the viewer can
// read it again: a second after the platform last reported a change to the
// folder or one below it, and every 30 seconds in any case, for network
// shares that report nothing.
class FolderWatch : public QObject {
    Q_OBJECT

public:
    static constexpr int kSettleMs = 1000;
    static constexpr int kPollMs = 30000;

    explicit FolderWatch(QObject* parent = nullptr);

    // Watches the folder and every folder below it; they are listed off the
    // window's thread. Called again after each scan, so that new folders are
    // watched too. An empty root watches nothing.
    void watch(const QString& root);
    void setEnabled(bool enabled);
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
