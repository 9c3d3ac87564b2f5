#include "CompiledModel.h"

#include <QDataStream>
#include <QIODevice>

namespace CompiledModel {

namespace {

constexpr quint32 magic = 0x41494D44; // "AIMD"
constexpr quint16 version = 2;

void put(QDataStream &out, const ColourSpec &colour)
{
    if (const auto *role = std::get_if<QPalette::ColorRole>(&colour.value))
        out << quint8(1) << qint32(*role);
    else
        out << quint8(0) << std::get<QColor>(colour.value).rgb();
}

ColourSpec takeColour(QDataStream &in)
{
    quint8 tag = 0;
    in >> tag;
    if (tag == 1) {
        qint32 role = 0;
        in >> role;
        return {QPalette::ColorRole(role)};
    }
    QRgb rgb = 0;
    in >> rgb;
    return {QColor::fromRgb(rgb)};
}

void put(QDataStream &out, const ControlRef &ref) { out << ref.name << qint32(ref.index); }

ControlRef takeRef(QDataStream &in)
{
    ControlRef ref;
    qint32 index = -1;
    in >> ref.name >> index;
    ref.index = index;
    return ref;
}

void put(QDataStream &out, const std::vector<ControlRef> &refs)
{
    out << quint32(refs.size());
    for (const ControlRef &ref : refs)
        put(out, ref);
}

std::vector<ControlRef> takeRefs(QDataStream &in)
{
    quint32 count = 0;
    in >> count;
    std::vector<ControlRef> refs;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i)
        refs.push_back(takeRef(in));
    return refs;
}

struct PutValue {
    QDataStream &out;
    void operator()(std::monostate) const {}
    void operator()(int v) const { out << qint32(v); }
    void operator()(double v) const { out << v; }
    void operator()(ScreenId v) const { out << qint32(v); }
    void operator()(const ControlRef &v) const { put(out, v); }
    void operator()(const std::vector<ControlRef> &v) const { put(out, v); }
    void operator()(const ControlGroups &v) const
    {
        out << quint32(v.size());
        for (const auto &group : v)
            put(out, group);
    }
    void operator()(const QStringList &v) const { out << v; }
};

StepValue takeValue(QDataStream &in, std::size_t type)
{
    switch (type) {
    case 1: {
        qint32 v = 0;
        in >> v;
        return int(v);
    }
    case 2: {
        double v = 0;
        in >> v;
        return v;
    }
    case 3: {
        qint32 v = 0;
        in >> v;
        return ScreenId(v);
    }
    case 4:
        return takeRef(in);
    case 5:
        return takeRefs(in);
    case 6: {
        quint32 count = 0;
        in >> count;
        ControlGroups groups;
        for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i)
            groups.push_back(takeRefs(in));
        return groups;
    }
    case 7: {
        QStringList v;
        in >> v;
        return v;
    }
    default:
        return {};
    }
}

void put(QDataStream &out, const ControlRecord &r)
{
    out << qint32(r.kind) << r.name << qint32(r.index) << qint32(r.line) << r.box << r.ends << r.visible
        << qint32(r.tabIndex) << r.caption;
    put(out, r.textColour);
    put(out, r.background);
    out << r.transparent << r.centred << r.border << qint32(r.font.face) << r.font.points << r.font.bold << r.font.italic;
    out << bool(r.picture);
    if (r.picture)
        out << r.picture->source << qint32(r.picture->format) << r.picture->pixels << r.picture->resourcePath;
    out << r.description;
    out << r.stretch << r.entries << r.text << qint32(r.maximum) << qint32(r.smallChange) << qint32(r.largeChange)
        << qint32(r.lineWidth);
    out << quint32(r.handler.size());
    for (const Step &step : r.handler) {
        out << step.type->word << quint32(step.arguments.size());
        for (const StepValue &value : step.arguments) {
            out << quint8(value.index());
            std::visit(PutValue{out}, value);
        }
    }
    out << quint32(r.children.size());
    for (const ControlRecord &child : r.children)
        put(out, child);
}

class Reader
{
public:
    Reader(QDataStream &in, const StepVocabulary &vocabulary) : m_in(in), m_vocabulary(vocabulary) {}

    bool record(ControlRecord &r, int depth)
    {
        if (depth > 16)
            return fail(QStringLiteral("frames nested too deep"));
        qint32 kind = 0, index = 0, line = 0, tab = 0, face = 0, maximum = 0, small = 0, large = 0, width = 0;
        m_in >> kind >> r.name >> index >> line >> r.box >> r.ends >> r.visible >> tab >> r.caption;
        r.kind = ControlKind(kind);
        r.index = index;
        r.line = line;
        r.tabIndex = tab;
        r.textColour = takeColour(m_in);
        r.background = takeColour(m_in);
        m_in >> r.transparent >> r.centred >> r.border >> face >> r.font.points >> r.font.bold >> r.font.italic;
        r.font.face = FontFace(face);
        bool picture = false;
        m_in >> picture;
        if (picture) {
            PictureSpec picture;
            qint32 format = 0;
            m_in >> picture.source >> format >> picture.pixels >> picture.resourcePath;
            picture.format = PictureFormat(format);
            r.picture = picture;
        }
        m_in >> r.description;
        m_in >> r.stretch >> r.entries >> r.text >> maximum >> small >> large >> width;
        r.maximum = maximum;
        r.smallChange = small;
        r.largeChange = large;
        r.lineWidth = width;
        quint32 steps = 0;
        m_in >> steps;
        for (quint32 i = 0; i < steps && ok(); ++i) {
            QString word;
            quint32 count = 0;
            m_in >> word >> count;
            Step step{m_vocabulary.find(word), {}};
            if (!step.type || count != step.type->arguments.size())
                return fail(QStringLiteral("the step '%1' is not the vocabulary's").arg(word));
            for (quint32 k = 0; k < count && ok(); ++k) {
                quint8 type = 0;
                m_in >> type;
                step.arguments.push_back(takeValue(m_in, type));
            }
            r.handler.push_back(std::move(step));
        }
        quint32 children = 0;
        m_in >> children;
        for (quint32 i = 0; i < children && ok(); ++i) {
            r.children.emplace_back();
            if (!record(r.children.back(), depth + 1))
                return false;
        }
        return ok();
    }

    bool ok() const { return m_in.status() == QDataStream::Ok && m_error.isEmpty(); }
    bool fail(const QString &why)
    {
        m_error = why;
        return false;
    }
    QString error() const { return m_error.isEmpty() ? QStringLiteral("the model is cut short") : m_error; }

private:
    QDataStream &m_in;
    const StepVocabulary &m_vocabulary;
    QString m_error;
};

} // namespace

QByteArray write(const ScreenDefinition &d)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    const WindowRecord &w = d.window;
    out << magic << version << d.file << qint32(w.id) << w.caption << w.client;
    put(out, w.background);
    out << qint32(w.border) << w.minMaxButtons << w.taskbarButton << w.closeBox;
    out << quint32(d.controls.size());
    for (const ControlRecord &record : d.controls)
        put(out, record);
    return bytes;
}

std::shared_ptr<const ScreenDefinition> read(const QByteArray &bytes, const StepVocabulary &vocabulary, QString *error)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 head = 0;
    quint16 format = 0;
    in >> head >> format;
    if (head != magic || format != version) {
        *error = QStringLiteral("not a compiled screen model of this build");
        return nullptr;
    }
    auto d = std::make_shared<ScreenDefinition>();
    WindowRecord &w = d->window;
    qint32 id = 0, border = 0;
    in >> d->file >> id >> w.caption >> w.client;
    w.id = ScreenId(id);
    w.background = takeColour(in);
    in >> border >> w.minMaxButtons >> w.taskbarButton >> w.closeBox;
    w.border = BorderStyle(border);
    quint32 count = 0;
    in >> count;
    Reader reader(in, vocabulary);
    for (quint32 i = 0; i < count && reader.ok(); ++i) {
        d->controls.emplace_back();
        reader.record(d->controls.back(), 0);
    }
    if (!reader.ok()) {
        *error = reader.error();
        return nullptr;
    }
    return d;
}

} // namespace CompiledModel
