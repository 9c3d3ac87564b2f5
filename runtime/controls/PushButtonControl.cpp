#include "PushButtonControl.h"

#include <QDataStream>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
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

// The bevel's polygons are slow to fill: a window shown again puts back the button's drawing
// as it was, unless it is pressed, takes the focus or changes its colours.
void PushButtonControl::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool sunken = isDown();
    const bool focused = hasFocus();
    QByteArray look = KeptDrawing::lookOf(option, *this);
    QDataStream out(&look, QIODevice::Append);
    out << sunken << focused << m_face.rgba();
    // The bevel and face cover the whole box.
    m_drawing.paint(*this, look, m_face, [&](QPainter &painter) {
        const QBrush face(m_face);
        QPalette bevel = palette();
        bevel.setColor(QPalette::Button, m_face);
        qDrawWinButton(&painter, rect(), bevel, sunken, &face);
        painter.setPen(palette().color(QPalette::ButtonText));
        const qreal top = (height() - m_text.height()) / 2.0 + (sunken ? 1 : 0);
        m_text.draw(painter, QPointF(margin + (sunken ? 1 : 0), top));
        if (focused) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect().adjusted(4, 4, -4, -4);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    });
}

void PushButtonControl::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
