#pragma once

#include "ScreenCatalog.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

struct StepType;

// A control of the own screen, as a handler names it: `Label3`, or `Option1(2)` for an array member.
struct ControlRef {
    QString name;
    int index = -1;
    QString text() const { return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index); }
    bool operator==(const ControlRef &) const = default;
};

using ControlGroups = std::vector<std::vector<ControlRef>>;

// One argument of a step as the loader read it; empty when an optional argument is left out.
using StepValue = std::variant<std::monostate, int, double, ScreenId, ControlRef, std::vector<ControlRef>,
                               ControlGroups, QStringList>;

// One step of a handler: a word of the step vocabulary with its arguments, in the order of the
// word's argument list. Every step is checked when its definition is loaded.
struct Step {
    const StepType *type = nullptr;
    std::vector<StepValue> arguments;

    bool has(std::size_t i) const { return i < arguments.size() && !std::holds_alternative<std::monostate>(arguments[i]); }
    template<typename T>
    const T &get(std::size_t i) const { return std::get<T>(arguments[i]); }
};

using Handler = std::vector<Step>;
