#include "DefinitionLoader.h"

#include "ControlSchema.h"
#include "DefinitionReader.h"
#include "Twips.h"

#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>
#include <climits>

namespace {

QString subjectOf(const ControlRecord &record)
{
    return record.name.isEmpty() ? QString() : QStringLiteral("control '%1'").arg(record.ref().text());
}

class Loader
{
public:
    Loader(const DefinitionText &text, const ActionCatalog &catalog)
        : m_reader(text.file), m_contentReader(text.contentFile), m_text(text), m_catalog(catalog)
    {
    }

    LoadResult load();

private:
    void readTexts();
    void readWindow(const YAML::Node &node, WindowRecord &window);
    std::vector<ControlRecord> readControls(const YAML::Node &list);
    ControlRecord readControl(const YAML::Node &node);
    Handler readHandler(const YAML::Node &list, ControlRecord &record);
    void checkNames(const std::vector<ControlRecord> &controls);
    void checkReferences();
    void checkPictures(const std::vector<ControlRecord> &controls);
    void checkCatalog(const ScreenDefinition &definition);

    struct PendingRef {
        ControlRef target;
        KindSet allowed;
        int line;
        QString subject;
    };

    DefinitionReader m_reader;
    DefinitionReader m_contentReader;
    const DefinitionText &m_text;
    const ActionCatalog &m_catalog;
    ScreenId m_screen = ScreenId::vstup;
    QHash<QString, YAML::Node> m_texts; // read as a caption or as a list where it is used
    QHash<QString, int> m_textLines;
    QSet<QString> m_usedTexts;
    std::vector<PendingRef> m_refs;
    QHash<QString, const ControlRecord *> m_byRef;
};

LoadResult Loader::load()
{
    auto definition = std::make_shared<ScreenDefinition>();
    definition->file = m_text.file;
    YAML::Node root;
    try {
        root = YAML::Load(m_text.yaml.toStdString());
    } catch (const YAML::Exception &error) {
        m_reader.fault(error.mark.line + 1, {}, QString::fromStdString(error.msg));
        return {nullptr, m_reader.faults()};
    }

    const QString screenName = QFileInfo(m_text.file).completeBaseName();
    const auto id = ScreenCatalog::fromName(screenName);
    if (!id) {
        m_reader.fault(1, {}, QStringLiteral("'%1' is not the name of a screen").arg(screenName));
        return {nullptr, m_reader.faults()};
    }
    m_screen = *id;
    readTexts();

    if (!root.IsMap()) {
        m_reader.fault(root, {}, QStringLiteral("a screen definition is a mapping with 'window' and 'controls'"));
        return {nullptr, m_reader.faults()};
    }
    for (const auto &entry : root) {
        const QString key = QString::fromStdString(entry.first.Scalar());
        if (key == QLatin1String("window"))
            readWindow(entry.second, definition->window);
        else if (key == QLatin1String("controls"))
            definition->controls = readControls(entry.second);
        else
            m_reader.fault(entry.first, {}, QStringLiteral("unknown section '%1'").arg(key));
    }
    if (!root["window"])
        m_reader.fault(root, {}, QStringLiteral("the definition has no window"));

    checkNames(definition->controls);
    checkReferences();
    checkPictures(definition->controls);
    checkCatalog(*definition);
    for (auto it = m_textLines.constBegin(); it != m_textLines.constEnd(); ++it)
        if (!m_usedTexts.contains(it.key()))
            m_contentReader.fault(it.value(), {}, QStringLiteral("text '%1' is used by no control").arg(it.key()));

    QStringList faults = m_reader.faults() + m_contentReader.faults();
    if (!faults.isEmpty())
        return {nullptr, faults};
    return {definition, {}};
}

void Loader::readTexts()
{
    if (m_text.contentYaml.isEmpty())
        return;
    try {
        const YAML::Node texts = YAML::Load(m_text.contentYaml.toStdString());
        if (!texts.IsMap()) {
            m_contentReader.fault(texts, {}, QStringLiteral("the texts of a screen are a mapping of key to text"));
            return;
        }
        for (const auto &entry : texts) {
            const QString key = QString::fromStdString(entry.first.Scalar());
            m_texts.insert(key, entry.second);
            m_textLines.insert(key, DefinitionReader::lineOf(entry.first));
        }
    } catch (const YAML::Exception &error) {
        m_contentReader.fault(error.mark.line + 1, {}, QString::fromStdString(error.msg));
    }
}

void Loader::readWindow(const YAML::Node &node, WindowRecord &window)
{
    m_reader.setSubject(QStringLiteral("window"));
    if (!node.IsMap()) {
        m_reader.fault(node, QStringLiteral("window"), QStringLiteral("expected a mapping"));
        return;
    }
    window.id = m_screen;
    for (const auto &entry : node) {
        const QString key = QString::fromStdString(entry.first.Scalar());
        const YAML::Node &value = entry.second;
        if (key == QLatin1String("name")) {
            const QString name = m_reader.name(value);
            if (name != ScreenCatalog::name(m_screen))
                m_reader.fault(value, QStringLiteral("window"),
                               QStringLiteral("the name '%1' differs from the file's screen '%2'")
                                   .arg(name, ScreenCatalog::name(m_screen)));
        } else if (key == QLatin1String("caption")) {
            window.caption = m_reader.text(value);
        } else if (key == QLatin1String("client")) {
            const auto size = m_reader.integers(value, 2, 1);
            window.client = QSize(size[0], size[1]);
        } else if (key == QLatin1String("background")) {
            window.background = m_reader.colour(value);
        } else if (key == QLatin1String("border")) {
            const int border = m_reader.choice(value, {QStringLiteral("fixed-single"), QStringLiteral("fixed-dialog"),
                                                       QStringLiteral("sizable")});
            window.border = static_cast<BorderStyle>(qMax(0, border));
        } else if (key == QLatin1String("min-max")) {
            window.minMaxButtons = m_reader.boolean(value);
        } else if (key == QLatin1String("taskbar")) {
            window.taskbarButton = m_reader.boolean(value);
        } else {
            m_reader.fault(entry.first, QStringLiteral("window"), QStringLiteral("unknown property '%1'").arg(key));
        }
    }
    for (const char *required : {"name", "caption", "client"})
        if (!node[required])
            m_reader.fault(node, QStringLiteral("window"), QStringLiteral("'%1' is missing").arg(QLatin1String(required)));
}

std::vector<ControlRecord> Loader::readControls(const YAML::Node &list)
{
    std::vector<ControlRecord> controls;
    if (!list.IsSequence()) {
        m_reader.fault(list, {}, QStringLiteral("'controls' is a list of control records"));
        return controls;
    }
    for (const YAML::Node &node : list)
        controls.push_back(readControl(node));
    return controls;
}

ControlRecord Loader::readControl(const YAML::Node &node)
{
    ControlRecord record;
    record.line = DefinitionReader::lineOf(node);
    if (!node.IsMap()) {
        m_reader.fault(node, {}, QStringLiteral("a control record is a mapping"));
        return record;
    }
    // The record's kind is the one key that names a kind; its value is the control's name.
    int kindKeys = 0;
    for (const auto &entry : node) {
        if (const auto kind = ControlSchema::kindFromKey(QString::fromStdString(entry.first.Scalar()))) {
            ++kindKeys;
            record.kind = *kind;
            m_reader.setSubject({});
            record.name = m_reader.name(entry.second);
        }
    }
    if (kindKeys != 1) {
        m_reader.fault(node, {}, kindKeys == 0 ? QStringLiteral("the record names no control kind")
                                               : QStringLiteral("the record names more than one control kind"));
        return record;
    }
    if (record.kind == ControlKind::Frame)
        record.border = true;
    if (record.kind == ControlKind::Line)
        record.textColour = {QPalette::WindowText};

    if (node["index"])
        record.index = m_reader.integer(node["index"]);
    const QString subject = subjectOf(record);
    m_reader.setSubject(subject);
    const KindSet bit = kindBit(record.kind);
    for (const auto &entry : node) {
        const QString key = QString::fromStdString(entry.first.Scalar());
        if (ControlSchema::kindFromKey(key))
            continue;
        const PropertySpec *property = ControlSchema::property(key);
        if (!property) {
            m_reader.fault(entry.first, subject, QStringLiteral("unknown property '%1'").arg(key));
            continue;
        }
        if (!(property->kinds & bit)) {
            m_reader.fault(entry.first, subject,
                           QStringLiteral("%1 has no property '%2'").arg(ControlSchema::kindWord(record.kind), key));
            continue;
        }
        if (property->read)
            property->read(m_reader, entry.second, record);
    }
    for (const PropertySpec &property : ControlSchema::properties())
        if ((property.requiredBy & bit) && !node[property.key])
            m_reader.fault(node, subject, QStringLiteral("'%1' is missing").arg(QLatin1String(property.key)));

    const bool label = record.kind == ControlKind::Label, list = record.kind == ControlKind::DropDownList;
    const char *own = label ? "caption" : "entries";
    if ((label || list) && node[own] && node["content"]) {
        m_reader.fault(node, subject, QStringLiteral("%1 has either %2 or a content text, not both")
                                          .arg(ControlSchema::kindWord(record.kind), QLatin1String(own)));
    } else if ((label || list) && node["content"]) {
        const QString key = m_reader.text(node["content"]);
        if (!m_texts.contains(key))
            m_reader.fault(node["content"], subject,
                           QStringLiteral("there is no text '%1' in %2")
                               .arg(key, m_text.contentFile.isEmpty() ? QStringLiteral("the screen's texts")
                                                                       : m_text.contentFile));
        else if (label)
            record.caption = m_contentReader.text(m_texts.value(key));
        else
            record.entries = m_contentReader.textList(m_texts.value(key));
        m_usedTexts.insert(key);
    } else if (label || list) {
        if (!node[own])
            m_reader.fault(node, subject, QStringLiteral("%1 needs %2 or a content text")
                                              .arg(ControlSchema::kindWord(record.kind), QLatin1String(own)));
    }
    if (const char *event = ControlSchema::eventKey(record.kind); event && node[event])
        record.handler = readHandler(node[event], record);
    if (record.kind == ControlKind::Frame && node["controls"])
        record.children = readControls(node["controls"]);
    if (record.picture)
        record.picture->resourcePath =
            pictureResourcePath(m_screen, record.name, record.index, record.picture->format);
    return record;
}

Handler Loader::readHandler(const YAML::Node &list, ControlRecord &record)
{
    Handler handler;
    const QString subject = subjectOf(record);
    if (!list.IsSequence()) {
        m_reader.fault(list, subject, QStringLiteral("a handler is a list of steps"));
        return handler;
    }
    const auto screenOf = [&](const YAML::Node &node) {
        const QString name = m_reader.text(node);
        const auto id = ScreenCatalog::fromName(name);
        if (!id && node.IsScalar())
            m_reader.fault(node, subject, QStringLiteral("there is no screen '%1'").arg(name));
        return id.value_or(m_screen);
    };
    const auto refer = [&](const YAML::Node &node, KindSet allowed) {
        const ControlRef ref = m_reader.control(node);
        m_refs.push_back({ref, allowed, DefinitionReader::lineOf(node), subject});
        return ref;
    };
    constexpr KindSet showable = kinds({ControlKind::Label, ControlKind::Picture, ControlKind::Line});
    constexpr KindSet frame = kindBit(ControlKind::Frame);

    for (const YAML::Node &step : list) {
        // A step is a word alone ("close") or a mapping of one word to its arguments.
        if (!step.IsScalar() && !(step.IsMap() && step.size() == 1)) {
            m_reader.fault(step, subject, QStringLiteral("a step is a step word, or a mapping of one step word"));
            continue;
        }
        const QString word = QString::fromStdString(step.IsScalar() ? step.Scalar() : step.begin()->first.Scalar());
        const YAML::Node args = step.IsScalar() ? YAML::Node() : step.begin()->second;
        if (word == QLatin1String("close")) {
            handler.push_back(CloseStep{});
        } else if (word == QLatin1String("navigate")) {
            if (args.IsScalar()) {
                handler.push_back(NavigateStep{screenOf(args)});
            } else {
                NavigateStep navigate{screenOf(args["to"])};
                if (args["first"])
                    navigate.showFirst = m_reader.choice(args["first"], {QStringLiteral("hide"), QStringLiteral("show")}) == 1;
                handler.push_back(navigate);
            }
        } else if (word == QLatin1String("open")) {
            handler.push_back(OpenStep{screenOf(args)});
        } else if (word == QLatin1String("show")) {
            handler.push_back(ShowControlStep{refer(args, showable)});
        } else if (word == QLatin1String("hide")) {
            handler.push_back(HideControlStep{refer(args, showable)});
        } else if (word == QLatin1String("place")) {
            handler.push_back(PlaceFrameStep{refer(args["frame"], frame), m_reader.integer(args["top"], INT_MIN)});
        } else if (word == QLatin1String("scroll")) {
            if (record.kind != ControlKind::VScrollBar)
                m_reader.fault(step, subject, QStringLiteral("only a scroll bar can scroll a frame"));
            handler.push_back(ScrollFrameStep{refer(args["frame"], frame), m_reader.integer(args["origin"], INT_MIN)});
        } else if (const ExtensionParser *parse = m_catalog.find(word)) {
            try {
                ExtensionParse parsed = (*parse)(args);
                const auto anyOf = [](const std::vector<ControlKind> &list) { return list.empty() ? ~0u : kinds(list); };
                if (!(anyOf(parsed.raisedBy) & kindBit(record.kind)))
                    m_reader.fault(step, subject, QStringLiteral("%1 has no use for the step '%2'")
                                                      .arg(ControlSchema::kindWord(record.kind), word));
                for (const ControlRef &ref : parsed.controls)
                    m_refs.push_back({ref, anyOf(parsed.actsOn), DefinitionReader::lineOf(args), subject});
                handler.push_back(parsed.step);
            } catch (const StepFault &fault) {
                m_reader.fault(args, subject, QString::fromUtf8(fault.what()));
            } catch (const YAML::Exception &error) {
                m_reader.fault(args, subject, QString::fromStdString(error.msg));
            }
        } else {
            m_reader.fault(step, subject, QStringLiteral("unknown step '%1'").arg(word));
        }
    }
    return handler;
}

void Loader::checkNames(const std::vector<ControlRecord> &controls)
{
    QMap<QString, std::vector<const ControlRecord *>> byName;
    forEachControl(controls, [&](const ControlRecord &record) {
        if (!record.name.isEmpty())
            byName[record.name].push_back(&record);
    });
    for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
        const auto &records = it.value();
        const bool array = std::any_of(records.begin(), records.end(), [](auto *r) { return r->index >= 0; });
        if (!array) {
            for (std::size_t i = 1; i < records.size(); ++i)
                m_reader.fault(records[i]->line, subjectOf(*records[i]),
                               QStringLiteral("duplicate name; first defined at line %1").arg(records[0]->line));
            m_byRef.insert(it.key(), records[0]);
            continue;
        }
        std::vector<const ControlRecord *> byIndex;
        for (const ControlRecord *record : records) {
            if (record->index < 0) {
                m_reader.fault(record->line, subjectOf(*record), QStringLiteral("shares its name with a control array"));
                continue;
            }
            if (record->kind != records[0]->kind)
                m_reader.fault(record->line, subjectOf(*record),
                               QStringLiteral("is not of the same kind as the rest of its array"));
            if (std::size_t(record->index) >= byIndex.size())
                byIndex.resize(record->index + 1, nullptr);
            if (byIndex[record->index])
                m_reader.fault(record->line, subjectOf(*record), QStringLiteral("duplicate index in its array"));
            byIndex[record->index] = record;
            m_byRef.insert(record->ref().text(), record);
        }
        for (std::size_t i = 0; i < byIndex.size(); ++i)
            if (!byIndex[i])
                m_reader.fault(records[0]->line, QStringLiteral("control array '%1'").arg(it.key()),
                               QStringLiteral("has no member with index %1").arg(i));
    }
}

void Loader::checkReferences()
{
    for (const PendingRef &ref : m_refs) {
        if (ref.target.name.isEmpty())
            continue;
        const ControlRecord *target = m_byRef.value(ref.target.text());
        if (!target) {
            m_reader.fault(ref.line, ref.subject, QStringLiteral("there is no control '%1'").arg(ref.target.text()));
        } else if (!(ref.allowed & kindBit(target->kind))) {
            m_reader.fault(ref.line, ref.subject,
                           QStringLiteral("'%1' is %2, which this step cannot act on")
                               .arg(ref.target.text(), ControlSchema::kindWord(target->kind)));
        }
    }
}

void Loader::checkPictures(const std::vector<ControlRecord> &controls)
{
    forEachControl(controls, [&](const ControlRecord &record) {
        if (!record.picture || record.stretch)
            return;
        const QSize natural = record.picture->naturalPixels();
        const QSize expected = natural * Twips::perPixel;
        if (record.box.size() != expected)
            m_reader.fault(record.line, subjectOf(record),
                           QStringLiteral("a picture shown at its natural size of %1 x %2 pixels needs a box of %3 x %4 "
                                          "twips, not %5 x %6")
                               .arg(natural.width())
                               .arg(natural.height())
                               .arg(expected.width())
                               .arg(expected.height())
                               .arg(record.box.width())
                               .arg(record.box.height()));
    });
}

void Loader::checkCatalog(const ScreenDefinition &definition)
{
    bool scrolls = false;
    forEachControl(definition.controls, [&](const ControlRecord &record) {
        for (const Step &step : record.handler)
            scrolls = scrolls || std::holds_alternative<ScrollFrameStep>(step);
    });
    if (scrolls != ScreenCatalog::info(m_screen).scrolls)
        m_reader.fault(1, {}, scrolls ? QStringLiteral("the screen scrolls a frame but is listed as not scrolling")
                                      : QStringLiteral("the screen is listed as scrolling but no scroll bar moves a frame"));
}

} // namespace

LoadResult loadScreenDefinition(const DefinitionText &text, const ActionCatalog &catalog)
{
    return Loader(text, catalog).load();
}

QString pictureResourcePath(ScreenId screen, const QString &control, int index, PictureFormat format)
{
    const QString member = index < 0 ? control : QStringLiteral("%1_%2").arg(control).arg(index);
    return QStringLiteral("art/%1/%2.%3").arg(ScreenCatalog::name(screen), member, ControlSchema::formatExtension(format));
}
