#include "ScreenExtensions.h"

#include "ShowChosenStep.h"
#include "definition/ActionCatalog.h"
#include "tests/MarkingSteps.h"

void registerScreenExtensions(ActionCatalog &catalog)
{
    registerShowChosenStep(catalog);
    registerMarkingSteps(catalog);
}
