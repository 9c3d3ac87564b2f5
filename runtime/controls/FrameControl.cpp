#include "FrameControl.h"

#include "Twips.h"

#include <QPaintEvent>
#include <QPainter>
#include <array>

FrameControl::FrameControl(const Look &look, const QFont &font, const QRect &boxTwips, QWidget *parent)
    : QWidget(parent), m_look(look), m_leftTwips(boxTwips.left()), m_topTwips(boxTwips.top())
{
    setFont(font);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(look.caption);
    setGeometry(Twips::toPixels(boxTwips));
    const QFontMetrics metrics(this->font());
    constexpr int titleLeft = 8;
    m_title = QRect(titleLeft, 0, metrics.horizontalAdvance(look.caption) + 4, metrics.height());
}

void FrameControl::setTopTwips(int top)
{
    m_topTwips = top;
    move(Twips::toPixels(m_leftTwips), Twips::toPixels(top));
}

namespace {

// The pixels a one-pixel pen covers when it outlines the rectangle: its edges up to one pixel
// past its right and bottom, as a stroked rectangle is one pen width larger than the rectangle.
std::array<QRect, 4> outlineStrips(const QRect &r)
{
    return {QRect(r.left(), r.top(), r.width() + 1, 1), QRect(r.left(), r.bottom() + 1, r.width() + 1, 1),
            QRect(r.left(), r.top(), 1, r.height() + 1), QRect(r.right() + 1, r.top(), 1, r.height() + 1)};
}

} // namespace

void FrameControl::paintEvent(QPaintEvent *event)
{
    // Only what needs painting is filled: a page frame can be several windows tall, and the
    // painter would otherwise walk all of it for every paint.
    const QRect dirty = event->rect();
    QPainter painter(this);
    painter.fillRect(dirty, m_look.background);
    if (!m_look.border)
        return;
    // An etched outline: a dark line with a light one just inside it.
    const QRect outline = rect().adjusted(0, m_title.height() / 2, -2, -2);
    for (const QRect &strip : outlineStrips(outline))
        painter.fillRect(strip & dirty, QColor(0x80, 0x80, 0x80));
    for (const QRect &strip : outlineStrips(outline.translated(1, 1)))
        painter.fillRect(strip & dirty, Qt::white);
    if (m_look.caption.isEmpty() || !m_title.intersects(dirty))
        return;
    painter.fillRect(m_title, m_look.background);
    painter.setPen(m_look.titleColour);
    painter.drawText(m_title.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_look.caption);
}
