#include "ScreenWindow.h"

#include "Twips.h"
#include "controls/FrameControl.h"
#include "controls/ScrollBarControl.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <limits>

namespace {

Qt::WindowFlags flagsFor(const WindowRecord &window)
{
    // No record asks for a help or context button; a window without a close box has a bare title bar.
    Qt::WindowFlags flags = window.taskbarButton ? Qt::Window : Qt::Tool;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (window.closeBox) {
        flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
        if (window.minMaxButtons)
            flags |= Qt::WindowMinMaxButtonsHint;
    }
    return flags;
}

} // namespace

ScreenWindow::ScreenWindow(std::shared_ptr<const ScreenDefinition> definition)
    : QWidget(nullptr, flagsFor(definition->window)), m_definition(std::move(definition))
{
    const WindowRecord &window = m_definition->window;
    setObjectName(ScreenCatalog::name(window.id));
    setWindowTitle(window.caption);
    setAccessibleName(window.caption);
    setAttribute(Qt::WA_OpaquePaintEvent);
    const QSize client = Twips::toPixels(window.client);
    if (window.border == BorderStyle::Sizable)
        resize(client);
    else
        setFixedSize(client);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, window.background.resolve(palette));
    setPalette(palette);
}

// Tab and Shift+Tab that land on a control out of view scroll the page to it. Focus that comes
// back with the window, or with a click, leaves the page where the user put it.
bool ScreenWindow::focusNextPrevChild(bool next)
{
    const bool moved = QWidget::focusNextPrevChild(next);
    if (moved && focusWidget())
        bringIntoView(focusWidget());
    return moved;
}

ScreenWindow::~ScreenWindow()
{
    // Controls torn down one by one still send signals (a list's field losing its focus, say);
    // no handler may run on a screen whose controls are going.
    for (QWidget *control : std::as_const(m_controls))
        control->blockSignals(true);
}

FrameControl *ScreenWindow::frame(const ControlRef &ref) const { return qobject_cast<FrameControl *>(control(ref)); }

void ScreenWindow::addControl(const ControlRecord &record, QWidget *widget)
{
    widget->setObjectName(record.ref().text());
    m_controls.insert(record.ref().text(), widget);
}

std::pair<int, int> ScreenWindow::visibleRows(const QWidget *control) const
{
    const QWidget *outer = control;
    while (outer->parentWidget() && outer->parentWidget() != this)
        outer = outer->parentWidget();
    const QRect box = boxOf(control);
    int top = 0, bottom = height();
    // What stacks above the control's own container and spans its columns covers it: a bar along
    // the window's lower half ends the view above it, one along the upper half below it.
    const QObjectList &stack = children();
    for (qsizetype i = stack.indexOf(const_cast<QWidget *>(outer)) + 1; i > 0 && i < stack.size(); ++i) {
        const auto *over = qobject_cast<const QWidget *>(stack.at(i));
        if (!over || over->isHidden() || over->geometry().right() < box.left() || over->geometry().left() > box.right())
            continue;
        if (over->geometry().center().y() > height() / 2)
            bottom = std::min(bottom, over->geometry().top());
        else
            top = std::max(top, over->geometry().bottom() + 1);
    }
    return {top, bottom};
}

bool ScreenWindow::isInView(const QWidget *control) const
{
    const auto [top, bottom] = visibleRows(control);
    const QRect box = boxOf(control);
    return box.top() >= top && box.bottom() < bottom && box.left() >= 0 && box.right() < width();
}

void ScreenWindow::bringIntoView(const QWidget *control)
{
    FrameControl *frame = m_pageScrollBar ? this->frame(m_scrolledFrame) : nullptr;
    // While the thumb is held the page stands where the pointer keeps it.
    if (!frame || !frame->isAncestorOf(control) || m_pageScrollBar->isSliderDown() || isInView(control))
        return;
    const auto [top, bottom] = visibleRows(control);
    const QRect box = boxOf(control);
    constexpr int margin = 8; // pixels of page left above or below the control, so that it does not touch the edge
    // The bar's value is the page's offset in twips: a larger value moves the page up.
    const int pixels = box.top() < top || box.height() > bottom - top ? box.top() - top - margin
                                                                       : box.bottom() + 1 - bottom + margin;
    const qint64 target = std::clamp<qint64>(qint64(m_pageScrollBar->value()) + Twips::fromPixels(pixels),
                                             m_pageScrollBar->minimum(), m_pageScrollBar->maximum());
    m_pageScrollBar->setValue(int(target)); // its change event moves the page, as a user's change does
}

int ScreenWindow::wheelStepTwips()
{
    constexpr qint64 bodyLineTwips = 280; // one line of 12 pt body text
    return int(std::clamp<qint64>(bodyLineTwips * QApplication::wheelScrollLines(), std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

void ScreenWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closedThroughFrame(id());
}

void ScreenWindow::wheelEvent(QWheelEvent *event)
{
    if (!m_pageScrollBar || !m_pageScrollBar->isVisible()) {
        event->ignore();
        return;
    }
    if (m_pageScrollBar->isSliderDown()) { // while the thumb is held, the page moves with it alone
        event->accept();
        return;
    }
    // Whole notches of 120; touchpads deliver parts of one, which are summed. The sums are taken
    // in 64 bits, where no delta a device can report (nor its product with the step) overflows.
    const qint64 sum = qint64(m_wheelRemainder) + event->angleDelta().y();
    const qint64 notches = sum / 120;
    m_wheelRemainder = int(sum - notches * 120);
    if (notches != 0) {
        const qint64 target = std::clamp<qint64>(m_pageScrollBar->value() - notches * wheelStepTwips(),
                                                 m_pageScrollBar->minimum(), m_pageScrollBar->maximum());
        m_pageScrollBar->setValue(int(target)); // the bar's change event places the frame
    }
    event->accept();
}

// A hidden screen gives back the buffer its window is painted into (a few megabytes each, and
// the aid keeps every screen it has shown), unless it is one of the few kept. Qt makes it again
// at the window's size and paints the window whole into it before the window shows again, as it
// does at every showing anyway.
void ScreenWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous()) // not when the window system hides it (minimised, say)
        giveBufferBack();
}

void ScreenWindow::giveBufferBack()
{
    constexpr QSize none(1, 1);
    if (!m_keepsBuffer && isHidden())
        if (QBackingStore *store = backingStore(); store && store->size() != none)
            store->resize(none);
}

void ScreenWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
}
