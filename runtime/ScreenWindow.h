#pragma once

#include "definition/ScreenDefinition.h"

#include <QHash>
#include <QWidget>
#include <memory>

class FrameControl;
class ScrollBarControl;

// The window of one screen instance, with its controls by name.
class ScreenWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ScreenWindow(std::shared_ptr<const ScreenDefinition> definition);
    ~ScreenWindow() override;

    ScreenId id() const { return m_definition->window.id; }
    const ScreenDefinition &definition() const { return *m_definition; }

    QWidget *control(const ControlRef &ref) const { return m_controls.value(ref.text()); }
    QWidget *control(const QString &name, int index = -1) const { return control(ControlRef{name, index}); }
    FrameControl *frame(const ControlRef &ref) const;

    void addControl(const ControlRecord &record, QWidget *widget);
    // The scroll bar that moves the content frame, which the mouse wheel turns; `frame` is the
    // frame it moves, which follows the keyboard focus.
    void setPageScrollBar(ScrollBarControl *bar, const ControlRef &frame = {})
    {
        m_pageScrollBar = bar;
        m_scrolledFrame = frame;
    }
    ScrollBarControl *pageScrollBar() const { return m_pageScrollBar; }
    void setFirstFocus(QWidget *widget) { m_firstFocus = widget; }
    QWidget *firstFocus() const { return m_firstFocus; }

    // A control's box in the window's coordinates, wherever its frames have moved it.
    QRect boxOf(const QWidget *control) const { return QRect(control->mapTo(this, QPoint()), control->size()); }
    // Whether a control can be seen whole: inside the window, and on a scrolled page not under
    // the frames that lie over the content frame (its button bar, its bottom strip).
    bool isInView(const QWidget *control) const;
    // A control of the scrolled content frame that is not wholly in view is brought into view,
    // by a change of the page's scroll bar just as large as needed, as if the user made it.
    void bringIntoView(const QWidget *control);

    // Whether the window keeps the buffer it is painted into while hidden (the few a pupil most
    // likely comes back to), so that it shows again at once; otherwise it gives the buffer back
    // when it is hidden, or at giveBufferBack() if it is hidden already.
    void setKeepsBuffer(bool keeps) { m_keepsBuffer = keeps; }
    void giveBufferBack();

    // Twips moved by one notch of the wheel: a few lines of body text.
    static int wheelStepTwips();

signals:
    // The user closed the window through its frame (close box or the platform's close command).
    void closedThroughFrame(ScreenId id);

protected:
    void closeEvent(QCloseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *) override;
    void hideEvent(QHideEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Rows of the window (its coordinates) where the control's top-level container is not covered.
    std::pair<int, int> visibleRows(const QWidget *control) const;

    std::shared_ptr<const ScreenDefinition> m_definition;
    QHash<QString, QWidget *> m_controls;
    ScrollBarControl *m_pageScrollBar = nullptr;
    ControlRef m_scrolledFrame;
    QWidget *m_firstFocus = nullptr;
    int m_wheelRemainder = 0;
    bool m_keepsBuffer = false;
};
