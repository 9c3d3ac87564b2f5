#include "DefinitionSource.h"

#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <QFileInfo>
#include <QHash>
#include <algorithm>


namespace {

std::optional<QByteArray> readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

std::optional<DefinitionText> readDefinition(const QString &base, ScreenId id)
{
    const QString name = ScreenCatalog::name(id);
    for (const char *family : {"textbook", "guided", "tests"}) {
        const QString relative = QStringLiteral("screens/%1/%2.yaml").arg(QLatin1String(family), name);
        const auto yaml = readAll(base + QLatin1Char('/') + relative);
        if (!yaml)
            continue;
        DefinitionText text{relative, *yaml, {}, {}};
        const QString texts = QStringLiteral("content/texts/%1.yaml").arg(name);
        if (const auto content = readAll(base + QLatin1Char('/') + texts)) {
            text.contentFile = texts;
            text.contentYaml = *content;
        }
        return text;
    }
    return std::nullopt;
}

QStringList strayDefinitionFiles(const QString &base)
{
    static const QStringList families = {QStringLiteral("textbook"), QStringLiteral("guided"), QStringLiteral("tests")};
    QStringList faults;
    QHash<QString, QString> definedIn;
    QDirIterator files(base + QStringLiteral("/screens"), {QStringLiteral("*.yaml"), QStringLiteral("*.YAML")}, QDir::Files,
                       QDirIterator::Subdirectories);
    QStringList found;
    while (files.hasNext())
        found << QDir(base).relativeFilePath(files.next());
    // The families in the order the program reads them, whatever the file system's order.
    std::sort(found.begin(), found.end(), [](const QString &a, const QString &b) {
        const auto rank = [](const QString &path) { return families.indexOf(path.section(QLatin1Char('/'), 1, 1)); };
        return rank(a) != rank(b) ? rank(a) < rank(b) : a < b;
    });
    for (const QString &relative : found) {
        const QString family = relative.section(QLatin1Char('/'), 1, 1);
        const QString name = QFileInfo(relative).completeBaseName();
        if (relative.count(QLatin1Char('/')) != 2 || !families.contains(family)) {
            faults << QStringLiteral("%1:1: not in a family folder of screens (screens/textbook, screens/guided, screens/tests)").arg(relative);
            continue;
        }
        if (!relative.endsWith(QLatin1String(".yaml")) || !ScreenCatalog::fromName(name)) {
            QString fault = QStringLiteral("%1:1: '%2' is not the name of a screen").arg(relative, QFileInfo(relative).fileName());
            for (const ScreenInfo &screen : ScreenCatalog::all())
                if (QString::fromLatin1(screen.name).compare(name, Qt::CaseInsensitive) == 0)
                    fault += QStringLiteral(" (the screen is '%1', in lower case)").arg(QLatin1String(screen.name));
            faults << fault;
            continue;
        }
        if (const auto other = definedIn.constFind(name); other != definedIn.constEnd())
            faults << QStringLiteral("%1:1: the screen '%2' is defined in %3 as well, which is the one read").arg(relative, name, other.value());
        else
            definedIn.insert(name, relative);
    }
    return faults;
}

std::optional<DefinitionText> EmbeddedDefinitions::definition(ScreenId id) const { return readDefinition(QStringLiteral(":"), id); }

QString compiledModelPath(ScreenId id) { return QStringLiteral("model/%1.bin").arg(ScreenCatalog::name(id)); }

std::optional<QByteArray> EmbeddedDefinitions::compiled(ScreenId id) const
{
    return readAll(QStringLiteral(":/") + compiledModelPath(id));
}

std::optional<QByteArray> EmbeddedDefinitions::picture(const QString &resourcePath) const
{
    // A picture stored uncompressed is read where it lies in the program, not copied.
    const QResource resource(QStringLiteral(":/") + resourcePath);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.data())
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
    return readAll(QStringLiteral(":/") + resourcePath);
}



std::optional<DefinitionText> DefinitionTree::definition(ScreenId id) const { return readDefinition(m_root, id); }
