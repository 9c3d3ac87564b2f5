/*
 * Clicks through the page and the windows around it, then compares which windows are visible,
 * where the page's frame stands and what its scroll bar reads. Every test builds its own harness,
 * so no window or scroll position passes from one test or data row to the next. Two ways of
 * leaving the page are set against each other: its button to the contents keeps the window and its
 * place, while closing the window discards both.
 */
#include "ScreenHarness.h"
#include "controls/FrameControl.h"
#include "controls/ScrollBarControl.h"

#include <QPointer>
#include <QTest>

// The page on light sources and photometry, its two popup windows and the windows it shares
// with other screens, driven through clicks where their controls are.
class TestLight1 : public QObject
{
    Q_OBJECT
private slots:
    void everyWayInOpensItsScreen_data();
    void everyWayInOpensItsScreen();
    void windowCaptionsStandAsDesigned_data();
    void windowCaptionsStandAsDesigned();
    void tableOpenedFromTheProblemsOutlivesThem();
    void opticalPhenomenaOpenWithoutTheFirstPage();
    void scrollArrowsMoveTheFrame_data();
    void scrollArrowsMoveTheFrame();
    void pageKeepsItsPlaceAcrossTheContents();
    void closeBoxBringsThePageBackAtTheTop();
};

namespace {

int frameTop(ScreenHarness &h, ScreenId id) { return h.frameTop(id); }
int barValue(ScreenHarness &h, ScreenId id)
{
    const ScrollBarControl *bar = h.screen(id) ? h.screen(id)->pageScrollBar() : nullptr;
    // qFail only records the failure and lets the code run on, so the caller still gets a number.
    // The -1 matches no value expected in these tests.
    if (!bar)
        QTest::qFail("the page is not shown with its scroll bar", __FILE__, __LINE__);
    return bar ? bar->value() : -1;
}

// The contents entry of the page lies in the part of the contents shown at start. False once
// a check has failed, or when the page did not show.
bool enterFromTheContents(ScreenHarness &h)
{
    // The contents are shown only when they are not on screen already, so a test can call this
    // again after the page has hidden them or has been closed.
    if (!h.screen(ScreenId::zmisttem) || !h.screen(ScreenId::zmisttem)->isVisible())
        h.show(ScreenId::zmisttem);
    h.click(ScreenId::zmisttem, "Label10");
    // QVERIFY returns without a value and cannot stand in a function that returns bool. The
    // failure is recorded here instead, and callers wrap the call in QVERIFY so that they stop
    // too.
    if (!QTest::currentTestFailed() && !h.registry->isVisible(ScreenId::fot))
        QTest::qFail("the contents entry does not show the page", __FILE__, __LINE__);
    return !QTest::currentTestFailed();
}

} // namespace

void TestLight1::everyWayInOpensItsScreen_data()
{
    using S = ScreenId;
    // The fields go by position, so a row that needs the last number but names no control before
    // it has to spell out an empty string there. The rows for Label25 differ only in that number.
    ScreenHarness::addWayIns({
            {"contents: fot", S::zmisttem, "Label10", S::fot},
            {"fot: зміст", S::fot, "Command2", S::zmisttem},
            {"fot: зміст, scrolled", S::fot, "Command2", S::zmisttem, "", 2},
            {"fot: Оптичні явища", S::fot, "Label5", S::opt, "Command1"},
            {"fot: Джерела світла", S::fot, "Label1", S::dzh_sv, "Command1"},
            {"fot: таблицею", S::fot, "Label25", S::cv_pot, "Command1", 1},
            {"fot: таблицею, at the end", S::fot, "Label25", S::cv_pot, "Command1", 2},
            {"fot: зразки розв'язування задач", S::fot, "Label38", S::zrz_fot, "Command1", 1},
            {"zrz_fot: За таблицею", S::zrz_fot, "Label21", S::cv_pot, "Command1"}
    });
}

void TestLight1::everyWayInOpensItsScreen()
{
    ScreenHarness h;
    QVERIFY(h.followWayInRow());
}

void TestLight1::windowCaptionsStandAsDesigned_data()
{
    // The enum travels through the table as an int and is cast back to ScreenId in the test.
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("caption");
    QTest::newRow("fot") << int(ScreenId::fot) << QStringLiteral("Електронний посібник з фізики, 7 клас");
    QTest::newRow("dzh_sv") << int(ScreenId::dzh_sv) << QStringLiteral("Електронний посібник з фізики, 7 клас");
    QTest::newRow("zrz_fot, without the class") << int(ScreenId::zrz_fot) << QStringLiteral("Електронний посібник з фізики");
}

void TestLight1::windowCaptionsStandAsDesigned()
{
    QFETCH(int, screen);
    QFETCH(QString, caption);
    ScreenHarness h;
    QCOMPARE(h.show(ScreenId(screen))->windowTitle(), caption);
}

// Closing the problems window must hide that window alone, though the table was opened from it.
void TestLight1::tableOpenedFromTheProblemsOutlivesThem()
{
    ScreenHarness h;
    h.show(ScreenId::fot);
    h.clickScrollArrow(ScreenId::fot, true);
    h.click(ScreenId::fot, "Label38");
    h.click(ScreenId::zrz_fot, "Label21");
    // The lists are compared in order. The outer parentheses keep the commas between the braces
    // from splitting the macro's arguments; lists of one entry do without them.
    QCOMPARE(h.visibleScreens(), (QStringList{"fot", "zrz_fot", "cv_pot"}));
    // Kept to compare addresses later: equal names in the visible list would not tell a reused
    // window from a newly built one.
    ScreenWindow *table = h.screen(ScreenId::cv_pot);

    h.click(ScreenId::zrz_fot, "Command1");
    QCOMPARE(h.visibleScreens(), (QStringList{"fot", "cv_pot"}));
    // The page's own link shows that same table window, not a second one.
    h.click(ScreenId::fot, "Label25");
    QCOMPARE(h.screen(ScreenId::cv_pot), table);
    QCOMPARE(h.visibleScreens(), (QStringList{"fot", "cv_pot"}));
    QVERIFY(h.failures.isEmpty());
}

void TestLight1::opticalPhenomenaOpenWithoutTheFirstPage()
{
    ScreenHarness h;
    QVERIFY(enterFromTheContents(h));
    h.click(ScreenId::fot, "Label5");
    QVERIFY2(h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
    QCOMPARE(h.visibleScreens(), (QStringList{"fot", "opt"}));
    // A null pointer says more than a hidden window would: the harness holds no such window at
    // all, so the link worked without it.
    QVERIFY(!h.screen(ScreenId::nauka));
    // Its "закрити" works as when the first page opened it.
    h.click(ScreenId::opt, "Command1");
    QCOMPARE(h.visibleScreens(), QStringList{"fot"});
}

// In each row top is 120 - value, and an arrow moves the value by 6000 within 0 to 6600. For "ddu"
// the value goes 6000, 6600 (not 12000), 600, which puts the frame at 120 - 600 = -480. For "ddud"
// the last step goes from 600 to exactly 6600.
void TestLight1::scrollArrowsMoveTheFrame_data()
{
    QTest::addColumn<QString>("arrows"); // d for the lower arrow, u for the upper one
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("top");
    QTest::newRow("one step down") << "d" << 6000 << -5880;
    QTest::newRow("down to the maximum") << "dd" << 6600 << -6480;
    QTest::newRow("past the maximum") << "ddd" << 6600 << -6480;
    QTest::newRow("back up from the maximum") << "ddu" << 600 << -480;
    QTest::newRow("back to the top") << "ddud" << 6600 << -6480;
    QTest::newRow("up at the top") << "du" << 0 << 120;
}

void TestLight1::scrollArrowsMoveTheFrame()
{
    QFETCH(QString, arrows);
    QFETCH(int, value);
    QFETCH(int, top);
    ScreenHarness h;
    h.show(ScreenId::fot);
    // Fixes the starting point that the expected tops are counted from; a wrong start would
    // otherwise look like a wrong step.
    QCOMPARE(frameTop(h, ScreenId::fot), 120);
    for (const QChar arrow : arrows)
        h.clickScrollArrow(ScreenId::fot, arrow == QLatin1Char('d'));
    QCOMPARE(barValue(h, ScreenId::fot), value);
    QCOMPARE(frameTop(h, ScreenId::fot), top);
}

void TestLight1::pageKeepsItsPlaceAcrossTheContents()
{
    ScreenHarness h;
    QVERIFY(enterFromTheContents(h));
    ScreenWindow *page = h.screen(ScreenId::fot);
    h.clickScrollArrow(ScreenId::fot, true);
    h.clickScrollArrow(ScreenId::fot, true);
    QCOMPARE(frameTop(h, ScreenId::fot), -6480);

    h.click(ScreenId::fot, "Command2");
    QCOMPARE(h.visibleScreens(), QStringList{"zmisttem"});
    h.click(ScreenId::zmisttem, "Label10");
    QCOMPARE(h.visibleScreens(), QStringList{"fot"});
    // The same window has to come back. A new one that merely had its scroll bar set would pass
    // the two checks below.
    QCOMPARE(h.screen(ScreenId::fot), page);
    QCOMPARE(barValue(h, ScreenId::fot), 6600);
    QCOMPARE(frameTop(h, ScreenId::fot), -6480);
    // The link at the foot of the page is where it was left, so it takes the click at once.
    h.click(ScreenId::fot, "Label38");
    QCOMPARE(h.visibleScreens(), (QStringList{"fot", "zrz_fot"}));
}

void TestLight1::closeBoxBringsThePageBackAtTheTop()
{
    ScreenHarness h;
    QVERIFY(enterFromTheContents(h));
    h.click(ScreenId::fot, "Label1"); // a popup window keeps the aid running once the page is gone
    h.clickScrollArrow(ScreenId::fot, true);
    h.clickScrollArrow(ScreenId::fot, true);
    // A QPointer turns null when its window is destroyed. A plain pointer would keep the old
    // address, which a new window might be given again, and the inequality below could then fail
    // by chance.
    QPointer<ScreenWindow> first = h.screen(ScreenId::fot);
    QVERIFY(first);
    first->close(); // what the close box does
    QVERIFY(!h.screen(ScreenId::fot));
    QCOMPARE(h.visibleScreens(), QStringList{"dzh_sv"});
    QCOMPARE(h.endings, 0);

    // The contents are hidden by now, so the helper shows them again before it clicks.
    QVERIFY(enterFromTheContents(h));
    QVERIFY(h.screen(ScreenId::fot) && h.screen(ScreenId::fot) != first);
    // The popup was opened before this new page and still comes second, so the list does not
    // follow the order of opening.
    QCOMPARE(h.visibleScreens(), (QStringList{"fot", "dzh_sv"}));
    QCOMPARE(frameTop(h, ScreenId::fot), 120);
    QCOMPARE(barValue(h, ScreenId::fot), 0);
}

QTEST_MAIN(TestLight1)
#include "tst_light1.moc"
