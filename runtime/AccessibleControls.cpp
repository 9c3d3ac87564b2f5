#include "AccessibleControls.h"

#include "ScreenWindow.h"
#include "ReadingOrder.h"
#include "controls/FrameControl.h"
#include "controls/InlineOverlays.h"
#include "controls/LabelControl.h"
#include "controls/LineControl.h"
#include "controls/PictureControl.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QSet>
#include <optional>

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

// A window or a frame: its controls listed in reading order, without those read as part of a
// sentence (an exponent, a letter, a formula laid over a run of blanks); a link among those
// stays, as it can be pressed on its own.
class AccessibleContainer : public AccessibleControl
{
public:
    using AccessibleControl::AccessibleControl;

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const auto &list = children();
        return index >= 0 && index < int(list.size()) ? QAccessible::queryAccessibleInterface(list[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        const auto &list = children();
        const auto it = std::find(list.begin(), list.end(), child->object());
        return it == list.end() ? -1 : int(it - list.begin());
    }

private:
    // The controls never change, only whether they show: the list is made once.
    const std::vector<QWidget *> &children() const
    {
        if (!m_children) {
            const QList<QWidget *> all = widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            QSet<QWidget *> inSentences;
            for (QWidget *control : all) {
                if (auto *sentence = qobject_cast<LabelControl *>(control))
                    for (const InlineOverlays::Overlay &overlay : InlineOverlays::of(*sentence)) {
                        const auto *label = qobject_cast<LabelControl *>(overlay.control);
                        if (!label || !label->isLink())
                            inSentences.insert(overlay.control);
                    }
                if (auto *toggle = qobject_cast<QAbstractButton *>(control); toggle && !control->inherits("QPushButton"))
                    for (QWidget *sign : InlineOverlays::raisedBeside(*toggle, toggle->text()))
                        inSentences.insert(sign); // read in the toggle's name
            }
            std::vector<QWidget *> listed;
            for (QWidget *control : all)
                if (!control->isWindow() && !inSentences.contains(control))
                    listed.push_back(control);
            ReadingOrder::sort(listed, [](const QWidget *control) { return control->geometry(); });
            if (!widget()->isVisible()) // still being built: asked again once it shows
                return m_building = std::move(listed);
            m_children = std::move(listed);
        }
        return *m_children;
    }

    mutable std::optional<std::vector<QWidget *>> m_children;
    mutable std::vector<QWidget *> m_building;
};

// A screen's window: its caption, and the page's own heading after it, so that a screen reader
// tells one page from another where the caption is the aid's common one.
class AccessibleScreen : public AccessibleContainer
{
public:
    explicit AccessibleScreen(ScreenWindow *screen) : AccessibleContainer(screen, QAccessible::Window, QString()) {}

    // Asked for when read: the interface may be made before the window has its frames.
    QString text(QAccessible::Text which) const override
    {
        return which == QAccessible::Name ? nameOf(*static_cast<ScreenWindow *>(widget())) : AccessibleContainer::text(which);
    }

private:
    static QString nameOf(const ScreenWindow &screen)
    {
        const QString caption = screen.definition().window.caption;
        std::vector<FrameControl *> frames;
        for (FrameControl *frame : screen.findChildren<FrameControl *>(Qt::FindDirectChildrenOnly))
            if (!frame->caption().isEmpty())
                frames.push_back(frame);
        ReadingOrder::sort(frames, [](const FrameControl *frame) { return frame->geometry(); });
        QString heading = frames.empty() ? QString() : frames.front()->caption();
        // A page without a titled frame has its title on the panel label beneath its texts.
        const qint64 window = qint64(screen.width()) * screen.height();
        if (heading.isEmpty())
            for (const LabelControl *label : screen.findChildren<LabelControl *>(Qt::FindDirectChildrenOnly))
                if (2 * qint64(label->width()) * label->height() >= window && !label->caption().isEmpty())
                    heading = label->caption();
        // A popup with neither (a picture and its caption) is named by its first text, so that no
        // window but the title screen bears the aid's bare caption.
        if (heading.isEmpty() && ScreenCatalog::info(screen.id()).role != ScreenRole::Title) {
            std::vector<LabelControl *> texts;
            for (LabelControl *label : screen.findChildren<LabelControl *>())
                if (!label->isLink() && !label->isRevealed() && !label->isHidden() && !label->caption().trimmed().isEmpty())
                    texts.push_back(label);
            ReadingOrder::sort(texts, [&screen](const LabelControl *label) { return screen.boxOf(label); });
            if (!texts.empty())
                heading = InlineOverlays::spokenSentence(*texts.front());
        }
        if (heading.isEmpty() || heading == caption)
            return caption;
        return QStringLiteral("%1: %2").arg(caption, heading);
    }
};

// A label, read as the sentence it shows; a link label is pressed as it is clicked.
class AccessibleLabel : public AccessibleControl
{
public:
    explicit AccessibleLabel(LabelControl *label)
        : AccessibleControl(label, roleOf(*label), QString())
    {
    }

    QString text(QAccessible::Text which) const override
    {
        return which == QAccessible::Name ? InlineOverlays::spokenSentence(*label()) : AccessibleControl::text(which);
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
        return new AccessibleContainer(frame, QAccessible::Grouping, frame->caption());
    if (auto *picture = qobject_cast<PictureControl *>(object))
        return new AccessibleControl(picture, QAccessible::Graphic, picture->accessibleName());
    if (auto *line = qobject_cast<LineControl *>(object))
        return new AccessibleControl(line, QAccessible::Separator, QString());
    if (auto *screen = qobject_cast<ScreenWindow *>(object))
        return new AccessibleScreen(screen);
    return nullptr;
}
