#include "FocusCue.h"

#include <QFocusEvent>
#include <QPainter>
#include <QWidget>

void FocusCue::focusIn(const QFocusEvent &event)
{
    const Qt::FocusReason reason = event.reason();
    m_shown = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

void FocusCue::keyUsed(QWidget &control)
{
    if (!m_shown) {
        m_shown = true;
        control.update();
    }
}

void FocusCue::draw(QPainter &painter, const QRect &outline, const QColor &colour)
{
    QPen dotted(colour, 1);
    dotted.setDashPattern({1, 1}); // every other pixel
    painter.save();
    painter.setPen(dotted);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outline.adjusted(0, 0, -1, -1));
    painter.restore();
}
