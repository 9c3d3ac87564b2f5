#include "AccessibleControls.h"

#include "ScreenWindow.h"
#include "controls/FrameControl.h"
#include "controls/LabelControl.h"
#include "controls/LineControl.h"
#include "controls/PictureControl.h"

#include <QAccessibleWidget>

namespace {

// A windowless control or a screen's window, with a fixed role and name.
class AccessibleControl : public QAccessibleWidget
{
public:
    AccessibleControl(QWidget *widget, QAccessible::Role role, QString name)
        : QAccessibleWidget(widget, role), m_name(std::move(name))
    {
    }

    QString text(QAccessible::Text which) const override
    {
        return which == QAccessible::Name ? m_name : QAccessibleWidget::text(which);
    }

private:
    QString m_name;
};

// A label; a link label is pressed as it is clicked.
class AccessibleLabel : public AccessibleControl
{
public:
    explicit AccessibleLabel(LabelControl *label)
        : AccessibleControl(label, roleOf(*label), label->caption())
    {
    }

    QStringList actionNames() const override
    {
        QStringList names = AccessibleControl::actionNames();
        if (label()->isLink())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && label()->isLink())
            label()->press();
        else
            AccessibleControl::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        return action == pressAction() ? QStringList() : AccessibleControl::keyBindingsForAction(action);
    }

private:
    static QAccessible::Role roleOf(const LabelControl &label)
    {
        if (label.isLink())
            return QAccessible::Link;
        return label.isRevealed() ? QAccessible::Notification : QAccessible::StaticText;
    }

    LabelControl *label() const { return static_cast<LabelControl *>(widget()); }
};

} // namespace

QAccessibleInterface *accessibleControl(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<LabelControl *>(object))
        return new AccessibleLabel(label);
    if (auto *frame = qobject_cast<FrameControl *>(object))
        return new AccessibleControl(frame, QAccessible::Grouping, frame->caption());
    if (auto *picture = qobject_cast<PictureControl *>(object))
        return new AccessibleControl(picture, QAccessible::Graphic, picture->accessibleName());
    if (auto *line = qobject_cast<LineControl *>(object))
        return new AccessibleControl(line, QAccessible::Separator, QString());
    if (auto *screen = qobject_cast<ScreenWindow *>(object))
        return new AccessibleControl(screen, QAccessible::Window, screen->definition().window.caption);
    return nullptr;
}
