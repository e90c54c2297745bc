#pragma once
// The heap that the program's start builds its windows and reads its data into.

namespace apps {

// Sets the heap up before anything of the start is made: what the start allocates (a few
// megabytes: the data files' texts, the windows' controls, the main window's picture) comes from
// one stretch that the system may back with large pages. On a virtual machine each small page
// touched for the first time costs several microseconds, and a start touches about a thousand.
// Call it first thing in main, while the program has one thread.
void ReserveStartHeap();

} // namespace apps
