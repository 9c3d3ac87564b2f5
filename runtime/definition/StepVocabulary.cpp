/*
 * Holds the step words and record presets and turns the node of a step into a checked Step. read()
 * finds the word, tests whether the control kind may raise it, then has readArgument() read the
 * arguments through the DefinitionReader, and gives back a step only if no fault was added
 * meanwhile. Controls named on the way are collected with the kinds the argument allows; whether
 * they exist is not tested here. Words must be added before definitions that use them are read,
 * and the vocabulary must outlive the steps, which point into it.
 */
#include "StepVocabulary.h"

#include "ControlSchema.h"

void StepVocabulary::add(StepType type)
{
    // Each type is held by its own pointer, so its address stays the same as the list grows; the
    // index and the steps read later keep that address. A word added twice leads to the later
    // type.
    m_types.push_back(std::make_unique<StepType>(std::move(type)));
    m_byWord.insert(m_types.back()->word, m_types.back().get());
}

void StepVocabulary::addPreset(RecordPreset preset) { m_presets.push_back(std::move(preset)); }

const StepType *StepVocabulary::find(const QString &word) const { return m_byWord.value(word); }

// Of two presets with the same word, the one added first is found.
const RecordPreset *StepVocabulary::preset(const QString &word) const
{
    for (const RecordPreset &preset : m_presets)
        if (preset.word == word)
            return &preset;
    return nullptr;
}

namespace {

StepValue readArgument(DefinitionReader &reader, const DefinitionNode &node, const StepArgument &argument,
                       std::vector<std::pair<ControlRef, KindSet>> &named)
{
    // The reader's fallbacks can look like values, so failure is seen from the fault count;
    // controls are named only once the whole argument has been read without a fault.
    const int before = reader.faults().size();
    const auto name = [&](std::vector<ControlRef> refs) {
        for (const ControlRef &ref : refs)
            named.emplace_back(ref, argument.actsOn);
    };
    switch (argument.type) {
    case ArgumentType::Screen:
        if (const auto id = reader.screen(node))
            return *id;
        return {};
    case ArgumentType::Control: {
        const ControlRef ref = reader.control(node);
        if (reader.faults().size() != before)
            return {};
        name({ref});
        return ref;
    }
    case ArgumentType::Controls: {
        auto refs = reader.controls(node);
        if (reader.faults().size() != before)
            return {};
        name(refs);
        return refs;
    }
    case ArgumentType::ControlGroups: {
        if (!node.isSequence() || node.size() == 0) {
            reader.fault(node, QStringLiteral("expected a list of groups, one for each index"));
            return {};
        }
        ControlGroups groups;
        // A group may be a single name: [[A, B], C] gives {A, B} and {C}. All groups are read
        // before the count is compared, so one pass reports the bad names of each.
        for (const DefinitionNode &group : node.children())
            groups.push_back(reader.controls(group));
        if (reader.faults().size() != before)
            return {};
        for (const auto &group : groups)
            name(group);
        return groups;
    }
    case ArgumentType::WholeNumber:
        return reader.integer(node, argument.minimum, argument.maximum);
    case ArgumentType::Number:
        return reader.number(node, -1e300, 1e300);
    case ArgumentType::Texts:
        return reader.textList(node);
    case ArgumentType::Choice:
        // choice() gives -1 after a fault; the position is kept at 0 or above, and read() drops
        // the step anyway.
        return qMax(0, reader.choice(node, argument.choices));
    }
    return {};
}

} // namespace

std::optional<Step> StepVocabulary::read(DefinitionReader &reader, const DefinitionNode &node, ControlKind kind,
                                         std::vector<std::pair<ControlRef, KindSet>> &named) const
{
    // A step is a word alone, or a mapping of one word to its arguments.
    if (!node.isScalar() && !(node.isMap() && node.size() == 1)) {
        reader.fault(node, QStringLiteral("a step is a step word, or a mapping of one step word"));
        return std::nullopt;
    }
    const QString word = node.isScalar() ? node.scalar() : node.keys().first();
    const StepType *type = find(word);
    if (!type) {
        reader.fault(node, QStringLiteral("unknown step '%1'").arg(word));
        return std::nullopt;
    }
    if (!(type->raisedBy & kindBit(kind))) {
        reader.fault(node, QStringLiteral("%1 has no use for the step '%2'").arg(ControlSchema::kindWord(kind), word));
        return std::nullopt;
    }
    const int before = reader.faults().size();
    // One empty slot for each declared argument; those left out stay empty, and has() tells them
    // by that.
    Step step{type, std::vector<StepValue>(type->arguments.size())};
    const auto &arguments = type->arguments;
    if (node.isScalar()) {
        if (!arguments.empty())
            reader.fault(node, QStringLiteral("the step '%1' needs its arguments").arg(word));
        return reader.faults().size() == before ? std::optional(step) : std::nullopt;
    }
    const DefinitionNode &value = node[0];
    if (arguments.empty()) {
        reader.fault(value, QStringLiteral("the step '%1' takes no arguments; write it alone").arg(word));
        return std::nullopt;
    }
    // The first argument is not counted, because a bare value is read as that one. The list is not
    // empty here, which begin() + 1 relies on.
    const bool othersOptional = std::all_of(arguments.begin() + 1, arguments.end(), [](const StepArgument &a) { return !a.required; });
    QStringList keys;
    for (const StepArgument &argument : arguments)
        keys << QString::fromLatin1(argument.key);
    const QString form = QStringLiteral("{%1}").arg(keys.join(QStringLiteral(", ")));
    if (!value.isMap()) {
        if (!othersOptional) {
            reader.fault(value, QStringLiteral("the step '%1' is written as %2: %3").arg(word, word, form));
            return std::nullopt;
        }
        step.arguments[0] = readArgument(reader, value, arguments[0], named);
    } else {
        std::vector<const char *> known;
        for (const StepArgument &argument : arguments)
            known.push_back(argument.key);
        reader.mapping(value, known, QStringLiteral("the arguments of '%1'").arg(word));
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            if (const DefinitionNode *given = value.find(QLatin1String(arguments[i].key)))
                step.arguments[i] = readArgument(reader, *given, arguments[i], named);
            else if (arguments[i].required)
                reader.fault(value, QStringLiteral("'%1' is missing").arg(QLatin1String(arguments[i].key)));
        }
    }
    // Controls already added to named stay there even when the step is dropped.
    if (reader.faults().size() != before)
        return std::nullopt;
    return step;
}
