#pragma once

// How the program asks the C library's allocator to hold no more memory than it needs.

// Before any thread starts: all threads share one arena.
void useOneAllocatorArena();

// Once the screens have stood still (the registry's settling): the pages of the program file
// that the embedded pictures and compiled screens were read from leave the process, to be read
// again from the file (or the system's cache of it) when a screen is built; and memory freed
// inside the allocator's heap goes back to the system. Takes a millisecond or so, so it is done
// while nothing waits.
void giveBackMemory();
