#include "AidSession.h"

#include "ScreenExtensions.h"

namespace {

ActionCatalog fullCatalog()
{
    ActionCatalog catalog;
    registerScreenExtensions(catalog);
    return catalog;
}

} // namespace

AidSession::AidSession() : catalog(fullCatalog()), registry(definitions, catalog) {}
