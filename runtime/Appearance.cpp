#include "Appearance.h"

#include "AccessibleControls.h"
#include "FontFaces.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QIconEngine>
#include <QMap>
#include <QPainter>
#include <QPixmap>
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
// each read only when a window system asks for that size. An engine of its own: QIcon::addFile
// would look through Qt's icon engine plugins first, several milliseconds of every start.
class RenderedIcon : public QIconEngine
{
public:
    RenderedIcon()
    {
        const QDir folder(QStringLiteral(":/icon"));
        for (const QString &file : folder.entryList(QDir::Files))
            m_files.insert(QStringView(file).chopped(4).toInt(), folder.filePath(file));
    }
    QIconEngine *clone() const override { return new RenderedIcon(*this); }
    bool isNull() override { return m_files.isEmpty(); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int side : m_files.keys())
            sizes << QSize(side, side);
        return sizes;
    }
    // The smallest rendering that covers the size asked for (else the largest), scaled down to it.
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        if (m_files.isEmpty() || size.isEmpty())
            return {};
        const int wanted = std::max(size.width(), size.height());
        auto chosen = m_files.lowerBound(wanted);
        if (chosen == m_files.end())
            --chosen;
        QPixmap &rendered = m_read[chosen.key()];
        if (rendered.isNull())
            rendered.load(chosen.value());
        return chosen.key() == wanted && size.width() == size.height()
                   ? rendered
                   : rendered.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap drawn = pixmap(rect.size(), mode, state);
        painter->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - drawn.width()) / 2, (rect.height() - drawn.height()) / 2),
                                  drawn.size()), drawn);
    }

private:
    QMap<int, QString> m_files; // by side
    QMap<int, QPixmap> m_read;
};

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


bool installAppearance(QApplication &application)
{
    const bool fonts = FontFaces::install();
    application.installEventFilter(new RestOfTheFaces(&application));
    application.setStyle(new AidStyle);
    // The style's own colours for what the definitions leave to the palette (a button's bevel),
    // not the desktop's: Windows would shade them from its system colours.
    application.setPalette(application.style()->standardPalette());
    application.setFont(FontFaces::font(FontSpec{}));
    application.setWindowIcon(QIcon(new RenderedIcon)); // every window's, for its title bar and the task switcher
    QAccessible::installFactory(accessibleControl);
    // The aid ends when no screen is visible after a user action, not when Qt's last window closes.
    application.setQuitOnLastWindowClosed(false);
    return fonts;
}
