#pragma once

class StepVocabulary;

// The steps that mark the answers of the test screens at once, each acting only on the
// feedback labels its own item names:
//   mark-tick: p2                                   a ticked box shows its verdict label
//   mark-list: {key: 4, right: m1, wrong: pom1}     the chosen entry against the key
//   mark-text: {accept: ["13"], right: .., wrong: .., hint: ..}   the typed text, exactly
//   mark-number: {key: 600, right: .., wrong: ..}   the typed text as a number in the user's locale
// A choice item marks with `show-chosen`.
// And the feedback labels themselves, with the look the tests give them:
//   - {right: m1, box: [...]}    "молодець"        - {wrong: pom1, box: [...]}    "помилка"
void registerMarkingSteps(StepVocabulary &vocabulary);
