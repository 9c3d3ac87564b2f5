#pragma once

// What the program does before its QApplication is made, and the benchmark and the soak with it
// so that they start as the program does: no session bus launched for it where the session has
// none, the fonts made ready without a scan of the system's, and one allocator arena.
void prepareStartUp();
