#include "FrameControl.h"

#include "Twips.h"

#include <QPainter>

FrameControl::FrameControl(const Look &look, const QFont &font, const QRect &boxTwips, QWidget *parent)
    : QWidget(parent), m_look(look), m_leftTwips(boxTwips.left()), m_topTwips(boxTwips.top())
{
    setFont(font);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(look.caption);
    setGeometry(Twips::toPixels(boxTwips));
}

void FrameControl::setTopTwips(int top)
{
    m_topTwips = top;
    move(Twips::toPixels(m_leftTwips), Twips::toPixels(top));
}

void FrameControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_look.background);
    if (!m_look.border)
        return;
    const QFontMetrics metrics(font());
    const int lineY = metrics.height() / 2;
    // An etched outline: a dark line with a light one just inside it.
    const QRect outline = rect().adjusted(0, lineY, -2, -2);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(outline);
    painter.setPen(Qt::white);
    painter.drawRect(outline.translated(1, 1));
    if (m_look.caption.isEmpty())
        return;
    const int titleLeft = 8;
    const QRect title(titleLeft, 0, metrics.horizontalAdvance(m_look.caption) + 4, metrics.height());
    painter.fillRect(title, m_look.background);
    painter.setPen(m_look.titleColour);
    painter.drawText(title.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_look.caption);
}
