#pragma once

#include "ScreenCatalog.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class ScreenRegistry;

// A state a screen can be brought into without clicking through the aid: entries chosen in its
// drop-down lists (as a pupil chooses, so their handlers run), every control hidden at start
// shown, and its page's scroll bar moved.
struct ShotState {
    QList<QPair<QString, int>> choices; // list name, entry
    bool reveal = false;
    std::optional<int> scroll; // clamped to the bar's range; pageEnd for its maximum
    static constexpr int pageEnd = 1 << 30;
};

// What a screen looked like in a state: the file name the snapshot tool gives it (the screen's
// name, then each choice, "_revealed" and the bar's value), the grabbed window, or what failed.
struct ScreenShot {
    QString file;
    QImage image;
    QString failure;
    int scrollValue = -1; // the bar's value after the scroll, or -1 without a page scroll bar
};

// Shows the screen in the registry, brings it into the state and grabs its window; the screen
// is hidden again afterwards.
ScreenShot takeScreenShot(ScreenRegistry &registry, ScreenId id, const ShotState &state);
