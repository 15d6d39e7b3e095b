/*
 * Runs a thread that waits for the destructor's signal and ends the process with code 1 if the
 * limit passes first.
 */
#include "tests/support/Watchdog.h"

#include <cstdio>
#include <cstdlib>

Watchdog::Watchdog(std::chrono::seconds limit, const char* what)
    : thread_([this, limit, what] {
        std::unique_lock lock(mutex_);
        // The predicate covers spurious wake-ups and a destructor that set finished_ before the
        // wait began.
        if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
            std::fprintf(stderr, "%s\n", what);
            std::_Exit(1);
        }
    }) {}

Watchdog::~Watchdog() {
    {
        const std::lock_guard lock(mutex_);
        finished_ = true;
    }
    done_.notify_one();
    thread_.join();
}
