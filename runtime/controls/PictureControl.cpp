#include "PictureControl.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

PictureControl::PictureControl(Decoder decode, QPixmap decoded, bool stretch, QWidget *parent)
    : QWidget(parent), m_decode(std::move(decode)), m_bitmap(std::move(decoded)), m_stretch(stretch)
{
    setFocusPolicy(Qt::NoFocus);
}

// No decoder is set here, so paintEvent must choose the metafile before the branches that call
// m_decode.
PictureControl::PictureControl(Metafile metafile, QWidget *parent)
    : QWidget(parent), m_metafile(std::move(metafile)), m_stretch(true)
{
    setFocusPolicy(Qt::NoFocus);
}

QImage PictureControl::stretchedTo(const QImage &original, QSize box, qreal ratio)
{
    // Rounded to whole pixels: a box of 101 by 50 at ratio 1.5 gives 152 by 75.
    const QSize pixels = (QSizeF(box) * ratio).toSize();
    if (original.isNull() || pixels.isEmpty())
        return {};
    // Drawn as a widget draws a picture stretched to its box, so the copy holds the very pixels
    // it would show; opaque pictures stay without an alpha channel.
    QImage copy(pixels, original.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // From here the painter measures in box units, so drawing to the box's size fills all the
    // device pixels.
    copy.setDevicePixelRatio(ratio);
    copy.fill(Qt::transparent);
    QPainter painter(&copy);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(box)), original, QRectF(original.rect()));
    painter.end();
    return copy;
}

const QPixmap &PictureControl::stretchedCopy()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_drawn.isNull() && m_bitmap.size() == pixels && m_bitmap.devicePixelRatio() == ratio)
        m_drawn = std::exchange(m_bitmap, QPixmap()); // made ready at its box's size
    if (m_drawn.size() == pixels && m_drawn.devicePixelRatio() == ratio)
        return m_drawn;
    // The decoded bitmap is given up for its copy, so after a change of size m_bitmap is null and
    // the decoder supplies the original again.
    QImage original = std::exchange(m_bitmap, QPixmap()).toImage();
    if (original.isNull())
        original = m_decode();
    m_drawn = QPixmap::fromImage(stretchedTo(original, size(), ratio));
    return m_drawn;
}

const QPixmap &PictureControl::sharpCopy()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_sharp.size() != pixels || m_sharp.devicePixelRatio() != ratio)
        m_sharp = QPixmap::fromImage(stretchedTo(m_decodeSharp(), size(), ratio));
    return m_sharp;
}

namespace {

bool nearerTwice(qreal ratio) { return ratio >= 1.5; }

} // namespace

void PictureControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    if (!m_metafile && m_decodeSharp && nearerTwice(ratio) && !sharpCopy().isNull()) {
        painter.drawPixmap(QPoint(0, 0), m_sharp);
    } else if (m_metafile) {
        m_metafile->play(painter, rect());
    } else if (m_stretch || ratio != std::round(ratio)) {
        // At a scale between whole pixels a picture at its natural size is its box's size,
        // scaled smoothly too.
        painter.drawPixmap(QPoint(0, 0), stretchedCopy());
    } else {
        if (m_bitmap.isNull())
            m_bitmap = QPixmap::fromImage(m_decode());
        painter.drawPixmap(QPoint(0, 0), m_bitmap);
    }
}

// A picture takes the click, so that what lies beneath it gets nothing.
void PictureControl::mousePressEvent(QMouseEvent *event) { event->accept(); }
