#include "FontFaces.h"

#include "Twips.h"

#include <QDir>
#include <QDirIterator>
#include <QFontDatabase>
#include <QResource>
#include <algorithm>
#include <cmath>

namespace FontFaces {

namespace {

QString family(FontFace face)
{
    switch (face) {
    case FontFace::MsSansSerif:
    case FontFace::Arial:
        return QStringLiteral("Liberation Sans");
    case FontFace::TimesNewRoman:
        return QStringLiteral("Liberation Serif");
    case FontFace::MonotypeCorsiva:
        return QStringLiteral("Z003");
    }
    return {};
}

// The faces that the title screen draws, registered before its first paint; the others right
// after it (each costs about a millisecond to register).
constexpr const char *firstFaces[] = {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "Z003-MediumItalic.otf"};

bool isFirstFace(const QString &file)
{
    return std::any_of(std::begin(firstFaces), std::end(firstFaces),
                       [&file](const char *face) { return file.endsWith(QLatin1Char('/') + QLatin1String(face)); });
}

// The bundled file that Qt draws a face of the screens with.
QString fileOf(const FontSpec &wanted)
{
    if (wanted.face == FontFace::MonotypeCorsiva)
        return QStringLiteral("Z003-MediumItalic.otf"); // its one face, made bold and upright by Qt
    const QString style = wanted.bold && wanted.italic ? QStringLiteral("BoldItalic")
                          : wanted.bold              ? QStringLiteral("Bold")
                          : wanted.italic            ? QStringLiteral("Italic")
                                                   : QStringLiteral("Regular");
    return QStringLiteral("%1-%2.ttf").arg(QString(family(wanted.face)).remove(QLatin1Char(' ')), style);
}

// The face's bytes where they lie in the program, neither copied nor unpacked.
QByteArray inPlace(const QString &file)
{
    const QResource resource(file);
    if (resource.compressionAlgorithm() == QResource::NoCompression && resource.data())
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
    return resource.uncompressedData();
}

// Registers the first faces, or the others; false if one could not be loaded or there were none.
void (*beforeRegistering)() = nullptr;

bool registerFaces(bool first)
{
    if (beforeRegistering)
        beforeRegistering();
    bool all = true;
    int loaded = 0;
    QDirIterator fonts(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files);
    QStringList files;
    while (fonts.hasNext())
        files << fonts.next();
    files.sort();
    for (const QString &file : std::as_const(files)) {
        if (isFirstFace(file) != first)
            continue;
        all = QFontDatabase::addApplicationFontFromData(inPlace(file)) >= 0 && all;
        ++loaded;
    }
    return all && loaded > 0;
}

bool restRegistered = false;

} // namespace

void waitBeforeRegistering(void (*wait)()) { beforeRegistering = wait; }

bool install() { return registerFaces(true); }

bool installRest()
{
    if (restRegistered)
        return true;
    restRegistered = true;
    return registerFaces(false);
}

QFont font(const FontSpec &wanted)
{
    if (!isFirstFace(QLatin1Char('/') + fileOf(wanted)))
        installRest();
    QFont font(family(wanted.face));
    if (const qreal pixels = Twips::fontPixels(wanted.points); pixels == std::round(pixels))
        font.setPixelSize(int(pixels));
    else
        font.setPointSizeF(pixels / Twips::pixelsPerPoint); // at Qt's logical 96 dots per inch, this many pixels
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setHintingPreference(QFont::PreferNoHinting); // advances from the design, whatever the machine hints
    return font;
}

} // namespace FontFaces
