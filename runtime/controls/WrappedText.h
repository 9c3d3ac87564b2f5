#pragma once

#include <QFont>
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
    WrappedText(const QString &text, const QFont &font, int width, bool centred);

    // A one-line text whose letters would hang below a box this high moves up into the empty
    // band above them, as far as it has: the bundled faces sit lower in a line than the boxes expect.
    void fitTo(qreal boxHeight);

    int lineCount() const { return m_layout->lineCount(); }
    qreal height() const { return m_height; }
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
    qreal m_height = 0;
};
