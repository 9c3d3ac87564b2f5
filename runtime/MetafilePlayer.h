#pragma once

#include <QBrush>
#include <QByteArray>
#include <QPen>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

class QPainter;

// A placeable Windows metafile checked and turned into drawing commands. Malformed input is
// rejected with a message when it is read, so that playing it can never fail.
class Metafile
{
public:
    static std::optional<Metafile> read(const QByteArray &bytes, QString *error);

    // The picture's frame in its own logical units, and its size at 96 dots per inch.
    QRect frame() const { return m_frame; }
    QSize pixelSize() const { return m_pixelSize; }

    // Draws the whole picture scaled to `target`.
    void play(QPainter &painter, const QRectF &target) const;

private:
    struct SetWindow {
        bool origin; // else extent
        QPoint value;
    };
    struct Select {
        QPen pen;
        QBrush brush;
        bool isPen;
    };
    struct FillRule {
        Qt::FillRule rule;
    };
    struct Shape {
        enum Kind { Polygon, Polyline, Ellipse } kind;
        QPolygon points; // an ellipse keeps its box as two corners
    };
    using Command = std::variant<SetWindow, Select, FillRule, Shape>;

    QRect m_frame;
    QSize m_pixelSize;
    std::vector<Command> m_commands;
};
