#include "ScreenHarness.h"
#include "ScreenWindow.h"
#include "Twips.h"
#include "WindowScale.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <QBackingStore>
#include <qpa/qplatformbackingstore.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

// The aid's windows on a laptop's screen at the 150 % that Windows picks for it, 1920 x 1008
// pixels above the taskbar: at 150 % the tallest window with its frame would be taller than
// that, so they all take the largest scale that fits; and the zoom keys.
class TestWindowScale : public QObject
{
    Q_OBJECT
private slots:
    void everyWindowFitsAndKeepsItsShape_data();
    void everyWindowFitsAndKeepsItsShape();
    void aWindowShownPartlyOutsideIsMovedInside();
    void zoomKeysStepBetweenOneHundredPercentAndTheLargestThatFits();
    void zoomingKeepsWhatThePupilDidAndWhereTheControlsAre();
};

namespace {

constexpr QSize screenPixels(1920, 1008);
constexpr int screenDpi = 144;   // 150 %

QRect nativeFrameOf(const QWidget *window)
{
    const QPlatformWindow *native = window->windowHandle()->handle();
    return native->geometry().marginsAdded(native->frameMargins());
}

QRect nativeArea(const QWidget *window) { return window->windowHandle()->screen()->handle()->availableGeometry(); }

// The ratio of width to height of the native window is the definition's, to a pixel's rounding.
void checkShape(const ScreenWindow *window)
{
    const QSize native = window->windowHandle()->handle()->geometry().size();
    const QSize client = Twips::toPixels(window->definition().window.client);
    const qreal ratio = window->devicePixelRatioF();
    QVERIFY2(std::abs(native.width() - client.width() * ratio) <= 1 && std::abs(native.height() - client.height() * ratio) <= 1,
             qPrintable(QStringLiteral("%1: %2 x %3 pixels at %4").arg(window->objectName()).arg(native.width()).arg(native.height()).arg(ratio)));
}

void zoom(ScreenWindow *window, Qt::Key key)
{
    QWidget *focus = window->focusWidget();
    QTest::keyClick(focus ? focus : window, key, Qt::ControlModifier);
    QTest::qWait(0);
}

// What the window shows (its buffer as the platform has it) is what the window draws afresh:
// after a change of scale nothing of the former scale is left in it, nor anything unpainted.
void checkShownAsDrawn(ScreenWindow *window)
{
    QTRY_VERIFY(!window->windowHandle()->handle()->geometry().isEmpty());
    QTest::qWait(50);
    const QImage shown = window->backingStore()->handle()->toImage().convertToFormat(QImage::Format_RGB32);
    const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), drawn.size());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            differing += shown.pixel(x, y) != drawn.pixel(x, y);
    QVERIFY2(differing * 1000 < shown.width() * shown.height(), qPrintable(QStringLiteral("%1: %2 pixels differ at %3")
        .arg(window->objectName()).arg(differing).arg(window->devicePixelRatioF())));
}

} // namespace

void TestWindowScale::everyWindowFitsAndKeepsItsShape_data()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("title") << int(ScreenId::vstup);
    QTest::newRow("contents") << int(ScreenId::zmisttem);
    QTest::newRow("a page") << int(ScreenId::nauka);
    QTest::newRow("the tallest popup") << int(ScreenId::oko);
    QTest::newRow("a popup") << int(ScreenId::tila);
    QTest::newRow("test 1") << int(ScreenId::zz1);
    QTest::newRow("test 2") << int(ScreenId::zz2);
    QTest::newRow("test 3") << int(ScreenId::zz3);
}

void TestWindowScale::everyWindowFitsAndKeepsItsShape()
{
    QFETCH(int, screen);
    ScreenHarness h;
    WindowScale scale(Twips::toPixels(ScreenCatalog::largestClient, 1));
    ScreenWindow *window = h.show(ScreenId(screen));
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::qWait(0);
    const qreal ratio = window->devicePixelRatioF();
    QVERIFY2(ratio < 1.5 && ratio > 1.4, qPrintable(QString::number(ratio))); // below the desktop's, as large as fits
    QCOMPARE(window->size(), Twips::toPixels(window->definition().window.client)); // the layout is the same
    checkShape(window);
    QVERIFY2(nativeArea(window).contains(nativeFrameOf(window)),
             qPrintable(QStringLiteral("%1 overhangs %2").arg(QDebug::toString(nativeFrameOf(window)), QDebug::toString(nativeArea(window)))));
    // The tallest window leaves no more than a few pixels of the screen's height: the largest scale that fits.
    if (ScreenId(screen) == ScreenId::oko)
        QVERIFY2(nativeFrameOf(window).height() >= screenPixels.height() - 2, qPrintable(QDebug::toString(nativeFrameOf(window))));
}

// Shown again where the system put it partly off the screen, it comes back inside, as near as
// it can to that place; a window inside stays where it is.
void TestWindowScale::aWindowShownPartlyOutsideIsMovedInside()
{
    ScreenHarness h;
    WindowScale scale(Twips::toPixels(ScreenCatalog::largestClient, 1));
    ScreenWindow *window = h.show(ScreenId::lin);
    QVERIFY(window && QTest::qWaitForWindowExposed(window));
    h.registry->hideScreen(ScreenId::lin);
    QPlatformWindow *native = window->windowHandle()->handle();
    const QRect area = nativeArea(window);
    const QPoint overhanging(area.right() - nativeFrameOf(window).width() / 2, 300);
    native->setGeometry(QRect(overhanging, native->geometry().size()));
    h.show(ScreenId::lin);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY2(area.contains(nativeFrameOf(window)), qPrintable(QDebug::toString(nativeFrameOf(window))));
    QCOMPARE(nativeFrameOf(window).right(), area.right());
    QCOMPARE(native->geometry().top(), 300);
    const QRect inside = nativeFrameOf(window);
    h.registry->hideScreen(ScreenId::lin);
    h.show(ScreenId::lin);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::qWait(0);
    QCOMPARE(nativeFrameOf(window), inside);
}

void TestWindowScale::zoomKeysStepBetweenOneHundredPercentAndTheLargestThatFits()
{
    ScreenHarness h;
    WindowScale scale(Twips::toPixels(ScreenCatalog::largestClient, 1));
    ScreenWindow *window = h.show(ScreenId::zmisttem);
    QVERIFY(window && QTest::qWaitForWindowExposed(window));
    const qreal fitting = window->devicePixelRatioF();
    zoom(window, Qt::Key_Plus); // as large as fits already
    QCOMPARE(window->devicePixelRatioF(), fitting);
    QList<qreal> steps{fitting};
    for (int press = 0; press < 8; ++press) {
        zoom(window, Qt::Key_Minus);
        steps << window->devicePixelRatioF();
    }
    for (int i = 1; i < steps.size(); ++i) // down in steps to 100 %, and no further
        QVERIFY2(steps[i] < steps[i - 1] || (steps[i] == 1 && steps[i - 1] == 1), qPrintable(QDebug::toString(steps)));
    QCOMPARE(steps.last(), 1.0);
    QVERIFY2(steps[1] > fitting * 0.85, qPrintable(QDebug::toString(steps))); // a browser's step, not a leap
    checkShape(window);
    checkShownAsDrawn(window);
    zoom(window, Qt::Key_Equal);
    QVERIFY(window->devicePixelRatioF() > 1);
    checkShownAsDrawn(window);
    // Moved to the screen's bottom right corner while small, it grows back inside the screen.
    const QRect small = nativeFrameOf(window);
    window->windowHandle()->handle()->setGeometry(window->windowHandle()->handle()->geometry().translated(
        nativeArea(window).bottomRight() - small.bottomRight()));
    QTest::qWait(0);
    zoom(window, Qt::Key_0);
    QCOMPARE(window->devicePixelRatioF(), fitting);
    checkShape(window);
    QVERIFY2(nativeArea(window).contains(nativeFrameOf(window)), qPrintable(QDebug::toString(nativeFrameOf(window))));
}

// A test half answered and scrolled, zoomed out and back: the same ticks, the same verdicts,
// the page where it was, and a click after the zoom lands on the control it is aimed at.
void TestWindowScale::zoomingKeepsWhatThePupilDidAndWhereTheControlsAre()
{
    ScreenHarness h;
    WindowScale scale(Twips::toPixels(ScreenCatalog::largestClient, 1));
    ScreenWindow *window = h.show(ScreenId::zz1);
    QVERIFY(window && QTest::qWaitForWindowExposed(window));
    const qreal fitting = window->devicePixelRatioF();
    QVERIFY(h.clickInView(ScreenId::zz1, QStringLiteral("Check2")));
    const QStringList verdicts = h.visibleVerdicts(ScreenId::zz1);
    QVERIFY(!verdicts.isEmpty());
    const int top = h.frameTop(ScreenId::zz1);
    zoom(window, Qt::Key_Minus);
    zoom(window, Qt::Key_Minus);
    QVERIFY(window->devicePixelRatioF() < fitting);
    checkShownAsDrawn(window);
    QCOMPARE(qobject_cast<QCheckBox *>(h.control(ScreenId::zz1, QStringLiteral("Check2")))->isChecked(), true);
    QCOMPARE(h.visibleVerdicts(ScreenId::zz1), verdicts);
    QCOMPARE(h.frameTop(ScreenId::zz1), top);
    QVERIFY(h.clickInView(ScreenId::zz1, QStringLiteral("Check2"))); // untick, at the zoomed scale
    QCOMPARE(qobject_cast<QCheckBox *>(h.control(ScreenId::zz1, QStringLiteral("Check2")))->isChecked(), false);
    zoom(window, Qt::Key_0);
    QCOMPARE(window->devicePixelRatioF(), fitting);
    QCOMPARE(h.frameTop(ScreenId::zz1), top);
}

// The screen is the platform's, set before the application is made.
int main(int argc, char *argv[])
{
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(QStringLiteral(R"({"screens": [{"name": "laptop", "width": %1, "height": %2, "logicalDpi": %3}]})")
                   .arg(screenPixels.width()).arg(screenPixels.height()).arg(screenDpi).toUtf8());
    file.close();
    // Named from its folder: the platform's options are split at colons, as in "C:\".
    QDir::setCurrent(folder.path());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screens.json");
    QApplication application(argc, argv);
    TestWindowScale test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowscale.moc"
