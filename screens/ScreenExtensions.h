#pragma once

#include "definition/StepVocabulary.h"

// The whole vocabulary of the handlers: the runtime's own steps and those that screen families
// define in code, with their record presets.
StepVocabulary aidVocabulary();
