#include "FocusCue.h"

#include <QFocusEvent>
#include <QPainter>
#include <QWidget>

FocusCue::FocusCue(QWidget *control) : QObject(control), m_control(control) { control->installEventFilter(this); }

bool FocusCue::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        m_shown = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
        break;
    }
    case QEvent::FocusOut:
        m_shown = false;
        break;
    case QEvent::KeyPress:
        if (!m_shown) {
            m_shown = true;
            m_control->update();
        }
        break;
    default:
        break;
    }
    return false; // the control handles the event as ever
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
