#include "service/FolderWatch.h"

#include <QDirIterator>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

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

FolderWatch::FolderWatch(LiveSchedule::Timing timing, QObject* parent)
    : QObject(parent)
    , schedule_(timing) {
    clock_.start();
    schedule_.setWatching(true, now());
    due_.setSingleShot(true);
    connect(&due_, &QTimer::timeout, this, &FolderWatch::readingDue);
    connect(&watcher_, &FolderEvents::changed, this, [this] {
        schedule_.folderChanged(now());
        reschedule();
    });
    connect(&listing_, &QFutureWatcherBase::finished, this, &FolderWatch::watchListed);
}

void FolderWatch::watch(const QString& root) {
    root_ = root;
    if (!watching_ || root.isEmpty()) {
        if (!watcher_.directories().isEmpty())
            watcher_.removePaths(watcher_.directories());
        return;
    }
    // A listing still running is left to end on its own: it uses nothing of
    // this object.
    listing_.setFuture(QtConcurrent::run(foldersFrom, root));
}

void FolderWatch::watchListed() {
    const QStringList folders = listing_.future().result();
    if (!watching_ || folders.value(0) != root_)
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

void FolderWatch::setWatching(bool on) {
    watching_ = on;
    schedule_.setWatching(on, now());
    watch(root_);
    reschedule();
}

void FolderWatch::readingStarted() {
    schedule_.readingStarted();
    reschedule();
}

void FolderWatch::readingEnded(LiveSchedule::Reading reading, LiveSchedule::Ended how) {
    schedule_.readingEnded(reading, how, now());
    reschedule();
}

void FolderWatch::reschedule() {
    const std::optional<qint64> due = schedule_.due();
    if (!due) {
        due_.stop();
        return;
    }
    due_.start(int(std::clamp<qint64>(*due - now(), 0, schedule_.timing().pollMs)));
}
