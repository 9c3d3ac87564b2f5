/*
 * Clicks the page's links, buttons and scroll arrows through ScreenHarness, then checks which
 * windows are visible and where the content frame stands. Each test builds its own harness, so no
 * window or scroll position carries over from one to the next. Scroll value and frame position are
 * tied together: the frame's top is 120 minus the value, and the value stays between 0 and 7500
 * while an arrow click moves it by up to 6000. The order of clicks matters, as the page's Label18
 * and Label24 are clicked after scrolling down.
 */
#include "ScreenHarness.h"
#include "Twips.h"
#include "controls/FrameControl.h"
#include "controls/LabelControl.h"
#include "controls/ScrollBarControl.h"

#include <QTest>

// The page on refraction and dispersion and its three explanation windows, driven through the
// real screens with clicks where their controls are.
class TestRefraction : public QObject
{
    Q_OBJECT
private slots:
    void everyWayInOpensItsScreen_data();
    void everyWayInOpensItsScreen();
    void explanationWindowsOutliveThePage();
    void captionsStandAsDesigned_data();
    void captionsStandAsDesigned();
    void arrowClicksPlaceTheFrame_data();
    void arrowClicksPlaceTheFrame();
    void pageKeepsItsPlaceWhenLeftForTheContents();
    void lowestTextShowsAboveTheButtonsAtTheMaximum();
};

namespace {

const QString frame1 = QStringLiteral("Frame1");

// The screen must have been shown before, since neither the window nor its scroll bar is checked
// for null.
int barValue(ScreenHarness &h, ScreenId id) { return h.screen(id)->pageScrollBar()->value(); }

// Lets the tests compare which windows are visible without relying on the order in which they are
// listed. The list is taken by value, so the caller's stays as it was.
QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

// The contents' entry "Заломлення світла. Дисперсія світла".
void enterFromContents(ScreenHarness &h)
{
    // The contents may not exist yet or may be hidden; in both cases they are shown first. If they
    // are already up, the click goes to them as they stand, which is what a return from the page
    // needs.
    if (!h.screen(ScreenId::zmisttem) || !h.screen(ScreenId::zmisttem)->isVisible())
        h.show(ScreenId::zmisttem);
    h.click(ScreenId::zmisttem, QStringLiteral("Label24"));
}

} // namespace

void TestRefraction::everyWayInOpensItsScreen_data()
{
    using S = ScreenId;
    ScreenHarness::addWayIns({
            {"contents: zalom_sv", S::zmisttem, "Label24", S::zalom_sv},
            {"zalom_sv: зміст", S::zalom_sv, "Command1", S::zmisttem},
            {"zalom_sv: зміст, scrolled", S::zalom_sv, "Command1", S::zmisttem, "", 1},
            {"zalom_sv: заломлення світла", S::zalom_sv, "Label1", S::pr_zal, "Command1"},
            {"zalom_sv: повне відбивання", S::zalom_sv, "Label18", S::pov_vid, "Command1", 1},
            {"zalom_sv: спектр", S::zalom_sv, "Label24", S::spektr, "Command1", 1},
            {"zalom_sv: спектр, at the maximum", S::zalom_sv, "Label24", S::spektr, "Command1", 2}
    });
}

void TestRefraction::everyWayInOpensItsScreen()
{
    ScreenHarness h;
    QVERIFY(h.followWayInRow());
}

// Opens all three explanation windows from the page, leaves the page for the contents, then closes
// one window. After each stage the full list of visible screens is compared, so a window that
// vanished or appeared unasked is noticed as well.
void TestRefraction::explanationWindowsOutliveThePage()
{
    ScreenHarness h;
    enterFromContents(h);
    h.click(ScreenId::zalom_sv, QStringLiteral("Label1"));
    // Label1 is clicked at the starting position; the next two links are clicked after this step
    // down.
    h.clickScrollArrow(ScreenId::zalom_sv, true);
    h.click(ScreenId::zalom_sv, QStringLiteral("Label18"));
    h.click(ScreenId::zalom_sv, QStringLiteral("Label24"));
    QCOMPARE(sorted(h.visibleScreens()), sorted({"zalom_sv", "pr_zal", "pov_vid", "spektr"}));

    // Clicking a link of an open window again leaves one window.
    ScreenWindow *spectrum = h.screen(ScreenId::spektr);
    h.click(ScreenId::zalom_sv, QStringLiteral("Label24"));
    // The same pointer shows that the open window was used again, not closed and replaced by a new
    // one.
    QCOMPARE(h.screen(ScreenId::spektr), spectrum);
    QCOMPARE(h.visibleScreens().count(QStringLiteral("spektr")), 1);

    h.click(ScreenId::zalom_sv, QStringLiteral("Command1"));
    QCOMPARE(sorted(h.visibleScreens()), sorted({"zmisttem", "pr_zal", "pov_vid", "spektr"}));
    // The same control name acts differently here: on the page Command1 led to the contents, on
    // this window it closes just the window itself.
    h.click(ScreenId::pov_vid, QStringLiteral("Command1"));
    QCOMPARE(sorted(h.visibleScreens()), sorted({"zmisttem", "pr_zal", "spektr"}));
    QVERIFY2(h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
}

void TestRefraction::captionsStandAsDesigned_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("caption");
    // The blank at the end belongs to the expected title and is compared exactly, so it must not
    // be trimmed.
    QTest::newRow("zalom_sv ends in a blank") << int(ScreenId::zalom_sv) << "Електронний посібник з фізики, 7 клас ";
    QTest::newRow("pr_zal") << int(ScreenId::pr_zal) << "Електронний посібник з фізики, 7 клас";
    QTest::newRow("pov_vid") << int(ScreenId::pov_vid) << "Електронний посібник з фізики, 7 клас";
    QTest::newRow("spektr") << int(ScreenId::spektr) << "Електронний посібник з фізики, 7 клас";
}

void TestRefraction::captionsStandAsDesigned()
{
    QFETCH(int, screen);
    QFETCH(QString, caption);
    ScreenHarness h;
    QCOMPARE(h.show(ScreenId(screen))->windowTitle(), caption);
}

void TestRefraction::arrowClicksPlaceTheFrame_data()
{
    QTest::addColumn<int>("down");
    QTest::addColumn<int>("up");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("top");
    QTest::newRow("one down") << 1 << 0 << 6000 << 120 - 6000;
    // A second full step would reach 12000, so the value is held at 7500.
    QTest::newRow("two down stop at the maximum") << 2 << 0 << 7500 << 120 - 7500;
    QTest::newRow("three down stay at the maximum") << 3 << 0 << 7500 << 120 - 7500;
    // The step up counts from the held value, 7500 - 6000 = 1500, not from the 12000 that two full
    // steps would have made.
    QTest::newRow("two down, one up") << 2 << 1 << 1500 << 120 - 1500;
    QTest::newRow("one down, one up") << 1 << 1 << 0 << 120;
}

void TestRefraction::arrowClicksPlaceTheFrame()
{
    QFETCH(int, down);
    QFETCH(int, up);
    QFETCH(int, value);
    QFETCH(int, top);
    ScreenHarness h;
    h.show(ScreenId::zalom_sv);
    // Fixes the starting point, as each expected top is worked out from 120.
    QCOMPARE(h.frameTop(ScreenId::zalom_sv), 120);
    for (int i = 0; i < down; ++i)
        h.clickScrollArrow(ScreenId::zalom_sv, true);
    for (int i = 0; i < up; ++i)
        h.clickScrollArrow(ScreenId::zalom_sv, false);
    QCOMPARE(barValue(h, ScreenId::zalom_sv), value);
    QCOMPARE(h.frameTop(ScreenId::zalom_sv), top);
    // The scroll bar moves only the content frame: the button bar and the bottom strip stay.
    QCOMPARE(h.screen(ScreenId::zalom_sv)->frame({QStringLiteral("Frame2")})->topTwips(), 9240);
    QCOMPARE(h.screen(ScreenId::zalom_sv)->frame({QStringLiteral("Frame3")})->topTwips(), 9840);
}

void TestRefraction::pageKeepsItsPlaceWhenLeftForTheContents()
{
    ScreenHarness h;
    enterFromContents(h);
    // Kept to prove below that coming back shows this very window. A newly built one would start
    // at the top again and lose the reader's place.
    ScreenWindow *page = h.screen(ScreenId::zalom_sv);
    h.clickScrollArrow(ScreenId::zalom_sv, true);
    QCOMPARE(h.frameTop(ScreenId::zalom_sv), 120 - 6000);

    h.click(ScreenId::zalom_sv, QStringLiteral("Command1"));
    QCOMPARE(h.visibleScreens(), QStringList{"zmisttem"});
    // The contents are visible at this point, so this only clicks the entry and doesn't show them
    // anew.
    enterFromContents(h);
    QCOMPARE(h.visibleScreens(), QStringList{"zalom_sv"});
    QCOMPARE(h.screen(ScreenId::zalom_sv), page);
    QCOMPARE(barValue(h, ScreenId::zalom_sv), 6000);
    QCOMPARE(h.frameTop(ScreenId::zalom_sv), 120 - 6000);
    // The stretch shown is the same: the link to the spectrum still answers where it stood.
    h.click(ScreenId::zalom_sv, QStringLiteral("Label24"));
    QCOMPARE(sorted(h.visibleScreens()), sorted({"zalom_sv", "spektr"}));
}

void TestRefraction::lowestTextShowsAboveTheButtonsAtTheMaximum()
{
    ScreenHarness h;
    ScreenWindow *page = h.show(ScreenId::zalom_sv);
    h.clickScrollArrow(ScreenId::zalom_sv, true);
    // Two clicks are needed: the first reaches 6000, the second the maximum of 7500.
    h.clickScrollArrow(ScreenId::zalom_sv, true);
    QCOMPARE(barValue(h, ScreenId::zalom_sv), 7500);
    const int barTop = Twips::toPixels(9240); // the button bar's top in the window
    const FrameControl *content = page->frame({frame1});
    // Collects all labels that end too low instead of stopping at the first, so one failure lists
    // them together.
    QStringList hidden;
    int labels = 0;
    for (const LabelControl *label : content->findChildren<LabelControl *>()) {
        ++labels;
        // The position is mapped to the window, because a label's own coordinates are relative to
        // its parent and the frame has been scrolled. The height is that of the wrapped text, so
        // what counts is where the words end and not the label's box.
        const int bottom = label->mapTo(page, QPoint(0, 0)).y() + int(label->wrapped().height());
        if (bottom > barTop)
            hidden << QStringLiteral("%1 ends at %2 px, under the buttons at %3 px").arg(label->objectName()).arg(bottom).arg(barTop);
    }
    // Without this count, a frame in which no labels were found would pass, since the list of
    // hidden ones would be empty.
    QCOMPARE(labels, 30); // 27 texts and the three link labels
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join('\n')));
}

QTEST_MAIN(TestRefraction)
#include "tst_refraction.moc"
