#pragma once
// The program's allocator settings, set once at start-up by the program and
// by the benchmarks that measure it.

namespace lexicon {

// Memory once used stays with the program: the next dictionary loaded finds
// its pages ready instead of asking the system for each of them afresh,
// which costs about as much as the load's own work. glibc would otherwise
// map every block from 128 KiB on its own and hand it back when freed, and
// hand back the top of the heap. Blocks of 32 MiB and more (glibc's limit
// for this) still come and go on their own. Does nothing without glibc.
void keepFreedMemory();

}  // namespace lexicon
