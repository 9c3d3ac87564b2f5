#include "ControlSchema.h"

#include <array>

namespace {

using K = ControlKind;

constexpr KindSet everyKindButLine = kinds({K::Label, K::Picture, K::Frame, K::PushButton, K::CheckBox, K::OptionButton,
                                            K::DropDownList, K::TextBox, K::VScrollBar});
constexpr KindSet captioned = kinds({K::Label, K::Frame, K::PushButton, K::CheckBox, K::OptionButton});
constexpr KindSet lettered = kinds({K::Label, K::Frame, K::PushButton, K::CheckBox, K::OptionButton, K::DropDownList,
                                    K::TextBox});
constexpr KindSet coloured = kinds({K::Label, K::Frame, K::PushButton, K::CheckBox, K::OptionButton});

void readBox(DefinitionReader &reader, const YAML::Node &value, ControlRecord &record)
{
    const auto v = reader.integers(value, 4);
    record.box = QRect(v[0], v[1], v[2], v[3]);
}

void readPicture(DefinitionReader &reader, const YAML::Node &value, ControlRecord &record)
{
    static const QStringList formats = {QStringLiteral("jpeg"), QStringLiteral("jpeg-progressive"),
                                        QStringLiteral("bmp24"), QStringLiteral("bmp4"), QStringLiteral("wmf")};
    PictureSpec picture;
    if (!value.IsMap() || !value["source"] || !value["format"] || !value["pixels"]) {
        reader.fault(value, QStringLiteral("control '%1'").arg(record.name),
                     QStringLiteral("a picture needs {source, format, pixels}"));
        return;
    }
    for (const auto &entry : value) {
        const QString key = QString::fromStdString(entry.first.Scalar());
        if (key == QLatin1String("source")) {
            picture.source = reader.text(entry.second);
        } else if (key == QLatin1String("format")) {
            picture.format = static_cast<PictureFormat>(qMax(0, reader.choice(entry.second, formats)));
        } else if (key == QLatin1String("pixels")) {
            const auto size = reader.integers(entry.second, 2, 1);
            picture.pixels = QSize(size[0], size[1]);
        } else {
            reader.fault(entry.first, QStringLiteral("control '%1'").arg(record.name),
                         QStringLiteral("unknown picture property '%1'").arg(key));
        }
    }
    record.picture = picture;
}

const std::array<PropertySpec, 24> table = {{
    {"index", everyKindButLine | kindBit(K::Line), 0,
     [](DefinitionReader &r, const YAML::Node &v, ControlRecord &c) { c.index = r.integer(v); }},
    {"box", everyKindButLine, everyKindButLine, readBox},
    {"ends", kindBit(K::Line), kindBit(K::Line),
     [](DefinitionReader &r, const YAML::Node &v, ControlRecord &c) {
         const auto e = r.integers(v, 4);
         c.ends = QLine(e[0], e[1], e[2], e[3]);
     }},
    {"visible", kinds({K::Label, K::Picture, K::Line}), 0,
     [](DefinitionReader &r, const YAML::Node &v, ControlRecord &c) { c.visible = r.boolean(v); }},
    {"tab", everyKindButLine & ~kindBit(K::Picture), 0,
     [](DefinitionReader &r, const YAML::Node &v, ControlRecord &c) { c.tabIndex = r.integer(v); }},
    {"caption", captioned, kinds({K::Frame, K::PushButton}),
     [](DefinitionReader &r, const YAML::Node &v, ControlRecord &c) { c.caption = r.text(v); }},
    // A long text kept under content/texts/, by its key: a label's caption or the entries of a
    // list. The loader reads it.
    {"content", kindBit(K::Label) | kindBit(K::DropDownList), 0, [](DefinitionReader &, const YAML::Node &, ControlRecord &) {}},
    {"color", coloured | kindBit(K::Line), 0,
     [](DefinitionReader &r, const YAML::Node &v, ControlRecord &c) { c.textColour = r.colour(v); }},
    {"background", coloured, 0,
     [](DefinitionReader &r, const YAML::Node &v, ControlRecord &c) { c.background = r.colour(v); }},
    {"transparent", kindBit(K::Label), 0,
     [](DefinitionReader &r, const YAML::Node &v, ControlRecord &c) { c.transparent = r.boolean(v); }},
    {"align", kindBit(K::Label), 0,
     [](DefinitionReader &r, const YAML::Node &v, ControlRecord &c) {
         c.centred = r.choice(v, {QStringLiteral("left"), QStringLiteral("center")}) == 1;
     }},
    {"border", kinds({K::Label, K::Frame}), 0,
     [](DefinitionReader &r, const YAML::Node &v, ControlRecord &c) { c.border = r.boolean(v); }},
    {"font", lettered, 0, [](DefinitionReader &r, const YAML::Node &v, ControlRecord &c) { c.font = r.font(v); }},
    {"image", kindBit(K::Picture), kindBit(K::Picture), readPicture},
    {"stretch", kindBit(K::Picture), 0,
     [](DefinitionReader &r, const YAML::Node &v, ControlRecord &c) { c.stretch = r.boolean(v); }},
    {"entries", kindBit(K::DropDownList), 0,
     [](DefinitionReader &r, const YAML::Node &v, ControlRecord &c) { c.entries = r.textList(v); }},
    {"text", kindBit(K::DropDownList), 0,
     [](DefinitionReader &r, const YAML::Node &v, ControlRecord &c) { c.text = r.text(v); }},
    {"max", kindBit(K::VScrollBar), 0,
     [](DefinitionReader &r, const YAML::Node &v, ControlRecord &c) { c.maximum = r.integer(v); }},
    {"small-change", kindBit(K::VScrollBar), 0,
     [](DefinitionReader &r, const YAML::Node &v, ControlRecord &c) { c.smallChange = r.integer(v, 1); }},
    {"large-change", kindBit(K::VScrollBar), 0,
     [](DefinitionReader &r, const YAML::Node &v, ControlRecord &c) { c.largeChange = r.integer(v, 1); }},
    {"width", kindBit(K::Line), 0,
     [](DefinitionReader &r, const YAML::Node &v, ControlRecord &c) { c.lineWidth = r.integer(v, 1); }},
    // Read by the loader itself: the handler and the contents of a frame.
    {"on-click", kinds({K::Label, K::PushButton, K::CheckBox, K::OptionButton, K::DropDownList}), 0, nullptr},
    {"on-change", kinds({K::TextBox, K::VScrollBar}), 0, nullptr},
    {"controls", kindBit(K::Frame), 0, nullptr},
}};

struct KindName {
    ControlKind kind;
    const char *key;
    const char *word;
};
const std::array<KindName, 10> kindNames = {{
    {K::Label, "label", "a label"},
    {K::Picture, "picture", "a picture"},
    {K::Frame, "frame", "a frame"},
    {K::PushButton, "button", "a push button"},
    {K::CheckBox, "checkbox", "a check box"},
    {K::OptionButton, "option", "an option button"},
    {K::DropDownList, "dropdown", "a drop-down list"},
    {K::TextBox, "textbox", "a text box"},
    {K::VScrollBar, "vscroll", "a vertical scroll bar"},
    {K::Line, "line", "a line"},
}};

} // namespace

namespace ControlSchema {

const char *kindKey(ControlKind kind) { return kindNames[static_cast<std::size_t>(kind)].key; }

std::optional<ControlKind> kindFromKey(const QString &key)
{
    for (const KindName &name : kindNames)
        if (key == QLatin1String(name.key))
            return name.kind;
    return std::nullopt;
}

QString kindWord(ControlKind kind) { return QString::fromLatin1(kindNames[static_cast<std::size_t>(kind)].word); }

const char *eventKey(ControlKind kind)
{
    for (const char *key : {"on-click", "on-change"})
        if (property(QString::fromLatin1(key))->kinds & kindBit(kind))
            return key;
    return nullptr;
}

std::span<const PropertySpec> properties() { return table; }

const PropertySpec *property(const QString &key)
{
    for (const PropertySpec &property : table)
        if (key == QLatin1String(property.key))
            return &property;
    return nullptr;
}

QString formatExtension(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Jpeg:
    case PictureFormat::ProgressiveJpeg:
        return QStringLiteral("jpg");
    case PictureFormat::Bmp24:
    case PictureFormat::Bmp4:
        return QStringLiteral("bmp");
    case PictureFormat::Metafile:
        return QStringLiteral("wmf");
    }
    return {};
}

} // namespace ControlSchema
