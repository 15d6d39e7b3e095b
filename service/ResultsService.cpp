#include "service/ResultsService.h"

#include "catalogue/ScanOutcome.h"
#include "common/FreedMemory.h"
#include "service/FolderWatch.h"

#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <utility>

using Ended = LiveSchedule::Ended;
using Reading = LiveSchedule::Reading;

namespace {

// One message for all the files a reading could not take, however many.
QString unreadableMessage(const QStringList& reasons) {
    constexpr qsizetype kNamed = 10;
    QString message = QStringLiteral("Не все файлы папки оказались результатами:\n") +
                      reasons.first(std::min(kNamed, reasons.size())).join(QLatin1Char('\n'));
    if (reasons.size() > kNamed)
        message += QStringLiteral("\nи ещё файлов: %1").arg(reasons.size() - kNamed);
    return message;
}

} // namespace

ResultsService::ResultsService(QObject* parent)
    : ResultsService(Options{}, parent) {}

ResultsService::ResultsService(Options options, QObject* parent)
    : QObject(parent)
    , options_(std::move(options))
    , watch_(new FolderWatch(options_.timing, this))
    , scan_(new ScanJob(this))
    , live_(new ScanJob(this)) {
    scan_->setObjectName(QStringLiteral("wholeReading"));
    live_->setObjectName(QStringLiteral("liveReading"));
    connect(scan_, &ScanJob::progress, this, &ResultsService::scanProgress);
    connect(scan_, &ScanJob::finished, this, &ResultsService::wholeReadingEnded);
    connect(live_, &ScanJob::finished, this, &ResultsService::liveEnded);
    connect(watch_, &FolderWatch::readingDue, this, &ResultsService::readLive);
}

ResultsService::~ResultsService() {
    scan_->stop();
    live_->stop();
    for (SelectionFollower* follower : followers_)
        follower->cancel();
    // The readings first: they read the cache that is perhaps being saved.
    delete scan_;
    delete live_;
    savingCache_.waitForFinished();
}

bool ResultsService::isScanning() const { return scan_->isRunning(); }

void ResultsService::scan(const QString& folder) {
    if (shuttingDown_)
        return;
    if (scan_->isRunning()) {
        if (folder == folder_ && !nextFolder_)
            return;
        nextFolder_ = folder;
        scan_->stop();
        return;
    }
    dropLive(); // what it would find, this reading finds too
    // The pages' results are read again after it.
    for (SelectionFollower* follower : followers_)
        follower->forget();
    folder_ = folder;
    arrived_ = 0;
    scanNumber_ = ++readingsStarted_;
    watch_->readingStarted();
    scan_->start(folder, options_.clock, {}, savingCache_);
    emit scanStarted();
}

void ResultsService::stopScan() { scan_->stop(); }

void ResultsService::wholeReadingEnded() {
    ScanJob::Result result = scan_->take();
    ScanOutcome& outcome = result.outcome;
    const bool byTeacher = outcome.stopped && !nextFolder_ && !shuttingDown_;
    watch_->readingEnded(Reading::Whole, byTeacher                 ? Ended::StoppedByTeacher
                                         : outcome.filesSettling() ? Ended::FilesSettling
                                                                   : Ended::Read);
    if (shuttingDown_) {
        emit shutDownDone();
        return;
    }
    if (nextFolder_) {
        // The folder read is no longer the chosen one: not shown.
        saveCacheLater(std::move(outcome.cacheToSave));
        scan(*std::exchange(nextFolder_, std::nullopt));
        return;
    }
    if (!result.failure.isEmpty()) {
        // The list stays as it was, of the folder it was of, and the
        // teacher is told why.
        const QString failed = std::exchange(folder_, shownFolder_);
        forgetDeletions();
        emit scanEnded({QStringLiteral("Не удалось прочитать папку результатов %1: %2")
                            .arg(failed, result.failure)},
                       false);
        return;
    }
    LiveRules::leaveOut(outcome.catalogue, deletedSince(scanNumber_));
    notRemoved_.clear(); // shown again, as the folder holds them
    QStringList messages = outcome.messages;
    if (!outcome.leftOut.unreadable.isEmpty())
        messages.append(unreadableMessage(outcome.leftOut.unreadable));
    shownFolder_ = folder_;
    whole_ = outcome.whole;
    shown_.replace(std::move(outcome.catalogue), false);
    saveCacheLater(std::move(outcome.cacheToSave));
    // A reading the teacher stopped (a slow share) is not carried on
    // quietly; F5 reads the folder again.
    watch_->watch(outcome.stopped ? QString() : shownFolder_);
    forgetDeletions();
    emit stillWriting(outcome.leftOut.writing);
    tellRewritten(outcome);
    emit scanEnded(messages, outcome.stopped);
    returnFreedMemory();
}

void ResultsService::readLive() {
    if (shuttingDown_ || scan_->isRunning() || live_->isRunning() || pending_ ||
        shownFolder_.isEmpty())
        return; // a reading that runs or waits sees the change, or the next one will
    liveNumber_ = ++readingsStarted_;
    watch_->readingStarted();
    live_->start(shownFolder_, options_.clock, shownFile_, savingCache_);
}

void ResultsService::liveEnded() {
    ScanJob::Result result = live_->take();
    // F5, the toggle, another folder or the end took over.
    if (live_->stopAsked() || scan_->isRunning() || shuttingDown_) {
        liveDone(Ended::Dropped);
        return;
    }
    if (!result.failure.isEmpty()) {
        liveDone(Ended::Read); // tried again at the next poll
        return;
    }
    pending_ = Pending{std::move(result), liveNumber_};
    adoptPending();
}

void ResultsService::adoptPending() {
    if (!pending_)
        return; // dropped meanwhile
    // A dialog or an open drop-down is over the list; it changes once they
    // are closed, without reading the folder again.
    if (busy_ && busy_()) {
        constexpr int kLookAgainMs = 500;
        QTimer::singleShot(kLookAgainMs, this, &ResultsService::adoptPending);
        return;
    }
    adopt(*std::exchange(pending_, std::nullopt));
}

void ResultsService::adopt(Pending pending) {
    ScanOutcome& outcome = pending.result.outcome;
    // Not watched, a reading for files that were still being written
    // changes only what the list has.
    const bool listedOnly = !watch_->isWatching();
    if (listedOnly)
        LiveRules::keepToListed(outcome.catalogue, shown_.catalogue());
    const LiveRules::Verdict verdict = LiveRules::judge(
        shown_.catalogue(), whole_, outcome.catalogue, listedOnly || outcome.whole,
        deletedSince(pending.number) + notRemoved_, outcome.unsettled, outcome.leftOut.writing);
    if (verdict.kind != LiveRules::Verdict::LooksEmpty)
        saveCacheLater(std::move(outcome.cacheToSave));
    // Before the list's news, which takes the status bar's place after it.
    emit stillWriting(outcome.leftOut.writing);
    if (verdict.kind == LiveRules::Verdict::Changed) {
        arrived_ += verdict.arrived;
        if (!listedOnly)
            whole_ = outcome.whole;
        const bool moved = shown_.replace(std::move(outcome.catalogue), true);
        watch_->watch(shownFolder_); // new folders, perhaps
        emit liveUpdated(arrived_, moved);
    }
    tellRewritten(outcome);
    // Checked whatever else settles: a file of another pupil still being
    // written must not keep the result on show from being read again.
    const bool shownSettling = checkShownFile(pending.result) == LiveRules::ShownFile::Settling;
    liveDone(outcome.filesSettling() || shownSettling ? Ended::FilesSettling : Ended::Read);
}

LiveRules::ShownFile ResultsService::checkShownFile(const ScanJob::Result& result) {
    // Another result was shown meanwhile: its stamp is its own.
    if (result.watchedFile.isEmpty() || result.watchedFile != shownFile_)
        return LiveRules::ShownFile::Unchanged;
    const LiveRules::ShownFile verdict =
        LiveRules::judgeShownFile(shownStamp_, result.watchedStamp, now(),
                                  !result.outcome.leftOut.writing.contains(shownFile_));
    if (verdict == LiveRules::ShownFile::ReadAgain) {
        shownStamp_ = result.watchedStamp;
        emit shownFileChanged();
    }
    return verdict;
}

void ResultsService::tellRewritten(const ScanOutcome& outcome) {
    if (outcome.restamped.isEmpty())
        return;
    const QSet<QString> rewritten(outcome.restamped.begin(), outcome.restamped.end());
    for (SelectionFollower* follower : followers_)
        follower->forget(rewritten);
    emit filesRewritten(outcome.restamped);
}

void ResultsService::dropLive() {
    live_->stop();
    if (pending_) {
        pending_.reset();
        liveDone(Ended::Dropped);
    }
}

void ResultsService::liveDone(Ended how) {
    watch_->readingEnded(Reading::Live, how);
    forgetDeletions();
}

void ResultsService::setWatching(bool on) {
    watch_->setWatching(on);
    if (!on)
        dropLive();
}

void ResultsService::showing(const QString& file) {
    shownFile_ = file;
    shownStamp_ = HeaderCache::stampOf(file);
}

Removal ResultsService::remove(const QString& fn) {
    const Removal removal = options_.removeFile(fn);
    if (removal == Removal::Missing)
        return removal;
    // Gone from the list whether or not the file went, until the next F5.
    deletions_.insert(fn, readingsStarted_);
    if (removal == Removal::Failed)
        notRemoved_.insert(fn);
    shown_.remove(fn);
    forgetDeletions();
    return removal;
}

QSet<QString> ResultsService::deletedSince(int reading) const {
    QSet<QString> deleted;
    for (auto it = deletions_.cbegin(); it != deletions_.cend(); ++it)
        if (it.value() >= reading)
            deleted.insert(it.key());
    return deleted;
}

void ResultsService::forgetDeletions() {
    // Kept only for the readings that began before them and have not ended.
    int oldest = readingsStarted_ + 1;
    if (scan_->isRunning())
        oldest = std::min(oldest, scanNumber_);
    if (live_->isRunning())
        oldest = std::min(oldest, liveNumber_);
    if (pending_)
        oldest = std::min(oldest, pending_->number);
    deletions_.removeIf([oldest](const auto& deletion) { return deletion.value() < oldest; });
}

SelectionFollower* ResultsService::follow(SelectionFollower::Planner planner) {
    auto* follower = new SelectionFollower(shown_, std::move(planner), this);
    followers_.push_back(follower);
    return follower;
}

bool ResultsService::shutDown() {
    shuttingDown_ = true;
    nextFolder_.reset();
    dropLive();
    for (SelectionFollower* follower : followers_)
        follower->cancel();
    watch_->setWatching(false);
    if (!scan_->isRunning())
        return true;
    scan_->stop();
    return false;
}

void ResultsService::saveCacheLater(CacheToSave toSave) {
    savingCache_ = QtConcurrent::run([toSave = std::move(toSave)]() mutable {
        // A cache is a shortcut: one not written (no memory for it) costs
        // the next reading time, and nothing thrown may reach the readings
        // that wait for this one.
        try {
            std::exchange(toSave, {}).save();
        } catch (...) {
        }
        returnFreedMemory(); // what the reading and the cache took
    });
}
