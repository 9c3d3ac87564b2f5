#include "WindowScale.h"

#include "Twips.h"

#include <QApplication>
#include <QBackingStore>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <QtGui/private/qwindow_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <algorithm>
#include <array>
#include <cmath>

namespace ScaleFit {

namespace {

// A browser's zoom steps, as parts of the fitting scale.
constexpr std::array zoomSteps{0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0, 5.0};
constexpr qreal smallestZoom = 0.5;
// Scales are kept to a thousandth, below what fits, so that a size rounded to whole pixels fits too.
qreal thousandthsBelow(qreal scale) { return std::floor(scale * 1000.0 + 1e-6) / 1000.0; }
constexpr qreal sameScale = 1e-6;

} // namespace

qreal largestFitting(QSize available, QMargins frame, QSize client)
{
    if (client.isEmpty())
        return 1;
    const qreal across = qreal(available.width() - frame.left() - frame.right()) / client.width();
    const qreal down = qreal(available.height() - frame.top() - frame.bottom()) / client.height();
    constexpr qreal smallest = 0.1; // on a screen too small for any scale, the window stays drawable
    return std::max(smallest, thousandthsBelow(std::min(across, down)));
}

qreal fitting(const Screen &screen) { return std::max(std::min(screen.desktop, screen.largest), screen.smallest); }

qreal chosen(const Screen &screen, qreal zoom)
{
    const qreal fit = fitting(screen);
    return std::clamp(fit * zoom, std::max(fit * smallestZoom, screen.smallest), std::max(fit, screen.largest));
}

qreal zoomedIn(qreal zoom, const Screen &screen)
{
    const qreal fit = fitting(screen);
    const qreal widest = std::max(screen.largest / fit, 1.0);
    if (zoom >= widest - sameScale)
        return zoom;
    const auto next = std::upper_bound(zoomSteps.begin(), zoomSteps.end(), zoom + sameScale);
    return next == zoomSteps.end() ? widest : std::min(*next, widest);
}

qreal zoomedOut(qreal zoom, const Screen &screen)
{
    const qreal fit = fitting(screen);
    const qreal widest = std::max(screen.largest / fit, 1.0);
    const qreal narrowest = std::max(smallestZoom, screen.smallest / fit);
    zoom = std::min(zoom, widest); // a zoom above what this screen fits starts from what it shows
    const auto next = std::lower_bound(zoomSteps.begin(), zoomSteps.end(), zoom - sameScale);
    return next == zoomSteps.begin() ? narrowest : std::max(*std::prev(next), narrowest);
}

} // namespace ScaleFit

namespace {

// Until a window has been framed: a title bar and thin borders as most desktops draw them, in
// device-independent pixels; a little more than most, so that the first window fits.
constexpr QMargins estimatedFrame(4, 32, 4, 4);
// A layout made smaller is made for the widest frames a desktop draws (Windows' at 100 %), since
// it cannot be made again once the frames are known.
constexpr QMargins startFrame(8, 32, 8, 8);
// A layout made smaller is not drawn larger by less than this: a window barely larger gains the
// pupil nothing, and lines between whole pixels lose sharpness.
constexpr qreal leastStepAbove = 1.1;

// The windows whose size and place are the aid's to keep: not the lists' drop-downs, tooltips and menus.
bool isFramedWindow(const QWidget *widget)
{
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && (type == Qt::Window || type == Qt::Tool || type == Qt::Dialog);
}

// The scaling the desktop sets for the screen (its dots per inch against 96), as Qt takes it.
qreal platformScaling(const QScreen *screen)
{
    const QPlatformScreen *native = screen->handle();
    return QHighDpiScaling::roundScaleFactor(native->logicalDpi().first / native->logicalBaseDpi().first);
}

QPlatformWindow *nativeOf(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle ? handle->handle() : nullptr;
}

} // namespace

WindowScale::WindowScale(QSize largestClient, QObject *parent) : QObject(parent), m_largestClient(largestClient)
{
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        watch(screen);
        rescale();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, [this](QScreen *screen) { m_screens.remove(screen); });
    // On a screen too small for the windows at 100 % they are laid out smaller, once, before the
    // first of them is made.
    if (QScreen *primary = QGuiApplication::primaryScreen(); primary && m_screens.contains(primary)) {
        const qreal fitting = ScaleFit::fitting({desktopScale(primary), largestOn(primary, startFrame), 0});
        Twips::layoutScale() = std::min(fitting, 1.0);
    }
    rescale();
    qApp->installEventFilter(this);
}

WindowScale::~WindowScale() { qApp->removeEventFilter(this); }

void WindowScale::watch(QScreen *screen)
{
    ScreenScale scale;
    const qreal asFound = screen->devicePixelRatio();
    // What Qt multiplies a screen's factor by, read off a factor set for the purpose (a factor of 1
    // would leave the platform's own in force); what a user's own factor for the screen adds to
    // the platform's scaling is kept, as the desktop's own.
    constexpr qreal probe = 2;
    QHighDpiScaling::setScreenFactor(screen, probe);
    scale.base = screen->devicePixelRatio() / probe;
    scale.userOwn = asFound / (scale.base * platformScaling(screen));
    m_screens.insert(screen, scale);
    for (auto changed : {&QScreen::availableGeometryChanged, &QScreen::geometryChanged})
        connect(screen, changed, this, &WindowScale::rescale, Qt::UniqueConnection);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, &WindowScale::rescale, Qt::UniqueConnection);
}

qreal WindowScale::desktopScale(QScreen *screen) const
{
    const ScreenScale scale = m_screens.value(screen);
    return scale.base * platformScaling(screen) * scale.userOwn;
}

qreal WindowScale::largestOn(QScreen *screen, QMargins guess) const
{
    const QMargins frame = m_frame.value_or(guess * desktopScale(screen));
    return ScaleFit::largestFitting(screen->handle()->availableGeometry().size(), frame, m_largestClient);
}

ScaleFit::Screen WindowScale::fitOf(QScreen *screen) const
{
    return {desktopScale(screen), largestOn(screen, estimatedFrame), Twips::layoutScale()};
}

qreal WindowScale::scaleOn(QScreen *screen) const { return ScaleFit::chosen(fitOf(screen), m_zoom); }

void WindowScale::rescale()
{
    std::vector<QScreen *> changed;
    for (auto it = m_screens.begin(); it != m_screens.end(); ++it) {
        const qreal scale = scaleOn(it.key());
        if (std::abs(scale - it->applied) < 1e-6)
            continue;
        it->applied = scale;
        // Qt scales the layout by the rest, from 100 % up: a layout made smaller is drawn at a
        // pixel to a pixel unless the screen gives room for a step more.
        qreal drawn = scale / Twips::layoutScale();
        if (Twips::layoutScale() < 1 && drawn < leastStepAbove)
            drawn = 1;
        QHighDpiScaling::setScreenFactor(it.key(), drawn / it->base);
        changed.push_back(it.key());
    }
    if (changed.empty())
        return;
    QGuiApplicationPrivate::resetCachedDevicePixelRatio(); // the pictures of a screen built next are made for it
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->windowHandle() && std::ranges::find(changed, window->windowHandle()->screen()) != changed.end())
            applyTo(window);
}

// The window's native size follows its screen's scale; Qt draws it anew at that scale.
void WindowScale::applyTo(QWidget *window)
{
    QPlatformWindow *native = nativeOf(window);
    if (!native || !isFramedWindow(window) || (window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return; // a minimised window is fitted when it shows again
    QWindow *handle = window->windowHandle();
    native->propagateSizeHints(); // a window of fixed size tells the system its one size in native pixels
    const QSize size = QHighDpi::toNativePixels(window->size(), handle);
    if (native->geometry().size() != size)
        native->setGeometry(QRect(native->geometry().topLeft(), size));
    // A buffer kept at the former scale is made again at this one; one given back stays so.
    if (QBackingStore *store = window->backingStore(); store && store->size() == window->size())
        store->resize(window->size());
    // Redrawn whole as Qt redraws a window moved to a screen of another scale: its buffer's
    // contents invalid, the controls told, every one painted again.
    const QScopedValueRollback redrawing(m_redrawing, true);
    emit handle->screenChanged(handle->screen());
    if (window->isVisible())
        keepInside(window);
}

// Moved inside the available area where it overhangs, by as little as it takes: a window larger
// than the area keeps its top-left corner (and its title bar) inside.
void WindowScale::keepInside(QWidget *window)
{
    QPlatformWindow *native = nativeOf(window);
    if (!native || !m_frame)
        return; // placed before its frame is known: checked again when it is
    const QRect client = native->geometry();
    const QRect frame = client.marginsAdded(*m_frame);
    const QRect area = window->windowHandle()->screen()->handle()->availableGeometry();
    const int left = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    const QPoint shift(left - frame.left(), top - frame.top());
    if (shift.isNull())
        return;
    QWindowPrivate::get(window->windowHandle())->positionAutomatic = false; // a place of the aid's, in native pixels
    native->setGeometry(client.translated(shift));
}

void WindowScale::learnFrame(QWidget *window)
{
    const QMargins frame = nativeOf(window)->frameMargins();
    if (frame.isNull() && m_frame)
        return; // not framed yet, or a window without a frame
    // The largest frame any of the windows has, so that each of them fits.
    const QMargins largest = m_frame ? QMargins(std::max(m_frame->left(), frame.left()), std::max(m_frame->top(), frame.top()),
                                                std::max(m_frame->right(), frame.right()),
                                                std::max(m_frame->bottom(), frame.bottom()))
                                     : frame;
    if (m_frame == largest)
        return;
    m_frame = largest;
    rescale();
}

void WindowScale::seen(QWidget *window)
{
    QWindow *handle = window->windowHandle();
    if (!handle || m_windows.contains(handle))
        return;
    m_windows.insert(handle, window);
    connect(handle, &QWindow::screenChanged, this, [this, handle] {
        if (QWidget *moved = m_windows.value(handle); moved && !m_redrawing)
            applyTo(moved); // drawn for the screen it was moved to
    });
    connect(handle, &QObject::destroyed, this, [this, handle] {
        m_windows.remove(handle);
        m_unseen.remove(handle);
    });
}

bool WindowScale::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        const Qt::KeyboardModifiers others = key->modifiers() & ~(Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier);
        if (!(key->modifiers() & Qt::ControlModifier) || others)
            break;
        switch (key->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            zoomBy(ScaleFit::zoomedIn);
            return true;
        case Qt::Key_Minus:
        case Qt::Key_Underscore:
            zoomBy(ScaleFit::zoomedOut);
            return true;
        case Qt::Key_0:
            zoomBy([](qreal, const ScaleFit::Screen &) { return 1.0; });
            return true;
        default:
            break;
        }
        break;
    }
    case QEvent::Expose: {
        // The first sight of a window shown: the system has framed and placed it.
        auto *handle = qobject_cast<QWindow *>(watched);
        QWidget *window = handle && handle->isExposed() && m_unseen.remove(handle) ? m_windows.value(handle) : nullptr;
        if (!window)
            break;
        learnFrame(window);
        if (QHighDpi::toNativePixels(window->size(), handle) != nativeOf(window)->geometry().size())
            applyTo(window); // scaled while it was minimised
        else
            keepInside(window);
        break;
    }
    case QEvent::Show:
    case QEvent::Hide:
        if (auto *window = qobject_cast<QWidget *>(watched); window && isFramedWindow(window) && !event->spontaneous()) {
            seen(window);
            if (event->type() == QEvent::Show) // checked at its first sight
                m_unseen.insert(window->windowHandle());
            else
                m_unseen.remove(window->windowHandle());
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void WindowScale::zoomBy(qreal (*step)(qreal, const ScaleFit::Screen &))
{
    QWidget *active = QApplication::activeWindow();
    QScreen *screen = active && active->windowHandle() ? active->windowHandle()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    m_zoom = step(m_zoom, fitOf(screen));
    rescale();
}
