#pragma once
// Asking the system for a new buffer's pages in one call instead of one
// page fault at a time.

#include <cstddef>

namespace prosody {

// Has the system back the whole pages within the `bytes` bytes at `data`
// with memory now, in one call, before they are written: a buffer of fresh
// pages then costs one request rather than a fault for each page as it is
// first touched. Pages already there are left as they are. Does nothing
// where the system cannot do it.
void faultInAtOnce(void* data, std::size_t bytes);

}  // namespace prosody
