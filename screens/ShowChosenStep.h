#pragma once

class StepVocabulary;

// `show-chosen: [A, [B1, B2], C]`: the event's index picks one group of controls, which shows,
// while every other group hides; an index that picks no group hides them all. An option group
// marks its answer so (one feedback label per button), and a list of the gallery shows the
// entry chosen in it.
void registerShowChosenStep(StepVocabulary &vocabulary);
