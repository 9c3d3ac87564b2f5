#include "ScreenExtensions.h"

#include "BuiltInSteps.h"
#include "ShowChosenStep.h"
#include "tests/MarkingSteps.h"

StepVocabulary aidVocabulary()
{
    StepVocabulary vocabulary;
    addBuiltInSteps(vocabulary);
    registerShowChosenStep(vocabulary);
    registerMarkingSteps(vocabulary);
    return vocabulary;
}
