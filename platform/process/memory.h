#pragma once
// What the process holds of the system's memory.
#include <cstddef>

namespace platform {

// Gives the system back the pages of the memory that the allocator holds free, where that is
// more than `keep` bytes. glibc's allocator gives back by itself only a free end of its heap:
// what a large piece of work freed below a few small blocks that outlive it (a cache's entry, a
// name kept) stays resident for good, and how much that is depends on where those blocks
// happened to land. The pages given back are taken again, a page fault each, as later work
// touches them. Under another allocator than glibc's it does nothing.
void GiveBackFreeMemory(std::size_t keep);

} // namespace platform
