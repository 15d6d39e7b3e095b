#pragma once

#include <QtGlobal>

#include <optional>

// When a watched results folder is next read: a settle time after the
// platform last reported a change to it, so that files being written are
// whole, and a poll time after every reading in any case, for network
// shares that report nothing. Files a reading found still being written
// are read again a settle time later, watched or not. One reading at a
// time: none is due while one runs. Times are milliseconds of any one
// clock, passed in.
class LiveSchedule {
public:
    struct Timing {
        // Longer than a coarse file clock's tick (see the header cache), so
        // that a result just written is whole and kept in the cache.
        qint64 settleMs = 2500;
        qint64 pollMs = 30000;
    };
    // A reading of the whole folder (start, F5) or a quiet one of what
    // changed while watching.
    enum class Reading { Whole, Live };
    enum class Ended {
        Read,
        // Some files may still have been being written: read them again
        // once they have settled.
        FilesSettling,
        // The teacher stopped it (a slow share): after a whole reading,
        // nothing more is read until the next whole reading ends.
        StoppedByTeacher,
        // Dropped for another reading or the end: what it was due for is
        // still due.
        Dropped,
    };

    explicit LiveSchedule(Timing timing)
        : timing_(timing) {}

    const Timing& timing() const { return timing_; }
    // Switched on, what changed meanwhile is read a settle time from now.
    void setWatching(bool on, qint64 now);
    void folderChanged(qint64 now);
    // Every reading that starts ends once, whatever becomes of it.
    void readingStarted();
    void readingEnded(Reading reading, Ended how, qint64 now);

    // When the next reading is due; none while a reading runs or no
    // reading of the whole folder has ended unstopped, and only for files
    // settling while watching is off.
    std::optional<qint64> due() const;

private:
    Timing timing_;
    bool watching_ = false;
    bool halted_ = true;
    int running_ = 0;
    qint64 pollDue_ = 0;
    std::optional<qint64> changeDue_;
    qint64 firstChange_ = 0; // reported since the last reading began
    std::optional<qint64> settleDue_;
};
