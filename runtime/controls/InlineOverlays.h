#pragma once

#include <QString>
#include <vector>

class LabelControl;
class QWidget;

// A sentence label leaves runs of blanks for the small controls laid over them: an exponent, an
// index, a letter, a link, a formula picture. These are found by where they lie (over the
// label, of an inline size, nearest a run of the line whose band they share most) and read into
// the sentence there, so that a screen reader says the sentence whole.
namespace InlineOverlays {

// Whether a control over the label is of a size to stand in its text: a label narrower than half
// of it (one as wide is another text shown in its place, hidden alternatives stacked in one box),
// a picture narrower than it and at most three lines high (a formula picture may fill most of a
// narrow sentence's line; a drawing behind the text is no part of it).
bool inlineSized(const LabelControl &sentence, const QWidget &other);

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

// The exponents set beside the caption of a check box or option button ("1 м" and a raised "3"):
// small number labels just after its box, in the upper half of its row.
std::vector<QWidget *> raisedBeside(const QWidget &toggle, const QString &caption);
// The caption with those exponents read into it ("1 м³").
QString spokenCaption(const QWidget &toggle, const QString &caption);

} // namespace InlineOverlays
