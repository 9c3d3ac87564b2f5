#include "PictureRenderer.h"

#include "Bmp4Writer.h"
#include "FormulaPicture.h"
#include "MetafileWriter.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <functional>

namespace PictureRenderer {

namespace {

using Painting = std::function<void(QPainter &, const QSize &)>;

// Pictures better computed than drawn, by the name that follows "computed/" in a source.
const QHash<QString, Painting> &computedPictures()
{
    static const QHash<QString, Painting> table;
    return table;
}

std::optional<Painting> painting(const QString &artRoot, const QString &source, QString *error)
{
    if (source.startsWith(QLatin1String("computed/"))) {
        const auto it = computedPictures().constFind(source.mid(9));
        if (it == computedPictures().constEnd()) {
            *error = QStringLiteral("no computed picture '%1'").arg(source);
            return std::nullopt;
        }
        return it.value();
    }
    const QString path = artRoot + QLatin1Char('/') + source;
    if (QFileInfo(path).suffix() == QLatin1String("formula")) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("no formula %1").arg(path);
            return std::nullopt;
        }
        auto formula = FormulaPicture::fromSource(QString::fromUtf8(file.readAll()), error);
        if (!formula)
            *error = QStringLiteral("%1: %2").arg(path, *error);
        return formula;
    }
    if (QFileInfo(path).suffix() != QLatin1String("svg") || !QFileInfo::exists(path)) {
        *error = QStringLiteral("no SVG drawing %1").arg(path);
        return std::nullopt;
    }
    auto renderer = std::make_shared<QSvgRenderer>(path);
    if (!renderer->isValid()) {
        *error = QStringLiteral("%1 is not a valid SVG drawing").arg(path);
        return std::nullopt;
    }
    return [renderer](QPainter &painter, const QSize &size) { renderer->render(&painter, QRectF(QPointF(), size)); };
}

} // namespace

std::optional<QByteArray> render(const QString &artRoot, const PictureSpec &wanted, const QColor &ground, QString *error)
{
    const auto paint = painting(artRoot, wanted.source, error);
    if (!paint)
        return std::nullopt;

    if (wanted.format == PictureFormat::Metafile) {
        MetafileWriter metafile(wanted.pixels);
        QPainter painter(&metafile);
        (*paint)(painter, wanted.pixels);
        painter.end();
        return metafile.bytes();
    }

    QImage image(wanted.pixels, QImage::Format_RGB32);
    image.fill(ground);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        (*paint)(painter, wanted.pixels);
    }
    if (wanted.format == PictureFormat::Bmp4)
        return Bmp4Writer::encode(image);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool jpeg = wanted.format != PictureFormat::Bmp24;
    QImageWriter writer(&buffer, jpeg ? "jpeg" : "bmp");
    if (jpeg) {
        writer.setQuality(90);
        writer.setProgressiveScanWrite(wanted.format == PictureFormat::ProgressiveJpeg);
    }
    if (!writer.write(jpeg ? image : image.convertToFormat(QImage::Format_RGB888))) {
        *error = writer.errorString();
        return std::nullopt;
    }
    return bytes;
}

std::optional<QByteArray> renderSharp(const QString &artRoot, const PictureSpec &wanted, const QSize &drawn,
                                      const QColor &ground, QString *error)
{
    const auto paint = painting(artRoot, wanted.source, error);
    if (!paint)
        return std::nullopt;
    QImage image(drawn * 2, QImage::Format_RGB32);
    image.fill(ground);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(qreal(image.width()) / wanted.pixels.width(), qreal(image.height()) / wanted.pixels.height());
        (*paint)(painter, wanted.pixels);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "png")) {
        *error = QStringLiteral("cannot encode the sharp copy");
        return std::nullopt;
    }
    return bytes;
}

} // namespace PictureRenderer
