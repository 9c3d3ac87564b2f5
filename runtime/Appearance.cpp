#include "Appearance.h"

#include "AccessibleControls.h"
#include "FontFaces.h"

#include <QAccessible>
#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

// Fusion everywhere; a click into a scroll bar's track pages by the bar's change instead of
// jumping to the pointer, as some desktop themes would have it.
class AidStyle : public QProxyStyle
{
public:
    AidStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ScrollBar_LeftClickAbsolutePosition || hint == SH_ScrollBar_MiddleClickAbsolutePosition)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void prepareAppearance() { FontFaces::prepare(); }

bool installAppearance(QApplication &application)
{
    const bool fonts = FontFaces::install();
    application.setStyle(new AidStyle);
    application.setFont(FontFaces::font(FontSpec{}));
    QAccessible::installFactory(accessibleControl);
    // The aid ends when no screen is visible after a user action, not when Qt's last window closes.
    application.setQuitOnLastWindowClosed(false);
    return fonts;
}
