/*
 * Raises two process-wide glibc malloc thresholds.
 */
#include "lexicon/freed_memory.h"

#include <limits>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lexicon {

void keepFreedMemory() {
#if defined(__GLIBC__)
    // Setting this also stops glibc from adjusting the threshold itself.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
#endif
}

}  // namespace lexicon
