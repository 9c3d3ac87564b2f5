#pragma once

#include "DefinitionSource.h"
#include "ScreenRegistry.h"

// The aid as the application, the review tools and the benchmark run it: the embedded
// definitions, the handlers' whole vocabulary and the registry over them.
struct AidSession {
    AidSession();

    const EmbeddedDefinitions definitions;
    StepVocabulary vocabulary;
    ScreenRegistry registry;
};
