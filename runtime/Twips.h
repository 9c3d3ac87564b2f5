#pragma once

#include <QLine>
#include <QRect>
#include <QtMath>

// Definitions measure everything in twips; widgets live in device-independent pixels.
// This is the only place where one becomes the other.
namespace Twips {

constexpr int perPixel = 15;

inline int toPixels(int twips) { return qRound(twips / double(perPixel)); }

// Edges are converted one by one, so that boxes that touch in twips still touch in pixels.
inline QRect toPixels(const QRect &box)
{
    const int left = toPixels(box.left());
    const int top = toPixels(box.top());
    const int right = toPixels(box.left() + box.width());
    const int bottom = toPixels(box.top() + box.height());
    return QRect(left, top, right - left, bottom - top);
}

inline QSize toPixels(const QSize &size) { return {toPixels(size.width()), toPixels(size.height())}; }

inline QLine toPixels(const QLine &line)
{
    return {toPixels(line.x1()), toPixels(line.y1()), toPixels(line.x2()), toPixels(line.y2())};
}

// Fonts are given in points at 96 dots per inch; every size in use is a whole number of pixels.
inline int pointsToPixels(double points) { return qRound(points * 96.0 / 72.0); }

} // namespace Twips
