#include "DefinitionSource.h"

#include <QFile>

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

std::optional<DefinitionText> EmbeddedDefinitions::definition(ScreenId id) const { return readDefinition(QStringLiteral(":"), id); }

QString compiledModelPath(ScreenId id) { return QStringLiteral("model/%1.bin").arg(ScreenCatalog::name(id)); }

std::optional<QByteArray> EmbeddedDefinitions::compiled(ScreenId id) const
{
    return readAll(QStringLiteral(":/") + compiledModelPath(id));
}

std::optional<QByteArray> EmbeddedDefinitions::picture(const QString &resourcePath) const
{
    return readAll(QStringLiteral(":/") + resourcePath);
}

std::optional<DefinitionText> DefinitionTree::definition(ScreenId id) const { return readDefinition(m_root, id); }
