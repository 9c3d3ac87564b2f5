#pragma once

#include <QString>
#include <vector>

class LabelControl;
class QWidget;

// A sentence label leaves runs of blanks for the small controls laid over them: an exponent, an
// index, a letter, a link, a formula picture. These are found by where they lie (over the
// label, narrower than half of it, nearest a run of the line whose band they share most) and
// read into the sentence there, so that a screen reader says the sentence whole.
namespace InlineOverlays {

struct Overlay {
    QWidget *control;
    int start, end; // the run of the caption it stands in
    enum class Place { Inline, Raised, Lowered } place;
};

// The controls laid over the label's runs, in the order they stand in the sentence.
std::vector<Overlay> of(const LabelControl &sentence);

// The caption with each run replaced by what is shown over it: a raised or lowered number as
// superscript or subscript characters (м³), anything else by its text or its picture's name.
QString spokenSentence(const LabelControl &sentence);

} // namespace InlineOverlays
