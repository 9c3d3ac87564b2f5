#pragma once

#include "definition/Action.h"
#include "definition/ActionCatalog.h"

#include <QString>
#include <vector>
#include <yaml-cpp/yaml.h>

// Reading the arguments of the screens' own steps; a malformed argument throws a StepFault,
// which the loader reports with the step's file and line.
namespace StepArguments {

// What the screens' own steps show and hide.
inline const std::vector<ControlKind> showable{ControlKind::Label, ControlKind::Picture, ControlKind::Line};

const YAML::Node required(const YAML::Node &map, const char *key);
QString text(const YAML::Node &node);
int integer(const YAML::Node &node);
double number(const YAML::Node &node);
ControlRef control(const YAML::Node &node);
// One name, or a list of names.
std::vector<ControlRef> controls(const YAML::Node &node);

} // namespace StepArguments
