#include "service/FolderEvents.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// Names coming and going, and writes: IN_MODIFY tells a station that keeps
// its file open between parts, IN_CLOSE_WRITE the end of a write.
constexpr uint32_t kReported = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY |
                               IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF |
                               IN_ONLYDIR;

} // namespace

FolderEvents::FolderEvents(QObject* parent)
    : QObject(parent)
    , inotify_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (inotify_ < 0)
        return; // no watches to be had: the poll alone
    notifier_ = new QSocketNotifier(qintptr(inotify_), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &FolderEvents::readReports);
}

FolderEvents::~FolderEvents() {
    delete notifier_; // before what it listens to goes
    if (inotify_ >= 0)
        ::close(inotify_);
}

void FolderEvents::addPaths(const QStringList& folders) {
    if (inotify_ < 0)
        return;
    for (const QString& folder : folders) {
        if (watches_.contains(folder))
            continue;
        const int watch =
            ::inotify_add_watch(inotify_, QFile::encodeName(folder).constData(), kReported);
        if (watch < 0)
            continue; // gone meanwhile, or past the system's number of watches
        watches_.insert(folder, watch);
        folders_.insert(watch, folder);
    }
}

void FolderEvents::removePaths(const QStringList& folders) {
    for (const QString& folder : folders) {
        const auto found = watches_.constFind(folder);
        if (found == watches_.constEnd())
            continue;
        ::inotify_rm_watch(inotify_, *found);
        folders_.remove(*found);
        watches_.erase(found);
    }
}

void FolderEvents::readReports() {
    alignas(inotify_event) char reports[16 * 1024];
    bool any = false;
    for (;;) {
        const ssize_t got = ::read(inotify_, reports, sizeof reports);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break; // all read (EAGAIN)
        for (ssize_t at = 0; at < got;) {
            const auto* report = reinterpret_cast<const inotify_event*>(reports + at);
            at += ssize_t(sizeof(inotify_event) + report->len);
            any |= take(*report);
        }
    }
    if (any)
        emit changed();
}

bool FolderEvents::take(const inotify_event& report) {
    if (report.mask & IN_IGNORED) {
        // The folder went, and its watch with it.
        watches_.remove(folders_.take(report.wd));
        return false;
    }
    if (report.mask & IN_Q_OVERFLOW)
        return true; // reports were lost: something changed
    const QString name = report.len > 0 ? QFile::decodeName(report.name) : QString();
    const bool folder = report.mask & IN_ISDIR;
    // A folder made or moved in is watched at once: its first result must
    // not wait for the poll.
    if (folder && (report.mask & (IN_CREATE | IN_MOVED_TO)) && folders_.contains(report.wd))
        addPaths({folders_.value(report.wd) + u'/' + name});
    // What a station writes beside its results (logs, temporary files) is
    // no reason to read the folder again.
    return name.isEmpty() || folder || name.endsWith(QLatin1String(".rsl"));
}
