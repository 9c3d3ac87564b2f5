#pragma once

class QApplication;

// Before the QApplication is made: the fonts without a scan of the system's (see FontFaces).
void prepareAppearance();

// The look shared by every screen: the bundled fonts, one widget style whatever the desktop,
// and accessibility roles for the windowless controls. False if the fonts cannot be loaded.
bool installAppearance(QApplication &application);
