#pragma once

#include <QColor>
#include <QObject>
#include <QRect>

class QPainter;
class QWidget;

// Where the keyboard focus is, shown as the classic dotted outline on controls whose style shows
// none (link labels, the scroll bar): only once the keyboard is in use, that is when the focus
// came with Tab, Shift+Tab or a shortcut, or a key was pressed on the control, so that a mouse
// user sees the screens as before. It watches the control's focus and key events itself.
class FocusCue : public QObject
{
public:
    explicit FocusCue(QWidget *control);
    bool shown() const { return m_shown; }

    static void draw(QPainter &painter, const QRect &outline, const QColor &colour);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_control;
    bool m_shown = false;
};
