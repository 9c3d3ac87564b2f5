#include "ScrollBarControl.h"

#include <QDataStream>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QWheelEvent>

ScrollBarControl::ScrollBarControl(int maximum, int smallChange, int largeChange, QWidget *parent)
    : QScrollBar(Qt::Vertical, parent)
{
    setRange(0, maximum);
    setSingleStep(smallChange);
    setPageStep(largeChange);
    setTracking(false);
    setFocusPolicy(Qt::StrongFocus);
}

void ScrollBarControl::wheelEvent(QWheelEvent *event) { event->ignore(); }

namespace {

// Everything of the style's input that changes how a bar at rest looks. The aid's style draws
// such a bar alike with or without focus and in an active or inactive window, so a window
// shown again, not yet active, reuses the drawing it had when it was left.
QByteArray lookOf(const QStyleOptionSlider &option, qreal pixelRatio, QRgb below)
{
    QByteArray look;
    QDataStream out(&look, QIODevice::WriteOnly);
    const int state = option.state & ~(QStyle::State_Active | QStyle::State_HasFocus);
    out << option.rect << state << option.sliderPosition << option.minimum << option.maximum
        << option.pageStep << option.singleStep << pixelRatio << below << option.palette.cacheKey();
    return look;
}

} // namespace

void ScrollBarControl::paintEvent(QPaintEvent *event)
{
    // While the pointer is over the bar or a part of it is held, the style lights that part:
    // the bar is drawn as it stands.
    if (underMouse() || isSliderDown() || repeatAction() != SliderNoAction) {
        QScrollBar::paintEvent(event);
        return;
    }
    QStyleOptionSlider option; // as the bar fills it in, with no part lit
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    const qreal pixelRatio = devicePixelRatioF();
    // The bar stands on its window's background; drawn onto that colour it looks as drawn in place.
    const QColor below = parentWidget() ? parentWidget()->palette().color(QPalette::Window) : palette().color(QPalette::Window);
    const QByteArray look = lookOf(option, pixelRatio, below.rgba());
    if (look != m_drawnLook) {
        m_drawn = QImage(size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
        m_drawn.setDevicePixelRatio(pixelRatio);
        m_drawn.fill(below);
        QPainter painter(&m_drawn);
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
        m_drawnLook = look;
    }
    QPainter(this).drawImage(0, 0, m_drawn);
}
