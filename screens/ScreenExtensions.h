#pragma once

class ActionCatalog;

// Adds the steps that screen families define in code (beyond showing, hiding, navigating and
// placing) to the handlers' vocabulary.
void registerScreenExtensions(ActionCatalog &catalog);
