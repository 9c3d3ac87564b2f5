#include "MemoryUse.h"

#include <cstdlib> // defines __GLIBC__ where the C library is glibc

#ifdef __GLIBC__
#include <malloc.h>
#endif

void useOneAllocatorArena()
{
#ifdef __GLIBC__
    // Each thread that decodes pictures would otherwise keep an arena of its own, tens of
    // megabytes that are never given back.
    mallopt(M_ARENA_MAX, 1);
#endif
}

void giveBackFreedMemory()
{
#ifdef __GLIBC__
    // The heap's free pages between blocks still in use, not only its free top: a screen's
    // pictures and buffers leave such gaps when the screen goes.
    malloc_trim(0);
#endif
}
