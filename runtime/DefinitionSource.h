#pragma once

#include "definition/DefinitionLoader.h"

#include <QString>
#include <optional>

// Where screen definitions, their texts and their rendered pictures come from.
class DefinitionSource
{
public:
    virtual ~DefinitionSource() = default;
    // The definition of a screen with its texts, or nothing if the screen is not defined.
    virtual std::optional<DefinitionText> definition(ScreenId id) const = 0;
    // The screen's model as the build compiled it, or nothing where the source has none.
    virtual std::optional<QByteArray> compiled(ScreenId) const { return std::nullopt; }
    virtual std::optional<QByteArray> picture(const QString &resourcePath) const = 0;
};

// Where the compiled model of a screen is embedded, relative to ":/".
QString compiledModelPath(ScreenId id);

// The definitions, texts and pictures embedded in the program.
class EmbeddedDefinitions : public DefinitionSource
{
public:
    std::optional<DefinitionText> definition(ScreenId id) const override;
    std::optional<QByteArray> compiled(ScreenId id) const override;
    std::optional<QByteArray> picture(const QString &resourcePath) const override;
};

// Definitions read from a source tree (screens/ and content/ under `root`), for tools and tests.
class DefinitionTree : public DefinitionSource
{
public:
    explicit DefinitionTree(QString root) : m_root(std::move(root)) {}
    std::optional<DefinitionText> definition(ScreenId id) const override;
    std::optional<QByteArray> picture(const QString &) const override { return std::nullopt; }

private:
    QString m_root;
};

// Reads the screen's definition and texts from `base` (":" or a folder), by their places under it.
std::optional<DefinitionText> readDefinition(const QString &base, ScreenId id);

// The definition files under `base`/screens/ that no screen would read: a name that is no
// screen's (a misspelling, another case), a folder that is no family, a screen defined in two
// families (only the first would count). Each as "file:1: what is wrong".
QStringList strayDefinitionFiles(const QString &base);
