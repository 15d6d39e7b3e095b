/*
 * Holds the process-wide reader count, atomic for use across threads; setCount(0) stores 1.
 */
#include "common/ReadersInOrder.h"

#include <atomic>

namespace {

std::atomic<int> readers{Readers::kDefault};

} // namespace

int Readers::count() { return readers.load(); }

void Readers::setCount(int count) { readers.store(std::clamp(count, 1, kMost)); }
