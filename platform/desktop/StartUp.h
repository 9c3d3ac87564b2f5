#pragma once

// What the program does before its QApplication is made, and the benchmark and the soak with it
// so that they start as the program does: no session bus launched for it where the session has
// none, the fonts made ready without a scan of the system's, and one allocator arena.
void prepareStartUp();

// Before the QApplication: where Qt's fonts come from fontconfig, gives it a configuration held
// in memory (FontConfiguration.h), so that the bundled faces are the only ones Qt knows. The
// review tools draw with it too.
void prepareFonts();
