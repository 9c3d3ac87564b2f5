#include "WrappedText.h"

#include <QPainter>
#include <QTextOption>

WrappedText::WrappedText(const QString &text, const QFont &font, int width, bool centred)
    : m_layout(std::make_unique<QTextLayout>(text, font))
{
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

int WrappedText::linesShownIn(qreal boxHeight) const
{
    int shown = 0;
    while (shown < m_layout->lineCount()) {
        const QTextLine line = m_layout->lineAt(shown);
        if (line.y() + line.ascent() > boxHeight)
            break;
        ++shown;
    }
    return shown;
}

void WrappedText::draw(QPainter &painter, const QPointF &topLeft) const { m_layout->draw(&painter, topLeft); }
