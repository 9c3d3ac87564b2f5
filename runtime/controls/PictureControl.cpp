#include "PictureControl.h"

#include <QMouseEvent>
#include <QPainter>

PictureControl::PictureControl(Decoder decode, QPixmap decoded, bool stretch, QWidget *parent)
    : QWidget(parent), m_decode(std::move(decode)), m_bitmap(std::move(decoded)), m_stretch(stretch)
{
    setFocusPolicy(Qt::NoFocus);
}

PictureControl::PictureControl(Metafile metafile, QWidget *parent)
    : QWidget(parent), m_metafile(std::move(metafile)), m_stretch(true)
{
    setFocusPolicy(Qt::NoFocus);
}

const QPixmap &PictureControl::stretchedCopy()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_drawn.size() == pixels && m_drawn.devicePixelRatio() == ratio)
        return m_drawn;
    QPixmap original = std::exchange(m_bitmap, QPixmap());
    if (original.isNull())
        original = m_decode();
    m_drawn = QPixmap();
    if (original.isNull() || pixels.isEmpty())
        return m_drawn;
    // Drawn as the widget drew it itself, so the copy holds the very pixels it would show.
    QPixmap copy(pixels);
    copy.setDevicePixelRatio(ratio);
    copy.fill(original.hasAlphaChannel() ? Qt::transparent : Qt::black); // opaque ones stay without alpha
    QPainter painter(&copy);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRectF(QPointF(0, 0), QSizeF(size())), original, QRectF(original.rect()));
    painter.end();
    m_drawn = std::move(copy);
    return m_drawn;
}

void PictureControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_metafile) {
        m_metafile->play(painter, rect());
    } else if (m_stretch) {
        painter.drawPixmap(QPoint(0, 0), stretchedCopy());
    } else {
        if (m_bitmap.isNull())
            m_bitmap = m_decode();
        painter.drawPixmap(QPoint(0, 0), m_bitmap);
    }
}

// A picture takes the click, so that what lies beneath it gets nothing.
void PictureControl::mousePressEvent(QMouseEvent *event) { event->accept(); }
