#pragma once

#include "DefinitionReader.h"
#include "ScreenDefinition.h"

#include <QByteArray>
#include <QHash>
#include <functional>
#include <vector>

class HandlerContext;

enum class ArgumentType {
    Screen,        // a screen's name
    Control,       // a control of the own screen
    Controls,      // one control, or a list of them
    ControlGroups, // a list of groups, each one control or a list of them
    WholeNumber,   // within `minimum` and `maximum`
    Number,        // any finite number
    Texts,         // a list of texts
    Choice,        // one of `choices`, read as its position
};

struct StepArgument {
    const char *key;
    ArgumentType type;
    bool required = true;
    KindSet actsOn = anyKind; // the kinds a control argument may name
    int minimum = 0;
    int maximum = 0;
    QStringList choices;
};

// One word of the handlers' vocabulary: the kinds whose event may run it, its arguments and what
// it does. A step is written as its word alone when it takes no arguments (`close`), as
// `word: value` for its first argument when the others may be left out (`open: tila`), or as
// `word: {key: value, ...}`.
struct StepType {
    QString word;
    KindSet raisedBy = anyKind;
    std::vector<StepArgument> arguments;
    std::function<void(HandlerContext &, const Step &)> run;
    // What the step asks that its control cannot give, as a fault, or nothing: `choices` is how
    // many values the control reports (the members of an option array, the entries of a list),
    // or -1 where it reports none.
    std::function<QString(const Step &, int choices)> check = {};
};

// A record word that stands for a kind with a given look, such as the feedback labels of the
// tests: `- right: m1` is a label with the look that `properties` (a mapping) gives.
struct RecordPreset {
    QString word;
    ControlKind kind;
    QByteArray properties;
};

// The closed vocabulary of handler steps and record presets that definitions may use: the
// runtime's own steps and those the screen families add.
class StepVocabulary
{
public:
    void add(StepType type);
    void addPreset(RecordPreset preset);
    const StepType *find(const QString &word) const;
    const RecordPreset *preset(const QString &word) const;
    const std::vector<RecordPreset> &presets() const { return m_presets; }

    // Reads one step of a handler raised by a control of `kind`; nothing after reporting a fault.
    // The controls that the step names are added to `named` with the kinds they may be.
    std::optional<Step> read(DefinitionReader &reader, const DefinitionNode &node, ControlKind kind,
                             std::vector<std::pair<ControlRef, KindSet>> &named) const;

private:
    std::vector<std::unique_ptr<StepType>> m_types; // stable addresses: steps point at their type
    QHash<QString, const StepType *> m_byWord;
    std::vector<RecordPreset> m_presets;
};
