#pragma once

// The font configuration that Qt's fontconfig back end reads, made before the QApplication:
// held in memory, with no font folder (no system font is scanned at start; the bundled faces
// are the only ones Qt knows) and only the rules that act on the bundled faces. Built where
// fontconfig is (AID_FONTCONFIG); elsewhere Qt's own font back end needs none of this.
namespace FontConfiguration {
#ifdef AID_FONTCONFIG
// Starts building it on a thread of its own, while the application starts.
void prepare();
// Waits until it is in place; Qt reads it when it first needs a font.
void wait();
#else
inline void prepare() {}
inline void wait() {}
#endif
} // namespace FontConfiguration
