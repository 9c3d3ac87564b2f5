#include "StepArguments.h"

#include <cmath>

namespace StepArguments {

const YAML::Node required(const YAML::Node &map, const char *key)
{
    if (!map.IsMap() || !map[key])
        throw StepFault(std::string("'") + key + "' is missing");
    return map[key];
}

QString text(const YAML::Node &node)
{
    if (!node.IsScalar())
        throw StepFault("a text is expected");
    return QString::fromStdString(node.Scalar());
}

int integer(const YAML::Node &node)
{
    bool ok = false;
    const int value = text(node).toInt(&ok);
    if (!ok)
        throw StepFault("a whole number is expected, not '" + node.Scalar() + "'");
    return value;
}

double number(const YAML::Node &node)
{
    bool ok = false;
    const double value = text(node).toDouble(&ok); // written with a dot, whatever the user's locale
    if (!ok || !std::isfinite(value))
        throw StepFault("a number is expected, not '" + node.Scalar() + "'");
    return value;
}

ControlRef control(const YAML::Node &node)
{
    const auto ref = ControlRef::fromText(text(node));
    if (!ref)
        throw StepFault("'" + node.Scalar() + "' does not name a control");
    return *ref;
}

std::vector<ControlRef> controls(const YAML::Node &node)
{
    if (node.IsScalar())
        return {control(node)};
    if (!node.IsSequence() || node.size() == 0)
        throw StepFault("a control or a list of controls is expected");
    std::vector<ControlRef> refs;
    for (const YAML::Node &item : node)
        refs.push_back(control(item));
    return refs;
}

} // namespace StepArguments
