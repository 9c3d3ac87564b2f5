#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>
#include <memory>

class MetafileEngine;

// A paint device that records what is painted on it as a placeable Windows metafile of pens,
// brushes, polygons, polylines and ellipses, so an SVG drawing can become the aid's metafile.
class MetafileWriter : public QPaintDevice
{
public:
    // `extent` is the drawing's size in metafile units; painting coordinates are those units.
    explicit MetafileWriter(const QSize &extent);
    ~MetafileWriter() override;

    QPaintEngine *paintEngine() const override;
    // The finished file; call after the painter has ended.
    QByteArray bytes() const;


protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_extent;
    std::unique_ptr<MetafileEngine> m_engine;
};
