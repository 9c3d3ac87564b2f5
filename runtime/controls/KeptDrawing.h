#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <functional>

class QPainter;
class QStyleOption;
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

    // The colour a control that fills no background of its own stands on: its frame's, or its window's.
    static QColor groundUnder(const QWidget &control);
    // What of an option every style drawing depends on: its state, box and the colours of its
    // palette's current group, with the widget's font.
    static QByteArray lookOf(const QStyleOption &option, const QWidget &widget);

private:
    QImage m_image;
    QByteArray m_look;
};
