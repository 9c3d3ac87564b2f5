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

// What must be done before the faces are registered: a platform that makes Qt's font
// configuration ready on a thread of its own waits for it there.
void waitBeforeRegistering(void (*wait)());

// Registers with Qt the bundled faces that the title screen draws; false if one could not be loaded.
bool install();
// Registers the other bundled faces, once; false if one could not be loaded. Done after the title
// screen's first paint, before any other screen is built, and when font() is asked for one.
bool installRest();

QFont font(const FontSpec &wanted);

} // namespace FontFaces
