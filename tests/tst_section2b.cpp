#include "ScreenHarness.h"
#include "controls/FrameControl.h"
#include "controls/ScrollBarControl.h"

#include <QPointer>
#include <QTest>

// The states-of-matter page and its three picture windows, driven through the real screens
// with clicks where their controls are: the ways in and out, the page's scroll bar, which
// places its frame at minus the value, and the page coming back afresh after its close box.
class TestSection2b : public QObject
{
    Q_OBJECT
private slots:
    void everyWayInAndOutReachesItsScreen_data();
    void everyWayInAndOutReachesItsScreen();
    void pictureWindowsStayOpenWhileThePageMovesOn();
    void scrollingPlacesTheFrameAtMinusTheValue();
    void pageKeepsWhereItWasScrolledWhileHidden();
    void closedThroughItsFrameThePageComesBackAtTheTop();
    void fogPictureLiesOverTheEdgeOfTheLargeOne();
};

namespace {

int frameTop(ScreenHarness &h, ScreenId id) { return h.screen(id)->frame({QStringLiteral("Frame1")})->topTwips(); }
int scrollValue(ScreenHarness &h, ScreenId id) { return h.screen(id)->pageScrollBar()->value(); }

// The neighbouring pages of the chain stand in as bare fixtures, so that the page's own
// buttons are tested whether or not those pages are defined yet.
QByteArray neighbour(const char *name)
{
    return "window: {caption: \"" + QByteArray(name) + "\", client: [13815, 9975]}\n"
           "controls:\n  - {label: Label1, caption: \"сторінка\", box: [600, 600, 4000, 375]}\n";
}

void defineNeighbours(ScreenHarness &h)
{
    h.definitions.define(ScreenId::ruhat, neighbour("ruhat"));
    h.definitions.define(ScreenId::masagust, neighbour("masagust"));
}

} // namespace

void TestSection2b::everyWayInAndOutReachesItsScreen_data()
{
    using S = ScreenId;
    ScreenHarness::addWayIns({
            {"contents: agregat", S::zmisttem, "Label15", S::agregat},
            {"agregat: зміст", S::agregat, "ag_zmist", S::zmisttem},
            {"agregat: назад", S::agregat, "ruh", S::ruhat},
            {"agregat: далі", S::agregat, "v_masa", S::masagust},
            {"agregat scrolled: зміст", S::agregat, "ag_zmist", S::zmisttem, "", 1},
            {"agregat: твердому, рідкому і газоподібному", S::agregat, "Label4", S::stan, "z_stan"},
            {"agregat: кристалічні", S::agregat, "Label17", S::krust, "z_krust"},
            {"agregat: аморфні", S::agregat, "Label18", S::amorf, "z_amorf"},
            {"agregat scrolled: кристалічні", S::agregat, "Label17", S::krust, "z_krust", 1},
            {"agregat scrolled: аморфні", S::agregat, "Label18", S::amorf, "z_amorf", 1}
    });
}

void TestSection2b::everyWayInAndOutReachesItsScreen()
{
    ScreenHarness h;
    defineNeighbours(h);
    QVERIFY(h.followWayInRow());
}

void TestSection2b::pictureWindowsStayOpenWhileThePageMovesOn()
{
    ScreenHarness h;
    defineNeighbours(h);
    h.show(ScreenId::agregat);
    for (const char *link : {"Label4", "Label17", "Label18"})
        h.click(ScreenId::agregat, link);
    QCOMPARE(h.visibleScreens(), (QStringList{"agregat", "stan", "krust", "amorf"}));
    // A second click on a link shows the same window again, not a second one.
    ScreenWindow *crystals = h.screen(ScreenId::krust);
    h.click(ScreenId::agregat, "Label17");
    QCOMPARE(h.screen(ScreenId::krust), crystals);

    h.click(ScreenId::agregat, "v_masa");
    QCOMPARE(h.visibleScreens(), (QStringList{"masagust", "stan", "krust", "amorf"}));
    h.click(ScreenId::krust, "z_krust");
    QCOMPARE(h.visibleScreens(), (QStringList{"masagust", "stan", "amorf"}));
    h.click(ScreenId::stan, "z_stan");
    h.click(ScreenId::amorf, "z_amorf");
    QCOMPARE(h.visibleScreens(), QStringList{"masagust"});
    QVERIFY(h.failures.isEmpty());
}

void TestSection2b::scrollingPlacesTheFrameAtMinusTheValue()
{
    ScreenHarness h;
    h.show(ScreenId::agregat);
    QCOMPARE(scrollValue(h, ScreenId::agregat), 0);
    QCOMPARE(frameTop(h, ScreenId::agregat), 120);
    // The change of 6000 passes the maximum of 2000, so one click goes from end to end.
    h.clickScrollArrow(ScreenId::agregat, true);
    QCOMPARE(scrollValue(h, ScreenId::agregat), 2000);
    QCOMPARE(frameTop(h, ScreenId::agregat), -2000);
    h.clickScrollArrow(ScreenId::agregat, true);
    QCOMPARE(scrollValue(h, ScreenId::agregat), 2000);
    QCOMPARE(frameTop(h, ScreenId::agregat), -2000);
    h.clickScrollArrow(ScreenId::agregat, false);
    QCOMPARE(scrollValue(h, ScreenId::agregat), 0);
    QCOMPARE(frameTop(h, ScreenId::agregat), 0); // not back at 120: the frame's margin is gone
    // The button bar does not move with the frame.
    QCOMPARE(h.control(ScreenId::agregat, "Frame2")->y(), 9240 / 15);
}

void TestSection2b::pageKeepsWhereItWasScrolledWhileHidden()
{
    ScreenHarness h;
    defineNeighbours(h);
    h.show(ScreenId::agregat);
    h.clickScrollArrow(ScreenId::agregat, true);
    ScreenWindow *page = h.screen(ScreenId::agregat);
    h.click(ScreenId::agregat, "ag_zmist");
    QVERIFY(!page->isVisible());
    h.click(ScreenId::zmisttem, "Label15");
    QCOMPARE(h.screen(ScreenId::agregat), page);
    QCOMPARE(h.visibleScreens(), QStringList{"agregat"});
    QCOMPARE(scrollValue(h, ScreenId::agregat), 2000);
    QCOMPARE(frameTop(h, ScreenId::agregat), -2000);
}

void TestSection2b::closedThroughItsFrameThePageComesBackAtTheTop()
{
    ScreenHarness h;
    h.show(ScreenId::zmisttem);
    h.click(ScreenId::zmisttem, "Label15");
    h.clickScrollArrow(ScreenId::agregat, true);
    h.clickScrollArrow(ScreenId::agregat, false);
    QCOMPARE(frameTop(h, ScreenId::agregat), 0);
    h.click(ScreenId::agregat, "ag_zmist");
    h.click(ScreenId::zmisttem, "Label15");
    QPointer<ScreenWindow> first = h.screen(ScreenId::agregat);
    first->close(); // what its close box does
    QVERIFY(!h.screen(ScreenId::agregat));
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());

    h.show(ScreenId::zmisttem);
    h.click(ScreenId::zmisttem, "Label15");
    QVERIFY(h.screen(ScreenId::agregat) && h.screen(ScreenId::agregat)->isVisible());
    QCOMPARE(scrollValue(h, ScreenId::agregat), 0);
    QCOMPARE(frameTop(h, ScreenId::agregat), 120);
    QVERIFY(h.failures.isEmpty());
}

void TestSection2b::fogPictureLiesOverTheEdgeOfTheLargeOne()
{
    ScreenHarness h;
    h.show(ScreenId::agregat);
    h.click(ScreenId::agregat, "Label4");
    ScreenWindow *window = h.screen(ScreenId::stan);
    QVERIFY(window && window->isVisible());
    // The large picture at its natural size, 622 x 448 pixels.
    QWidget *large = h.control(ScreenId::stan, "Image1");
    QCOMPARE(large->size(), QSize(622, 448));
    // Where both pictures' boxes hold the point (left 8160..9570, top 4455..7035 in the frame,
    // below the fog's caption), the fog picture is the one drawn and clicked.
    QWidget *frame = h.control(ScreenId::stan, "Frame1");
    const QPoint inBoth = frame->mapTo(window, QPoint(9000 / 15, 6000 / 15));
    QCOMPARE(window->childAt(inBoth), h.control(ScreenId::stan, "Image2"));
    // Left of the fog picture the large one shows.
    const QPoint largeOnly = frame->mapTo(window, QPoint(7800 / 15, 6600 / 15));
    QCOMPARE(window->childAt(largeOnly), large);
}

QTEST_MAIN(TestSection2b)
#include "tst_section2b.moc"
