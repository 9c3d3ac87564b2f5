#pragma once

#include <QColor>
#include <QRect>

class QFocusEvent;
class QPainter;
class QWidget;

// Where the keyboard focus is, shown as the classic dotted outline on controls whose style shows
// none (link labels, the scroll bar): only once the keyboard is in use, that is when the focus
// came with Tab, Shift+Tab or a shortcut, or a key was pressed on the control, so that a mouse
// user sees the screens as before.
class FocusCue
{
public:
    void focusIn(const QFocusEvent &event);
    void focusOut() { m_shown = false; }
    // A key pressed on the control: from now on its focus shows.
    void keyUsed(QWidget &control);
    bool shown() const { return m_shown; }

    static void draw(QPainter &painter, const QRect &outline, const QColor &colour);

private:
    bool m_shown = false;
};
