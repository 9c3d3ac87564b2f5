/*
 * Turns the text of one screen's definition, with its separate file of texts, into a
 * ScreenDefinition, or into a list of faults and no definition. Loader parses both files into node
 * trees, overlays defaults, preset looks and a record's own keys as pointers into those trees, and
 * lets the readers of the property table fill each ControlRecord from the result. Faults gather in
 * two readers, one for each file, so that one run reports many mistakes; a single fault is enough
 * to withhold the definition. References between controls are only noted while records are read,
 * and are resolved once the whole list stands, as are names, pictures, layout and tab indexes. The
 * functions at the end build the resource paths of pictures.
 */
#include "DefinitionLoader.h"

#include "ControlSchema.h"
#include "DefinitionReader.h"
#include "Twips.h"

#include <QRegularExpression>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <new>

namespace {

// A number where a property's name should stand is most likely the fraction of a size written
// with a comma ("13,5"), which a record in braces reads as the end of one property.
QString withFractionHint(const QString &fault, const QString &key)
{
    // Anchored at both ends, so that only a key made wholly of digits gets the hint: the key "5"
    // does, "x5" does not.
    static const QRegularExpression number(QStringLiteral("^[0-9]+$"));
    if (!number.match(key).hasMatch())
        return fault;
    return fault + QStringLiteral(": a size with a fraction is written with a point (13.5), as a comma ends a property");
}


// The text comes from the record's ref, so a member of an array must have its index set before
// this is called, or the message does not tell which member is meant.
QString subjectOf(const ControlRecord &record)
{
    return record.name.isEmpty() ? QString() : QStringLiteral("control '%1'").arg(record.ref().text());
}

// The values that `defaults:` blocks give, by record word (`label`, `button`, `right`, ...)
// and property key; a frame's block adds to and overrides its container's.
using Defaults = QHash<QString, QHash<QString, const DefinitionNode *>>;

// The properties of one record in force: its defaults overlaid by its own keys.
using Properties = QMap<QString, const DefinitionNode *>;

// Serves one load. The maps below hold pointers into the trees kept as members, so a Loader must
// live until its records are read, and no tree may be replaced after pointers into it have been
// taken.
class Loader
{
public:
    Loader(const DefinitionText &text, const StepVocabulary &vocabulary)
        : m_reader(text.file), m_contentReader(text.contentFile), m_text(text), m_vocabulary(vocabulary)
    {
    }

    LoadResult load();

private:
    bool parse(const QByteArray &bytes, DefinitionReader &reader, DefinitionNode &root);
    void readTexts();
    void readPresets();
    void readWindow(const DefinitionNode &node, WindowRecord &window);
    Defaults readDefaults(const DefinitionNode *node, Defaults inherited);
    std::vector<ControlRecord> readControls(const DefinitionNode &list, const Defaults &defaults);
    void readRecord(const DefinitionNode &node, const Defaults &defaults, std::vector<ControlRecord> &out);
    bool ownProperties(const DefinitionNode &node, ControlKind kind, bool member, Properties &properties);
    void applyProperties(const Properties &properties, int line, ControlRecord &record);
    void readContent(const Properties &properties, int line, ControlRecord &record);
    Handler readHandler(const DefinitionNode &list, ControlKind kind);
    void checkNames(const std::vector<ControlRecord> &controls);
    void checkReferences();
    void checkPictures(const std::vector<ControlRecord> &controls);
    void checkLayout(const std::vector<ControlRecord> &controls, const QSize &container, const QString &holder);
    void checkTabIndexes(const std::vector<ControlRecord> &controls);
    void checkSteps(const ControlRecord &record, int choices);

    // A control that a step names, kept until the whole screen is read, since a handler may name a
    // control that is defined further down. The line and subject are stored here because the
    // reader has moved on to other records by the time a fault is found.
    struct PendingRef {
        ControlRef target;
        KindSet allowed;
        int line;
        QString subject;
    };

    DefinitionReader m_reader;
    DefinitionReader m_contentReader;
    // The text and the vocabulary are held by reference and must outlive the Loader;
    // loadScreenDefinition keeps it within one call for which both arguments stay alive.
    const DefinitionText &m_text;
    const StepVocabulary &m_vocabulary;
    // The value here is only a start: load() replaces it before a record is read, and
    // applyProperties builds picture paths from it.
    ScreenId m_screen = ScreenId::vstup;
    DefinitionNode m_root;
    DefinitionNode m_textsRoot;
    QHash<QString, const DefinitionNode *> m_texts; // read as a caption or as a list where it is used
    QHash<QString, int> m_textLines;
    // Filled by readContent and compared with m_textLines at the end of load() to find texts that
    // no control shows.
    QSet<QString> m_usedTexts;
    std::vector<DefinitionNode> m_presetLooks; // parallel to the vocabulary's presets
    std::vector<PendingRef> m_refs;
    // Keyed by the text of a record's ref, which is also how a PendingRef looks up its target. The
    // pointers lead into the finished list of controls, so the map is filled only after that list
    // has stopped growing.
    QHash<QString, const ControlRecord *> m_byRef;
};

// Passes the parser's faults to the reader of the file they belong to, so that they are reported
// against that file. The root is taken over even when there are faults; the callers stop on false
// and read nothing from it.
bool Loader::parse(const QByteArray &bytes, DefinitionReader &reader, DefinitionNode &root)
{
    ParsedFile parsed = parseDefinitionFile(bytes);
    for (const auto &[line, what] : parsed.faults)
        reader.fault(line, what);
    root = std::move(parsed.root);
    return parsed.faults.empty();
}

LoadResult Loader::load()
{
    auto definition = std::make_shared<ScreenDefinition>();
    definition->file = m_text.file;

    const QString screenName = QFileInfo(m_text.file).completeBaseName();
    const auto id = ScreenCatalog::fromName(screenName);
    if (!id) {
        m_reader.fault(1, QStringLiteral("'%1' is not the name of a screen").arg(screenName));
        return {nullptr, m_reader.faults()};
    }
    m_screen = *id;
    definition->window.id = m_screen;
    if (!parse(m_text.yaml, m_reader, m_root))
        return {nullptr, m_reader.faults()};
    // Texts and presets come before the controls, since readRecord looks into both. From here on a
    // fault in one part does not keep the other parts from being read, apart from a root that is
    // not a proper screen mapping.
    readTexts();
    readPresets();

    static constexpr const char *sections[] = {"window", "defaults", "controls"};
    if (!m_reader.mapping(m_root, sections, QStringLiteral("a screen definition: {window, defaults, controls}")))
        return {nullptr, m_reader.faults()};
    if (const DefinitionNode *window = m_root.find(u"window"))
        readWindow(*window, definition->window);
    else
        m_reader.fault(m_root, QStringLiteral("the definition has no window"));
    // Found by key and read before the controls, so a defaults block takes effect even if it is
    // written below them.
    const Defaults defaults = readDefaults(m_root.find(u"defaults"), {});
    if (const DefinitionNode *controls = m_root.find(u"controls"))
        definition->controls = readControls(*controls, defaults);
    else
        m_reader.fault(m_root, QStringLiteral("the definition has no controls"));

    m_reader.setSubject({});
    // checkNames fills the map that checkReferences looks in, so these two must stay in this
    // order. The subject is cleared first because the checks put the control's name into their
    // messages themselves.
    checkNames(definition->controls);
    checkReferences();
    checkPictures(definition->controls);
    checkLayout(definition->controls, definition->window.client, QStringLiteral("window"));
    checkTabIndexes(definition->controls);
    // Possible only now, when each record has marked the text it took. If the file of texts failed
    // to parse, m_textLines is empty and this loop adds nothing to the parser's faults.
    for (auto it = m_textLines.constBegin(); it != m_textLines.constEnd(); ++it)
        if (!m_usedTexts.contains(it.key()))
            m_contentReader.fault(it.value(), QStringLiteral("text '%1' is used by no control").arg(it.key()));

    QStringList faults = m_reader.faults() + m_contentReader.faults();
    if (!faults.isEmpty())
        return {nullptr, faults};
    return {definition, {}};
}

void Loader::readTexts()
{
    // A screen may have no file of texts. A control that asks for a text then gets its fault in
    // readContent, where the lookup finds nothing.
    if (m_text.contentFile.isEmpty())
        return;
    if (!parse(m_text.contentYaml, m_contentReader, m_textsRoot))
        return;
    if (!m_textsRoot.isMap()) {
        m_contentReader.fault(m_textsRoot, QStringLiteral("the texts of a screen are a mapping of key to text"));
        return;
    }
    for (std::size_t i = 0; i < m_textsRoot.size(); ++i) {
        const QString &key = m_textsRoot.keys()[qsizetype(i)];
        m_texts.insert(key, &m_textsRoot[i]);
        m_textLines.insert(key, m_textsRoot.keyLine(i));
    }
}

// Parses the look of each preset once, for all the records that use it. The looks must be complete
// before the first record is read: readRecord keeps pointers into them, and a growing vector would
// move them.
void Loader::readPresets()
{
    for (const RecordPreset &preset : m_vocabulary.presets()) {
        ParsedFile parsed = parseDefinitionFile(preset.properties);
        if (!parsed.faults.empty() || !parsed.root.isMap()) {
            m_reader.fault(1, QStringLiteral("the look of '%1' is not a mapping of properties").arg(preset.word));
            // An empty look still takes its place in the vector. Leaving it out would shift the
            // later looks by one, and readRecord would then give a preset the look of its
            // neighbour.
            parsed.root = {};
        }
        m_presetLooks.push_back(std::move(parsed.root));
    }
}

void Loader::readWindow(const DefinitionNode &node, WindowRecord &window)
{
    m_reader.setSubject(QStringLiteral("window"));
    static constexpr const char *keys[] = {"caption", "client", "background", "border", "min-max", "taskbar", "close-box"};
    if (!m_reader.mapping(node, keys, QStringLiteral("a window record")))
        return;
    for (std::size_t i = 0; i < node.size(); ++i) {
        const QString &key = node.keys()[qsizetype(i)];
        const DefinitionNode &value = node[i];
        if (key == QLatin1String("caption")) {
            window.caption = m_reader.text(value);
        } else if (key == QLatin1String("client")) {
            // Two whole numbers, width and then height, from 1 to Bounds::clientTwips. The next
            // line indexes both, so it relies on getting two elements back even for a faulty
            // value.
            const auto size = m_reader.integers(value, 2, 1, Bounds::clientTwips);
            window.client = QSize(size[0], size[1]);
        } else if (key == QLatin1String("background")) {
            window.background = m_reader.colour(value);
        } else if (key == QLatin1String("border")) {
            // The position in this list is cast to BorderStyle, so the list must keep the order of
            // that enum. A negative result, which stands for no match, becomes 0, the first style,
            // so that the cast stays within the enum.
            const int border = m_reader.choice(value, {QStringLiteral("fixed-single"), QStringLiteral("fixed-dialog"),
                                                       QStringLiteral("sizable")});
            window.border = static_cast<BorderStyle>(qMax(0, border));
        } else if (key == QLatin1String("min-max")) {
            window.minMaxButtons = m_reader.boolean(value);
        } else if (key == QLatin1String("taskbar")) {
            window.taskbarButton = m_reader.boolean(value);
        } else if (key == QLatin1String("close-box")) {
            window.closeBox = m_reader.boolean(value);
        }
    }
    // Of the window's keys only this one is required: checkLayout measures the controls against
    // the client size.
    if (!node.find(u"client"))
        m_reader.fault(node, QStringLiteral("'client' is missing"));
}

// Takes the inherited defaults by value and returns the extended copy, so a frame's block reaches
// the controls inside it but not the frame's siblings. If the container gives labels the
// properties A and B and the frame gives them only B, labels in the frame get the container's A
// and the frame's B. Without a block the inherited set passes through unchanged.
Defaults Loader::readDefaults(const DefinitionNode *node, Defaults inherited)
{
    if (!node)
        return inherited;
    // Saved and put back at the end, because a frame's block is read in the middle of a record and
    // later faults must name that record again.
    const QString subject = m_reader.subject();
    m_reader.setSubject(QStringLiteral("defaults"));
    if (!node->isMap()) {
        m_reader.fault(*node, QStringLiteral("defaults are a mapping of record kind to properties"));
    } else {
        for (std::size_t i = 0; i < node->size(); ++i) {
            const QString &word = node->keys()[qsizetype(i)];
            const DefinitionNode &values = (*node)[i];
            // A word is tried as a preset first and then as a kind. A preset's properties are
            // checked against the kind it is built on.
            const RecordPreset *preset = m_vocabulary.preset(word);
            const auto kind = preset ? std::optional(preset->kind) : ControlSchema::kindFromKey(word);
            if (!kind) {
                m_reader.fault(node->keyLine(i), QStringLiteral("'%1' is not a kind of record").arg(word));
                continue;
            }
            if (!values.isMap()) {
                m_reader.fault(values, QStringLiteral("the defaults of '%1' are a mapping of properties").arg(word));
                continue;
            }
            // Values are stored under the word as written, not under its kind, so defaults for a
            // preset do not reach plain records of the same kind. A faulty key is reported and
            // left out, and the rest of the block still counts.
            for (std::size_t k = 0; k < values.size(); ++k) {
                const QString &key = values.keys()[qsizetype(k)];
                const PropertySpec *property = ControlSchema::property(key);
                // KindSet is a set of bits, one for each kind; a zero result means that this kind
                // does not carry the property.
                if (!property || !(property->kinds & kindBit(*kind)))
                    m_reader.fault(values.keyLine(k),
                                   withFractionHint(QStringLiteral("%1 has no property '%2'").arg(ControlSchema::kindWord(*kind), key), key));
                else if (!property->defaultable)
                    m_reader.fault(values.keyLine(k), QStringLiteral("'%1' cannot be given as a default").arg(key));
                else
                    inherited[word][key] = &values[k];
            }
        }
    }
    m_reader.setSubject(subject);
    return inherited;
}

std::vector<ControlRecord> Loader::readControls(const DefinitionNode &list, const Defaults &defaults)
{
    std::vector<ControlRecord> controls;
    if (!list.isSequence()) {
        m_reader.fault(list, QStringLiteral("'controls' is a list of control records"));
        return controls;
    }
    for (const DefinitionNode &node : list.children())
        readRecord(node, defaults, controls);
    return controls;
}

// Collects the record's own keys into `properties`; false if the record cannot be read on.
bool Loader::ownProperties(const DefinitionNode &node, ControlKind kind, bool member, Properties &properties)
{
    // These keys hold steps or further records rather than a value of the record, and readRecord
    // finds them in the node itself. They still need an entry in the property table, since the
    // lookups below run first and would report them as unknown or as wrong for the kind.
    static const QStringList structural = {QStringLiteral("on-click"), QStringLiteral("on-change"),
                                           QStringLiteral("controls"), QStringLiteral("members")};
    for (std::size_t i = 0; i < node.size(); ++i) {
        const QString &key = node.keys()[qsizetype(i)];
        // A member of an array has no kind or name of its own, so there such a key is looked up
        // like any other property.
        if (!member && (ControlSchema::kindFromKey(key) || m_vocabulary.preset(key)))
            continue; // the record's kind and name
        // A frame's defaults are read by readRecord and apply to the controls inside it. On other
        // kinds, and on members, the key goes on to the table lookup.
        if (key == QLatin1String("defaults") && kind == ControlKind::Frame && !member)
            continue;
        const PropertySpec *property = ControlSchema::property(key);
        if (!property) {
            m_reader.fault(node.keyLine(i), withFractionHint(QStringLiteral("unknown property '%1'").arg(key), key));
        } else if (!(property->kinds & kindBit(kind))) {
            m_reader.fault(node.keyLine(i),
                           withFractionHint(QStringLiteral("%1 has no property '%2'").arg(ControlSchema::kindWord(kind), key), key));
        } else if (member && structural.contains(key)) {
            m_reader.fault(node.keyLine(i), QStringLiteral("'%1' belongs to the array, not to one member").arg(key));
        } else if (!structural.contains(key)) {
            // Replaces what the defaults or the preset's look put there. For a member, the map
            // starts as a copy of the array's shared properties, so the member's value wins over
            // those too.
            properties[key] = &node[i];
        }
    }
    return true;
}

// Reads one entry of a controls list and appends what it yields: one record as a rule, one for
// each member if it is an array, and nothing if its kind or name cannot be made out. A frame's
// children are read by recursion through readControls and stored in the frame's record.
void Loader::readRecord(const DefinitionNode &node, const Defaults &defaults, std::vector<ControlRecord> &out)
{
    m_reader.setSubject({});
    if (!node.isMap()) {
        m_reader.fault(node, QStringLiteral("a control record is a mapping that starts with its kind and name"));
        return;
    }
    // The record's kind is the one key that names a kind or a preset; its value is the name.
    QString word;
    int words = 0;
    for (const QString &key : node.keys())
        if (ControlSchema::kindFromKey(key) || m_vocabulary.preset(key)) {
            word = key;
            ++words;
        }
    // With two such keys, for instance a kind and a preset, it would be unclear which value is the
    // control's name, so the record is refused rather than one of them picked.
    if (words != 1) {
        m_reader.fault(node, words == 0 ? QStringLiteral("the record names no control kind")
                                        : QStringLiteral("the record names more than one control kind"));
        return;
    }
    const RecordPreset *preset = m_vocabulary.preset(word);
    const ControlKind kind = preset ? preset->kind : *ControlSchema::kindFromKey(word);

    ControlRecord record;
    record.kind = kind;
    record.line = node.line();
    record.name = m_reader.name(*node.find(word));
    if (record.name.isEmpty())
        return;
    // Starting values that depend on the kind. They must be set before applyProperties runs, so
    // that a property given in the definition can replace them.
    if (kind == ControlKind::Frame)
        record.border = true;
    if (kind == ControlKind::Line)
        record.textColour = {QPalette::WindowText};
    m_reader.setSubject(subjectOf(record));

    // Defaults of the kind, then the preset's look and the defaults of the preset, then the
    // record's own keys: each later one wins.
    Properties properties;
    const auto overlay = [&](const QHash<QString, const DefinitionNode *> &values) {
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            properties[it.key()] = it.value();
    };
    // The lookup uses the kind's own key, so a record written with a preset's word also takes the
    // defaults of the kind beneath it.
    overlay(defaults.value(QString::fromLatin1(ControlSchema::kindKey(kind))));
    if (preset) {
        // The distance of the preset from the start of the vocabulary's list is its position there
        // and also the position of its look. This needs m_vocabulary.preset() to return a pointer
        // into that same list.
        const DefinitionNode &look = m_presetLooks[std::size_t(preset - m_vocabulary.presets().data())];
        for (std::size_t i = 0; i < look.size(); ++i)
            properties[look.keys()[qsizetype(i)]] = &look[i];
        overlay(defaults.value(word));
    }
    ownProperties(node, kind, false, properties);

    if (const char *event = ControlSchema::eventKey(kind))
        if (const DefinitionNode *handler = node.find(QLatin1String(event)))
            record.handler = readHandler(*handler, kind);
    if (kind == ControlKind::Frame) {
        // The frame's own properties were laid over from the outer defaults above, so its block
        // affects only what it contains.
        const Defaults inner = readDefaults(node.find(u"defaults"), defaults);
        m_reader.setSubject(subjectOf(record));
        if (const DefinitionNode *children = node.find(u"controls"))
            record.children = readControls(*children, inner);
        // Reading the children has set the subject to each of them in turn, so it is set back to
        // the frame for the faults that follow.
        m_reader.setSubject(subjectOf(record));
    }

    const DefinitionNode *members = node.find(u"members");
    if (!members) {
        applyProperties(properties, record.line, record);
        // A drop-down list offers as many choices as it has entries, which are known only after
        // applyProperties. The other kinds pass -1, for no number of choices.
        checkSteps(record, kind == ControlKind::DropDownList ? int(record.entries.size()) : -1);
        out.push_back(std::move(record));
        return;
    }
    // A control array: the record gives what its members share, each member what is its own.
    if (kind == ControlKind::Frame && !record.children.empty())
        m_reader.fault(*members, QStringLiteral("a frame array cannot hold controls"));
    // Indexes run from 0 to Bounds::arrayIndex, so the greatest number of members is one more:
    // with a limit of 9, ten members numbered 0 to 9.
    if (!members->isSequence() || members->size() == 0 || members->size() > std::size_t(Bounds::arrayIndex) + 1) {
        m_reader.fault(*members, QStringLiteral("'members' is a list of 1 to %1 records").arg(Bounds::arrayIndex + 1));
        return;
    }
    for (std::size_t i = 0; i < members->size(); ++i) {
        const DefinitionNode &member = (*members)[i];
        // The copy carries the name, the starting values and the handler. The handler is therefore
        // read once for the array, and the references in it are noted once and not again for each
        // member.
        ControlRecord element = record;
        // The index is the position in the list, and a member skipped as faulty still uses up its
        // number. It must be set before subjectOf and applyProperties, which put it into messages
        // and into the picture's resource path.
        element.index = int(i);
        element.line = member.line();
        m_reader.setSubject(subjectOf(element));
        if (!member.isMap()) {
            m_reader.fault(member, QStringLiteral("a member of an array is a mapping of its own properties"));
            continue;
        }
        Properties own = properties;
        ownProperties(member, kind, true, own);
        applyProperties(own, element.line, element);
        // An option array reports which member was chosen; a list in an array, its own entry.
        const int choices = kind == ControlKind::OptionButton ? int(members->size())
                            : kind == ControlKind::DropDownList ? int(element.entries.size()) : -1;
        // Members share one handler and, for kinds other than the drop-down list, one number of
        // choices, so checking the first is enough and a fault is reported once. Lists may differ
        // in their entries, so each is checked: a step that fits a list of five may not fit one of
        // three.
        if (i == 0 || kind == ControlKind::DropDownList)
            checkSteps(element, choices);
        out.push_back(std::move(element));
    }
}

void Loader::checkSteps(const ControlRecord &record, int choices)
{
    for (const Step &step : record.handler)
        if (step.type->check)
            if (const QString fault = step.type->check(step, choices); !fault.isEmpty())
                m_reader.fault(record.line, fault);
}

// Fills the record from the properties in force, then checks what the kind requires. A required
// property counts as given wherever it came from, be it a default, a preset's look, the array's
// shared part or the record itself.
void Loader::applyProperties(const Properties &properties, int line, ControlRecord &record)
{
    // The map is sorted, so properties are read in the order of their keys and not in the order
    // written. A reader must not depend on another property having been read; whatever combines
    // several of them belongs after this loop.
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it)
        if (const PropertySpec *property = ControlSchema::property(it.key()); property && property->read)
            property->read(m_reader, *it.value(), record);

    const auto has = [&](const char *key) { return properties.contains(QLatin1String(key)); };
    const ControlKind kind = record.kind;
    if (kind == ControlKind::Line) {
        // A line is placed by its two ends and needs no box, which is why it is kept out of the
        // branches below.
        if (!has("ends"))
            m_reader.fault(line, QStringLiteral("'ends' is missing"));
    } else if (kind == ControlKind::Picture && has("at")) {
        // With 'at' the definition gives only the position, and the size comes from the image,
        // which the loop above has read by now. Setting the size leaves the box's top left corner
        // where it is. A stretched picture has no such natural size to fall back on.
        if (has("box"))
            m_reader.fault(line, QStringLiteral("a picture is placed by 'box' or by 'at', not both"));
        else if (record.stretch)
            m_reader.fault(line, QStringLiteral("a stretched picture needs its 'box'"));
        else if (record.picture)
            record.box.setSize(record.picture->naturalPixels() * Twips::perPixel);
    } else if (!has("box")) {
        m_reader.fault(line, kind == ControlKind::Picture ? QStringLiteral("'box' (or 'at' for a natural-size picture) is missing")
                                                           : QStringLiteral("'box' is missing"));
    }
    if (kind == ControlKind::Picture && !has("image"))
        m_reader.fault(line, QStringLiteral("'image' is missing"));
    // A frame starts with a border, so it needs a caption unless its border is switched off.
    if ((kind == ControlKind::PushButton || (kind == ControlKind::Frame && record.border)) && !has("caption"))
        m_reader.fault(line, QStringLiteral("'caption' is missing"));
    readContent(properties, line, record);
    // Done last, as the path needs the format of the picture that was read, besides the name and
    // index set by readRecord.
    if (record.picture)
        record.picture->resourcePath = pictureResourcePath(m_screen, record.name, record.index, record.picture->format);
}

// A label's caption and a drop-down list's entries may stand in the definition or in the file of
// texts. Exactly one of the two must be given; neither and both are faults. Other kinds pass
// through untouched.
void Loader::readContent(const Properties &properties, int line, ControlRecord &record)
{
    const bool label = record.kind == ControlKind::Label, list = record.kind == ControlKind::DropDownList;
    if (!label && !list)
        return;
    const char *own = label ? "caption" : "entries";
    const DefinitionNode *content = properties.value(QStringLiteral("content"));
    const bool hasOwn = properties.contains(QLatin1String(own));
    if (hasOwn && content) {
        m_reader.fault(line, QStringLiteral("%1 has either %2 or a content text, not both")
                                 .arg(ControlSchema::kindWord(record.kind), QLatin1String(own)));
    } else if (content) {
        const QString key = m_reader.text(*content);
        const DefinitionNode *text = m_texts.value(key);
        if (!text) {
            if (content->isScalar())
                m_reader.fault(*content, QStringLiteral("there is no text '%1' in %2")
                                             .arg(key, m_text.contentFile.isEmpty() ? QStringLiteral("the screen's texts")
                                                                                     : m_text.contentFile));
        } else {
            // The text is read with the reader of the other file, since the node's line numbers
            // belong there. The same node is read as one string for a label and as a list for a
            // drop-down list, so its form is checked here and not when the file is loaded.
            m_contentReader.setSubject({});
            if (label)
                record.caption = m_contentReader.text(*text);
            else
                record.entries = m_contentReader.textList(*text);
        }
        // Several controls may share a text; one use is enough to keep it from being reported as
        // unused.
        m_usedTexts.insert(key);
    } else if (!hasOwn) {
        m_reader.fault(line, QStringLiteral("%1 needs %2 or a content text").arg(ControlSchema::kindWord(record.kind), QLatin1String(own)));
    }
}

// Reads the steps in order. A step that cannot be read is left out together with the controls it
// named, and the steps after it are still read.
Handler Loader::readHandler(const DefinitionNode &list, ControlKind kind)
{
    Handler handler;
    if (!list.isSequence()) {
        m_reader.fault(list, QStringLiteral("a handler is a list of steps"));
        return handler;
    }
    for (const DefinitionNode &node : list.children()) {
        std::vector<std::pair<ControlRef, KindSet>> named;
        if (auto step = m_vocabulary.read(m_reader, node, kind, named)) {
            handler.push_back(std::move(*step));
            // The subject is that of the control which raises the event, so a later fault tells
            // whose handler names the wrong control.
            for (const auto &[ref, allowed] : named)
                m_refs.push_back({ref, allowed, node.line(), m_reader.subject()});
        }
    }
    return handler;
}

void Loader::checkNames(const std::vector<ControlRecord> &controls)
{
    // The first record of each name; an array's members follow one another in one record.
    QHash<QString, const ControlRecord *> first;
    forEachControl(controls, [&](const ControlRecord &record) {
        const ControlRecord *earlier = first.value(record.name);
        if (!earlier) {
            first.insert(record.name, &record);
        } else if (record.index <= 0 || earlier->index < 0) {
            m_reader.fault(record.line, QStringLiteral("%1: duplicate name; first defined at line %2")
                                            .arg(subjectOf(record)).arg(earlier->line));
            return;
        }
        // A record reported above does not get here, so it does not take the place of the first
        // one in the map.
        m_byRef.insert(record.ref().text(), &record);
    });
}

void Loader::checkReferences()
{
    for (const PendingRef &ref : m_refs) {
        // A step without a target name leaves nothing to look up.
        if (ref.target.name.isEmpty())
            continue;
        const ControlRecord *target = m_byRef.value(ref.target.text());
        const QString place = ref.subject.isEmpty() ? QString() : ref.subject + QStringLiteral(": ");
        if (!target) {
            m_reader.fault(ref.line, place + QStringLiteral("there is no control '%1'").arg(ref.target.text()));
        } else if (!(ref.allowed & kindBit(target->kind))) {
            m_reader.fault(ref.line, place + QStringLiteral("'%1' is %2, which this step cannot act on")
                                                 .arg(ref.target.text(), ControlSchema::kindWord(target->kind)));
        }
    }
}

// A box that shows nothing (empty, or wholly outside the window or frame that holds it) is a
// mistake of the definition, not a control.
void Loader::checkLayout(const std::vector<ControlRecord> &controls, const QSize &container, const QString &holder)
{
    const QRect inside(QPoint(0, 0), container);
    for (const ControlRecord &record : controls) {
        if (record.kind == ControlKind::Line) {
            // A line may run leftwards or upwards, so normalized() puts its corners in order.
            // QRect counts both corners as inside: a line from (10, 20) to (100, 20) spans 91 x 1,
            // and 92 x 2 after the adjustment, so a flat line still has an area that can
            // intersect.
            const QRect span = QRect(record.ends.p1(), record.ends.p2()).normalized().adjusted(0, 0, 1, 1);
            if (!span.intersects(inside))
                m_reader.fault(record.line, QStringLiteral("%1: the line lies wholly outside its %2").arg(subjectOf(record), holder));
            continue;
        }
        if (record.box.isEmpty())
            m_reader.fault(record.line, QStringLiteral("%1: the box is empty (%2 x %3 twips)")
                                            .arg(subjectOf(record))
                                            .arg(record.box.width())
                                            .arg(record.box.height()));
        else if (!record.box.intersects(inside))
            m_reader.fault(record.line, QStringLiteral("%1: the box lies wholly outside its %2").arg(subjectOf(record), holder));
        if (record.kind == ControlKind::Frame)
            checkLayout(record.children, record.box.size(), QStringLiteral("frame"));
    }
}

// The keyboard's order is the definition's own only where no two controls share an index.
void Loader::checkTabIndexes(const std::vector<ControlRecord> &controls)
{
    QHash<int, QString> holders;
    forEachControl(controls, [&](const ControlRecord &record) {
        // A negative index means that the control has none, and many controls may be without one.
        if (record.tabIndex < 0)
            return;
        const auto held = holders.constFind(record.tabIndex);
        // The first holder stays in the map: if A, B and C all have index 3, B and C are each
        // reported against A.
        if (held != holders.constEnd())
            m_reader.fault(record.line, QStringLiteral("%1: tab index %2 is also that of '%3'")
                                            .arg(subjectOf(record))
                                            .arg(record.tabIndex)
                                            .arg(held.value()));
        else
            holders.insert(record.tabIndex, record.ref().text());
    });
}

void Loader::checkPictures(const std::vector<ControlRecord> &controls)
{
    // The limit is set in pixels and the boxes are in twips, so it is converted once for the
    // comparison.
    constexpr int drawnTwips = Bounds::pictureDrawn * Twips::perPixel;
    forEachControl(controls, [&](const ControlRecord &record) {
        if (!record.picture)
            return;
        if (record.box.width() > drawnTwips || record.box.height() > drawnTwips) {
            m_reader.fault(record.line, QStringLiteral("%1: a picture is drawn at most %2 pixels (%3 twips) a side, "
                                                       "more than any window or page shows; this one %4 x %5 twips")
                                            .arg(subjectOf(record))
                                            .arg(Bounds::pictureDrawn)
                                            .arg(drawnTwips)
                                            .arg(record.box.width())
                                            .arg(record.box.height()));
            // One fault for a picture is enough; the natural-size check below would only repeat
            // that its box is wrong.
            return;
        }
        if (record.stretch)
            return;
        const QSize natural = record.picture->naturalPixels();
        const QSize expected = natural * Twips::perPixel;
        // Of use for pictures placed by 'box'. With 'at', applyProperties has worked out the size
        // by this same formula, so it matches. The two must be changed together.
        if (record.box.size() != expected)
            m_reader.fault(record.line,
                           QStringLiteral("%1: a picture shown at its natural size of %2 x %3 pixels needs a box of %4 x %5 "
                                          "twips, not %6 x %7")
                               .arg(subjectOf(record))
                               .arg(natural.width())
                               .arg(natural.height())
                               .arg(expected.width())
                               .arg(expected.height())
                               .arg(record.box.width())
                               .arg(record.box.height()));
    });
}

} // namespace

// The boundary for exceptions: what is thrown while loading becomes a fault that names the file.
// The Loader and its trees are gone when this returns, so a record must not keep pointers to
// nodes.
LoadResult loadScreenDefinition(const DefinitionText &text, const StepVocabulary &vocabulary)
{
    try {
        return Loader(text, vocabulary).load();
    } catch (const std::bad_alloc &) {
        return {nullptr, {QStringLiteral("%1: not enough memory to load the definition").arg(text.file)}};
    } catch (const std::exception &error) {
        return {nullptr, {QStringLiteral("%1: %2").arg(text.file, QString::fromLocal8Bit(error.what()))}};
    }
}

// A negative index means a control outside an array: Image1 gives art/<screen>/Image1 with the
// format's extension, and member 2 of an array Image1 gives art/<screen>/Image1_2.
QString pictureResourcePath(ScreenId screen, const QString &control, int index, PictureFormat format)
{
    const QString member = index < 0 ? control : QStringLiteral("%1_%2").arg(control).arg(index);
    return QStringLiteral("art/%1/%2.%3").arg(ScreenCatalog::name(screen), member, ControlSchema::formatExtension(format));
}

QString sharpResourcePath(const QString &resourcePath)
{
    return resourcePath.left(resourcePath.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("@2x.png");
}

QString boxCopyResourcePath(const QString &resourcePath)
{
    return resourcePath.left(resourcePath.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("@box.pixels");
}
