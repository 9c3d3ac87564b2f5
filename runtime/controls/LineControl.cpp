/*
 * Paints one straight line whose ends are given in the container's coordinates.
 */
#include "LineControl.h"

#include <QPainter>

LineControl::LineControl(const QLine &ends, const QColor &colour, int width, QWidget *parent)
    : QWidget(parent), m_ends(ends), m_colour(colour), m_width(width)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    const QRect bounds = QRect(ends.p1(), ends.p2()).normalized();
    setGeometry(bounds.adjusted(-width, -width, width, width));
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(m_colour, m_width, Qt::SolidLine, Qt::FlatCap));
    // With width 2, a line starting at x 10 has its widget at 8, so it is drawn from 2.
    painter.drawLine(m_ends.translated(-pos()));
}
