#pragma once
// The heap that the program's start builds its windows and reads its data into.

namespace apps {

// Made first thing in main, while the program has one thread: what the start allocates (a few
// megabytes: the data files' texts, the windows' controls) comes from one stretch of heap that
// the system may back with large pages. On a virtual machine each small page touched for the
// first time costs several microseconds, and a start touches about a thousand more without it.
// No setting of the allocator's is changed: the allocator keeps its own thresholds, and the way
// it moves them as the program runs.
// The stretch is glibc's allocator's: under any other (the sanitizers', one linked or preloaded in
// its place) nothing is changed, and it says so.
class StartHeap {
public:
  StartHeap();
  StartHeap(const StartHeap&) = delete;
  StartHeap& operator=(const StartHeap&) = delete;

  // Whether the start allocates from the stretch.
  bool reserved() const { return reserved_; }

  // The start is over (the main window painted): what the start left free of the stretch goes
  // back to the system as the allocator gives back any free end of its heap, so that the program
  // and its creations keep no more memory than without it. Once is enough; nothing where nothing
  // was reserved.
  void release();

private:
  bool reserved_ = false;
  // The block that holds the stretch from the heap's free end until the start is over.
  void* guard_ = nullptr;
};

} // namespace apps
