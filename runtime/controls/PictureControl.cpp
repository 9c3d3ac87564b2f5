#include "PictureControl.h"

#include <QMouseEvent>
#include <QPainter>

PictureControl::PictureControl(Content content, bool stretch, QWidget *parent)
    : QWidget(parent), m_content(std::move(content)), m_stretch(stretch)
{
    setFocusPolicy(Qt::NoFocus);
}

void PictureControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (const auto *pixmap = std::get_if<QPixmap>(&m_content)) {
        if (m_stretch) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(rect(), *pixmap);
        } else {
            painter.drawPixmap(QPoint(0, 0), *pixmap);
        }
    } else {
        std::get<Metafile>(m_content).play(painter, rect());
    }
}

// A picture takes the click, so that what lies beneath it gets nothing.
void PictureControl::mousePressEvent(QMouseEvent *event) { event->accept(); }
