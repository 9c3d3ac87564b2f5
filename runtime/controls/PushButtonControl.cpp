#include "PushButtonControl.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

PushButtonControl::PushButtonControl(const QString &caption, const QFont &font, const QColor &face,
                                     const QSize &size, QWidget *parent)
    : QPushButton(caption, parent), m_face(face), m_text(caption, font, size.width() - 2 * margin, true)
{
    setFont(font);
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
}

void PushButtonControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool sunken = isDown();
    const QBrush face(m_face);
    QPalette bevel = palette();
    bevel.setColor(QPalette::Button, m_face);
    qDrawWinButton(&painter, rect(), bevel, sunken, &face);
    painter.setPen(palette().color(QPalette::ButtonText));
    const qreal top = (height() - m_text.height()) / 2.0 + (sunken ? 1 : 0);
    m_text.draw(painter, QPointF(margin + (sunken ? 1 : 0), top));
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void PushButtonControl::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
