#pragma once
// The heap that the program's start builds its windows and reads its data into.

namespace apps {

// Made first thing in main, while the program has one thread: what the start allocates (a few
// megabytes: the data files' texts, the windows' controls, the main window's picture) comes from
// one stretch of heap that the system may back with large pages. On a virtual machine each small
// page touched for the first time costs several microseconds, and a start touches about a
// thousand more without it.
// The stretch is glibc's allocator's: under any other (the sanitizers', one linked or preloaded in
// its place) nothing is changed, and it says so.
class StartHeap {
public:
  StartHeap();
  StartHeap(const StartHeap&) = delete;
  StartHeap& operator=(const StartHeap&) = delete;

  // Whether the start allocates from the stretch.
  bool reserved() const { return reserved_; }

  // The start is over (the main window painted): the allocator's defaults come back, and what
  // the start left free goes back to the system, so that the program and its creations keep
  // no more memory than with the defaults. Once is enough; nothing where nothing was reserved.
  void release();

private:
  bool reserved_ = false;
};

} // namespace apps
