#include "ScrollBarControl.h"

#include <QDataStream>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QWheelEvent>

ScrollBarControl::ScrollBarControl(int maximum, int smallChange, int largeChange, QWidget *parent)
    : QScrollBar(Qt::Vertical, parent), m_focusCue(new FocusCue(this))
{
    setRange(0, maximum);
    setSingleStep(smallChange);
    setPageStep(largeChange);
    setTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    // Qt's menu of a scroll bar ("Scroll here", "Top", ...) is English and offers nothing the
    // arrows, track and keys do not: the bar has none.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void ScrollBarControl::wheelEvent(QWheelEvent *event) { event->ignore(); }

namespace {

// Everything of the style's input that changes how a bar at rest looks. The aid's style draws
// such a bar alike with or without focus and in an active or inactive window, so a window
// shown again, not yet active, reuses the drawing it had when it was left.
QByteArray lookOf(const QStyleOptionSlider &option)
{
    QByteArray look;
    QDataStream out(&look, QIODevice::WriteOnly);
    const int state = option.state & ~(QStyle::State_Active | QStyle::State_HasFocus);
    out << option.rect << state << option.sliderPosition << option.minimum << option.maximum << option.pageStep
        << option.singleStep << option.palette.cacheKey();
    return look;
}

} // namespace

void ScrollBarControl::paintEvent(QPaintEvent *event)
{
    // While the pointer is over the bar or a part of it is held, the style lights that part:
    // the bar is drawn as it stands.
    if (underMouse() || isSliderDown() || repeatAction() != SliderNoAction) {
        QScrollBar::paintEvent(event);
        paintFocus();
        return;
    }
    QStyleOptionSlider option; // as the bar fills it in, with no part lit
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    m_drawing.paint(*this, lookOf(option), KeptDrawing::groundUnder(*this), [&](QPainter &painter) {
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
    });
    paintFocus();
}

// Over the thumb, inside its edge, where the bar's drawing (kept or not) stays as it was.
void ScrollBarControl::paintFocus()
{
    if (!m_focusCue->shown())
        return;
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect thumb = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    QPainter painter(this);
    FocusCue::draw(painter, thumb.adjusted(2, 2, -2, -2), palette().color(QPalette::WindowText));
}

void ScrollBarControl::keyPressEvent(QKeyEvent *event)
{
    if (isSliderDown()) { // the page stays where the held thumb puts it until it is let go
        event->accept();
        return;
    }
    QScrollBar::keyPressEvent(event);
}
