#include "MetafilePlayer.h"

#include "MetafileFormat.h"

#include <QPainter>
#include <QtEndian>

namespace {

using namespace MetafileFormat;

// Reads little-endian words from a byte range, never past its end.
class WordReader
{
public:
    WordReader(const QByteArray &bytes, qsizetype begin, qsizetype end) : m_bytes(&bytes), m_pos(begin), m_end(end) {}
    bool has(qsizetype words) const { return words >= 0 && m_pos + 2 * words <= m_end; }
    std::uint16_t word()
    {
        const auto value = qFromLittleEndian<std::uint16_t>(m_bytes->constData() + m_pos);
        m_pos += 2;
        return value;
    }
    std::int16_t signedWord() { return static_cast<std::int16_t>(word()); }
    std::uint32_t doubleWord()
    {
        const std::uint32_t low = word();
        return low | (std::uint32_t(word()) << 16);
    }
    qsizetype position() const { return m_pos; }

private:
    const QByteArray *m_bytes;
    qsizetype m_pos;
    qsizetype m_end;
};

QColor colourRef(std::uint32_t value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

} // namespace

std::optional<Metafile> Metafile::read(const QByteArray &bytes, QString *error)
{
    const auto fail = [error](const QString &message) -> std::optional<Metafile> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    if (bytes.size() < placeableHeaderBytes + 2 * headerWords)
        return fail(QStringLiteral("too short for a placeable metafile"));

    WordReader head(bytes, 0, bytes.size());
    if (head.doubleWord() != placeableKey)
        return fail(QStringLiteral("not a placeable metafile (wrong key)"));
    std::uint16_t checksum = 0;
    for (int i = 0; i < 10; ++i)
        checksum ^= qFromLittleEndian<std::uint16_t>(bytes.constData() + 2 * i);
    head.word(); // handle, always 0
    const int left = head.signedWord(), top = head.signedWord(), right = head.signedWord(), bottom = head.signedWord();
    const int inch = head.word();
    head.doubleWord(); // reserved
    if (head.word() != checksum)
        return fail(QStringLiteral("the placeable header's checksum is wrong"));
    if (right <= left || bottom <= top || inch == 0)
        return fail(QStringLiteral("the picture's frame is empty"));

    const std::uint16_t type = head.word();
    const std::uint16_t headerSize = head.word();
    head.word(); // version
    const std::uint32_t totalWords = head.doubleWord();
    const std::uint16_t objectCount = head.word();
    head.doubleWord(); // largest record
    head.word();       // unused
    if ((type != 1 && type != 2) || headerSize != headerWords)
        return fail(QStringLiteral("the metafile header is malformed"));
    if (qsizetype(totalWords) * 2 > bytes.size() - placeableHeaderBytes)
        return fail(QStringLiteral("the metafile claims %1 words but holds fewer").arg(totalWords));

    Metafile metafile;
    metafile.m_frame = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    metafile.m_pixelSize = QSize(qRound((right - left) * 96.0 / inch), qRound((bottom - top) * 96.0 / inch));

    // Object slots as the records fill them: each create takes the lowest free slot.
    std::vector<std::optional<Select>> objects(objectCount);
    const qsizetype end = placeableHeaderBytes + qsizetype(totalWords) * 2;
    WordReader records(bytes, head.position(), end);
    bool sawEof = false;
    while (!sawEof) {
        if (!records.has(3))
            return fail(QStringLiteral("the records end without an end-of-file record"));
        const qsizetype start = records.position();
        const std::uint32_t size = records.doubleWord();
        const std::uint16_t function = records.word();
        if (size < 3 || qsizetype(size) * 2 > end - start)
            return fail(QStringLiteral("a record at byte %1 has an impossible size %2").arg(start).arg(size));
        const qsizetype params = qsizetype(size) - 3;
        WordReader p(bytes, records.position(), start + qsizetype(size) * 2);
        const auto need = [&](qsizetype words) { return params >= words; };
        const QString where = QStringLiteral("record 0x%1 at byte %2").arg(function, 4, 16, QLatin1Char('0')).arg(start);

        switch (function) {
        case Eof:
            sawEof = true;
            break;
        case SetWindowOrg:
        case SetWindowExt: {
            if (!need(2))
                return fail(where + QStringLiteral(" is too short"));
            const int y = p.signedWord(), x = p.signedWord();
            if (function == SetWindowExt && (x == 0 || y == 0))
                return fail(where + QStringLiteral(" sets an empty window extent"));
            metafile.m_commands.push_back(SetWindow{function == SetWindowOrg, QPoint(x, y)});
            break;
        }
        case CreatePenIndirect:
        case CreateBrushIndirect: {
            if (!need(function == CreatePenIndirect ? 5 : 4))
                return fail(where + QStringLiteral(" is too short"));
            Select object{};
            if (function == CreatePenIndirect) {
                const std::uint16_t style = p.word();
                const int width = p.signedWord();
                p.word();
                const QColor colour = colourRef(p.doubleWord());
                object.isPen = true;
                object.pen = style == PenNull ? QPen(Qt::NoPen) : QPen(colour, qMax(1, width));
                if (style == PenDash)
                    object.pen.setStyle(Qt::DashLine);
                else if (style == PenDot)
                    object.pen.setStyle(Qt::DotLine);
                else if (style == PenDashDot)
                    object.pen.setStyle(Qt::DashDotLine);
                object.pen.setCosmetic(false);
            } else {
                const std::uint16_t style = p.word();
                const QColor colour = colourRef(p.doubleWord());
                object.isPen = false;
                object.brush = style == BrushNull ? QBrush(Qt::NoBrush) : QBrush(colour);
            }
            auto slot = std::find(objects.begin(), objects.end(), std::nullopt);
            if (slot == objects.end())
                return fail(where + QStringLiteral(" creates more objects than the header allows"));
            *slot = object;
            break;
        }
        case SelectObject:
        case DeleteObject: {
            if (!need(1))
                return fail(where + QStringLiteral(" is too short"));
            const std::uint16_t index = p.word();
            if (index >= objects.size() || !objects[index])
                return fail(where + QStringLiteral(" names object %1, which does not exist").arg(index));
            if (function == SelectObject)
                metafile.m_commands.push_back(*objects[index]);
            else
                objects[index].reset();
            break;
        }
        case SetPolyFillMode:
            if (!need(1))
                return fail(where + QStringLiteral(" is too short"));
            metafile.m_commands.push_back(FillRule{p.word() == Winding ? Qt::WindingFill : Qt::OddEvenFill});
            break;
        case Polygon:
        case Polyline: {
            if (!need(1))
                return fail(where + QStringLiteral(" is too short"));
            const int count = p.word();
            if (count < 2 || !need(1 + 2 * qsizetype(count)))
                return fail(where + QStringLiteral(" holds fewer points than it claims"));
            QPolygon points;
            points.reserve(count);
            for (int i = 0; i < count; ++i) {
                const int x = p.signedWord();
                points << QPoint(x, p.signedWord());
            }
            metafile.m_commands.push_back(Shape{function == Polygon ? Shape::Polygon : Shape::Polyline, points});
            break;
        }
        case Ellipse: {
            if (!need(4))
                return fail(where + QStringLiteral(" is too short"));
            const int b = p.signedWord(), r = p.signedWord(), t = p.signedWord(), l = p.signedWord();
            metafile.m_commands.push_back(Shape{Shape::Ellipse, QPolygon({QPoint(l, t), QPoint(r, b)})});
            break;
        }
        default:
            // Mode records that do not change our drawing (map mode, background mode) and any other
            // well-formed record are stepped over.
            break;
        }
        records = WordReader(bytes, start + qsizetype(size) * 2, end);
    }
    return metafile;
}

void Metafile::play(QPainter &painter, const QRectF &target) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPoint origin = m_frame.topLeft();
    QPoint extent(m_frame.width(), m_frame.height());
    Qt::FillRule fillRule = Qt::OddEvenFill;
    QPen pen(Qt::black);
    QBrush brush(Qt::white);
    const auto applyWindow = [&] {
        QTransform transform;
        transform.translate(target.left(), target.top());
        transform.scale(target.width() / extent.x(), target.height() / extent.y());
        transform.translate(-origin.x(), -origin.y());
        painter.setTransform(transform);
    };
    applyWindow();
    for (const Command &command : m_commands) {
        if (const auto *window = std::get_if<SetWindow>(&command)) {
            (window->origin ? origin : extent) = window->value;
            applyWindow();
        } else if (const auto *select = std::get_if<Select>(&command)) {
            if (select->isPen)
                pen = select->pen;
            else
                brush = select->brush;
        } else if (const auto *fill = std::get_if<FillRule>(&command)) {
            fillRule = fill->rule;
        } else if (const auto *shape = std::get_if<Shape>(&command)) {
            painter.setPen(pen);
            if (shape->kind == Shape::Polyline) {
                painter.setBrush(Qt::NoBrush);
                painter.drawPolyline(shape->points);
            } else if (shape->kind == Shape::Polygon) {
                painter.setBrush(brush);
                painter.drawPolygon(shape->points, fillRule);
            } else {
                painter.setBrush(brush);
                painter.drawEllipse(QRect(shape->points[0], shape->points[1]).normalized());
            }
        }
    }
    painter.restore();
}
