#pragma once

#include "FocusCue.h"
#include "KeptDrawing.h"

#include <QScrollBar>

// A vertical scroll bar from 0 to its maximum. The value changes at once for arrows, track
// and keys, but only when the thumb is let go after a drag, so the handler then runs once.
class ScrollBarControl : public QScrollBar
{
    Q_OBJECT
public:
    ScrollBarControl(int maximum, int smallChange, int largeChange, QWidget *parent);

protected:
    // The window scrolls by lines of text, not by the bar's change; see ScreenWindow.
    void wheelEvent(QWheelEvent *event) override;
    // The style's drawing of a bar the height of a window is slow; a window shown again
    // redraws the bar as it last looked, unless its value or state changed.
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void paintFocus();

    KeptDrawing m_drawing;
    FocusCue *m_focusCue; // the style shows no focus on a scroll bar; a child of the bar
};
