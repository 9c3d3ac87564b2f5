#include "ScrollBarControl.h"

#include <QWheelEvent>

ScrollBarControl::ScrollBarControl(int maximum, int smallChange, int largeChange, QWidget *parent)
    : QScrollBar(Qt::Vertical, parent)
{
    setRange(0, maximum);
    setSingleStep(smallChange);
    setPageStep(largeChange);
    setTracking(false);
    setFocusPolicy(Qt::StrongFocus);
}

void ScrollBarControl::wheelEvent(QWheelEvent *event) { event->ignore(); }
