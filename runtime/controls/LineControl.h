#pragma once

#include <QColor>
#include <QLine>
#include <QWidget>

// A straight line, windowless and deaf to the mouse. Its widget is the line's bounding box
// widened by the pen, so that it clips with its container like any other control.
class LineControl : public QWidget
{
    Q_OBJECT
public:
    LineControl(const QLine &ends, const QColor &colour, int width, QWidget *parent);
    QLine ends() const { return m_ends; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QLine m_ends; // pixels, in the container
    QColor m_colour;
    int m_width;
};
