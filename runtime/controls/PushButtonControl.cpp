#include "PushButtonControl.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

PushButtonControl::PushButtonControl(const QString &caption, const QFont &font, const QColor &face,
                                     const QSize &size, QWidget *parent, QSize full)
    : QPushButton(caption, parent), m_face(face),
      m_text(caption, font, size.width() - 2 * margin, true, full, size)
{
    setFont(font);
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
}

namespace {

// The two-pixel bevel of a raised or sunken button and its face, in the pixels the style's
// shading lines (qDrawWinButton) cover, drawn as runs of whole pixels: drawing them as lines
// costs more than the rest of the button together, and a window shown again redraws every one.
void drawBevel(QPainter &painter, QRect box, const QPalette &palette, bool sunken, const QColor &face)
{
    const QColor outerTopLeft = sunken ? palette.shadow().color() : palette.light().color();
    const QColor outerBottomRight = sunken ? palette.light().color() : palette.shadow().color();
    const QColor innerTopLeft = sunken ? palette.dark().color() : face;
    const QColor innerBottomRight = sunken ? face : palette.dark().color();
    painter.save();
    const qreal ratio = painter.device()->devicePixelRatio();
    if (ratio != 1) { // in device pixels, one pixel a line, as the style draws them
        painter.scale(1 / ratio, 1 / ratio);
        box = QRect(qRound(box.x() * ratio), qRound(box.y() * ratio), qRound(box.width() * ratio),
                    qRound(box.height() * ratio));
    }
    const int x = box.x(), y = box.y(), w = box.width(), h = box.height();
    if (w >= 2 && h >= 2) {
        painter.fillRect(QRect(x, y, 1, h - 1), outerTopLeft);
        painter.fillRect(QRect(x, y, w - 1, 1), outerTopLeft);
        painter.fillRect(QRect(x, y + h - 1, w, 1), outerBottomRight);
        painter.fillRect(QRect(x + w - 1, y, 1, h), outerBottomRight);
    }
    if (w > 4 && h > 4) {
        painter.fillRect(QRect(x + 1, y + 1, 1, h - 3), innerTopLeft);
        painter.fillRect(QRect(x + 1, y + 1, w - 3, 1), innerTopLeft);
        painter.fillRect(QRect(x + 1, y + h - 2, w - 2, 1), innerBottomRight);
        painter.fillRect(QRect(x + w - 2, y + 1, 1, h - 2), innerBottomRight);
        painter.fillRect(QRect(x + 2, y + 2, w - 4, h - 4), face);
    }
    painter.restore();
}

} // namespace

void PushButtonControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool sunken = isDown();
    drawBevel(painter, rect(), palette(), sunken, m_face);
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
