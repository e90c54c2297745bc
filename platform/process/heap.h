#pragma once

namespace platform {

// Readies the heap for a program's start; called first thing in main, before any window or
// data is made. A start fills a few megabytes of new memory (catalogues, controls, window
// pictures); taking it in large pages spares a page fault for every 4 KB, which on a virtual
// machine is a trip to the host each. Memory is still taken only where it is used.
// Where the system has no large pages, or another allocator, this does nothing.
void prepareHeap();

} // namespace platform
