#include "ScreenExtensions.h"

#include "definition/ActionCatalog.h"

void registerScreenExtensions(ActionCatalog &)
{
    // The answer marking of the tests and the gallery rule register their steps here.
}
