#include "service/LiveSchedule.h"

#include <algorithm>

void LiveSchedule::setWatching(bool on, qint64 now) {
    watching_ = on;
    changeDue_.reset();
    if (!on)
        return;
    changeDue_ = now + timing_.settleMs;
    pollDue_ = now + timing_.pollMs;
}

void LiveSchedule::folderChanged(qint64 now) {
    // Many files arriving at once make one reading, once they have settled.
    if (watching_)
        changeDue_ = now + timing_.settleMs;
}

void LiveSchedule::readingStarted() {
    ++running_;
    changeDue_.reset(); // it sees what changed before it began
}

void LiveSchedule::readingEnded(Reading reading, Ended how, qint64 now) {
    running_ = std::max(running_ - 1, 0);
    pollDue_ = now + timing_.pollMs;
    if (reading == Reading::Whole)
        halted_ = how == Ended::StoppedByTeacher;
    if (how == Ended::FilesSettling)
        changeDue_ = std::min(changeDue_.value_or(now + timing_.settleMs), now + timing_.settleMs);
}

std::optional<qint64> LiveSchedule::due() const {
    if (!watching_ || halted_ || running_ > 0)
        return std::nullopt;
    return changeDue_ ? std::min(*changeDue_, pollDue_) : pollDue_;
}
