#pragma once

#include "DefinitionReader.h"
#include "ScreenDefinition.h"

#include <QString>
#include <span>

// One property of the control records: its key in a definition, the kinds that carry it,
// whether a `defaults:` block may give it, and how its value is read. Unknown keys and keys on
// the wrong kind are found from this table.
struct PropertySpec {
    const char *key;
    KindSet kinds;
    bool defaultable;
    void (*read)(DefinitionReader &reader, const DefinitionNode &value, ControlRecord &record);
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
