#pragma once

#include <QByteArray>
#include <QImage>

// A picture's copy at its box's size as the build embeds it: a header of four 32-bit numbers
// (width, height, bytes per line, QImage format) and the pixels as they lie in memory, so that
// the program draws them without decoding or scaling anything.
namespace BoxCopy {

QByteArray write(const QImage &image);

// The pixels in place (the bytes are kept while the image lives), or a null image if the bytes
// are not a copy of `size` pixels.
QImage read(const QByteArray &bytes, QSize size);

} // namespace BoxCopy
