/*
 * Turns an image into a header and its raw pixel rows, and back into an image that points into
 * those bytes. The header numbers are little-endian on any machine, while the rows are copied as
 * they stand.
 */
#include "BoxCopy.h"

#include <QtEndian>
#include <array>

namespace BoxCopy {

namespace {

constexpr int headerBytes = 4 * sizeof(quint32);

} // namespace

QByteArray write(const QImage &image)
{
    const std::array<quint32, 4> header{quint32(image.width()), quint32(image.height()), quint32(image.bytesPerLine()),
                                        quint32(image.format())};
    QByteArray bytes(headerBytes, Qt::Uninitialized);
    for (std::size_t i = 0; i < header.size(); ++i)
        qToLittleEndian(header[i], bytes.data() + i * sizeof(quint32));
    bytes.append(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    return bytes;
}

QImage read(const QByteArray &bytes, QSize size)
{
    if (bytes.size() < headerBytes)
        return {};
    const auto number = [&bytes](int i) { return qFromLittleEndian<quint32>(bytes.constData() + i * sizeof(quint32)); };
    const QSize stored(int(number(0)), int(number(1)));
    const qint64 bytesPerLine = number(2);
    const auto format = QImage::Format(number(3));
    // A 10 by 5 box needs at least 40 bytes a line; with exactly 40 the array must be 16 + 200 =
    // 216 bytes long, so cut or overlong data gives a null image.
    if (stored != size || size.isEmpty() || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) ||
        bytesPerLine < qint64(size.width()) * 4 || bytes.size() - headerBytes != bytesPerLine * size.height())
        return {};
    // QImage does not own these pixels: the array must outlive it, and the cleanup function
    // deletes the array with the image's last copy.
    auto *kept = new QByteArray(bytes); // shares the bytes; for embedded ones, the program's own memory
    return QImage(reinterpret_cast<const uchar *>(kept->constData() + headerBytes), size.width(), size.height(),
                  bytesPerLine, format, [](void *held) { delete static_cast<QByteArray *>(held); }, kept);
}

} // namespace BoxCopy
