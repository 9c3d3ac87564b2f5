#include "StartUp.h"

#include "Appearance.h"
#include "SingleInstance.h"

void prepareStartUp()
{
    SingleInstance::startNoSessionBus();
    prepareAppearance();
}
