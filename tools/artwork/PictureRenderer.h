#pragma once

#include "definition/ScreenDefinition.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <optional>

// Renders a picture's source (an SVG drawing, a formula, or a computed picture) into the file that its
// definition declares: JPEG (baseline or progressive), 24- or 4-bit BMP, or placeable metafile.
namespace PictureRenderer {

// `artRoot` is content/art/; `ground` is the colour behind the drawing, that of the container the
// picture lies in. Returns the encoded file, or nothing with `error` set.
std::optional<QByteArray> render(const QString &artRoot, const PictureSpec &wanted, const QColor &ground, QString *error);

// The same picture at twice the size it is drawn at on screen (`drawn`, in pixels), as a PNG
// file, for screens scaled above 100 %: laid out as the declared file is, only sharper.
std::optional<QByteArray> renderSharp(const QString &artRoot, const PictureSpec &wanted, const QSize &drawn,
                                      const QColor &ground, QString *error);

} // namespace PictureRenderer
