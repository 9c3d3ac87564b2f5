#pragma once

#include "definition/ScreenDefinition.h"

#include <QFont>

// The four faces that the screens name are drawn with faces bundled in the program, so that
// the look does not depend on the fonts of the user's machine:
//   "MS Sans Serif" and "Arial"  -> Liberation Sans (Arial's metrics; it fits the boxes and the
//                                   runs of blanks of the screens best among the faces measured)
//   "Times New Roman"            -> Liberation Serif (the same metrics)
//   "Monotype Corsiva"           -> Z003 (a script italic with Cyrillic glyphs)
namespace FontFaces {

// Before the QApplication: gives Qt a font configuration, held in memory, that keeps the
// system's rendering rules but lists no font folder, so that no system font is scanned at start
// and the bundled faces are the only ones Qt knows.
bool prepare();

// Registers the bundled faces with Qt; returns false if one of them could not be loaded.
bool install();

QFont font(const FontSpec &wanted);

} // namespace FontFaces
