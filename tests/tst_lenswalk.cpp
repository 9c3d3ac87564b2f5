#include "ScreenHarness.h"
#include "controls/FrameControl.h"
#include "controls/ScrollBarControl.h"

#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

// The lens-image walkthrough, driven with clicks where the pupil sees its controls: the two
// chains of drawings and their verdicts, the three fixed places of the page that leave the
// scroll bar's value alone, the concave part's first step clicked before its introduction, and
// the state kept while the window is hidden.
class TestLensWalk : public QObject
{
    Q_OBJECT
private slots:
    void startsWithTheFirstConvexDrawing();
    void readingOrderShowsOneDrawingPerConstruction();
    void stepsOutOfOrder_data();
    void stepsOutOfOrder();
    void scrollBarAfterAFixedPlace_data();
    void scrollBarAfterAFixedPlace();
    void concaveIntroductionGoesBelowTheLowestScrollPosition();
    void concaveStepOneBeforeItsIntroduction();
    void stateIsKeptAcrossCloseAndReopen();
    void closingThroughTheFrameStartsAfresh();
    void focusGoesFromTheScrollBarToTheButton();
};

namespace {

constexpr ScreenId walk = ScreenId::zobr_l;

// The drawings from the top of each stack down: a visible drawing covers those below it.
const QStringList convexStack{"Image4", "Image3", "Image2", "Image1"};
const QStringList concaveStack{"Image8", "Image7", "Image6", "Image5"};

QStringList visibleOf(ScreenHarness &h, const QStringList &names)
{
    QStringList shown;
    for (const QString &name : names)
        if (h.control(walk, name)->isVisible())
            shown << name;
    return shown;
}

QStringList visibleDrawings(ScreenHarness &h) { return visibleOf(h, convexStack + concaveStack); }
QStringList visibleVerdicts(ScreenHarness &h) { return visibleOf(h, {"Label10", "Label18"}); }

int scrollValue(ScreenHarness &h) { return h.screen(walk)->pageScrollBar()->value(); }

// What the window finds at the middle of a construction's drawings (the lowest drawing of the
// stack gives the common box): the drawing that the pupil sees there, or the button bar or
// nothing where that part of the page is out of view.
QString seenAt(ScreenHarness &h, const QString &lowest)
{
    ScreenWindow *window = h.screen(walk);
    QWidget *box = h.control(walk, lowest);
    const QPoint at = box->mapTo(window, box->rect().center());
    QWidget *seen = window->rect().contains(at) ? window->childAt(at) : nullptr;
    return seen ? seen->objectName() : QString();
}

// Clicks a control in the middle of its box as the pupil does: only where it is in view, above
// the button bar, and nothing covers it.
bool clickSeen(ScreenHarness &h, const QString &name)
{
    ScreenWindow *window = h.screen(walk);
    QWidget *target = h.control(walk, name);
    if (!target || !target->isVisible()) {
        QTest::qFail(qPrintable(name + " is not shown"), __FILE__, __LINE__);
        return false;
    }
    const QPoint at = target->mapTo(window, target->rect().center());
    if (!window->rect().contains(at) || window->childAt(at) != target) {
        QTest::qFail(qPrintable(name + " is not in view where the pupil could click it"), __FILE__, __LINE__);
        return false;
    }
    h.click(walk, name);
    return true;
}

// Drags the thumb of the page's scroll bar to the bottom of its track and lets it go there.
void dragThumbToTheBottom(ScreenHarness &h)
{
    ScrollBarControl *bar = h.screen(walk)->pageScrollBar();
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const QPoint from = thumb.center();
    const QPoint to(from.x(), bar->height() + thumb.height());
    QTest::mousePress(bar, Qt::LeftButton, {}, from);
    QTest::mouseMove(bar, to);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
}

// The lens page stands in as a small page whose link opens the walkthrough on top of it, as
// the link "Вчимось будувати зображення, що дає лінза." does.
void useStandInLensPage(ScreenHarness &h)
{
    h.definitions.define(ScreenId::linza,
                         "window: {client: [7200, 2400]}\n"
                         "controls:\n"
                         "  - {label: Label33, caption: \"Вчимось будувати зображення, що дає лінза.\",\n"
                         "     box: [240, 240, 6000, 375], transparent: true, color: \"#0000C0\",\n"
                         "     font: MS Sans Serif 12, on-click: [open: zobr_l]}\n");
}

void openFromThePage(ScreenHarness &h)
{
    if (!h.screen(ScreenId::linza) || !h.screen(ScreenId::linza)->isVisible())
        h.show(ScreenId::linza);
    h.click(ScreenId::linza, QStringLiteral("Label33"));
}

} // namespace

void TestLensWalk::startsWithTheFirstConvexDrawing()
{
    ScreenHarness h;
    h.show(walk);
    QCOMPARE(visibleDrawings(h), QStringList{"Image1"});
    QCOMPARE(visibleVerdicts(h), QStringList{});
    QCOMPARE(h.frameTop(walk), 120);
    QCOMPARE(scrollValue(h), 0);
    // The upper part of the first drawing is in view, the rest beneath the button bar.
    QCOMPARE(seenAt(h, "Image1"), QString("Image1"));
    QVERIFY2(h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
}

void TestLensWalk::readingOrderShowsOneDrawingPerConstruction()
{
    ScreenHarness h;
    h.show(walk);
    struct Step {
        QString click;
        QStringList visible; // from the top of the convex stack down, then the concave one
        int top;
        QStringList verdicts;
    };
    const QList<Step> steps{
        {"Label6", {"Image1"}, -2040, {}},
        {"Label7", {"Image2"}, -2040, {}},
        {"Label8", {"Image3"}, -2040, {}},
        {"Label9", {"Image4"}, -3600, {"Label10"}},
        {"Label12", {"Image4", "Image5"}, -11040, {"Label10"}},
        {"Label13", {"Image4", "Image6"}, -11040, {"Label10"}},
        {"Label14", {"Image4", "Image7"}, -11040, {"Label10"}},
        {"Label15", {"Image4", "Image8"}, -11040, {"Label10", "Label18"}},
    };
    for (const Step &step : steps) {
        QVERIFY(clickSeen(h, step.click));
        QCOMPARE(visibleDrawings(h), step.visible);
        QCOMPARE(h.frameTop(walk), step.top);
        QCOMPARE(visibleVerdicts(h), step.verdicts);
        QCOMPARE(scrollValue(h), 0);
        // The drawing just changed is in view and on top of its stack.
        const bool concave = step.visible.size() == 2;
        QCOMPARE(seenAt(h, concave ? "Image5" : "Image1"), step.visible.last());
    }
    // The concave verdict lies over its drawing in view; the scroll bar's first change puts the
    // page back by its value, and the convex result is there to be seen again.
    QVERIFY(clickSeen(h, "Label18"));
    h.clickScrollArrow(walk, true);
    QCOMPARE(h.frameTop(walk), -5880);
    QVERIFY(clickSeen(h, "Label9"));
    QVERIFY(clickSeen(h, "Label10"));
    QCOMPARE(h.frameTop(walk), -3600);
    QCOMPARE(seenAt(h, "Image1"), QString("Image4"));
    QCOMPARE(visibleVerdicts(h), (QStringList{"Label10", "Label18"}));
    QVERIFY2(h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
}

void TestLensWalk::stepsOutOfOrder_data()
{
    QTest::addColumn<QStringList>("clicks"); // "down" and "up" are clicks on the scroll bar's arrows
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QStringList>("verdicts");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("value");
    // The drawing seen in the middle of each construction's box, where it is in view at the end.
    QTest::addColumn<QString>("seenConvex");
    QTest::addColumn<QString>("seenConcave");

    QTest::newRow("convex step 3 first")
        << QStringList{"Label9"} << QStringList{"Image4", "Image1"} << QStringList{"Label10"}
        << -3600 << 0 << QString("Image4") << QString("");
    QTest::newRow("convex steps 1 and 2 after step 3")
        << QStringList{"Label9", "Label7", "Label8"} << QStringList{"Image4", "Image3"} << QStringList{"Label10"}
        << -3600 << 0 << QString("Image4") << QString("");
    QTest::newRow("subscript of convex step 3")
        << QStringList{"Label16"} << QStringList{"Image4", "Image1"} << QStringList{"Label10"}
        << -3600 << 0 << QString("Image4") << QString("");
    QTest::newRow("subscript after convex steps 1 and 2")
        << QStringList{"Label7", "Label8", "Label16"} << QStringList{"Image4"} << QStringList{"Label10"}
        << -3600 << 0 << QString("Image4") << QString("");
    QTest::newRow("convex introduction twice, after a step")
        << QStringList{"Label6", "Label7", "Label6"} << QStringList{"Image2"} << QStringList{}
        << -2040 << 0 << QString("Image2") << QString("");
    QTest::newRow("convex introduction after step 3")
        << QStringList{"Label9", "Label6"} << QStringList{"Image4", "Image1"} << QStringList{"Label10"}
        << -2040 << 0 << QString("Image4") << QString("");
    QTest::newRow("concave introduction twice")
        << QStringList{"down", "Label12", "Label12"} << QStringList{"Image1", "Image5"} << QStringList{} << -11040
        << 6000 << QString("") << QString("Image5");
    QTest::newRow("concave introduction again after step 2")
        << QStringList{"Label9", "Label12", "Label13", "Label14", "Label12"}
        << QStringList{"Image4", "Image1", "Image7", "Image5"} << QStringList{"Label10"}
        << -11040 << 0 << QString("") << QString("Image7");
    QTest::newRow("concave step 3 right after the introduction")
        << QStringList{"Label9", "Label12", "Label15"} << QStringList{"Image4", "Image1", "Image8", "Image5"}
        << QStringList{"Label10", "Label18"} << -11040 << 0 << QString("") << QString("Image8");
    QTest::newRow("subscript of concave step 3")
        << QStringList{"Label9", "Label12", "Label13", "Label14", "Label17"}
        << QStringList{"Image4", "Image1", "Image8"}
        << QStringList{"Label10", "Label18"} << -11040 << 0 << QString("") << QString("Image8");
    QTest::newRow("finished drawings stay")
        << QStringList{"Label9", "Label12", "Label15", "Label13", "Label14", "Label12"}
        << QStringList{"Image4", "Image1", "Image8", "Image7", "Image5"} << QStringList{"Label10", "Label18"}
        << -11040 << 0 << QString("") << QString("Image8");
    QTest::newRow("texts that are no steps")
        << QStringList{"Label1", "Label2", "Label3", "Label4", "Label5", "down", "Label11"}
        << QStringList{"Image1"} << QStringList{} << -5880 << 6000 << QString("Image1") << QString("");
    QTest::newRow("verdicts do nothing")
        << QStringList{"Label9", "Label12", "Label15", "Label18", "down", "Label9", "Label10"}
        << QStringList{"Image4", "Image1", "Image8", "Image5"} << QStringList{"Label10", "Label18"}
        << -3600 << 6000 << QString("Image4") << QString("");
}

void TestLensWalk::stepsOutOfOrder()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, visible);
    QFETCH(QStringList, verdicts);
    QFETCH(int, top);
    QFETCH(int, value);
    QFETCH(QString, seenConvex);
    QFETCH(QString, seenConcave);
    ScreenHarness h;
    h.show(walk);
    for (const QString &name : clicks) {
        if (name == "down" || name == "up")
            h.clickScrollArrow(walk, name == "down");
        else
            QVERIFY(clickSeen(h, name));
    }
    QVERIFY2(h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
    QCOMPARE(visibleDrawings(h), visible);
    QCOMPARE(visibleVerdicts(h), verdicts);
    QCOMPARE(h.frameTop(walk), top);
    QCOMPARE(scrollValue(h), value);
    if (!seenConvex.isEmpty())
        QCOMPARE(seenAt(h, "Image1"), seenConvex);
    if (!seenConcave.isEmpty())
        QCOMPARE(seenAt(h, "Image5"), seenConcave);
}

void TestLensWalk::scrollBarAfterAFixedPlace_data()
{
    QTest::addColumn<QStringList>("before"); // arrow clicks ("down", "up") before the jump
    QTest::addColumn<QString>("jump");
    QTest::addColumn<int>("jumpedTop");
    QTest::addColumn<bool>("down"); // the arrow clicked after the jump
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("top");

    QTest::newRow("convex introduction, down") << QStringList{} << "Label6" << -2040 << true << 6000 << -5880;
    QTest::newRow("convex step 3, down") << QStringList{} << "Label9" << -3600 << true << 6000 << -5880;
    QTest::newRow("subscript of convex step 3, down") << QStringList{} << "Label16" << -3600 << true << 6000 << -5880;
    QTest::newRow("concave introduction, down")
        << QStringList{"down"} << "Label12" << -11040 << true << 11000 << -10880;
    QTest::newRow("concave introduction, up") << QStringList{"down"} << "Label12" << -11040 << false << 0 << 120;
    QTest::newRow("convex step 3 at 6000, up") << QStringList{"down"} << "Label9" << -3600 << false << 0 << 120;
    QTest::newRow("convex step 3 at 6000, down") << QStringList{"down"} << "Label9" << -3600 << true << 11000 << -10880;
    QTest::newRow("concave introduction at the maximum, up")
        << QStringList{"down", "down"} << "Label12" << -11040 << false << 5000 << -4880;
}

void TestLensWalk::scrollBarAfterAFixedPlace()
{
    QFETCH(QStringList, before);
    QFETCH(QString, jump);
    QFETCH(int, jumpedTop);
    QFETCH(bool, down);
    QFETCH(int, value);
    QFETCH(int, top);
    ScreenHarness h;
    h.show(walk);
    for (const QString &arrow : before)
        h.clickScrollArrow(walk, arrow == "down");
    const int valueBefore = scrollValue(h);
    QVERIFY(clickSeen(h, jump));
    QCOMPARE(h.frameTop(walk), jumpedTop);
    QCOMPARE(scrollValue(h), valueBefore); // the thumb stays where it was
    h.clickScrollArrow(walk, down);
    QCOMPARE(scrollValue(h), value);
    QCOMPARE(h.frameTop(walk), top);
    QVERIFY2(h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
}

void TestLensWalk::concaveIntroductionGoesBelowTheLowestScrollPosition()
{
    ScreenHarness h;
    h.show(walk);
    // The scroll bar alone reaches no lower than 120 - 11000.
    QList<int> tops;
    for (int click = 0; click < 3; ++click) {
        h.clickScrollArrow(walk, true);
        tops << h.frameTop(walk);
    }
    QCOMPARE(tops, (QList<int>{-5880, -10880, -10880}));
    h.clickScrollArrow(walk, false);
    dragThumbToTheBottom(h);
    QCOMPARE(scrollValue(h), 11000);
    QCOMPARE(h.frameTop(walk), -10880);

    // The concave introduction puts the page 160 twips lower still; a drag of the thumb, still
    // at the bottom, brings it back to the lowest scroll position.
    QVERIFY(clickSeen(h, "Label12"));
    QCOMPARE(h.frameTop(walk), -11040);
    QCOMPARE(scrollValue(h), 11000);
    h.clickScrollArrow(walk, false);
    QVERIFY(clickSeen(h, "Label12"));
    QCOMPARE(scrollValue(h), 5000);
    dragThumbToTheBottom(h);
    QCOMPARE(scrollValue(h), 11000);
    QCOMPARE(h.frameTop(walk), -10880);

    // In the concave place the whole concave part is in view: heading, steps, drawing, verdict.
    QVERIFY(clickSeen(h, "Label12"));
    QVERIFY(clickSeen(h, "Label15"));
    for (const char *name : {"Label11", "Label13", "Label14", "Label17", "Label18"})
        QVERIFY(clickSeen(h, name));
    QCOMPARE(seenAt(h, "Image5"), QString("Image8"));
    QVERIFY2(h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
}

void TestLensWalk::concaveStepOneBeforeItsIntroduction()
{
    ScreenHarness h;
    h.show(walk);
    h.clickScrollArrow(walk, true);
    QCOMPARE(h.frameTop(walk), -5880);
    QVERIFY(!concaveStack.contains(seenAt(h, "Image5"))); // nothing drawn yet where the drawing goes
    QVERIFY(clickSeen(h, "Label13"));
    QCOMPARE(visibleDrawings(h), (QStringList{"Image1", "Image6"}));
    QCOMPARE(h.frameTop(walk), -5880); // the page stays where it was
    QCOMPARE(scrollValue(h), 6000);

    QVERIFY(clickSeen(h, "Label12"));
    QCOMPARE(h.frameTop(walk), -11040);
    QCOMPARE(visibleDrawings(h), (QStringList{"Image1", "Image6", "Image5"}));
    QCOMPARE(seenAt(h, "Image5"), QString("Image6")); // the introduction's drawing stays beneath
    QVERIFY2(h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
}

void TestLensWalk::stateIsKeptAcrossCloseAndReopen()
{
    ScreenHarness h;
    useStandInLensPage(h);
    openFromThePage(h);
    QCOMPARE(h.visibleScreens(), (QStringList{"linza", "zobr_l"}));
    ScreenWindow *window = h.screen(walk);
    for (const char *step : {"Label6", "Label7", "Label9"})
        QVERIFY(clickSeen(h, step));
    QVERIFY(clickSeen(h, "Label12"));
    QVERIFY(clickSeen(h, "Label13"));
    QCOMPARE(h.frameTop(walk), -11040);
    QCOMPARE(scrollValue(h), 0);

    QVERIFY(clickSeen(h, "Command1"));
    QCOMPARE(h.visibleScreens(), QStringList{"linza"});
    openFromThePage(h);
    QCOMPARE(h.screen(walk), window);
    QCOMPARE(h.visibleScreens(), (QStringList{"linza", "zobr_l"}));
    QCOMPARE(h.frameTop(walk), -11040);
    QCOMPARE(scrollValue(h), 0);
    QCOMPARE(visibleDrawings(h), (QStringList{"Image4", "Image2", "Image6"}));
    QCOMPARE(visibleVerdicts(h), QStringList{"Label10"});
    QCOMPARE(seenAt(h, "Image5"), QString("Image6"));

    // Scrolled and finished, closed again: the scroll bar and both results stay.
    QVERIFY(clickSeen(h, "Label17"));
    h.clickScrollArrow(walk, true);
    QVERIFY(clickSeen(h, "Command1"));
    openFromThePage(h);
    QCOMPARE(scrollValue(h), 6000);
    QCOMPARE(h.frameTop(walk), -5880);
    QCOMPARE(visibleVerdicts(h), (QStringList{"Label10", "Label18"}));
    QCOMPARE(visibleDrawings(h), (QStringList{"Image4", "Image2", "Image8", "Image6"}));
    QCOMPARE(h.endings, 0);
    QVERIFY2(h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
}

void TestLensWalk::closingThroughTheFrameStartsAfresh()
{
    ScreenHarness h;
    useStandInLensPage(h);
    openFromThePage(h);
    QVERIFY(clickSeen(h, "Label9"));
    h.clickScrollArrow(walk, true);
    h.closeThroughFrame(walk);
    QCOMPARE(h.visibleScreens(), QStringList{"linza"});
    openFromThePage(h);
    QCOMPARE(visibleDrawings(h), QStringList{"Image1"});
    QCOMPARE(visibleVerdicts(h), QStringList{});
    QCOMPARE(h.frameTop(walk), 120);
    QCOMPARE(scrollValue(h), 0);
    QVERIFY2(h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
}

void TestLensWalk::focusGoesFromTheScrollBarToTheButton()
{
    ScreenHarness h;
    ScreenWindow *window = h.show(walk);
    QCOMPARE(window->focusWidget(), h.control(walk, "VScroll1"));
    // The arrow key on the focused bar scrolls as its arrow does.
    h.key(walk, Qt::Key_Down);
    QCOMPARE(h.frameTop(walk), -5880);
    h.key(walk, Qt::Key_Tab);
    QCOMPARE(window->focusWidget(), h.control(walk, "Command1"));
    h.key(walk, Qt::Key_Space);
    QCOMPARE(h.visibleScreens(), QStringList{});
    QVERIFY2(h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
}

QTEST_MAIN(TestLensWalk)
#include "tst_lenswalk.moc"
