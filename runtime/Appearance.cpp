#include "Appearance.h"

#include "AccessibleControls.h"
#include "FontFaces.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>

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

// Once the first window has painted, the faces it did not need are registered as soon as the
// event loop has handled what is waiting, before the pupil can ask for another screen.
class RestOfTheFaces : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType() && static_cast<QWidget *>(object)->isWindow()) {
            qApp->removeEventFilter(this);
            auto *idle = new QTimer(this); // a timer, so that the events already posted go first
            idle->setSingleShot(true);
            connect(idle, &QTimer::timeout, this, [this] {
                FontFaces::installRest();
                deleteLater();
            });
            idle->start(0);
        }
        return false;
    }
};

} // namespace

void prepareAppearance() { FontFaces::prepare(); }

bool installAppearance(QApplication &application)
{
    const bool fonts = FontFaces::install();
    application.installEventFilter(new RestOfTheFaces(&application));
    application.setStyle(new AidStyle);
    application.setFont(FontFaces::font(FontSpec{}));
    application.setWindowIcon(applicationIcon()); // every window's, for its title bar and the task switcher
    QAccessible::installFactory(accessibleControl);
    // The aid ends when no screen is visible after a user action, not when Qt's last window closes.
    application.setQuitOnLastWindowClosed(false);
    return fonts;
}
