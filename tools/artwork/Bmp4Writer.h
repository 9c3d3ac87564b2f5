#pragma once

#include <QByteArray>
#include <QImage>

// Qt writes 24-bit bitmaps but not 4-bit ones: this writes an uncompressed 4-bit BMP with the
// 16 colours of the classic VGA palette, each pixel taking the nearest of them.
namespace Bmp4Writer {

QByteArray encode(const QImage &image);
QList<QRgb> palette();

} // namespace Bmp4Writer
