#pragma once

// Gives the memory freed after a large piece of work, such as a scan of a
// school's results, back to the system. The C library keeps freed memory for
// later use, most of all in the arenas of worker threads, which a window
// that stays open all day would otherwise hold on to.
void returnFreedMemory();

// Lets every thread of the process take its memory from one heap, before
// any thread but the first starts. The C library gives worker threads heaps
// of their own, and a scan's readers leave pages in theirs that trimming
// cannot give back: a third of what a window open all day on a school's
// results holds. The threads of a window wait on files, not on memory.
void shareOneHeap();
