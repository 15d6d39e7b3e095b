#include "service/LiveSchedule.h"

#include <algorithm>

void LiveSchedule::setWatching(bool on, qint64 now) {
    watching_ = on;
    changeDue_.reset();
    if (!on)
        return;
    changeDue_ = now + timing_.settleMs;
    firstChange_ = now;
    pollDue_ = now + timing_.pollMs;
}

void LiveSchedule::folderChanged(qint64 now) {
    // Many files arriving at once make one reading, once they have settled;
    // but a folder written without a pause (a class at work, each write
    // reported) is read no later than two settle times after the first report.
    if (!watching_)
        return;
    const qint64 latest = changeDue_ ? firstChange_ + 2 * timing_.settleMs : now + timing_.settleMs;
    if (!changeDue_)
        firstChange_ = now;
    changeDue_ = std::min(now + timing_.settleMs, latest);
}

void LiveSchedule::readingStarted() {
    ++running_;
    changeDue_.reset(); // it sees what changed before it began
}

void LiveSchedule::readingEnded(Reading reading, Ended how, qint64 now) {
    running_ = std::max(running_ - 1, 0);
    pollDue_ = now + timing_.pollMs;
    if (how == Ended::Dropped)
        return;
    if (reading == Reading::Whole)
        halted_ = how == Ended::StoppedByTeacher;
    if (how == Ended::FilesSettling)
        settleDue_ = now + timing_.settleMs;
    else
        settleDue_.reset();
}

std::optional<qint64> LiveSchedule::due() const {
    if (halted_ || running_ > 0)
        return std::nullopt;
    if (!watching_)
        return settleDue_;
    qint64 due = std::min(pollDue_, settleDue_.value_or(pollDue_));
    return changeDue_ ? std::min(due, *changeDue_) : due;
}
