#include "MetafileWriter.h"

#include "MetafileFormat.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QtEndian>

using namespace MetafileFormat;

class MetafileEngine : public QPaintEngine
{
public:
    explicit MetafileEngine(QSize extent) : QPaintEngine(AllFeatures), m_extent(extent) {}

    bool begin(QPaintDevice *) override
    {
        m_records.clear();
        m_wordCountMax = 0;
        record(SetWindowOrg, {0, 0});
        record(SetWindowExt, {quint16(m_extent.height()), quint16(m_extent.width())});
        record(SetPolyFillMode, {Winding});
        return true;
    }
    bool end() override
    {
        record(Eof, {});
        return true;
    }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
    }

    void drawPath(const QPainterPath &path) override
    {
        const QPainterPath mapped = m_transform.map(path);
        if (m_brush.style() != Qt::NoBrush) {
            usePen(QPen(Qt::NoPen));
            useBrush(m_brush);
            for (const QPolygonF &polygon : mapped.toFillPolygons())
                shape(Polygon, polygon);
        }
        if (m_pen.style() != Qt::NoPen) {
            usePen(m_pen);
            for (const QPolygonF &polygon : mapped.toSubpathPolygons())
                shape(Polyline, polygon);
        }
    }

    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        if (mode != PolylineMode)
            path.closeSubpath();
        if (mode == PolylineMode) {
            const QBrush brush = m_brush;
            m_brush = Qt::NoBrush;
            drawPath(path);
            m_brush = brush;
        } else {
            drawPath(path);
        }
    }

    void drawEllipse(const QRectF &rect) override
    {
        if (m_transform.isRotating()) {
            QPainterPath path;
            path.addEllipse(rect);
            drawPath(path);
            return;
        }
        usePen(m_pen);
        useBrush(m_brush);
        const QRect box = scaled(m_transform.mapRect(rect));
        record(Ellipse, {quint16(box.bottom()), quint16(box.right()), quint16(box.top()), quint16(box.left())});
    }

    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override
    {
        // Bitmaps have no place in the aid's vector pictures; nothing is recorded.
    }

    QByteArray file() const
    {
        QByteArray out;
        const auto put16 = [&out](quint16 v) { out.append(char(v & 0xFF)).append(char(v >> 8)); };
        const auto put32 = [&](quint32 v) { put16(v & 0xFFFF); put16(v >> 16); };
        const int width = m_extent.width();
        const int height = m_extent.height();
        put32(placeableKey);
        put16(0);
        put16(0), put16(0), put16(quint16(width)), put16(quint16(height));
        put16(MetafileFormat::unitsPerInch);
        put32(0);
        quint16 checksum = 0;
        for (int i = 0; i < 10; ++i)
            checksum ^= qFromLittleEndian<quint16>(out.constData() + 2 * i);
        put16(checksum);
        const quint32 totalWords = headerWords + quint32(m_records.size() / 2);
        put16(1), put16(headerWords), put16(version);
        put32(totalWords);
        put16(objectSlots);
        put32(m_wordCountMax);
        put16(0);
        out.append(m_records);
        return out;
    }

private:
    // Three slots: the pen and brush in use, and a new one made before the old is deleted.
    static constexpr int objectSlots = 3;

    void record(quint16 function, std::initializer_list<quint16> params)
    {
        recordWords(function, std::vector<quint16>(params));
    }
    void recordWords(quint16 function, const std::vector<quint16> &params)
    {
        const quint32 size = 3 + quint32(params.size());
        m_wordCountMax = std::max(m_wordCountMax, size);
        const auto put16 = [this](quint16 v) { m_records.append(char(v & 0xFF)).append(char(v >> 8)); };
        put16(size & 0xFFFF);
        put16(size >> 16);
        put16(function);
        for (quint16 p : params)
            put16(p);
    }

    static QRect scaled(const QRectF &rect)
    {
        return QRect(QPoint(qRound(rect.left()), qRound(rect.top())), QPoint(qRound(rect.right()), qRound(rect.bottom())));
    }

    void shape(quint16 function, const QPolygonF &polygon)
    {
        if (polygon.size() < 2)
            return;
        std::vector<quint16> params{quint16(polygon.size())};
        for (const QPointF &point : polygon) {
            params.push_back(quint16(qint16(qRound(point.x()))));
            params.push_back(quint16(qint16(qRound(point.y()))));
        }
        recordWords(function, params);
    }

    static quint32 colourRef(const QColor &colour)
    {
        return quint32(colour.red()) | (quint32(colour.green()) << 8) | (quint32(colour.blue()) << 16);
    }

    // Makes `object` current: create it in the lowest free slot, select it, delete the old one.
    void replace(int &current, std::uint16_t function, const std::vector<quint16> &params)
    {
        int slot = 0;
        while (slot == current || slot == m_penSlot || slot == m_brushSlot)
            ++slot;
        recordWords(function, params);
        record(SelectObject, {quint16(slot)});
        if (current >= 0)
            record(DeleteObject, {quint16(current)});
        current = slot;
    }

    void usePen(const QPen &pen)
    {
        if (m_penSlot >= 0 && pen == m_selectedPen)
            return;
        m_selectedPen = pen;
        std::uint16_t style = PenSolid;
        if (pen.style() == Qt::NoPen)
            style = PenNull;
        else if (pen.style() == Qt::DashLine)
            style = PenDash;
        else if (pen.style() == Qt::DotLine)
            style = PenDot;
        else if (pen.style() == Qt::DashDotLine)
            style = PenDashDot;
        const qreal scale = std::sqrt(std::abs(m_transform.determinant()));
        const quint16 width = quint16(qMax(1, qRound(pen.widthF() * scale)));
        const quint32 colour = colourRef(pen.color());
        replace(m_penSlot, CreatePenIndirect, {style, width, 0, quint16(colour & 0xFFFF), quint16(colour >> 16)});
    }

    void useBrush(const QBrush &brush)
    {
        if (m_brushSlot >= 0 && brush == m_selectedBrush)
            return;
        m_selectedBrush = brush;
        const quint32 colour = colourRef(brush.color());
        const quint16 style = brush.style() == Qt::NoBrush ? BrushNull : BrushSolid;
        replace(m_brushSlot, CreateBrushIndirect, {style, quint16(colour & 0xFFFF), quint16(colour >> 16), 0});
    }

    QSize m_extent;
    QByteArray m_records;
    quint32 m_wordCountMax = 0;
    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
    QPen m_selectedPen;
    QBrush m_selectedBrush;
    int m_penSlot = -1;
    int m_brushSlot = -1;
};

MetafileWriter::MetafileWriter(const QSize &extent) : m_extent(extent), m_engine(std::make_unique<MetafileEngine>(extent))
{
}

MetafileWriter::~MetafileWriter() = default;

QPaintEngine *MetafileWriter::paintEngine() const { return m_engine.get(); }

QByteArray MetafileWriter::bytes() const { return m_engine->file(); }

int MetafileWriter::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_extent.width();
    case PdmHeight:
        return m_extent.height();
    case PdmWidthMM:
        return qRound(m_extent.width() * 25.4 / MetafileFormat::unitsPerInch);
    case PdmHeightMM:
        return qRound(m_extent.height() * 25.4 / MetafileFormat::unitsPerInch);
    case PdmNumColors:
        return 1 << 24;
    case PdmDepth:
        return 24;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return MetafileFormat::unitsPerInch;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
}
