#include "Bmp4Writer.h"

namespace Bmp4Writer {

QList<QRgb> palette()
{
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

QByteArray encode(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_Indexed8, palette(), Qt::ThresholdDither);
    const int width = image.width(), height = image.height();
    const int rowBytes = ((width + 1) / 2 + 3) / 4 * 4;
    const quint32 paletteBytes = 16 * 4;
    const quint32 offset = 14 + 40 + paletteBytes;
    const quint32 fileSize = offset + quint32(rowBytes) * height;

    QByteArray out;
    out.reserve(fileSize);
    const auto put16 = [&out](quint16 v) { out.append(char(v & 0xFF)).append(char(v >> 8)); };
    const auto put32 = [&](quint32 v) { put16(v & 0xFFFF); put16(v >> 16); };
    out.append("BM");
    put32(fileSize);
    put32(0);
    put32(offset);
    put32(40);
    put32(quint32(width));
    put32(quint32(height));
    put16(1);
    put16(4);
    put32(0); // uncompressed
    put32(quint32(rowBytes) * height);
    put32(3780), put32(3780); // 96 dots per inch
    put32(16), put32(16);
    for (QRgb colour : palette()) {
        out.append(char(qBlue(colour))).append(char(qGreen(colour))).append(char(qRed(colour))).append('\0');
    }
    for (int y = height - 1; y >= 0; --y) { // bottom-up rows
        const uchar *row = image.constScanLine(y);
        QByteArray packed(rowBytes, '\0');
        for (int x = 0; x < width; ++x)
            packed[x / 2] = char(packed[x / 2] | (x % 2 ? row[x] & 0x0F : (row[x] & 0x0F) << 4));
        out.append(packed);
    }
    return out;
}

} // namespace Bmp4Writer
