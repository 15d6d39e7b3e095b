#include "common/SharedText.h"

#include <QHash>

#include <array>
#include <atomic>
#include <mutex>

namespace {

// Every text of one kind the program met, by number; 0 is the empty one.
// The numbers' texts sit in blocks that are never moved nor freed, so a
// number's text is read without the lock.
template <typename Text> class TextPool {
public:
    static TextPool& instance() {
        static TextPool pool;
        return pool;
    }

    quint32 idOf(const Text& text) {
        if (text.isEmpty())
            return 0;
        const std::lock_guard lock(mutex_);
        const auto found = ids_.constFind(text);
        if (found != ids_.constEnd())
            return *found;
        const quint32 id = next_++;
        Text* block = blocks_[id / kBlock].load(std::memory_order_relaxed);
        if (!block) {
            block = new Text[kBlock];
            blocks_[id / kBlock].store(block, std::memory_order_release);
        }
        // A copy of its own, made here: one that shares a buffer made on a
        // reader's thread would keep that memory for the program's life.
        block[id % kBlock] = Text(text.constData(), text.size());
        ids_.insert(block[id % kBlock], id);
        return id;
    }

    const Text& textOf(quint32 id) const {
        static const Text empty;
        if (id == 0)
            return empty;
        return blocks_[id / kBlock].load(std::memory_order_acquire)[id % kBlock];
    }

private:
    static constexpr quint32 kBlock = 4096;
    static constexpr quint32 kBlocks = 1 << 16; // 268 million texts

    std::mutex mutex_;
    QHash<Text, quint32> ids_;
    quint32 next_ = 1;
    std::array<std::atomic<Text*>, kBlocks> blocks_{};
};

} // namespace

template <typename Text> quint32 Shared<Text>::idOf(const Text& text) {
    return TextPool<Text>::instance().idOf(text);
}

template <typename Text> const Text& Shared<Text>::textOf(quint32 id) {
    return TextPool<Text>::instance().textOf(id);
}

template class Shared<AnsiString>;
template class Shared<QString>;
