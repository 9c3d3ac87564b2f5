#pragma once

#include "DefinitionReader.h"
#include "ScreenDefinition.h"

#include <QString>
#include <initializer_list>
#include <span>

using KindSet = unsigned;
constexpr KindSet kindBit(ControlKind kind) { return 1u << static_cast<unsigned>(kind); }
constexpr KindSet kinds(std::span<const ControlKind> list)
{
    KindSet set = 0;
    for (ControlKind kind : list)
        set |= kindBit(kind);
    return set;
}
constexpr KindSet kinds(std::initializer_list<ControlKind> list) { return kinds(std::span(list.begin(), list.size())); }

// One property of the control records: its key in a definition, the kinds that carry it and
// how its value is read. Unknown keys, keys on the wrong kind and missing required keys are
// all found from this table.
struct PropertySpec {
    const char *key;
    KindSet kinds;
    KindSet requiredBy;
    void (*read)(DefinitionReader &reader, const YAML::Node &value, ControlRecord &record);
};

namespace ControlSchema {

// The key that introduces a record of each kind: `- label: Label3`.
const char *kindKey(ControlKind kind);
std::optional<ControlKind> kindFromKey(const QString &key);
QString kindWord(ControlKind kind); // for messages: "a label", "a frame", ...

// The key of the one event that the kind raises ("on-click", "on-change"), or null.
const char *eventKey(ControlKind kind);

std::span<const PropertySpec> properties();
const PropertySpec *property(const QString &key);

QString formatExtension(PictureFormat format);

} // namespace ControlSchema
