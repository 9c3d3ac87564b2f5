#include "FormulaPicture.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainterPath>
#include <memory>
#include <vector>

namespace FormulaPicture {

namespace {

const QString serifFamily = QStringLiteral("Liberation Serif");

struct Node {
    enum Kind { Glyph, Row, Fraction, Vector, Scripts } kind = Row;
    QString glyph;
    bool upright = false;           // Glyph: a unit or a word, not a quantity's letter
    std::vector<Node> parts;        // Row: items; Fraction: numerator, denominator; Vector: body
    std::unique_ptr<Node> sup, sub; // Scripts: parts[0] is the base
    Node() = default;
    Node(Node &&) = default;
    Node &operator=(Node &&) = default;
};

class Parser
{
public:
    explicit Parser(const QString &text) : m_text(text) {}

    std::optional<Node> parse(QString *error)
    {
        Node row = items(false);
        if (m_error.isEmpty() && m_at < m_text.size())
            m_error = QStringLiteral("an unmatched '}' at %1").arg(m_at + 1);
        if (!m_error.isEmpty()) {
            *error = m_error;
            return std::nullopt;
        }
        return row;
    }

private:
    Node items(bool inGroup)
    {
        Node row;
        while (m_at < m_text.size() && m_error.isEmpty()) {
            if (m_text[m_at] == QLatin1Char('}')) {
                if (!inGroup)
                    return row;
                ++m_at;
                return row;
            }
            Node atom = this->atom();
            while (m_at < m_text.size() && (m_text[m_at] == QLatin1Char('^') || m_text[m_at] == QLatin1Char('_'))) {
                const bool up = m_text[m_at++] == QLatin1Char('^');
                if (atom.kind != Node::Scripts) {
                    Node scripts;
                    scripts.kind = Node::Scripts;
                    scripts.parts.push_back(std::move(atom));
                    atom = std::move(scripts);
                }
                auto &slot = up ? atom.sup : atom.sub;
                if (slot)
                    m_error = QStringLiteral("a second %1 at %2").arg(up ? "superscript" : "subscript").arg(m_at);
                slot = std::make_unique<Node>(group());
            }
            row.parts.push_back(std::move(atom));
        }
        if (inGroup && m_error.isEmpty())
            m_error = QStringLiteral("a '{' is not closed");
        return row;
    }

    Node group()
    {
        if (m_at >= m_text.size()) {
            m_error = QStringLiteral("the formula ends where a group was expected");
            return {};
        }
        if (m_text[m_at] == QLatin1Char('{')) {
            ++m_at;
            return items(true);
        }
        return atom();
    }

    Node atom()
    {
        const QChar c = m_text[m_at];
        if (c == QLatin1Char('{'))
            return group();
        if (c == QLatin1Char('\\')) {
            int end = m_at + 1;
            while (end < m_text.size() && m_text[end].isLetter())
                ++end;
            const QString command = m_text.mid(m_at + 1, end - m_at - 1);
            m_at = end;
            Node node;
            if (command == QLatin1String("frac")) {
                node.kind = Node::Fraction;
                node.parts.push_back(group());
                node.parts.push_back(group());
            } else if (command == QLatin1String("vec")) {
                node.kind = Node::Vector;
                node.parts.push_back(group());
            } else if (command == QLatin1String("text")) {
                node = group();
                markUpright(node);
            } else if (command == QLatin1String("cdot")) {
                node.kind = Node::Glyph;
                node.glyph = QStringLiteral("·");
            } else {
                m_error = QStringLiteral("unknown command \\%1").arg(command);
            }
            return node;
        }
        if (c == QLatin1Char('^') || c == QLatin1Char('_')) {
            m_error = QStringLiteral("'%1' at %2 has nothing to stand on").arg(c).arg(m_at + 1);
            return {};
        }
        Node node;
        node.kind = Node::Glyph;
        node.glyph = c;
        if (c.isHighSurrogate() && m_at + 1 < m_text.size())
            node.glyph += m_text[++m_at];
        ++m_at;
        return node;
    }

    static void markUpright(Node &node)
    {
        node.upright = true;
        for (Node &part : node.parts)
            markUpright(part);
        for (auto *script : {node.sup.get(), node.sub.get()})
            if (script)
                markUpright(*script);
    }

    const QString &m_text;
    int m_at = 0;
    QString m_error;
};

// A laid-out piece of the formula; `draw` paints it with its baseline starting at the point.
struct Box {
    qreal width = 0, ascent = 0, descent = 0;
    qreal overhang = 0; // how far an italic glyph at the end leans into `width` at the top
    std::function<void(QPainter &, QPointF)> draw = [](QPainter &, QPointF) {};
    qreal height() const { return ascent + descent; }
};

QFont fontFor(qreal pixels, bool italic)
{
    QFont font(serifFamily);
    font.setPointSizeF(pixels * 72.0 / 96.0); // setPixelSize takes whole pixels only
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

Box layout(const Node &node, qreal px);

Box glyphBox(const QString &glyph, bool upright, qreal px)
{
    if (glyph == QLatin1String(" "))
        return {px * 0.2, 0, 0};
    const bool italic = glyph[0].isLetter() && !upright;
    const QFont font = fontFor(px, italic);
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(glyph);
    const qreal advance = metrics.horizontalAdvance(glyph);
    // An italic letter leans past its advance; the overhang keeps it clear of what follows.
    const qreal overhang = italic ? std::max<qreal>(0, ink.right() - advance) : 0;
    Box box{advance + overhang, std::max(-ink.top(), metrics.xHeight()), std::max<qreal>(ink.bottom(), 0), overhang};
    box.draw = [font, glyph](QPainter &painter, QPointF at) {
        painter.setFont(font);
        painter.drawText(at, glyph);
    };
    return box;
}

Box rowBox(const std::vector<Node> &parts, qreal px)
{
    std::vector<Box> boxes;
    Box row;
    for (const Node &part : parts) {
        boxes.push_back(layout(part, px));
        row.width += boxes.back().width;
        row.ascent = std::max(row.ascent, boxes.back().ascent);
        row.descent = std::max(row.descent, boxes.back().descent);
        row.overhang = boxes.back().overhang;
    }
    row.draw = [boxes](QPainter &painter, QPointF at) {
        for (const Box &box : boxes) {
            box.draw(painter, at);
            at.rx() += box.width;
        }
    };
    return row;
}

Box scriptsBox(const Node &node, qreal px)
{
    const Box base = layout(node.parts[0], px);
    const qreal small = px * 0.7;
    const Box sup = node.sup ? layout(*node.sup, small) : Box{};
    const Box sub = node.sub ? layout(*node.sub, small) : Box{};
    const qreal raise = px * 0.4, drop = px * 0.2, gap = px * 0.04;
    Box box{base.width + gap + std::max(sup.width, sub.width), std::max(base.ascent, node.sup ? raise + sup.ascent : 0),
            std::max(base.descent, node.sub ? drop + sub.descent : 0)};
    // A subscript tucks in under the lean of an italic letter; a superscript stays clear of it.
    const qreal subLeft = base.width - base.overhang + gap;
    box.width = std::max(node.sup ? base.width + gap + sup.width : base.width, node.sub ? subLeft + sub.width : 0.0);
    box.draw = [=](QPainter &painter, QPointF at) {
        base.draw(painter, at);
        sup.draw(painter, QPointF(at.x() + base.width + gap, at.y() - raise));
        sub.draw(painter, QPointF(at.x() + subLeft, at.y() + drop));
    };
    return box;
}

qreal ruleWidth(qreal px) { return std::max<qreal>(1.0, px * 0.06); }

Box fractionBox(const Node &node, qreal px)
{
    const Box top = layout(node.parts[0], px), bottom = layout(node.parts[1], px);
    const qreal axis = px * 0.28, gap = px * 0.12, rule = ruleWidth(px), side = px * 0.1;
    const qreal width = std::max(top.width, bottom.width) + 2 * side;
    Box box{width, axis + rule / 2 + gap + top.descent + top.ascent, -axis + rule / 2 + gap + bottom.ascent + bottom.descent};
    box.draw = [=](QPainter &painter, QPointF at) {
        const qreal barY = at.y() - axis;
        top.draw(painter, QPointF(at.x() + (width - top.width) / 2, barY - rule / 2 - gap - top.descent));
        bottom.draw(painter, QPointF(at.x() + (width - bottom.width) / 2, barY + rule / 2 + gap + bottom.ascent));
        painter.fillRect(QRectF(at.x() + side / 2, barY - rule / 2, width - side, rule), painter.pen().color());
    };
    return box;
}

Box vectorBox(const Node &node, qreal px)
{
    const Box body = layout(node.parts[0], px);
    const qreal gap = px * 0.08, head = px * 0.2, rule = ruleWidth(px) * 0.9;
    const qreal lean = px * 0.08; // the arrow follows the italic letter's slant to its upper half
    Box box{std::max(body.width, body.width * 0.9 + lean + head * 0.3), body.ascent + gap + head, body.descent};
    box.draw = [=](QPainter &painter, QPointF at) {
        body.draw(painter, at);
        const qreal y = at.y() - body.ascent - gap - head / 2;
        const qreal left = at.x() + lean, right = at.x() + body.width * 0.9 + lean;
        painter.save();
        painter.setPen(QPen(painter.pen().color(), rule, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(left, y), QPointF(right - head * 0.5, y));
        QPainterPath arrow;
        arrow.moveTo(right + head * 0.3, y);
        arrow.lineTo(right - head * 0.9, y - head / 2);
        arrow.lineTo(right - head * 0.6, y);
        arrow.lineTo(right - head * 0.9, y + head / 2);
        arrow.closeSubpath();
        painter.fillPath(arrow, painter.pen().color());
        painter.restore();
    };
    return box;
}

Box layout(const Node &node, qreal px)
{
    switch (node.kind) {
    case Node::Glyph:
        return glyphBox(node.glyph, node.upright, px);
    case Node::Row:
        return rowBox(node.parts, px);
    case Node::Scripts:
        return scriptsBox(node, px);
    case Node::Fraction:
        return fractionBox(node, px);
    case Node::Vector:
        return vectorBox(node, px);
    }
    return {};
}

const QLatin1String spokenKey("spoken:");

QString formulaLine(const QString &source)
{
    for (const QString &line : source.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith(QLatin1Char('#')) && !trimmed.startsWith(spokenKey))
            return trimmed;
    }
    return {};
}

} // namespace

std::optional<Painting> fromSource(const QString &source, QString *error)
{
    if (QFontInfo(QFont(serifFamily)).family() != serifFamily) {
        *error = QStringLiteral("the font %1 is not installed (fonts-liberation2)").arg(serifFamily);
        return std::nullopt;
    }
    const QString text = formulaLine(source);
    if (text.isEmpty()) {
        *error = QStringLiteral("the formula is empty");
        return std::nullopt;
    }
    auto tree = Parser(text).parse(error);
    if (!tree)
        return std::nullopt;
    auto formula = std::make_shared<Node>(std::move(*tree));
    return [formula](QPainter &painter, const QSize &size) {
        constexpr qreal margin = 1.0;
        qreal px = preferredPixelSize;
        Box box = layout(*formula, px);
        while (px > 4 && (box.width > size.width() - 2 * margin || box.height() > size.height() - 2 * margin)) {
            px -= 0.25;
            box = layout(*formula, px);
        }
        painter.save();
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(Qt::black);
        box.draw(painter, QPointF((size.width() - box.width) / 2, (size.height() - box.height()) / 2 + box.ascent));
        painter.restore();
    };
}

QString spokenForm(const QString &source)
{
    for (const QString &line : source.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(spokenKey))
            return trimmed.mid(spokenKey.size()).trimmed();
    }
    return {};
}

void describeFormulaPictures(std::vector<ControlRecord> &records, const QString &artRoot)
{
    for (ControlRecord &record : records) {
        describeFormulaPictures(record.children, artRoot);
        if (!record.picture || !record.description.isEmpty() || !record.picture->source.endsWith(QLatin1String(".formula")))
            continue;
        QFile source(artRoot + QLatin1Char('/') + record.picture->source);
        if (source.open(QIODevice::ReadOnly))
            record.description = spokenForm(QString::fromUtf8(source.readAll()));
    }
}

} // namespace FormulaPicture
