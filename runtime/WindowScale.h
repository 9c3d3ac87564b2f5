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

// A screen as the scale is chosen for it: its desktop's scaling, the largest scale at which the
// windows fit it, and the smallest scale the windows can be drawn at: 100 % (Qt draws a window
// with no less than one pixel of the screen to a pixel of the layout), or the layout's own scale
// where the windows are laid out smaller.
struct Screen {
    qreal desktop;
    qreal largest;
    qreal smallest = 1;
};

// The scale a window takes before any zoom: the desktop's own where it fits, otherwise the
// largest that fits, but not below the smallest drawn.
qreal fitting(const Screen &screen);
// That scale zoomed by `zoom`, kept between half of it (or the smallest drawn) and the largest
// that fits.
qreal chosen(const Screen &screen, qreal zoom);

// The zoom a browser's steps (Ctrl+plus, Ctrl+minus) lead to from `zoom`: the next step up or
// down, no further than from the half of the fitting scale (or the smallest drawn) to the
// largest that fits.
qreal zoomedIn(qreal zoom, const Screen &screen);
qreal zoomedOut(qreal zoom, const Screen &screen);

} // namespace ScaleFit

// One scale for all the aid's windows. On every screen they are drawn at the desktop's own
// scaling where the largest of them fits the screen's available area (less its taskbars and
// panels) with its frame, and otherwise at the largest scale at which it fits; the layout stays
// the same, Qt draws text and lines at the scale. Qt draws nothing below 100 %: on a screen too
// small for the largest window at that, the windows are laid out smaller instead, once, before
// the first of them is made (Twips::layoutScale). The scale is chosen anew when a screen comes or goes or changes its size or scaling, and when the
// frames the window system gives are first known. Ctrl+plus (or Ctrl+=), Ctrl+minus and Ctrl+0
// zoom every window in a browser's steps. A window that the system places partly outside the
// available area is moved inside it.
class WindowScale : public QObject
{
    Q_OBJECT
public:
    // `largestClient`: the widest and tallest client area of all windows, in pixels at 100 %.
    explicit WindowScale(QSize largestClient, QObject *parent = nullptr);
    ~WindowScale() override;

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
    // `guess`: the frame, in device-independent pixels, while none has been measured.
    qreal largestOn(QScreen *screen, QMargins guess) const;
    ScaleFit::Screen fitOf(QScreen *screen) const;
    qreal scaleOn(QScreen *screen) const;
    void zoomBy(qreal (*step)(qreal, const ScaleFit::Screen &));
    void applyTo(QWidget *window);
    void keepInside(QWidget *window);
    void learnFrame(QWidget *window);
    void seen(QWidget *window);

    QSize m_largestClient; // at 100 %
    qreal m_zoom = 1;
    QHash<QScreen *, ScreenScale> m_screens;
    // The largest frame the window system has drawn around the aid's windows, in native pixels;
    // none until a window has been framed.
    std::optional<QMargins> m_frame;
    QHash<QWindow *, QPointer<QWidget>> m_windows; // the top-level windows shown so far
    QSet<QWindow *> m_unseen;                      // shown, and not yet framed and placed by the system
    bool m_redrawing = false; // while a window is told of its new scale as of a new screen
};
