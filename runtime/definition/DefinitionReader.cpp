/*
 * Turns nodes of a parsed tree into typed values, noting what is wrong with a node instead of
 * stopping. A method looks at the node's shape first and its content second; on a mismatch it
 * calls fault() and hands back a fallback. Most fallbacks look like real values, so a caller that
 * must know whether a reading failed compares the size of faults() before and after it. The list
 * readers build on the readers of single items, and the subject set beforehand goes into the
 * faults until it is changed.
 */
#include "DefinitionReader.h"

#include <QRegularExpression>
#include <cmath>

void DefinitionReader::fault(int line, const QString &what)
{
    const QString place = QStringLiteral("%1:%2: ").arg(m_file).arg(line);
    m_faults << (m_subject.isEmpty() ? place + what : place + m_subject + QStringLiteral(": ") + what);
}

QString DefinitionReader::text(const DefinitionNode &node)
{
    if (!node.isScalar()) {
        fault(node, QStringLiteral("expected a text"));
        return {};
    }
    return node.scalar();
}

QString DefinitionReader::name(const DefinitionNode &node)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,63}$"));
    if (!node.isScalar()) {
        fault(node, QStringLiteral("expected a name"));
        return {};
    }
    if (!pattern.match(node.scalar()).hasMatch()) {
        fault(node, QStringLiteral("'%1' is not a name").arg(node.scalar()));
        return {};
    }
    return node.scalar();
}

int DefinitionReader::integer(const DefinitionNode &node, int minimum, int maximum)
{
    bool ok = false;
    // Read as 64 bits, so a number too large for int still parses and gets the message about the
    // range; the cast at the end then loses nothing.
    const qlonglong value = node.isScalar() ? node.scalar().toLongLong(&ok) : 0;
    if (!ok) {
        fault(node, QStringLiteral("expected a whole number"));
        // Zero where the range holds it, otherwise the bound nearest to zero: 1 to 10 gives 1, -5
        // to -2 gives -2.
        return qBound(minimum, 0, maximum);
    }
    if (value < minimum || value > maximum) {
        fault(node, QStringLiteral("%1 is outside the allowed range %2 to %3").arg(node.scalar()).arg(minimum).arg(maximum));
        return qBound(minimum, 0, maximum);
    }
    return int(value);
}

bool DefinitionReader::boolean(const DefinitionNode &node)
{
    if (node.isScalar() && node.scalar() == QLatin1String("true"))
        return true;
    if (!node.isScalar() || node.scalar() != QLatin1String("false"))
        fault(node, QStringLiteral("expected true or false"));
    return false;
}

double DefinitionReader::number(const DefinitionNode &node, double minimum, double maximum)
{
    bool ok = false;
    const double value = node.isScalar() ? node.scalar().toDouble(&ok) : 0; // always with a dot
    if (!ok || !std::isfinite(value)) {
        fault(node, QStringLiteral("expected a number"));
        return minimum;
    }
    if (value < minimum || value > maximum) {
        fault(node, QStringLiteral("%1 is outside the allowed range %2 to %3").arg(node.scalar()).arg(minimum).arg(maximum));
        return minimum;
    }
    return value;
}

QStringList DefinitionReader::textList(const DefinitionNode &node)
{
    QStringList list;
    if (!node.isSequence() || node.size() == 0) {
        fault(node, QStringLiteral("expected a list of texts"));
        return list;
    }
    for (const DefinitionNode &item : node.children()) {
        if (!item.isScalar()) {
            fault(item, QStringLiteral("expected a text"));
            return {};
        }
        list << item.scalar();
    }
    return list;
}

std::vector<int> DefinitionReader::integers(const DefinitionNode &node, std::size_t count, int minimum, int maximum)
{
    std::vector<int> values(count, qBound(minimum, 0, maximum));
    if (!node.isSequence() || node.size() != count) {
        fault(node, QStringLiteral("expected a list of %1 whole numbers").arg(count));
        return values;
    }
    // Stops at the first bad item so that one list gives one fault. If the third of four is bad,
    // the first two keep their values, and the last two hold the value nearest to zero within the
    // bounds.
    const int before = m_faults.size();
    for (std::size_t i = 0; i < count && m_faults.size() == before; ++i)
        values[i] = integer(node[i], minimum, maximum);
    return values;
}

ColourSpec DefinitionReader::colour(const DefinitionNode &node)
{
    static const QList<QPair<QString, QPalette::ColorRole>> system = {
        {QStringLiteral("button-face"), QPalette::Button},
        {QStringLiteral("button-text"), QPalette::ButtonText},
        {QStringLiteral("window-text"), QPalette::WindowText},
        {QStringLiteral("highlight-text"), QPalette::HighlightedText},
    };
    // Held to six digits because QColor would also accept colour names and shorter forms such as
    // #FFF.
    static const QRegularExpression rgb(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (node.isNull()) { // `color: #FFFFC0` unquoted: YAML reads the # as the start of a comment
        fault(node, QStringLiteral("expected a colour: write #RRGGBB in quotes, as an unquoted # starts a comment"));
        return {QColor(Qt::black)};
    }
    if (!node.isScalar()) {
        fault(node, QStringLiteral("expected a colour"));
        return {QColor(Qt::black)};
    }
    for (const auto &[word, role] : system)
        if (node.scalar() == word)
            return {role};
    if (!rgb.match(node.scalar()).hasMatch()) {
        fault(node, QStringLiteral("'%1' is neither #RRGGBB nor a system colour").arg(node.scalar()));
        return {QColor(Qt::black)};
    }
    return {QColor(node.scalar())};
}

// A font is written as its face, its size in points and the words bold and italic where they
// apply: "MS Sans Serif 13.5 bold".
FontSpec DefinitionReader::font(const DefinitionNode &node)
{
    // The order must be that of FontFace, because the position found here is cast to it.
    static const QStringList faces = {QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                                      QStringLiteral("Times New Roman"), QStringLiteral("Monotype Corsiva")};
    FontSpec result;
    const QString value = node.isScalar() ? node.scalar() : QString();
    // The space after the face is part of the match, so Arial alone is refused. A node that is no
    // text has become an empty string and fails here as well.
    const auto face = std::find_if(faces.begin(), faces.end(),
                                   [&](const QString &f) { return value.startsWith(f + QLatin1Char(' ')); });
    if (face == faces.end()) {
        fault(node, QStringLiteral("a font is written as 'FACE SIZE [bold] [italic]' with FACE one of: %1")
                        .arg(faces.join(QStringLiteral(", "))));
        return result;
    }
    result.face = static_cast<FontFace>(face - faces.begin());
    // For "MS Sans Serif 13.5 bold" the face has 13 characters, so the rest from position 14
    // splits into 13.5 and bold. Even an empty rest splits into one word, so takeFirst() has
    // something to take.
    QStringList words = value.mid(face->size() + 1).split(QLatin1Char(' '));
    bool ok = false;
    result.points = words.takeFirst().toDouble(&ok);
    const double pixels = result.points * 96.0 / 72.0;
    if (!ok || !std::isfinite(result.points) || result.points <= 0 || result.points > Bounds::fontPoints) {
        fault(node, QStringLiteral("a font size is a number of points above 0 and at most %1").arg(Bounds::fontPoints));
        result.points = 8.25;
        return result;
    }
    // A point is 96/72 pixels: 13.5 pt is 18 pixels and passes, 10 pt is 13.33 and does not. The
    // tolerance allows for rounding in the division.
    if (std::abs(pixels - std::round(pixels)) > 1e-6) {
        fault(node, QStringLiteral("font size %1 pt is not a whole number of pixels").arg(result.points));
        result.points = 8.25;
        return result;
    }
    // Bold is refused once italic is set, which fixes the order, and a repeated word is refused
    // too. Two spaces in a row give an empty word, also a fault.
    for (const QString &word : words) {
        if (word == QLatin1String("bold") && !result.bold && !result.italic)
            result.bold = true;
        else if (word == QLatin1String("italic") && !result.italic)
            result.italic = true;
        else {
            fault(node, QStringLiteral("'%1' in a font: only 'bold' and then 'italic' may follow the size").arg(word));
            break;
        }
    }
    return result;
}

ControlRef DefinitionReader::control(const DefinitionNode &node)
{
    static const QRegularExpression pattern(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]{0,63})(?:\\((\\d+)\\))?$"));
    if (!node.isScalar()) {
        fault(node, QStringLiteral("expected the name of a control"));
        return {};
    }
    const auto match = pattern.match(node.scalar());
    if (!match.hasMatch()) {
        fault(node, QStringLiteral("'%1' does not name a control").arg(node.scalar()));
        return {};
    }
    // Option1(2) gives the name Option1 and index 2; plain Option1 has no second capture and gets
    // -1, the mark for no array member.
    if (match.captured(2).isEmpty())
        return {match.captured(1), -1};
    bool ok = false;
    const qlonglong index = match.captured(2).toLongLong(&ok);
    // Digits too many for 64 bits leave ok false and get the same fault as 64, the first index
    // refused.
    if (!ok || index > Bounds::arrayIndex) {
        fault(node, QStringLiteral("index %1 of '%2' is beyond the largest array index %3")
                        .arg(match.captured(2), match.captured(1)).arg(Bounds::arrayIndex));
        return {};
    }
    return {match.captured(1), int(index)};
}

std::vector<ControlRef> DefinitionReader::controls(const DefinitionNode &node)
{
    if (node.isScalar())
        return {control(node)};
    if (!node.isSequence() || node.size() == 0) {
        fault(node, QStringLiteral("expected a control or a list of controls"));
        return {};
    }
    // A bad item adds its own fault and an empty reference, so one call can report several faults,
    // and the fault count has to be compared before the result is used.
    std::vector<ControlRef> refs;
    for (const DefinitionNode &item : node.children())
        refs.push_back(control(item));
    return refs;
}

std::optional<ScreenId> DefinitionReader::screen(const DefinitionNode &node)
{
    if (!node.isScalar()) {
        fault(node, QStringLiteral("expected the name of a screen"));
        return std::nullopt;
    }
    const auto id = ScreenCatalog::fromName(node.scalar());
    if (!id)
        fault(node, QStringLiteral("there is no screen '%1'").arg(node.scalar()));
    return id;
}

int DefinitionReader::choice(const DefinitionNode &node, const QStringList &choices)
{
    const int position = node.isScalar() ? int(choices.indexOf(node.scalar())) : -1;
    if (position < 0)
        fault(node, QStringLiteral("'%1' is not one of: %2").arg(node.isScalar() ? node.scalar() : QStringLiteral("..."),
                                                                  choices.join(QStringLiteral(", "))));
    return position;
}

// True means only that the node is a mapping: unknown keys are reported but do not change the
// result, so the known ones can still be read. Missing keys are left to the caller.
bool DefinitionReader::mapping(const DefinitionNode &node, std::span<const char *const> known, const QString &what)
{
    if (!node.isMap()) {
        fault(node, QStringLiteral("expected %1").arg(what));
        return false;
    }
    for (std::size_t i = 0; i < node.size(); ++i) {
        const QString &key = node.keys()[qsizetype(i)];
        if (std::none_of(known.begin(), known.end(), [&](const char *k) { return key == QLatin1String(k); }))
            fault(node.keyLine(i), QStringLiteral("unknown key '%1' in %2").arg(key, what));
    }
    return true;
}
