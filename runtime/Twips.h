#pragma once

#include <QLine>
#include <QRect>
#include <QtMath>

// Definitions measure everything in twips; widgets live in device-independent pixels.
// This is the only place where one becomes the other.
namespace Twips {

constexpr int perPixel = 15;

// The layout's own scale: 1, but below it on a screen too small for the windows at 100 %, where
// the windows are laid out smaller (Qt draws no window at less than one pixel to a pixel). Set
// before the first window is made, and kept for the run.
inline qreal &layoutScale()
{
    static qreal scale = 1;
    return scale;
}

inline int toPixels(int twips, qreal scale) { return qRound(twips * scale / perPixel); }
inline int toPixels(int twips) { return toPixels(twips, layoutScale()); }
// Pixels of the layout back in twips.
inline qint64 fromPixels(qint64 pixels) { return qRound64(pixels * perPixel / layoutScale()); }

// Edges are converted one by one, so that boxes that touch in twips still touch in pixels.
inline QRect toPixels(const QRect &box, qreal scale)
{
    const int left = toPixels(box.left(), scale);
    const int top = toPixels(box.top(), scale);
    const int right = toPixels(box.left() + box.width(), scale);
    const int bottom = toPixels(box.top() + box.height(), scale);
    return QRect(left, top, right - left, bottom - top);
}
inline QRect toPixels(const QRect &box) { return toPixels(box, layoutScale()); }

inline QSize toPixels(const QSize &size, qreal scale) { return {toPixels(size.width(), scale), toPixels(size.height(), scale)}; }
inline QSize toPixels(const QSize &size) { return toPixels(size, layoutScale()); }

inline QLine toPixels(const QLine &line)
{
    return {toPixels(line.x1()), toPixels(line.y1()), toPixels(line.x2()), toPixels(line.y2())};
}

// Fonts are given in points at 96 dots per inch; every size in use is a whole number of pixels.
constexpr qreal pixelsPerPoint = 96.0 / 72.0;
inline int pointsToPixels(double points) { return qRound(points * pixelsPerPoint); }
// The size a font is drawn at in the layout.
inline qreal fontPixels(double points) { return pointsToPixels(points) * layoutScale(); }

} // namespace Twips
