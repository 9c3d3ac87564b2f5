#include "ScreenHarness.h"
#include "ScreenWindow.h"
#include "Twips.h"
#include "WindowScale.h"

#include <QScreen>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

// The aid's windows on one real screen with a window manager (screen-fit.sh starts the X server,
// its scaling and its taskbar for each row of its table): every window lies wholly inside the
// screen's area above the taskbar with its frame, at the definition's width to height, drawn at
// the desktop's scaling where that fits, else at the largest scale that fits, one scale for all.
// The script says the desktop's scaling in AID_DESKTOP_SCALE.
class TestScreenFit : public QObject
{
    Q_OBJECT
private slots:
    void everyWindowLiesInsideTheScreen_data();
    void everyWindowLiesInsideTheScreen();
};

namespace {

QRect nativeFrameOf(const QWidget *window)
{
    const QPlatformWindow *native = window->windowHandle()->handle();
    return native->geometry().marginsAdded(native->frameMargins());
}

QRect nativeArea(const QWidget *window) { return window->windowHandle()->screen()->handle()->availableGeometry(); }

// The window manager frames and places a window a moment after it is mapped.
bool settled(const QWidget *window)
{
    return window->windowHandle()->handle()->frameMargins() != QMargins() && nativeArea(window).contains(nativeFrameOf(window));
}

} // namespace

void TestScreenFit::everyWindowLiesInsideTheScreen_data()
{
    QTest::addColumn<QList<int>>("screens");
    QTest::newRow("title, contents, a page, popups, tests")
        << QList<int>{int(ScreenId::vstup), int(ScreenId::zmisttem), int(ScreenId::nauka), int(ScreenId::tila),
                      int(ScreenId::oko), int(ScreenId::zz1), int(ScreenId::zz2), int(ScreenId::zz3)};
}

void TestScreenFit::everyWindowLiesInsideTheScreen()
{
    QFETCH(QList<int>, screens);
    const qreal desktop = qEnvironmentVariable("AID_DESKTOP_SCALE").toDouble();
    QVERIFY2(desktop >= 1, "AID_DESKTOP_SCALE is not set");
    ScreenHarness h;
    WindowScale scale(Twips::toPixels(ScreenCatalog::largestClient, 1));
    QList<qreal> scales;
    int widest = 0, tallest = 0;
    QRect area;
    for (int id : screens) {
        ScreenWindow *window = h.show(ScreenId(id));
        QVERIFY(window && QTest::qWaitForWindowExposed(window));
        const QString name = window->objectName();
        QTRY_VERIFY2_WITH_TIMEOUT(settled(window), qPrintable(QStringLiteral("%1: %2 lies outside %3").arg(
            name, QDebug::toString(nativeFrameOf(window)), QDebug::toString(nativeArea(window)))), 5000);
        // The scale of the window against its definition at 100 %, across and down: the same, to
        // a pixel's rounding (of the layout made smaller, where it is, and of the window's size).
        const QSize native = window->windowHandle()->handle()->geometry().size();
        const QSize client = Twips::toPixels(window->definition().window.client, 1);
        const qreal across = qreal(native.width()) / client.width(), down = qreal(native.height()) / client.height();
        QVERIFY2(std::abs(across - down) * std::min(client.width(), client.height()) <= 2,
                 qPrintable(QStringLiteral("%1: %2 x %3 pixels").arg(name).arg(native.width()).arg(native.height())));
        QVERIFY2(across <= desktop + 0.01, qPrintable(QStringLiteral("%1 at %2").arg(name).arg(across)));
        scales << across;
        widest = std::max(widest, nativeFrameOf(window).width());
        tallest = std::max(tallest, nativeFrameOf(window).height());
        area = nativeArea(window);
    }
    QVERIFY2(std::ranges::max(scales) - std::ranges::min(scales) < 0.01, qPrintable(QDebug::toString(scales))); // one scale for all
    // Below the desktop's scaling only as far as the widest or the tallest window needs.
    if (scales.first() < desktop - 0.01)
        QVERIFY2(widest >= area.width() * 0.95 || tallest >= area.height() * 0.95,
                 qPrintable(QStringLiteral("at %1 the windows leave room: %2 x %3 of %4").arg(scales.first()).arg(widest).arg(tallest).arg(QDebug::toString(area))));
}

QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
