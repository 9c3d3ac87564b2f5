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
    // The scroll bar that moves the content frame, which the mouse wheel turns.
    void setPageScrollBar(ScrollBarControl *bar) { m_pageScrollBar = bar; }
    ScrollBarControl *pageScrollBar() const { return m_pageScrollBar; }
    void setFirstFocus(QWidget *widget) { m_firstFocus = widget; }
    QWidget *firstFocus() const { return m_firstFocus; }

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

private:
    std::shared_ptr<const ScreenDefinition> m_definition;
    QHash<QString, QWidget *> m_controls;
    ScrollBarControl *m_pageScrollBar = nullptr;
    QWidget *m_firstFocus = nullptr;
    int m_wheelRemainder = 0;
};
