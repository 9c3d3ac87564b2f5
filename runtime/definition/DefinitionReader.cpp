#include "DefinitionReader.h"

#include <QRegularExpression>

void DefinitionReader::fault(const YAML::Node &at, const QString &subject, const QString &what)
{
    fault(lineOf(at), subject, what);
}

void DefinitionReader::fault(int line, const QString &subject, const QString &what)
{
    const QString place = QStringLiteral("%1:%2: ").arg(m_file).arg(line);
    m_faults << (subject.isEmpty() ? place + what : place + subject + QStringLiteral(": ") + what);
}

QString DefinitionReader::text(const YAML::Node &node)
{
    if (!node.IsScalar()) {
        fault(node, m_subject, QStringLiteral("expected a text"));
        return {};
    }
    return QString::fromStdString(node.Scalar());
}

QString DefinitionReader::name(const YAML::Node &node)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    const QString value = text(node);
    if (node.IsScalar() && !pattern.match(value).hasMatch())
        fault(node, m_subject, QStringLiteral("'%1' is not a name").arg(value));
    return value;
}

int DefinitionReader::integer(const YAML::Node &node, int minimum)
{
    bool ok = false;
    const int value = node.IsScalar() ? QString::fromStdString(node.Scalar()).toInt(&ok) : 0;
    if (!ok) {
        fault(node, m_subject, QStringLiteral("expected a whole number"));
        return minimum;
    }
    if (value < minimum) {
        fault(node, m_subject, QStringLiteral("%1 is below the smallest allowed value %2").arg(value).arg(minimum));
        return minimum;
    }
    return value;
}

bool DefinitionReader::boolean(const YAML::Node &node)
{
    const QString value = node.IsScalar() ? QString::fromStdString(node.Scalar()) : QString();
    if (value == QLatin1String("true"))
        return true;
    if (value != QLatin1String("false"))
        fault(node, m_subject, QStringLiteral("expected true or false"));
    return false;
}

double DefinitionReader::number(const YAML::Node &node)
{
    bool ok = false;
    const double value = node.IsScalar() ? QString::fromStdString(node.Scalar()).toDouble(&ok) : 0;
    if (!ok)
        fault(node, m_subject, QStringLiteral("expected a number"));
    return value;
}

QStringList DefinitionReader::textList(const YAML::Node &node)
{
    QStringList list;
    if (!node.IsSequence()) {
        fault(node, m_subject, QStringLiteral("expected a list of texts"));
        return list;
    }
    for (const YAML::Node &item : node)
        list << text(item);
    return list;
}

std::vector<int> DefinitionReader::integers(const YAML::Node &node, std::size_t count, int minimum)
{
    std::vector<int> values(count, 0);
    if (!node.IsSequence() || node.size() != count) {
        fault(node, m_subject, QStringLiteral("expected a list of %1 whole numbers").arg(count));
        return values;
    }
    for (std::size_t i = 0; i < count; ++i)
        values[i] = integer(node[i], minimum);
    return values;
}

ColourSpec DefinitionReader::colour(const YAML::Node &node)
{
    static const QList<QPair<QString, QPalette::ColorRole>> system = {
        {QStringLiteral("button-face"), QPalette::Button},
        {QStringLiteral("button-text"), QPalette::ButtonText},
        {QStringLiteral("window-text"), QPalette::WindowText},
        {QStringLiteral("highlight-text"), QPalette::HighlightedText},
    };
    static const QRegularExpression rgb(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    const QString value = text(node);
    for (const auto &[word, role] : system)
        if (value == word)
            return {role};
    if (!rgb.match(value).hasMatch()) {
        if (node.IsScalar())
            fault(node, m_subject, QStringLiteral("'%1' is neither #RRGGBB nor a system colour").arg(value));
        return {QColor(Qt::black)};
    }
    return {QColor(value)};
}

FontSpec DefinitionReader::font(const YAML::Node &node)
{
    static const QStringList faces = {QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                                      QStringLiteral("Times New Roman"), QStringLiteral("Monotype Corsiva")};
    FontSpec result;
    if (!node.IsMap()) {
        fault(node, m_subject, QStringLiteral("expected a font: {face, size, bold, italic}"));
        return result;
    }
    for (const auto &entry : node) {
        const QString key = QString::fromStdString(entry.first.Scalar());
        if (key == QLatin1String("face")) {
            const int face = choice(entry.second, faces);
            if (face >= 0)
                result.face = static_cast<FontFace>(face);
        } else if (key == QLatin1String("size")) {
            result.points = number(entry.second);
            const double pixels = result.points * 96.0 / 72.0;
            if (result.points <= 0 || std::abs(pixels - std::round(pixels)) > 1e-6)
                fault(entry.second, m_subject,
                      QStringLiteral("font size %1 pt is not a whole number of pixels").arg(result.points));
        } else if (key == QLatin1String("bold")) {
            result.bold = boolean(entry.second);
        } else if (key == QLatin1String("italic")) {
            result.italic = boolean(entry.second);
        } else {
            fault(entry.first, m_subject, QStringLiteral("unknown font property '%1'").arg(key));
        }
    }
    return result;
}

ControlRef DefinitionReader::control(const YAML::Node &node)
{
    const QString value = text(node);
    const auto ref = ControlRef::fromText(value);
    if (!ref && node.IsScalar())
        fault(node, m_subject, QStringLiteral("'%1' does not name a control").arg(value));
    return ref.value_or(ControlRef{});
}

int DefinitionReader::choice(const YAML::Node &node, const QStringList &choices)
{
    const QString value = text(node);
    const int position = choices.indexOf(value);
    if (position < 0 && node.IsScalar())
        fault(node, m_subject, QStringLiteral("'%1' is not one of: %2").arg(value, choices.join(QStringLiteral(", "))));
    return position;
}
