#include "ToggleControls.h"

#include "WrappedText.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace {

// Paints the mark and a caption broken into lines, centred in the box's height as one line
// is; false where the caption fits on one line or the box holds only one, so that the style
// paints the control as usual.
bool paintWrapped(QAbstractButton &button, QStyleOptionButton option, QStyle::SubElement markArea,
                  QStyle::SubElement textArea, QStyle::PrimitiveElement mark)
{
    QStyle *style = button.style();
    const QRect text = style->subElementRect(textArea, &option, &button);
    const QFontMetrics metrics(button.font());
    if (metrics.horizontalAdvance(button.text()) <= text.width() || button.height() < 2 * metrics.lineSpacing())
        return false;
    const WrappedText caption(button.text(), button.font(), text.width(), false);
    QPainter painter(&button);
    option.text.clear();
    option.rect = style->subElementRect(markArea, &option, &button);
    style->drawPrimitive(mark, &option, &painter, &button);
    painter.setPen(button.palette().color(QPalette::WindowText));
    caption.draw(painter, QPointF(text.left(), (button.height() - caption.height()) / 2));
    return true;
}

} // namespace

void CheckBoxControl::paintEvent(QPaintEvent *event)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    if (!paintWrapped(*this, option, QStyle::SE_CheckBoxIndicator, QStyle::SE_CheckBoxContents, QStyle::PE_IndicatorCheckBox))
        QCheckBox::paintEvent(event);
}

void OptionButtonControl::paintEvent(QPaintEvent *event)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    if (!paintWrapped(*this, option, QStyle::SE_RadioButtonIndicator, QStyle::SE_RadioButtonContents,
                      QStyle::PE_IndicatorRadioButton))
        QRadioButton::paintEvent(event);
}
