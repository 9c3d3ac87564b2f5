#pragma once

class QApplication;

// The look shared by every screen: the bundled fonts, one widget style whatever the desktop,
// and accessibility roles for the windowless controls. False if the fonts cannot be loaded.
bool installAppearance(QApplication &application);
