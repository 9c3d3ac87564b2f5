#include "FontFaces.h"

#include "Twips.h"

#include <QDirIterator>
#include <QFontDatabase>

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

} // namespace

bool install()
{
    bool all = true;
    int loaded = 0;
    QDirIterator fonts(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files);
    while (fonts.hasNext()) {
        all = QFontDatabase::addApplicationFont(fonts.next()) >= 0 && all;
        ++loaded;
    }
    return all && loaded > 0;
}

QFont font(const FontSpec &wanted)
{
    QFont font(family(wanted.face));
    font.setPixelSize(Twips::pointsToPixels(wanted.points));
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setHintingPreference(QFont::PreferNoHinting); // advances from the design, whatever the machine hints
    return font;
}

} // namespace FontFaces
