#include "StartUp.h"

#include "FontConfiguration.h"
#include "FontFaces.h"
#include "MemoryUse.h"
#include "SingleInstance.h"

void prepareFonts()
{
    FontConfiguration::prepare();
    FontFaces::waitBeforeRegistering(&FontConfiguration::wait);
}

void prepareStartUp()
{
#ifdef AID_WINDOWS_PLATFORM
    // Text drawn with FreeType, as on Linux, so that every line breaks where it does there and
    // each symbol laid over a run of blanks falls into it (Windows' own engine places glyphs
    // a few pixels differently). A platform named by the user is left as it is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", AID_WINDOWS_PLATFORM);
#endif
    useOneAllocatorArena();
    SingleInstance::startNoSessionBus();
    prepareFonts();
}
