#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <vector>

class QPainter;

// A caption broken into lines at blanks to fit a width, as labels and push buttons show it.
// Runs of several blanks keep their full width, so that inline symbols laid over them fit.
class WrappedText
{
public:
    // Where the layout is smaller than at 100 % (Twips::layoutScale()), `full` is the box at
    // 100 % and `box` at this scale: the text is laid out as at 100 % and drawn scaled to the
    // box (glyphs drawn at the smaller size, not shrunk), since the face's sizes, advances and
    // heights do not scale exactly and a box fitted to its text would lose a word or a line.
    // What the text reports (heights, places, lines shown in a box) is at this scale.
    WrappedText(const QString &text, const QFont &font, int width, bool centred, QSize full = {}, QSize box = {});

    // A one-line text whose letters would hang below a box this high moves up into the empty
    // band above them, as far as it has: the bundled faces sit lower in a line than the boxes expect.
    void fitTo(qreal boxHeight);

    int lineCount() const { return m_layout->lineCount(); }
    qreal height() const { return m_height * m_scale.height(); }
    // The text of each line as it was broken, for checks and tests.
    QStringList lines() const;
    // How many lines a box of this height shows whole, down to the lowest drawn pixel of each.
    int linesShownIn(qreal boxHeight) const;
    void draw(QPainter &painter, const QPointF &topLeft) const;

    // A place of a line where an inline symbol may stand: a run of two or more blanks, or the
    // line's end where it ends with a word (start == end); x in the text's own coordinates.
    struct Slot {
        int line;
        int start, end; // positions in the text
        qreal left, right;
    };
    std::vector<Slot> inlinePlaces() const;
    // A line's band (from its top, as tall as the line) and its baseline, in the text's coordinates.
    std::pair<qreal, qreal> band(int line) const;
    qreal baseline(int line) const;

private:
    std::unique_ptr<QTextLayout> m_layout;
    qreal m_height = 0;    // in the layout's own pixels
    QSizeF m_scale{1, 1}; // from the layout's pixels to the box's
};
