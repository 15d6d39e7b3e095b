#include "viewer/ui/FolderWatch.h"

#include <QDirIterator>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// The folder and every folder below it. Links are not followed, so a link
// back up cannot make the list endless; the scan lists what they hold.
QStringList foldersFrom(const QString& root) {
    QStringList folders{root};
    QDirIterator below(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                       QDirIterator::Subdirectories);
    while (below.hasNext())
        folders.append(below.next());
    return folders;
}

// The items that others lacks, in their order.
QStringList notIn(const QStringList& items, const QStringList& others) {
    const QSet<QString> known(others.begin(), others.end());
    QStringList missing;
    for (const QString& item : items)
        if (!known.contains(item))
            missing.append(item);
    return missing;
}

} // namespace

FolderWatch::FolderWatch(QObject* parent)
    : QObject(parent) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    poll_.setSingleShot(true);
    poll_.setInterval(kPollMs);
    // Many files arriving at once make one rescan, once they have settled.
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_,
            qOverload<>(&QTimer::start));
    connect(&settle_, &QTimer::timeout, this, &FolderWatch::mayHaveChanged);
    connect(&poll_, &QTimer::timeout, this, &FolderWatch::mayHaveChanged);
    connect(&listing_, &QFutureWatcherBase::finished, this, &FolderWatch::watchListed);
}

void FolderWatch::watch(const QString& root) {
    root_ = root;
    if (!enabled_ || root.isEmpty()) {
        if (!watcher_.directories().isEmpty())
            watcher_.removePaths(watcher_.directories());
        poll_.stop();
        return;
    }
    poll_.start();
    // A listing still running is left to end on its own: it uses nothing of
    // this object.
    listing_.setFuture(QtConcurrent::run(foldersFrom, root));
}

void FolderWatch::watchListed() {
    const QStringList folders = listing_.future().result();
    if (!enabled_ || folders.value(0) != root_)
        return; // switched off or moved to another folder meanwhile
    const QStringList gone = notIn(watcher_.directories(), folders);
    if (!gone.isEmpty())
        watcher_.removePaths(gone);
    const QStringList added = notIn(folders, watcher_.directories());
    // What the platform cannot watch (too many folders, a share) the poll
    // still covers.
    if (!added.isEmpty())
        watcher_.addPaths(added);
}

void FolderWatch::scanEnded() {
    if (poll_.isActive())
        poll_.start();
}

void FolderWatch::setEnabled(bool enabled) {
    enabled_ = enabled;
    watch(root_);
    // Switched back on, what changed meanwhile is read at once.
    if (enabled && !root_.isEmpty())
        settle_.start();
    else
        settle_.stop();
}
