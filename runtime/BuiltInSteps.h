#pragma once

#include "definition/StepVocabulary.h"

// The steps of the runtime itself: navigate, open, close, show, hide, place and scroll.
void addBuiltInSteps(StepVocabulary &vocabulary);
