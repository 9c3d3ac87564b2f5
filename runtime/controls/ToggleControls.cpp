#include "ToggleControls.h"

#include "WrappedText.h"

#include <QDataStream>
#include <QPainter>
#include <QStyleOptionButton>

namespace {

struct ToggleElements {
    QStyle::ControlElement whole;
    QStyle::SubElement markArea;
    QStyle::SubElement textArea;
    QStyle::PrimitiveElement mark;
};

constexpr ToggleElements checkBox{QStyle::CE_CheckBox, QStyle::SE_CheckBoxIndicator, QStyle::SE_CheckBoxContents,
                                  QStyle::PE_IndicatorCheckBox};
constexpr ToggleElements optionButton{QStyle::CE_RadioButton, QStyle::SE_RadioButtonIndicator,
                                      QStyle::SE_RadioButtonContents, QStyle::PE_IndicatorRadioButton};

// A caption too wide for its line is broken into lines where the box holds more than one;
// otherwise the style draws the control as usual.
bool wraps(const QAbstractButton &button, const QStyleOptionButton &option, const ToggleElements &elements)
{
    const QRect text = button.style()->subElementRect(elements.textArea, &option, &button);
    const QFontMetrics metrics(button.font());
    return metrics.horizontalAdvance(button.text()) > text.width() && button.height() >= 2 * metrics.lineSpacing();
}

// The mark and a caption broken into lines, centred in the box's height as one line is.
void drawWrapped(QPainter &painter, const QAbstractButton &button, QStyleOptionButton option,
                 const ToggleElements &elements)
{
    QStyle *style = button.style();
    const QRect text = style->subElementRect(elements.textArea, &option, &button);
    const WrappedText caption(button.text(), button.font(), text.width(), false);
    option.text.clear();
    option.rect = style->subElementRect(elements.markArea, &option, &button);
    style->drawPrimitive(elements.mark, &option, &painter, &button);
    painter.setPen(button.palette().color(QPalette::WindowText));
    caption.draw(painter, QPointF(text.left(), (button.height() - caption.height()) / 2));
}

// The style shades the mark and shapes the caption anew at every paint: a window shown again
// puts back the toggle's drawing as it was, unless its state, caption or colours changed.
void paintToggle(QAbstractButton &button, KeptDrawing &drawing, const QStyleOptionButton &option,
                 const ToggleElements &elements)
{
    QByteArray look = KeptDrawing::lookOf(option, button);
    QDataStream out(&look, QIODevice::Append);
    out << option.text;
    // The toggle fills its own background before it paints.
    drawing.paint(button, look, button.palette().color(button.backgroundRole()), [&](QPainter &painter) {
        if (wraps(button, option, elements))
            drawWrapped(painter, button, option, elements);
        else
            button.style()->drawControl(elements.whole, &option, &painter, &button);
    });
}

} // namespace

void CheckBoxControl::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    paintToggle(*this, m_drawing, option, checkBox);
}

void OptionButtonControl::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    paintToggle(*this, m_drawing, option, optionButton);
}
