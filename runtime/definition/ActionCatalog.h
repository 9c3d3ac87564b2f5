#pragma once

#include "Action.h"
#include "ScreenDefinition.h"

#include <QHash>
#include <QString>
#include <functional>
#include <stdexcept>
#include <yaml-cpp/yaml.h>

// What a screen family's own step turned into, with the controls it names so that the
// loader can check them like those of the built-in steps.
struct ExtensionParse {
    std::shared_ptr<const ExtensionStep> step;
    std::vector<ControlRef> controls;
    std::vector<ControlKind> raisedBy; // the kinds whose event may run the step; any when empty
    std::vector<ControlKind> actsOn;   // the kinds `controls` may be of; any when empty
};

// Thrown by an extension's parser for a malformed step; the loader reports it with its line.
struct StepFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using ExtensionParser = std::function<ExtensionParse(const YAML::Node &arguments)>;

// The steps that code under screens/ adds to the closed vocabulary of handlers, by key.
class ActionCatalog
{
public:
    void add(const QString &key, ExtensionParser parser) { m_parsers.insert(key, std::move(parser)); }
    const ExtensionParser *find(const QString &key) const
    {
        auto it = m_parsers.constFind(key);
        return it == m_parsers.constEnd() ? nullptr : &it.value();
    }

private:
    QHash<QString, ExtensionParser> m_parsers;
};
