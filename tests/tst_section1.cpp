/*
 * Walks through the reading pages as a user would, clicking links and buttons and then checking
 * which windows are visible, which window object serves a screen and where a scrolled frame
 * stands. Single steps from screen to screen are table rows that the harness runs, while longer
 * walks are written out in the tests. Each test builds its own ScreenHarness, and its steps depend
 * on the windows and scroll positions that the earlier steps left behind, so their order matters.
 */
#include "ScreenHarness.h"
#include "controls/FrameControl.h"
#include "controls/ScrollBarControl.h"

#include <QTest>

// The first section of the reading chain, its popup windows and the appendix windows, driven
// through the real screens with clicks where their controls are.
class TestSection1 : public QObject
{
    Q_OBJECT
private slots:
    void everyWayInOpensItsScreen_data();
    void everyWayInOpensItsScreen();
    void popupsStayOpenWhileThePagesMoveOn();
    void reopenedWindowIsTheSameWindow_data();
    void reopenedWindowIsTheSameWindow();
    void interactionPageKeepsWhereItWasScrolled();
    void densityTableKeepsItsPlaceAcrossCloseAndReopen();
};

namespace {

// Shows a screen and clicks a control of it, scrolling its page first where the control lies
// below the window. False once a check has failed.
bool follow(ScreenHarness &h, ScreenId from, const QString &control)
{
    if (h.show(from) && h.bringIntoView(from, control))
        h.click(from, control);
    // A failed check inside a helper returns only from that helper. The result lets callers wrap
    // this function in QVERIFY and so stop their own test too.
    return !QTest::currentTestFailed();
}

} // namespace

void TestSection1::everyWayInOpensItsScreen_data()
{
    using S = ScreenId;
    // Rows with a fifth value open a window over the page. That value names a control of the
    // opened window, such as Command1 of meh_yav or z_gust of tab_gust, which hides the window
    // when clicked.
    ScreenHarness::addWayIns({
            {"contents: nauka", S::zmisttem, "Label2", S::nauka},
            {"contents: fiz_vel", S::zmisttem, "Label3", S::fiz_vel},
            {"contents: vzayemodiya", S::zmisttem, "Label4", S::vzayemodiya},
            {"nauka: далі", S::nauka, "fiz_vel_d", S::fiz_vel},
            {"nauka: зміст", S::nauka, "Command1", S::zmisttem},
            {"fiz_vel: назад", S::fiz_vel, "nauka_n", S::nauka},
            {"fiz_vel: далі", S::fiz_vel, "vzayemodiya_d", S::vzayemodiya},
            {"fiz_vel: зміст", S::fiz_vel, "Command1", S::zmisttem},
            {"vzayemodiya: назад", S::vzayemodiya, "fiz_vel_n", S::fiz_vel},
            {"vzayemodiya: зміст", S::vzayemodiya, "zmist_p", S::zmisttem},
            {"nauka: фізичне тіло", S::nauka, "Label3", S::tila, "Command1"},
            {"nauka: механічні", S::nauka, "Label6", S::meh_yav, "Command1"},
            {"nauka: теплові", S::nauka, "Label5", S::tepl, "Command1"},
            {"nauka: електричні і магнітні", S::nauka, "Label8", S::elektr, "Command1"},
            {"nauka: оптичні", S::nauka, "Label9", S::opt, "Command1"},
            {"fiz_vel: частинні і кратні", S::fiz_vel, "Label34", S::od_vym, "Command1"},
            {"fiz_vel: вимірювальні прилади", S::fiz_vel, "Label31", S::vym_prylady, "Command1"},
            {"contents: od_vym", S::zmisttem, "Label21", S::od_vym, "Command1"},
            {"contents: tab_gust", S::zmisttem, "Label22", S::tab_gust, "z_gust"},
            {"contents: cv_pot", S::zmisttem, "Label23", S::cv_pot, "Command1"},
            {"contents: matem", S::zmisttem, "Label25", S::matem, "Command1"}
    });
}

void TestSection1::everyWayInOpensItsScreen()
{
    ScreenHarness h;
    // The columns are not fetched here: the row layout is a matter between addWayIns and
    // followWayInRow.
    QVERIFY(h.followWayInRow());
}

void TestSection1::popupsStayOpenWhileThePagesMoveOn()
{
    ScreenHarness h;
    h.show(ScreenId::nauka);
    const QStringList links{"Label3", "Label6", "Label5", "Label8", "Label9"};
    for (const QString &link : links)
        h.click(ScreenId::nauka, link);
    // Listed in the order of the links above, Label3 opening tila, Label6 meh_yav and so on. The
    // comparison is ordered, with the page first even when it was opened after the popups, as
    // fiz_vel is further down.
    const QStringList popups{"tila", "meh_yav", "tepl", "elektr", "opt"};
    QCOMPARE(h.visibleScreens(), QStringList{"nauka"} + popups);

    h.click(ScreenId::meh_yav, "Command1");
    QCOMPARE(h.visibleScreens(), (QStringList{"nauka", "tila", "tepl", "elektr", "opt"}));

    // Moving on replaces only the page: nauka leaves the list, fiz_vel takes its place and the
    // four remaining popups are untouched.
    h.click(ScreenId::nauka, "fiz_vel_d");
    QCOMPARE(h.visibleScreens(), (QStringList{"fiz_vel", "tila", "tepl", "elektr", "opt"}));
    h.click(ScreenId::fiz_vel, "Command1");
    QCOMPARE(h.visibleScreens(), (QStringList{"zmisttem", "tila", "tepl", "elektr", "opt"}));
    // An appendix window opened from the contents stays over the page chosen next.
    h.clickScrollArrow(ScreenId::zmisttem, true);
    // These clicks do not go through follow, so the contents are scrolled by hand: down for the
    // appendix entry Label21, back up for Label4.
    h.click(ScreenId::zmisttem, "Label21");
    h.clickScrollArrow(ScreenId::zmisttem, false);
    h.click(ScreenId::zmisttem, "Label4");
    QCOMPARE(h.visibleScreens(), (QStringList{"vzayemodiya", "tila", "tepl", "elektr", "opt", "od_vym"}));
    QVERIFY(h.failures.isEmpty());
}

void TestSection1::reopenedWindowIsTheSameWindow_data()
{
    // Screen ids travel as int and are cast back in the test. The type given to QFETCH must match
    // the one given here, or the fetch aborts the test.
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("firstFrom");
    QTest::addColumn<QString>("firstLink");
    QTest::addColumn<int>("secondFrom");
    QTest::addColumn<QString>("secondLink");
    using S = ScreenId;
    // Reaches one window through two different pages; the next row uses the same link both times.
    QTest::newRow("od_vym: contents, then fiz_vel") << int(S::od_vym) << int(S::zmisttem) << "Label21" << int(S::fiz_vel)
                                                    << "Label34";
    QTest::newRow("opt: nauka twice") << int(S::opt) << int(S::nauka) << "Label9" << int(S::nauka) << "Label9";
}

void TestSection1::reopenedWindowIsTheSameWindow()
{
    QFETCH(int, window);
    QFETCH(int, firstFrom);
    QFETCH(QString, firstLink);
    QFETCH(int, secondFrom);
    QFETCH(QString, secondLink);
    ScreenHarness h;
    QVERIFY(follow(h, ScreenId(firstFrom), firstLink));
    ScreenWindow *first = h.screen(ScreenId(window));
    QVERIFY(first && first->isVisible());
    QVERIFY(follow(h, ScreenId(secondFrom), secondLink));
    // Equal pointers show that the second link brought up the existing window, and the count of 1
    // that it is not listed twice.
    QCOMPARE(h.screen(ScreenId(window)), first);
    QCOMPARE(h.visibleScreens().count(ScreenCatalog::name(ScreenId(window))), 1);
    // Command1 hides the window and keeps the object, which is why the raw pointer can still be
    // read after the click and compared once more after reopening.
    h.click(ScreenId(window), "Command1");
    QVERIFY(!first->isVisible());
    QVERIFY(follow(h, ScreenId(secondFrom), secondLink));
    QCOMPARE(h.screen(ScreenId(window)), first);
    QVERIFY(first->isVisible());
}

void TestSection1::interactionPageKeepsWhereItWasScrolled()
{
    ScreenHarness h;
    QVERIFY(h.show(ScreenId::vzayemodiya));
    QCOMPARE(h.frameTop(ScreenId::vzayemodiya), 120);
    // From the first change on, the frame's top is minus the bar's value in twips, so 1000 gives
    // -1000.
    h.clickScrollArrow(ScreenId::vzayemodiya, true);
    QCOMPARE(h.screen(ScreenId::vzayemodiya)->pageScrollBar()->value(), 1000);
    QCOMPARE(h.frameTop(ScreenId::vzayemodiya), -1000);
    h.clickScrollArrow(ScreenId::vzayemodiya, false);
    QCOMPARE(h.frameTop(ScreenId::vzayemodiya), 0); // the frame's designed margin is gone after the first change
    // Leaves the page away from its starting state, so that the checks after the return can tell a
    // kept position from a fresh page with value 0 and top 120.
    h.clickScrollArrow(ScreenId::vzayemodiya, true);

    h.click(ScreenId::vzayemodiya, "fiz_vel_n");
    h.click(ScreenId::fiz_vel, "vzayemodiya_d");
    QCOMPARE(h.visibleScreens(), QStringList{"vzayemodiya"});
    QCOMPARE(h.screen(ScreenId::vzayemodiya)->pageScrollBar()->value(), 1000);
    QCOMPARE(h.frameTop(ScreenId::vzayemodiya), -1000);
}

void TestSection1::densityTableKeepsItsPlaceAcrossCloseAndReopen()
{
    ScreenHarness h;
    QVERIFY(follow(h, ScreenId::zmisttem, "Label22"));
    ScreenWindow *table = h.screen(ScreenId::tab_gust);
    QVERIFY(table);
    h.clickScrollArrow(ScreenId::tab_gust, true);
    h.clickScrollArrow(ScreenId::tab_gust, true);
    QCOMPARE(table->pageScrollBar()->value(), 8200);
    // Unlike the interaction page, this one keeps the 120 twips of its designed top in the sum:
    // 120 - 8200 = -8080.
    QCOMPARE(h.frameTop(ScreenId::tab_gust), -8080);
    h.click(ScreenId::tab_gust, "z_gust");
    QVERIFY(!table->isVisible());
    // The contents still stand where follow scrolled them, with Label22 in view, so a plain click
    // is enough.
    h.click(ScreenId::zmisttem, "Label22");
    QCOMPARE(h.screen(ScreenId::tab_gust), table);
    QCOMPARE(table->pageScrollBar()->value(), 8200);
    QCOMPARE(h.frameTop(ScreenId::tab_gust), -8080);
}

// The Q_OBJECT class is declared in a .cpp file, so the moc output has to be included after it for
// the program to link.
QTEST_MAIN(TestSection1)
#include "tst_section1.moc"
