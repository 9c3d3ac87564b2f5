#include "ScreenShot.h"

#include "ScreenFailure.h"
#include "ScreenRegistry.h"
#include "ScreenWindow.h"
#include "controls/ScrollBarControl.h"

#include <QApplication>
#include <QComboBox>
#include <QPixmap>

ScreenShot takeScreenShot(ScreenRegistry &registry, ScreenId id, const ShotState &state)
{
    ScreenShot shot;
    shot.file = ScreenCatalog::name(id);
    try {
        registry.showScreen(id);
    } catch (const ScreenFailure &failure) {
        shot.failure = failure.message();
        return shot;
    }
    ScreenWindow *window = registry.instance(id);
    for (const auto &[list, index] : state.choices) {
        if (auto *combo = window->findChild<QComboBox *>(list)) {
            combo->setCurrentIndex(index);
            emit combo->activated(index);
            shot.file += QStringLiteral("_%1-%2").arg(list).arg(index);
        }
    }
    if (state.reveal) {
        for (QWidget *control : window->findChildren<QWidget *>())
            if (!control->objectName().isEmpty() && control->isHidden())
                control->show();
        shot.file += QStringLiteral("_revealed");
    }
    if (ScrollBarControl *bar = window->pageScrollBar()) {
        if (state.scroll) {
            bar->setValue(std::min(*state.scroll, bar->maximum())); // through the bar, so its handler places the frame
            shot.file += QStringLiteral("_%1").arg(bar->value());
        }
        shot.scrollValue = bar->value();
    }
    QApplication::processEvents();
    shot.image = window->grab().toImage();
    registry.hideScreen(id);
    return shot;
}
