// Any bytes given to the metafile player are either refused with a message when read, or read
// and then played into an image without a fault.
#include "FuzzChecks.h"
#include "MetafilePlayer.h"

#include <QImage>
#include <QPainter>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const std::optional<Metafile> metafile = Metafile::read(bytes, &error);
    if (!metafile) {
        if (error.isEmpty())
            fuzzFailure(QStringLiteral("a metafile was refused without a message"));
        return 0;
    }
    if (metafile->frame().isEmpty())
        fuzzFailure(QStringLiteral("a metafile was read with an empty frame"));

    // Played as the picture control does: into its box, here at most 200 pixels a side, and once
    // more into a box of a different shape so that the scaling is not always the picture's own.
    const QSize natural = metafile->pixelSize();
    const QSize box(qBound(1, natural.width(), 200), qBound(1, natural.height(), 200));
    QImage image(box, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        metafile->play(painter, QRectF(QPointF(0, 0), box));
        metafile->play(painter, QRectF(3, 5, 37, 11));
    }
    return 0;
}
