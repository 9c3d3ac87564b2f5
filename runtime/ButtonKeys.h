#pragma once

class ScreenWindow;

// Keys that click a push button of the window by its caption, while the window is active:
// Esc "закрити", Alt+Left "назад", Alt+Right "далі", Alt+Home "зміст". A key whose button
// the screen lacks, or whose button is hidden, does nothing.
void addButtonKeys(ScreenWindow &screen);
