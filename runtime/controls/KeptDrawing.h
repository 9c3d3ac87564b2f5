#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <functional>

class QPainter;
class QWidget;

// A control's drawing kept as an image for as long as what it shows is unchanged. The style
// draws some controls slowly (gradients, antialiased marks, text shaped anew each time), and a
// window shown again repaints every control in it.
class KeptDrawing
{
public:
    // Puts the kept drawing on the widget, drawing it afresh first, onto the colour the widget
    // stands on, when `look` (everything that changes the drawing) differs from the kept one's.
    void paint(QWidget &widget, QByteArray look, const QColor &ground, const std::function<void(QPainter &)> &draw);

private:
    QImage m_image;
    QByteArray m_look;
};
