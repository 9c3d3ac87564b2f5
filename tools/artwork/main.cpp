// Checks every screen definition, writes its compiled model, renders every picture it holds
// and the application icon into the build tree and writes the resource list that embeds them:
// artwork <source root> <output folder> <application icon SVG>.
#include "FormulaPicture.h"
#include "PictureRenderer.h"
#include "ScreenExtensions.h"

#include "BoxCopy.h"
#include "DefinitionSource.h"
#include "Twips.h"
#include "controls/PictureControl.h"
#include "definition/CompiledModel.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <functional>
#include <cstdio>

namespace {

// The sizes at which desktops show a window's icon (title bar, task switcher, dock), each
// rendered from the one drawing so that no platform has to scale or render it at run time.
constexpr int iconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Writes icon/<size>.png for each size and adds them to what is embedded.
void renderApplicationIcon(const QString &svg, const QDir &out, QStringList &embedded, QStringList &faults)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        faults << QStringLiteral("%1: not a drawing that can be rendered").arg(svg);
        return;
    }
    QDir().mkpath(out.filePath(QStringLiteral("icon")));
    for (const int size : iconSizes) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        const QString path = QStringLiteral("icon/%1.png").arg(size);
        if (!image.save(out.filePath(path), "PNG")) {
            faults << QStringLiteral("cannot write %1").arg(path);
            continue;
        }
        embedded << path;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: artwork <source root> <output folder> <application icon SVG>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    const StepVocabulary vocabulary = aidVocabulary();

    QStringList faults = strayDefinitionFiles(root);
    QStringList embedded;
    QStringList inPlace; // embedded uncompressed, so that the program reads them where they lie
    int read = 0;
    for (const ScreenInfo &screen : ScreenCatalog::all()) {
        const auto text = readDefinition(root, screen.id);
        if (!text)
            continue;
        const LoadResult loaded = loadScreenDefinition(*text, vocabulary);
        ++read;
        faults += loaded.faults;
        if (!loaded.definition)
            continue;
        // The model the program reads, so that it parses no definition at run time.
        const QString model = out.filePath(compiledModelPath(screen.id));
        QDir().mkpath(QFileInfo(model).path());
        QSaveFile modelFile(model);
        ScreenDefinition described = *loaded.definition;
        FormulaPicture::describeFormulaPictures(described.controls, root + QStringLiteral("/content/art"));
        // A pupil who cannot see a picture hears its description: none may be left without.
        std::function<void(const std::vector<ControlRecord> &)> undescribed = [&](const std::vector<ControlRecord> &records) {
            for (const ControlRecord &record : records) {
                undescribed(record.children);
                if (record.picture && record.description.isEmpty())
                    faults << QStringLiteral("%1:%2: control '%3': the picture is not described (`describe:`, or "
                                             "`spoken:` in its formula)")
                                  .arg(text->file)
                                  .arg(record.line)
                                  .arg(record.ref().text());
            }
        };
        undescribed(described.controls);
        const QByteArray modelBytes = CompiledModel::write(described);
        if (!modelFile.open(QIODevice::WriteOnly) || modelFile.write(modelBytes) != modelBytes.size() || !modelFile.commit())
            faults << QStringLiteral("cannot write %1").arg(model);
        embedded << compiledModelPath(screen.id);
        const QPalette palette = QGuiApplication::palette();
        // Each picture is rendered on the colour of the window or frame that holds it.
        std::function<void(const std::vector<ControlRecord> &, const QColor &)> visit;
        visit = [&](const std::vector<ControlRecord> &controls, const QColor &ground) {
            for (const ControlRecord &record : controls) {
                if (record.kind == ControlKind::Frame)
                    visit(record.children, record.background.resolve(palette));
                if (!record.picture)
                    continue;
                QString error;
                const auto bytes = PictureRenderer::render(root + QStringLiteral("/content/art"), *record.picture, ground, &error);
                if (!bytes) {
                    faults << QStringLiteral("%1:%2: control '%3': %4")
                                  .arg(text->file)
                                  .arg(record.line)
                                  .arg(record.ref().text(), error);
                    continue;
                }
                const QString path = out.filePath(record.picture->resourcePath);
                QDir().mkpath(QFileInfo(path).path());
                QSaveFile file(path);
                if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.commit()) {
                    faults << QStringLiteral("cannot write %1").arg(path);
                    continue;
                }
                embedded << record.picture->resourcePath;
                if (record.picture->format == PictureFormat::Metafile)
                    continue;
                // The title screen's stretched pictures also as the program draws them, at their
                // boxes' size, so that its first paint decodes and scales nothing.
                if (ScreenCatalog::info(screen.id).role == ScreenRole::Title && record.stretch && record.visible) {
                    const QImage copy = PictureControl::stretchedTo(QImage::fromData(*bytes),
                                                                    Twips::toPixels(record.box).size(), 1);
                    const QString copyPath = boxCopyResourcePath(record.picture->resourcePath);
                    QSaveFile copyFile(out.filePath(copyPath));
                    const QByteArray pixels = BoxCopy::write(copy);
                    if (copy.isNull() || !copyFile.open(QIODevice::WriteOnly) || copyFile.write(pixels) != pixels.size() ||
                        !copyFile.commit()) {
                        faults << QStringLiteral("cannot write %1").arg(copyPath);
                        continue;
                    }
                    inPlace << copyPath;
                }
                const QSize drawn = record.stretch ? Twips::toPixels(record.box).size() : record.picture->naturalPixels();
                const auto sharp = PictureRenderer::renderSharp(root + QStringLiteral("/content/art"), *record.picture,
                                                                drawn, ground, &error);
                const QString sharpPath = sharpResourcePath(record.picture->resourcePath);
                QSaveFile sharpFile(out.filePath(sharpPath));
                if (!sharp || !sharpFile.open(QIODevice::WriteOnly) || sharpFile.write(*sharp) != sharp->size()
                    || !sharpFile.commit()) {
                    faults << QStringLiteral("cannot write %1").arg(sharpPath);
                    continue;
                }
                embedded << sharpPath;
            }
        };
        visit(loaded.definition->controls, loaded.definition->window.background.resolve(palette));
    }
    if (read == 0)
        faults << QStringLiteral("%1/screens: no screen definition (screens/<family>/<screen>.yaml)").arg(root);
    renderApplicationIcon(QString::fromLocal8Bit(argv[3]), out, embedded, faults);
    for (const QString &fault : faults)
        std::fprintf(stderr, "%s\n", qPrintable(fault));
    if (!faults.isEmpty())
        return 1;

    QSaveFile qrc(out.filePath(QStringLiteral("art.qrc")));
    if (!qrc.open(QIODevice::WriteOnly))
        return 1;
    QByteArray list = "<RCC>\n  <qresource prefix=\"/\">\n";
    for (const QString &path : embedded)
        list += "    <file>" + path.toUtf8() + "</file>\n";
    for (const QString &path : inPlace)
        list += "    <file compression-algorithm=\"none\">" + path.toUtf8() + "</file>\n";
    list += "  </qresource>\n</RCC>\n";
    qrc.write(list);
    return qrc.commit() ? 0 : 1;
}
