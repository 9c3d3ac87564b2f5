/*
 * Finds push buttons by caption in the screen's definition, then ties a window-wide shortcut to
 * those found. The definition is searched once, at set-up; whether a button can be clicked is
 * decided at each key press.
 */
#include "ButtonKeys.h"

#include "ScreenWindow.h"

#include <QAbstractButton>
#include <QShortcut>

namespace {

struct ButtonKey {
    const char *caption;
    QKeySequence keys;
};

// Walks the records depth first, a parent before its children, so `found` keeps definition order.
// The caption must match in full, letter case included, apart from blanks around it.
void collectButtons(const std::vector<ControlRecord> &records, const QString &caption, std::vector<ControlRef> &found)
{
    for (const ControlRecord &record : records) {
        if (record.kind == ControlKind::PushButton && record.caption.trimmed() == caption)
            found.push_back(record.ref());
        collectButtons(record.children, caption, found);
    }
}

} // namespace

void addButtonKeys(ScreenWindow &screen)
{
    static const ButtonKey buttonKeys[] = {
        {"закрити", QKeySequence(Qt::Key_Escape)},
        {"назад", QKeySequence(Qt::ALT | Qt::Key_Left)},
        {"далі", QKeySequence(Qt::ALT | Qt::Key_Right)},
        {"зміст", QKeySequence(Qt::ALT | Qt::Key_Home)},
    };
    for (const ButtonKey &key : buttonKeys) {
        std::vector<ControlRef> buttons;
        collectButtons(screen.definition().controls, QString::fromUtf8(key.caption), buttons);
        if (buttons.empty())
            continue;
        auto *shortcut = new QShortcut(key.keys, &screen);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &screen, [&screen, buttons] {
            // Several buttons may share a caption: the first one visible and enabled is clicked.
            // Returning at once matters, as the click may reveal another that the loop would then
            // click too.
            for (const ControlRef &ref : buttons) {
                auto *button = qobject_cast<QAbstractButton *>(screen.control(ref));
                if (button && button->isVisible() && button->isEnabled()) {
                    button->click();
                    return;
                }
            }
        });
    }
}
