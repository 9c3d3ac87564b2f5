#include "ControlSchema.h"

#include <array>

namespace {

using K = ControlKind;

constexpr KindSet everyKindButLine = anyKind & ~kindBit(K::Line);
constexpr KindSet captioned = kinds({K::Label, K::Frame, K::PushButton, K::CheckBox, K::OptionButton});
constexpr KindSet lettered = captioned | kinds({K::DropDownList, K::TextBox});
constexpr KindSet clicked = kinds({K::Label, K::PushButton, K::CheckBox, K::OptionButton, K::DropDownList});
constexpr KindSet changed = kinds({K::TextBox, K::VScrollBar});

void readBox(DefinitionReader &reader, const DefinitionNode &value, ControlRecord &record)
{
    const auto v = reader.integers(value, 4, 0, Bounds::twips);
    record.box = QRect(v[0], v[1], v[2], v[3]);
}

void readPicture(DefinitionReader &reader, const DefinitionNode &value, ControlRecord &record)
{
    static const QStringList formats = {QStringLiteral("jpeg"), QStringLiteral("jpeg-progressive"),
                                        QStringLiteral("bmp24"), QStringLiteral("bmp4"), QStringLiteral("wmf")};
    static constexpr const char *keys[] = {"source", "format", "pixels"};
    const QString what = QStringLiteral("a picture: {source, format, pixels}");
    if (!reader.mapping(value, keys, what))
        return;
    PictureSpec picture;
    for (const char *key : keys)
        if (!value.find(QLatin1String(key))) {
            reader.fault(value, QStringLiteral("'%1' is missing in %2").arg(QLatin1String(key), what));
            return;
        }
    picture.source = reader.text(*value.find(u"source"));
    // The artwork tool reads the source under content/art/ and nowhere else.
    if (picture.source.isEmpty() || picture.source.startsWith(QLatin1Char('/')) || picture.source.contains(QLatin1Char('\\'))
        || picture.source.split(QLatin1Char('/')).contains(QStringLiteral(".."))) {
        reader.fault(*value.find(u"source"), QStringLiteral("'%1' is not a path under content/art/").arg(picture.source));
        return;
    }
    picture.format = static_cast<PictureFormat>(qMax(0, reader.choice(*value.find(u"format"), formats)));
    const auto size = reader.integers(*value.find(u"pixels"), 2, 1, Bounds::pictureSide);
    picture.pixels = QSize(size[0], size[1]);
    record.picture = picture;
}

// `at` and `box` of a natural-size picture are resolved by the loader, once its size is known.
void readAt(DefinitionReader &reader, const DefinitionNode &value, ControlRecord &record)
{
    const auto v = reader.integers(value, 2, 0, Bounds::twips);
    record.box.moveTo(v[0], v[1]);
}

#define READ(body) [](DefinitionReader &r, const DefinitionNode &v, ControlRecord &c) { body; }

const std::array<PropertySpec, 25> table = {{
    {"box", everyKindButLine, false, readBox},
    {"at", kindBit(K::Picture), false, readAt},
    {"ends", kindBit(K::Line), false, READ({
         const auto e = r.integers(v, 4, 0, Bounds::twips);
         c.ends = QLine(e[0], e[1], e[2], e[3]);
     })},
    {"visible", kinds({K::Label, K::Picture, K::Line}), true, READ(c.visible = r.boolean(v))},
    {"tab", everyKindButLine & ~kindBit(K::Picture), false, READ(c.tabIndex = r.integer(v, 0, Bounds::tabIndex))},
    {"caption", captioned, false, READ(c.caption = r.text(v))},
    // A long text kept under content/texts/, by its key: a label's caption or the entries of a
    // list. The loader reads it.
    {"content", kinds({K::Label, K::DropDownList}), false, nullptr},
    {"color", captioned | kindBit(K::Line), true, READ(c.textColour = r.colour(v))},
    {"background", captioned, true, READ(c.background = r.colour(v))},
    {"transparent", kindBit(K::Label), true, READ(c.transparent = r.boolean(v))},
    {"align", kindBit(K::Label), true, READ(c.centred = r.choice(v, {QStringLiteral("left"), QStringLiteral("center")}) == 1)},
    {"border", kinds({K::Label, K::Frame}), true, READ(c.border = r.boolean(v))},
    {"font", lettered, true, READ(c.font = r.font(v))},
    {"image", kindBit(K::Picture), false, readPicture},
    {"stretch", kindBit(K::Picture), true, READ(c.stretch = r.boolean(v))},
    // What a picture shows, in a phrase, for a pupil who cannot see it: its accessible name. A
    // formula picture is described by the spoken form its source gives.
    {"describe", kindBit(K::Picture), false, READ(c.description = r.text(v))},
    {"entries", kindBit(K::DropDownList), false, READ(c.entries = r.textList(v))},
    {"text", kindBit(K::DropDownList), false, READ(c.text = r.text(v))},
    {"max", kindBit(K::VScrollBar), false, READ(c.maximum = r.integer(v, 0, Bounds::scrollValue))},
    // Small and large change are equal on every scroll bar.
    {"change", kindBit(K::VScrollBar), false, READ(c.smallChange = c.largeChange = r.integer(v, 1, Bounds::scrollValue))},
    {"width", kindBit(K::Line), true, READ(c.lineWidth = r.integer(v, 1, Bounds::lineWidth))},
    // Read by the loader itself: the handler, the contents of a frame and the members of an array.
    {"on-click", clicked, false, nullptr},
    {"on-change", changed, false, nullptr},
    {"controls", kindBit(K::Frame), false, nullptr},
    {"members", everyKindButLine | kindBit(K::Line), false, nullptr},
}};

#undef READ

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
    if (clicked & kindBit(kind))
        return "on-click";
    if (changed & kindBit(kind))
        return "on-change";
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
