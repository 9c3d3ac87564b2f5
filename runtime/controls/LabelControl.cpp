/*
 * Draws a label's wrapped text and turns mouse, keyboard and screen reader presses into the one
 * signal clicked(). The constructor lays the text out once for the given size, and paintEvent()
 * then draws background, text, border and focus cue in that order, so the later ones stay on top.
 */
#include "LabelControl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {

// A bordered label keeps its text clear of the border line.
int insetOf(const LabelControl::Look &look) { return look.border ? 1 : 0; }

} // namespace

LabelControl::LabelControl(const QString &caption, const QFont &font, const Look &look, const QSize &size,
                           QWidget *parent, QSize full)
    : QWidget(parent), m_caption(caption), m_look(look),
      m_text(caption, font, size.width() - 2 * insetOf(look), look.centred,
             full, size),
      m_focusCue(look.link ? new FocusCue(this) : nullptr)
{
    // The layout width leaves out the border on both sides: a bordered label 100 wide wraps its
    // text at 98.
    m_text.fitTo(size.height());
    setFont(font);
    setFocusPolicy(look.link ? Qt::TabFocus : Qt::NoFocus);
    setAccessibleName(caption);
    // An opaque label fills its whole box itself, so Qt need not clear it first; a transparent one
    // must not promise that.
    setAttribute(Qt::WA_OpaquePaintEvent, !look.transparent);
}

int LabelControl::textInset() const { return insetOf(m_look); }

void LabelControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_look.transparent)
        painter.fillRect(rect(), m_look.background);
    painter.setPen(m_look.text);
    // Lines below the box's bottom are cut off there: the widget clips to its box.
    m_text.draw(painter, QPointF(insetOf(m_look), 0));
    if (m_look.border) {
        if (devicePixelRatioF() == std::round(devicePixelRatioF())) {
            painter.setPen(Qt::black);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        } else { // a line between whole device pixels can fall outside the label's clip: filled, it cannot
            const int w = width(), h = height();
            for (const QRect &edge : {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, 1, h), QRect(w - 1, 0, 1, h)})
                painter.fillRect(edge, Qt::black);
        }
    }
    if (m_focusCue && m_focusCue->shown())
        FocusCue::draw(painter, rect(), m_look.text);
}

void LabelControl::mousePressEvent(QMouseEvent *event)
{
    // Pressing another button while the left one is held clears the flag and so cancels the click.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void LabelControl::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    // Emitted last, so no member is touched after the handlers have run.
    if (click)
        emit clicked();
}

void LabelControl::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Enter on the number pad carries the keypad modifier, which is therefore masked out; with
    // Ctrl, Alt or Shift held the key goes on to QWidget.
    if (m_look.link && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
        && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        event->accept();
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LabelControl::press()
{
    if (isVisible())
        emit clicked();
}
