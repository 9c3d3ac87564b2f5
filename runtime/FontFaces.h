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

// Before the QApplication: puts the bundled faces as files in the user's cache folder and
// points Qt's font configuration at a private one that keeps the system's rendering rules but
// lists only those faces, so that no system font is scanned at start. False if it cannot.
bool prepare();

// Registers the bundled faces with Qt, unless prepare() made them the only fonts Qt knows;
// returns false if one of them could not be loaded.
bool install();

QFont font(const FontSpec &wanted);

} // namespace FontFaces
