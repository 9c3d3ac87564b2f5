#include "WrappedText.h"

#include "Twips.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextOption>
#include <algorithm>

namespace {

// A caption's own line breaks (numbered lists, a definition set out over lines) are kept as
// forced breaks; the layout would otherwise draw them as blanks.
QString withForcedBreaks(QString text) { return text.replace(QLatin1Char('\n'), QChar::LineSeparator); }

// The font as it is at 100 %: a whole number of pixels.
QFont atFullSize(const QFont &font, qreal scale)
{
    QFont full(font);
    const qreal pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * Twips::pixelsPerPoint;
    full.setPixelSize(qRound(pixels / scale));
    return full;
}

} // namespace

WrappedText::WrappedText(const QString &text, const QFont &font, int width, bool centred, QSize full, QSize box)
    : m_layout(std::make_unique<QTextLayout>(withForcedBreaks(text)))
{
    const qreal scale = Twips::layoutScale();
    if (scale != 1 && !full.isEmpty() && !box.isEmpty()) {
        m_layout->setFont(atFullSize(font, scale));
        m_scale = QSizeF(qreal(box.width()) / full.width(), qreal(box.height()) / full.height());
        width = full.width() - (box.width() - width); // less the same inset
    } else {
        m_layout->setFont(font);
    }
    QTextOption option(centred ? Qt::AlignHCenter : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    m_layout->setTextOption(option);
    m_layout->setCacheEnabled(true);
    m_layout->beginLayout();
    for (;;) {
        QTextLine line = m_layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, m_height));
        m_height += line.height();
    }
    m_layout->endLayout();
}

QStringList WrappedText::lines() const
{
    QStringList result;
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        const QTextLine line = m_layout->lineAt(i);
        result << m_layout->text().mid(line.textStart(), line.textLength());
    }
    return result;
}

namespace {

constexpr qreal inkTolerance = 0.5; // an antialiased edge may touch the last pixel row

// The band from the highest to the lowest drawn pixel of a line, in layout coordinates.
std::pair<qreal, qreal> inkBand(const QTextLine &line)
{
    qreal top = line.y() + line.ascent(), bottom = top;
    for (const QGlyphRun &run : line.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions(); // on the baseline
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QRectF ink = font.boundingRect(glyphs[i]);
            top = std::min(top, positions[i].y() + ink.top());
            bottom = std::max(bottom, positions[i].y() + ink.bottom());
        }
    }
    return {top, bottom};
}

} // namespace

void WrappedText::fitTo(qreal boxHeight)
{
    boxHeight /= m_scale.height();
    if (m_layout->lineCount() != 1)
        return;
    QTextLine line = m_layout->lineAt(0);
    const auto [top, bottom] = inkBand(line);
    const qreal lift = std::clamp(bottom - boxHeight, qreal(0), std::max(top, qreal(0)));
    line.setPosition(QPointF(0, -lift));
}

int WrappedText::linesShownIn(qreal boxHeight) const
{
    boxHeight /= m_scale.height();
    int shown = 0;
    while (shown < m_layout->lineCount() && inkBand(m_layout->lineAt(shown)).second <= boxHeight + inkTolerance)
        ++shown;
    return shown;
}

std::vector<WrappedText::Slot> WrappedText::inlinePlaces() const
{
    const QString &text = m_layout->text();
    auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QChar(0x2009) || c == QChar(0x200A); };
    std::vector<Slot> found;
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        const QTextLine line = m_layout->lineAt(i);
        const int from = line.textStart(), to = from + line.textLength();
        for (int at = from; at < to;) {
            int end = at;
            while (end < to && isBlank(text.at(end)))
                ++end;
            if (end - at >= 2)
                found.push_back({i, at, end, line.cursorToX(at) * m_scale.width(), line.cursorToX(end) * m_scale.width()});
            at = end > at ? end : at + 1;
        }
        if (to > from && !text.at(to - 1).isSpace()) // ends with its last word
            found.push_back({i, to, to, line.cursorToX(to) * m_scale.width(), line.cursorToX(to) * m_scale.width()});
    }
    return found;
}

std::pair<qreal, qreal> WrappedText::band(int line) const
{
    const QTextLine l = m_layout->lineAt(line);
    return {l.y() * m_scale.height(), (l.y() + l.height()) * m_scale.height()};
}

qreal WrappedText::baseline(int line) const
{
    const QTextLine l = m_layout->lineAt(line);
    return (l.y() + l.ascent()) * m_scale.height();
}

void WrappedText::draw(QPainter &painter, const QPointF &topLeft) const
{
    if (m_scale == QSizeF(1, 1)) {
        m_layout->draw(&painter, topLeft);
        return;
    }
    painter.save();
    painter.translate(topLeft);
    painter.scale(m_scale.width(), m_scale.height());
    m_layout->draw(&painter, QPointF());
    painter.restore();
}
