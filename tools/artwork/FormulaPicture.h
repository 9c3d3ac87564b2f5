#pragma once

#include "definition/ScreenDefinition.h"

#include <QPainter>
#include <QString>
#include <functional>
#include <optional>

// Formula pictures: a one-line formula in a small markup, drawn as black Times-like text.
//
//   P = 2(a + b)          letters are italic; digits, brackets and signs upright
//   S = \frac{πD^2}{4}    a fraction with a horizontal bar
//   V = \frac{4}{3}·πR^3  superscripts ^x or ^{...}, subscripts _x or _{...}, the middle dot
//   \vec{F}               a letter with an arrow over it
//
// Greek letters are written as they are (π, ρ, λ). Blanks are kept, as narrow spaces. Lines
// that start with # are comments; a line that starts with "spoken:" says the formula as it is
// read aloud, in Ukrainian words (the picture's name for a screen reader); the first other line
// is the formula.
namespace FormulaPicture {

using Painting = std::function<void(QPainter &, const QSize &)>;

// Text is set at 18 pixels (13.5 points) and made smaller only where the picture is too small.
constexpr double preferredPixelSize = 18.0;

// The painting draws the formula centred in the picture; `error` says what is wrong otherwise.
std::optional<Painting> fromSource(const QString &source, QString *error);

// The formula as it is read aloud; empty if the source does not say.
QString spokenForm(const QString &source);

// Names every formula picture that its definition does not describe by its source's spoken form
// (`artRoot` is content/art/), as the build compiles a definition.
void describeFormulaPictures(std::vector<ControlRecord> &records, const QString &artRoot);

} // namespace FormulaPicture
