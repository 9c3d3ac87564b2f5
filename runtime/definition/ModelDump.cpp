/*
 * Walks a loaded screen from its window down through its controls and writes it as text. The
 * window comes first, then each control on a line of its own, followed by the steps of its handler
 * and, indented further, its children. Enum values appear as their numbers, so a reordered enum
 * changes the text. The file name and the line numbers of the records are left out, so models that
 * differ just in those give the same text.
 */
#include "ModelDump.h"

#include "StepVocabulary.h"

#include <QTextStream>

namespace {

// A colour of the desktop scheme is written by its role number, not resolved, so the text does not
// depend on the palette in use.
QString colour(const ColourSpec &c)
{
    if (const auto *role = std::get_if<QPalette::ColorRole>(&c.value))
        return QStringLiteral("role%1").arg(int(*role));
    return std::get<QColor>(c.value).name();
}

QString rect(const QRect &r) { return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

QString refs(const std::vector<ControlRef> &list)
{
    QStringList names;
    for (const ControlRef &ref : list)
        names << ref.text();
    return names.join(QLatin1Char(','));
}

QString argument(const StepValue &value, const StepArgument &argument)
{
    struct Text {
        const StepArgument &argument;
        // A choice left out is written as its first word, so it gives the same text as that word
        // spelled out.
        QString operator()(std::monostate) const { return argument.type == ArgumentType::Choice ? argument.choices.value(0) : QString(); }
        QString operator()(int v) const { return argument.type == ArgumentType::Choice ? argument.choices.value(v) : QString::number(v); }
        // 17 significant digits tell any two different doubles apart.
        QString operator()(double v) const { return QString::number(v, 'g', 17); }
        QString operator()(ScreenId v) const { return ScreenCatalog::name(v); }
        QString operator()(const ControlRef &v) const { return v.text(); }
        QString operator()(const std::vector<ControlRef> &v) const { return refs(v); }
        // The groups {A, B} and {C} become A,B/C.
        QString operator()(const ControlGroups &v) const
        {
            QStringList groups;
            for (const auto &group : v)
                groups << refs(group);
            return groups.join(QLatin1Char('/'));
        }
        QString operator()(const QStringList &v) const { return v.join(QLatin1Char('|')); }
    };
    return std::visit(Text{argument}, value);
}

void dumpRecord(QTextStream &out, const ControlRecord &r, int depth)
{
    const QString pad(depth * 2, QLatin1Char(' '));
    // Flags are written as 0 or 1: font=0/8.25/10 is face 0 at 8.25 points, bold and not italic.
    out << pad << int(r.kind) << " " << r.ref().text() << " box=" << rect(r.box) << " ends=" << r.ends.x1() << ","
        << r.ends.y1() << "," << r.ends.x2() << "," << r.ends.y2() << " vis=" << r.visible << " tab=" << r.tabIndex
        << " cap=[" << r.caption << "] tc=" << colour(r.textColour) << " bg=" << colour(r.background)
        << " tr=" << r.transparent << " ce=" << r.centred << " bo=" << r.border << " font=" << int(r.font.face) << "/"
        << r.font.points << "/" << r.font.bold << r.font.italic << " st=" << r.stretch << " ent=["
        << r.entries.join(QStringLiteral("|")) << "] text=[" << r.text << "] max=" << r.maximum << " ch=" << r.smallChange
        << "/" << r.largeChange << " lw=" << r.lineWidth;
    if (r.picture)
        out << " pic=" << r.picture->source << ";" << int(r.picture->format) << ";" << r.picture->pixels.width() << "x"
            << r.picture->pixels.height() << ";" << r.picture->resourcePath << " describe=[" << r.description << "]";
    out << "\n";
    for (const Step &step : r.handler) {
        out << pad << "  > " << step.type->word;
        // Arguments and their declarations are matched by position, so a step may not hold more
        // arguments than its type declares.
        for (std::size_t i = 0; i < step.arguments.size(); ++i)
            out << " " << step.type->arguments[i].key << "=" << argument(step.arguments[i], step.type->arguments[i]);
        out << "\n";
    }
    for (const ControlRecord &child : r.children)
        dumpRecord(out, child, depth + 1);
}

} // namespace

QString dumpModel(const ScreenDefinition &d)
{
    QString text;
    QTextStream out(&text);
    const WindowRecord &w = d.window;
    out << "window " << int(w.id) << " cap=[" << w.caption << "] client=" << w.client.width() << "x" << w.client.height()
        << " bg=" << colour(w.background) << " border=" << int(w.border) << " minmax=" << w.minMaxButtons
        << " taskbar=" << w.taskbarButton << " closebox=" << w.closeBox << "\n";
    for (const ControlRecord &record : d.controls)
        dumpRecord(out, record, 1);
    return text;
}
