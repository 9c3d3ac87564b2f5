#pragma once

#include "MetafilePlayer.h"

#include <QPixmap>
#include <QWidget>
#include <functional>
#include <optional>

// A windowless picture: a bitmap stretched to its box or at its natural size from the box's
// top-left corner, or the metafile drawn scaled to its box.
// A stretched bitmap is scaled once, smoothly, to its box (times the device pixel ratio) when it
// is first drawn, and only that copy is kept. A bitmap not decoded when the control is made (one
// hidden at start) is decoded when it is first drawn; the decoder also gives it again should the
// box or the pixel ratio change.
class PictureControl : public QWidget
{
    Q_OBJECT
public:
    // The bitmap as it is decoded, or a null image if it cannot be.
    using Decoder = std::function<QImage()>;

    // `ready` is the bitmap decoded already, or for a stretched one possibly its copy made by
    // stretchedTo() already; or null, to be decoded when it is first drawn.
    PictureControl(Decoder decode, QPixmap ready, bool stretch, QWidget *parent);
    // On a screen scaled nearer to 200 % than to 100 % the picture is drawn from its copy at
    // twice the drawn size, where the program holds one.
    void setSharpCopy(Decoder decode) { m_decodeSharp = std::move(decode); }
    PictureControl(Metafile metafile, QWidget *parent);

    bool stretched() const { return m_stretch; }

    // The bitmap drawn smoothly into a box of `box` pixels at the pixel ratio `ratio`. Safe on any
    // thread, so that a screen's pictures can be made ready while the screen is built.
    static QImage stretchedTo(const QImage &original, QSize box, qreal ratio);
    // The bytes of the pixels kept for drawing: the decoded bitmap or the copy at the box's size;
    // none for a bitmap not drawn so far (nor decoded at start), nor for a metafile.
    qint64 keptBytes() const
    {
        return qint64(m_bitmap.width()) * m_bitmap.height() * m_bitmap.depth() / 8 +
               qint64(m_drawn.width()) * m_drawn.height() * m_drawn.depth() / 8;
    }

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    const QPixmap &stretchedCopy();
    const QPixmap &sharpCopy();

    Decoder m_decode;
    QPixmap m_bitmap; // as decoded; for a stretched one only until its copy is made
    QPixmap m_drawn;  // a stretched bitmap at its box's size times the device pixel ratio
    Decoder m_decodeSharp;
    QPixmap m_sharp; // the sharp copy at the box's size times a device pixel ratio nearer 2 than 1
    std::optional<Metafile> m_metafile;
    bool m_stretch;
};
