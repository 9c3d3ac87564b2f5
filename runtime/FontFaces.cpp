#include "FontFaces.h"

#include "Twips.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <thread>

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

const QString bundledFamilies[] = {QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif"),
                                   QStringLiteral("Z003")};

QStringList bundledFiles()
{
    QStringList files;
    QDirIterator fonts(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files);
    while (fonts.hasNext())
        files << fonts.next();
    files.sort();
    return files;
}

// The folder that holds the bundled faces as files and the configuration that lists them.
QString privateFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty() || !QDir().mkpath(base))
        base = QDir::tempPath();
    return QDir(base).filePath(QStringLiteral("fizyka7/fonts"));
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path); // whole or not at all, should two starts write at once
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// The system's configuration for its rules (antialiasing, hinting, synthetic styles, exactly
// as text was drawn before), then none of its folders, only the bundled faces.
QByteArray configuration(const QString &folder, const QString &ownPath)
{
    QString system = QStringLiteral("/etc/fonts/fonts.conf");
    if (const QString given = qEnvironmentVariable("FONTCONFIG_FILE"); !given.isEmpty() && given != ownPath)
        system = given;
    else if (const QString path = qEnvironmentVariable("FONTCONFIG_PATH"); !path.isEmpty())
        system = QDir(path).filePath(QStringLiteral("fonts.conf"));
    return QStringLiteral("<?xml version=\"1.0\"?>\n"
                          "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                          "<fontconfig>\n"
                          "  <include ignore_missing=\"yes\">%1</include>\n"
                          "  <reset-dirs/>\n"
                          "  <dir>%2</dir>\n"
                          "</fontconfig>\n")
        .arg(system.toHtmlEscaped(), folder.toHtmlEscaped())
        .toUtf8();
}

bool g_prepared = false;

// Reads the font configuration on a thread of its own while the application starts; Qt's own
// reading of it later (install() waits for this one first) finds it done.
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

} // namespace

bool prepare()
{
    const QString folder = privateFolder();
    const QString faces = QDir(folder).filePath(QStringLiteral("faces"));
    if (!QDir().mkpath(faces))
        return false;
    const QStringList files = bundledFiles();
    if (files.isEmpty())
        return false;
    // The files are written again only when the program bundles others than those in place.
    QByteArray stamp;
    for (const QString &file : files) {
        const QFileInfo info(file);
        stamp += QStringLiteral("%1 %2 %3\n")
                     .arg(info.fileName())
                     .arg(info.size())
                     .arg(info.lastModified().toSecsSinceEpoch())
                     .toUtf8();
    }
    const QString confPath = QDir(folder).filePath(QStringLiteral("fonts.conf"));
    const QByteArray conf = configuration(faces, confPath);
    stamp += conf;
    const QString stampPath = QDir(folder).filePath(QStringLiteral("stamp"));
    QFile existing(stampPath);
    if (!existing.open(QIODevice::ReadOnly) || existing.readAll() != stamp) {
        for (const QString &file : files) {
            QFile font(file);
            if (!font.open(QIODevice::ReadOnly) || !writeFile(QDir(faces).filePath(QFileInfo(file).fileName()), font.readAll()))
                return false;
        }
        if (!writeFile(confPath, conf) || !writeFile(stampPath, stamp))
            return false;
    }
    qputenv("FONTCONFIG_FILE", QFile::encodeName(confPath));
    g_prepared = true;
    configurationReader().wait();
    configurationReader().thread = std::thread([] { FcInit(); });
    return true;
}

bool install()
{
    configurationReader().wait();
    if (g_prepared) {
        // Qt reads the configuration when it first needs a font; had it done so before prepare(),
        // it would know the system's fonts and not the bundled faces, which are loaded below.
        // Besides the faces it found, Qt always names its generic families.
        QStringList families = QFontDatabase::families();
        families.removeIf([](const QString &name) {
            return name == QLatin1String("Sans Serif") || name == QLatin1String("Serif") || name == QLatin1String("Monospace");
        });
        families.sort();
        if (std::equal(families.begin(), families.end(), std::begin(bundledFamilies), std::end(bundledFamilies)))
            return true;
    }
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
