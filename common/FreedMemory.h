#pragma once

// Gives the memory freed after a large piece of work, such as a scan of a
// school's results, back to the system. The C library keeps freed memory for
// later use, most of all in the arenas of worker threads, which a window
// that stays open all day would otherwise hold on to.
void returnFreedMemory();
