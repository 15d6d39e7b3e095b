#pragma once

#include <QtGlobal>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <type_traits>
#include <vector>

// How many files a scan or a reading of whole results reads at once. A
// network share answers many requests together, so the wait is the longest
// round trip of a batch rather than the sum of them all. On a local disk,
// where a file the header cache holds costs only a look at it, handing it
// to a reader costs more: a warm rescan of a local folder is about a fifth
// slower than with one. One reads the files one after another on the
// calling thread. The programs set it from their settings and options.
namespace Readers {

constexpr int kDefault = 16;
constexpr int kMost = 64;

int count();
// Clamped to 1…kMost.
void setCount(int readers);

} // namespace Readers

// Reads the items 0…count−1 with read(i) on up to Readers::count() threads
// at once, a few items ahead of the one taken, and hands each to take(i,
// result) on the calling thread in the items' order, so that what the
// caller builds and says is the same as with one reader. goOn() is asked
// before each item is taken; false stops: no read starts any more, those
// under way are waited for, and false is returned. An exception read(i)
// throws is thrown from here when item i's turn comes, as one reader would.
// read must be safe to call from several threads at once, and show no
// message: a reader's would bypass what the caller keeps of its thread's.
// most, when given, bounds the readers below the count.
template <typename Read, typename GoOn, typename Take>
bool readInOrder(qsizetype count, Read read, GoOn goOn, Take take, int most = Readers::count());

namespace ReadersDetail {

template <typename Result> class Pipeline {
public:
    Pipeline(qsizetype count, int readers)
        : count_(count)
        , slots_(size_t(readers) * kAheadPerReader) {}

    // A reader's loop: claims the next item while the window has room.
    template <typename Read> void serve(Read& read) {
        for (;;) {
            qsizetype item = 0;
            {
                std::unique_lock lock(mutex_);
                room_.wait(lock, [&] {
                    return stopping_ || next_ >= count_ || next_ < taken_ + window();
                });
                if (stopping_ || next_ >= count_)
                    return;
                item = next_++;
            }
            Slot done;
            try {
                done.value.emplace(read(item));
            } catch (...) {
                done.error = std::current_exception();
            }
            done.ready = true;
            std::lock_guard lock(mutex_);
            slots_[slotOf(item)] = std::move(done);
            ready_.notify_all();
        }
    }

    // The item's result once read; rethrows what reading it threw.
    Result take(qsizetype item) {
        std::unique_lock lock(mutex_);
        Slot& slot = slots_[slotOf(item)];
        ready_.wait(lock, [&] { return slot.ready; });
        Slot done = std::move(slot);
        slot = Slot{};
        taken_ = item + 1;
        room_.notify_all();
        lock.unlock();
        if (done.error)
            std::rethrow_exception(done.error);
        return std::move(*done.value);
    }

    void stop() {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        room_.notify_all();
    }

private:
    // Enough read ahead that a slow file does not idle the others, few
    // enough that whole results waiting their turn take little memory.
    static constexpr size_t kAheadPerReader = 4;

    struct Slot {
        std::optional<Result> value;
        std::exception_ptr error;
        bool ready = false;
    };

    qsizetype window() const { return qsizetype(slots_.size()); }
    size_t slotOf(qsizetype item) const { return size_t(item) % slots_.size(); }

    const qsizetype count_;
    std::vector<Slot> slots_;
    std::mutex mutex_;
    std::condition_variable room_;  // a reader may claim another item
    std::condition_variable ready_; // an item was read
    qsizetype next_ = 0;            // the next item to claim
    qsizetype taken_ = 0;           // the items handed to the caller
    bool stopping_ = false;
};

} // namespace ReadersDetail

template <typename Read, typename GoOn, typename Take>
bool readInOrder(qsizetype count, Read read, GoOn goOn, Take take, int most) {
    using Result = std::invoke_result_t<Read&, qsizetype>;
    const int readers = int(std::min<qsizetype>(most, count));
    if (readers <= 1) {
        for (qsizetype i = 0; i < count; ++i) {
            if (!goOn())
                return false;
            take(i, read(i));
        }
        return true;
    }
    ReadersDetail::Pipeline<Result> pipeline(count, readers);
    std::vector<std::jthread> threads;
    // Stopped and joined however the loop below ends.
    struct Joined {
        ReadersDetail::Pipeline<Result>& pipeline;
        std::vector<std::jthread>& threads;
        ~Joined() {
            pipeline.stop();
            threads.clear();
        }
    } joined{pipeline, threads};
    threads.reserve(size_t(readers));
    try {
        for (int r = 0; r < readers; ++r)
            threads.emplace_back([&pipeline, &read] { pipeline.serve(read); });
    } catch (const std::system_error&) {
        // The system gives no more threads: those started read; with none,
        // the calling thread reads alone.
        if (threads.empty())
            return readInOrder(count, read, goOn, take, 1);
    }
    for (qsizetype i = 0; i < count; ++i) {
        if (!goOn())
            return false;
        take(i, pipeline.take(i));
    }
    return true;
}
