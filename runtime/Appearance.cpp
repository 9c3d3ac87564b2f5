#include "Appearance.h"

#include "AccessibleControls.h"
#include "FontFaces.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QIcon>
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

// The aid's icon as the artwork tool rendered it, one picture a size (named "<size>.png"),
// each read only when a window system asks for that size.
QIcon applicationIcon()
{
    QIcon icon;
    const QDir sizes(QStringLiteral(":/icon"));
    for (const QString &file : sizes.entryList(QDir::Files)) {
        const int side = QStringView(file).chopped(4).toInt();
        icon.addFile(sizes.filePath(file), QSize(side, side));
    }
    return icon;
}

} // namespace

void prepareAppearance() { FontFaces::prepare(); }

bool installAppearance(QApplication &application)
{
    const bool fonts = FontFaces::install();
    application.setStyle(new AidStyle);
    // The style's own colours for what the definitions leave to the palette (a button's bevel),
    // not the desktop's: Windows would shade them from its system colours.
    application.setPalette(application.style()->standardPalette());
    application.setFont(FontFaces::font(FontSpec{}));
    application.setWindowIcon(applicationIcon()); // every window's, for its title bar and the task switcher
    QAccessible::installFactory(accessibleControl);
    // The aid ends when no screen is visible after a user action, not when Qt's last window closes.
    application.setQuitOnLastWindowClosed(false);
    return fonts;
}
