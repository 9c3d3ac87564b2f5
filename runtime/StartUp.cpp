#include "StartUp.h"

#include "Appearance.h"
#include "SingleInstance.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

void prepareStartUp()
{
#ifdef __GLIBC__
    // One allocator arena for all threads: each thread that decodes pictures would otherwise
    // keep an arena of its own, tens of megabytes that are never given back.
    mallopt(M_ARENA_MAX, 1);
#endif
    SingleInstance::startNoSessionBus();
    prepareAppearance();
}
