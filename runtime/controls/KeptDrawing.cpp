#include "KeptDrawing.h"

#include "FrameControl.h"

#include <QDataStream>
#include <QIODevice>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

QColor KeptDrawing::groundUnder(const QWidget &control)
{
    const QWidget *parent = control.parentWidget();
    if (const auto *frame = qobject_cast<const FrameControl *>(parent))
        return frame->background();
    return (parent ? parent : &control)->palette().color(QPalette::Window);
}

QByteArray KeptDrawing::lookOf(const QStyleOption &option, const QWidget &widget)
{
    QByteArray look;
    QDataStream out(&look, QIODevice::WriteOnly);
    // Whether the window is active shows only through the palette's colours, which are here:
    // a window shown again paints before it is active again.
    out << int(option.state & ~QStyle::State_Active) << option.rect << widget.font().key();
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        out << option.palette.color(QPalette::ColorRole(role)).rgba();
    return look;
}

void KeptDrawing::paint(QWidget &widget, QByteArray look, const QColor &ground, const std::function<void(QPainter &)> &draw)
{
    const qreal pixelRatio = widget.devicePixelRatioF();
    {
        QDataStream out(&look, QIODevice::Append);
        out << widget.size() << pixelRatio << ground.rgba();
    }
    if (look != m_look) {
        m_image = QImage(widget.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
        m_image.setDevicePixelRatio(pixelRatio);
        m_image.fill(ground); // drawn onto what lies beneath, it holds the pixels drawn in place
        QPainter painter(&m_image);
        // Set up as a painter on the widget itself would be: the styles draw with its font and colours.
        painter.setFont(widget.font());
        painter.setPen(QPen(widget.palette().brush(widget.foregroundRole()), 1));
        painter.setBackground(widget.palette().brush(widget.backgroundRole()));
        painter.setLayoutDirection(widget.layoutDirection());
        draw(painter);
        m_look = std::move(look);
    }
    QPainter(&widget).drawImage(0, 0, m_image);
}
