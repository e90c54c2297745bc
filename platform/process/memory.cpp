#include "platform/process/memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

void GiveBackFreeMemory(std::size_t keep) {
#ifdef __GLIBC__
  // Free memory in the middle of the heap as at its end, and in the heaps of other threads.
  if (mallinfo2().fordblks > keep) malloc_trim(0);
#else
  (void)keep;
#endif
}

} // namespace platform
