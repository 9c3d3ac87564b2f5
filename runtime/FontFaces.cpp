#include "FontFaces.h"

#include "Twips.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#ifdef AID_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <thread>
#endif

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

QStringList bundledFiles()
{
    QStringList files;
    QDirIterator fonts(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files);
    while (fonts.hasNext())
        files << fonts.next();
    files.sort();
    return files;
}

#ifdef AID_FONTCONFIG
// The system's configuration for its rules (antialiasing, hinting, synthetic styles, exactly
// as text was drawn before), then none of its folders, only the bundled faces.
QByteArray configuration()
{
    QString system = QStringLiteral("/etc/fonts/fonts.conf");
    if (const QString given = qEnvironmentVariable("FONTCONFIG_FILE"); !given.isEmpty())
        system = given;
    else if (const QString path = qEnvironmentVariable("FONTCONFIG_PATH"); !path.isEmpty())
        system = QDir(path).filePath(QStringLiteral("fonts.conf"));
    return QStringLiteral("<?xml version=\"1.0\"?>\n"
                          "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                          "<fontconfig>\n"
                          "  <include ignore_missing=\"yes\">%1</include>\n"
                          "  <reset-dirs/>\n"
                          "</fontconfig>\n")
        .arg(system.toHtmlEscaped())
        .toUtf8();
}

// The font configuration is built on a thread of its own while the application starts; Qt
// reads it when it first needs a font, after install() has waited for it.
struct ConfigurationReader {
    std::thread thread;
    void wait()
    {
        if (thread.joinable())
            thread.join();
    }
    ~ConfigurationReader() { wait(); }
};

ConfigurationReader &configurationReader()
{
    static ConfigurationReader reader;
    return reader;
}
#endif

} // namespace

bool prepare()
{
    // Without fontconfig (the Windows build) Qt's font database knows only the faces that
    // install() registers: there is nothing to prepare.
#ifdef AID_FONTCONFIG
    // Held in memory: the aid writes no file. The faces come from the program itself (install()).
    configurationReader().wait();
    configurationReader().thread = std::thread([] {
        FcConfig *config = FcConfigCreate();
        if (!config)
            return;
        const QByteArray conf = configuration();
        if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(conf.constData()), FcFalse) &&
            FcConfigBuildFonts(config))
            FcConfigSetCurrent(config); // takes a reference of its own
        FcConfigDestroy(config);       // ours: fontconfig frees the configuration when it is replaced
    });
#endif
    return true;
}

bool install()
{
#ifdef AID_FONTCONFIG
    configurationReader().wait();
#endif
    bool all = true;
    int loaded = 0;
    for (const QString &file : bundledFiles()) {
        all = QFontDatabase::addApplicationFont(file) >= 0 && all;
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
