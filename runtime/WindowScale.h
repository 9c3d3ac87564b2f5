#pragma once

#include <QHash>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <optional>

class QScreen;
class QWidget;
class QWindow;

// The sizes a window scale is chosen from, in native pixels of the screen, and the rules of
// choosing it: pure, so that they can be checked on their own.
namespace ScaleFit {

// The largest scale at which a window of `client` device-independent pixels, with a frame of
// `frame` native pixels around it, lies wholly inside `available`.
qreal largestFitting(QSize available, QMargins frame, QSize client);

// The scale a window takes on a screen scaled to `desktop` before any zoom: the desktop's own
// where it fits, otherwise the largest that fits, but never below 100 %, the least Qt can draw.
qreal fittingScale(qreal desktop, qreal largest);
// That scale zoomed by `zoom`, kept between half of it (or 100 %) and the largest that fits.
qreal chosen(qreal desktop, qreal largest, qreal zoom);

// The zoom a browser's steps (Ctrl+plus, Ctrl+minus) lead to from `zoom`: the next step up or
// down, no further than from the half of the fitting scale (or 100 %) to the largest that fits.
qreal zoomedIn(qreal zoom, qreal desktop, qreal largest);
qreal zoomedOut(qreal zoom, qreal desktop, qreal largest);

} // namespace ScaleFit

// One scale for all the aid's windows. On every screen they are drawn at the desktop's own
// scaling where the largest of them fits the screen's available area (less its taskbars and
// panels) with its frame, and otherwise at the largest scale at which it fits; the layout stays
// the same, Qt draws text and lines at the scale. Qt draws nothing below 100 %: on a screen too
// small for the largest window at that, a window keeps its top-left corner inside the area. The
// scale is chosen anew when a screen comes or goes or changes its size or scaling, and when the
// frames the window system gives are first known. Ctrl+plus (or Ctrl+=), Ctrl+minus and Ctrl+0
// zoom every window in a browser's steps. A window that the system places partly outside the
// available area is moved inside it.
class WindowScale : public QObject
{
    Q_OBJECT
public:
    // `largestClient`: the client area of the largest window, in device-independent pixels.
    explicit WindowScale(QSize largestClient, QObject *parent = nullptr);
    ~WindowScale() override;

    // The zoom over the fitting scale: 1 until the user zooms.
    qreal zoom() const { return m_zoom; }
    // The scale the windows take on `screen` now.
    qreal scaleOn(QScreen *screen) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct ScreenScale {
        qreal base = 1;     // what Qt multiplies the factor set here by: the platform's own ratio and QT_SCALE_FACTOR
        qreal userOwn = 1;  // a user's QT_SCREEN_SCALE_FACTORS over the platform's scaling, as found at start
        qreal applied = -1; // the scale set on the screen
    };

    void watch(QScreen *screen);
    void rescale();
    qreal desktopScale(QScreen *screen) const;
    qreal largestOn(QScreen *screen) const;
    void zoomBy(qreal (*step)(qreal, qreal, qreal));
    void applyTo(QWidget *window);
    void keepInside(QWidget *window);
    void learnFrame(QWidget *window);
    void seen(QWidget *window);

    QSize m_largestClient;
    qreal m_zoom = 1;
    QHash<QScreen *, ScreenScale> m_screens;
    // The frame the window system draws around the aid's windows, in native pixels: estimated
    // until a window has been shown, then as measured.
    std::optional<QMargins> m_frame;
    QHash<QWindow *, QPointer<QWidget>> m_windows; // the top-level windows shown so far
    QSet<QWindow *> m_unseen;                      // shown, and not yet framed and placed by the system
};
