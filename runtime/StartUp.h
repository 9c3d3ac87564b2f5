#pragma once

// What the program does before its QApplication is made, and the benchmark and the soak with it
// so that they start as the program does: no session bus launched for it where the session has
// none, and the fonts made ready without a scan of the system's.
void prepareStartUp();
