/*
 * Drives the real screens as a user would, by control name, and checks which windows are left.
 * Each test builds its own ScreenHarness, so no window or counter carries over from one test or
 * data row to the next. The usual path is to start or show a screen, send a click, key or frame
 * close, then compare the visible screens, the failures reported and the number of endings.
 * Identity checks on window pointers tell a hidden window from a discarded one.
 */
#include "ScreenHarness.h"
#include "controls/PushButtonControl.h"

#include <QTest>

// The registry over the real screens: start, the ways between the title screen, the contents
// and the information windows, and screens closed through their window frame.
class TestNavigation : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a test with its rows by name, so a slot and its _data slot must be renamed
    // together; a test left without its rows fails at QFETCH.
    void startShowsTheTitleScreenAlone();
    void keysStartTheWorkLikeAClick_data();
    void keysStartTheWorkLikeAClick();
    void informationWindowsAreSingleAndOutliveTheTitleScreen();
    void contentsEntryOfAnUndefinedScreenReportsAndStops_data();
    void contentsEntryOfAnUndefinedScreenReportsAndStops();
    void closingThroughTheFrameDiscardsTheScreen();
    void theApplicationEndsWhenNoScreenIsLeft_data();
    void theApplicationEndsWhenNoScreenIsLeft();
    void titleButtonWrapsItsCaption();
};

void TestNavigation::startShowsTheTitleScreenAlone()
{
    ScreenHarness h;
    QVERIFY(h.registry->start());
    QCOMPARE(h.visibleScreens(), QStringList{"vstup"});
    // A screen created but kept hidden would escape visibleScreens, so existence is compared too:
    // non-null for vstup, null for every other catalogue entry.
    for (const ScreenInfo &info : ScreenCatalog::all())
        QCOMPARE(h.screen(info.id) != nullptr, info.id == ScreenId::vstup);
    QCOMPARE(h.screen(ScreenId::vstup)->windowTitle(), QString("Електронний посібник з фізики, 7 клас"));
    QCOMPARE(h.screen(ScreenId::vstup)->size(), QSize(921, 665));
}

void TestNavigation::keysStartTheWorkLikeAClick_data()
{
    QTest::addColumn<int>("key");
    // Key_Return is the main keyboard's key; the keypad's has its own code, Key_Enter, and is not
    // tried here.
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestNavigation::keysStartTheWorkLikeAClick()
{
    QFETCH(int, key);
    ScreenHarness h;
    h.show(ScreenId::vstup);
    // Nothing has moved the focus yet, so zmist must hold it from the moment the screen is shown.
    QCOMPARE(h.screen(ScreenId::vstup)->focusWidget(), h.control(ScreenId::vstup, "zmist"));
    h.key(ScreenId::vstup, key);
    QCOMPARE(h.visibleScreens(), QStringList{"zmisttem"});
    QVERIFY(h.failures.isEmpty());
}

void TestNavigation::informationWindowsAreSingleAndOutliveTheTitleScreen()
{
    ScreenHarness h;
    h.show(ScreenId::vstup);
    h.click(ScreenId::vstup, "Label4");
    ScreenWindow *avt = h.screen(ScreenId::avt);
    QVERIFY(avt && avt->isVisible());
    h.click(ScreenId::vstup, "Label4");
    // The same address after a second click means the open window was reused.
    QCOMPARE(h.screen(ScreenId::avt), avt);
    // A click on the blank part of the link's box, far right of its centred text, counts too.
    h.click(ScreenId::vstup, "Label6", -1, QPoint(h.control(ScreenId::vstup, "Label6")->width() - 3, 3));
    QCOMPARE(h.visibleScreens(), (QStringList{"vstup", "avt", "lit"}));

    h.click(ScreenId::vstup, "zmist");
    // zmisttem comes first although it was shown last, so the expected order is not the order of
    // opening.
    QCOMPARE(h.visibleScreens(), (QStringList{"zmisttem", "avt", "lit"}));
    h.click(ScreenId::avt, "Command1");
    QCOMPARE(h.visibleScreens(), (QStringList{"zmisttem", "lit"}));
    QCOMPARE(h.screen(ScreenId::avt), avt); // hidden, not discarded
    h.click(ScreenId::lit, "Command1");
    QCOMPARE(h.visibleScreens(), QStringList{"zmisttem"});
    QCOMPARE(h.endings, 0);
    QVERIFY(h.failures.isEmpty());
}

void TestNavigation::contentsEntryOfAnUndefinedScreenReportsAndStops_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("contentsStays"); // the entry shows its page first, so the hide never comes
    QTest::newRow("hides first") << "Label2" << int(ScreenId::nauka) << false;
    QTest::newRow("shows first") << "Label10" << int(ScreenId::fot) << true;
    QTest::newRow("appendix") << "Label22" << int(ScreenId::tab_gust) << true;
}

void TestNavigation::contentsEntryOfAnUndefinedScreenReportsAndStops()
{
    QFETCH(QString, entry);
    QFETCH(int, target);
    QFETCH(bool, contentsStays);
    ScreenHarness h;
    h.definitions.withhold(ScreenId(target));
    h.show(ScreenId::zmisttem);
    QVERIFY(h.bringIntoView(ScreenId::zmisttem, entry));
    h.click(ScreenId::zmisttem, entry);
    // A failed QCOMPARE returns from the test, which keeps failures[0] below within range.
    QCOMPARE(h.failures.size(), 1);
    QVERIFY2(h.failures[0].contains(ScreenCatalog::name(ScreenId(target))), qPrintable(h.failures[0]));
    QVERIFY(!h.screen(ScreenId(target)));
    QCOMPARE(h.registry->isVisible(ScreenId::zmisttem), contentsStays);
    // In the "hides first" row the contents are already hidden when the target fails, so no screen
    // is left and one ending is due.
    QCOMPARE(h.endings, contentsStays ? 0 : 1);
}

void TestNavigation::closingThroughTheFrameDiscardsTheScreen()
{
    ScreenHarness h;
    h.show(ScreenId::vstup);
    h.click(ScreenId::vstup, "Label4");
    // QPointer turns null when the window is destroyed, where a plain pointer would dangle.
    QPointer<ScreenWindow> first = h.screen(ScreenId::avt);
    h.closeThroughFrame(ScreenId::avt);
    QVERIFY(!h.screen(ScreenId::avt));
    QTest::qWait(0);
    // Deferred deletions wait for an event loop that the running test has not returned to, so they
    // are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    h.click(ScreenId::vstup, "Label4");
    QVERIFY(h.screen(ScreenId::avt) && h.screen(ScreenId::avt)->isVisible());
    QCOMPARE(h.visibleScreens(), (QStringList{"vstup", "avt"}));
}

void TestNavigation::theApplicationEndsWhenNoScreenIsLeft_data()
{
    QTest::addColumn<bool>("lastThroughFrame"); // else by its own "закрити"
    QTest::newRow("last window closed by its button") << false;
    QTest::newRow("last window closed through its frame") << true;
}

void TestNavigation::theApplicationEndsWhenNoScreenIsLeft()
{
    QFETCH(bool, lastThroughFrame);
    ScreenHarness h;
    h.show(ScreenId::vstup);
    h.click(ScreenId::vstup, "Label6");
    h.closeThroughFrame(ScreenId::vstup);
    QCOMPARE(h.endings, 0); // the references window is still open
    QCOMPARE(h.visibleScreens(), QStringList{"lit"});
    if (lastThroughFrame)
        h.closeThroughFrame(ScreenId::lit);
    else
        h.click(ScreenId::lit, "Command1");
    QCOMPARE(h.visibleScreens(), QStringList{});
    // Exactly one: closing vstup earlier must not have counted.
    QCOMPARE(h.endings, 1);
}

void TestNavigation::titleButtonWrapsItsCaption()
{
    ScreenHarness h;
    h.show(ScreenId::vstup);
    auto *button = qobject_cast<PushButtonControl *>(h.control(ScreenId::vstup, "zmist"));
    QCOMPARE(button->wrapped().lineCount(), 2);
    // Two lines prove the wrap, and this proves that they fit the button.
    QVERIFY(button->wrapped().height() <= button->height());
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
