#include "StartUp.h"

#include "Appearance.h"
#include "SingleInstance.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

void prepareStartUp()
{
#ifdef AID_WINDOWS_PLATFORM
    // Text drawn with FreeType, as on Linux, so that every line breaks where it does there and
    // each symbol laid over a run of blanks falls into it (Windows' own engine places glyphs
    // a few pixels differently). A platform named by the user is left as it is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", AID_WINDOWS_PLATFORM);
#endif
#ifdef __GLIBC__
    // One allocator arena for all threads: each thread that decodes pictures would otherwise
    // keep an arena of its own, tens of megabytes that are never given back.
    mallopt(M_ARENA_MAX, 1);
#endif
    SingleInstance::startNoSessionBus();
    prepareAppearance();
}
