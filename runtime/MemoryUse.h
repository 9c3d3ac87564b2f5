#pragma once

// How the program asks the C library's allocator to hold no more memory than it needs.

// Before any thread starts: all threads share one arena.
void useOneAllocatorArena();

// Memory freed inside the allocator's heap goes back to the system; takes a millisecond or so,
// so it is done while nothing waits.
void giveBackFreedMemory();
