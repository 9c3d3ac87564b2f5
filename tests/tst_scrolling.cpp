#include "ScreenHarness.h"
#include "controls/FrameControl.h"
#include "controls/ScrollBarControl.h"

#include <QSignalSpy>
#include <QTest>

// Scroll bars that move a content frame: arrows, track, thumb, wheel and keys, the formula
// that places the frame, and the position kept while hidden and lost when discarded.
class TestScrolling : public QObject
{
    Q_OBJECT
private slots:
    void oneClickJumpsBetweenTheEnds_data();
    void oneClickJumpsBetweenTheEnds();
    void contentsShowTheirEntriesAtEachEnd();
    void draggedThumbMovesTheFrameOnlyOnRelease();
    void wheelScrollsByLinesOfText();
    void arrowClicksStopAtTheMaximum();
    void frameWithoutMarginStartsAtItsDesignedTop();
    void positionIsKeptWhileHiddenAndLostWhenDiscarded();
};

namespace {

int frameTop(ScreenHarness &h, ScreenId id) { return h.screen(id)->frame({QStringLiteral("Frame1")})->topTwips(); }
ScrollBarControl *bar(ScreenHarness &h, ScreenId id) { return h.screen(id)->pageScrollBar(); }

// A scrolled page in the layout of the long pages: a tall content frame, a button bar and a
// bottom strip above it, and the scroll bar along the right edge.
QByteArray scrolledPage(int maximum, int change, int origin)
{
    return QStringLiteral("window: {client: [13785, 9945]}\n"
                          "controls:\n"
                          "  - {frame: Frame3, border: false, box: [0, 9840, 13575, 135]}\n"
                          "  - {frame: Frame2, border: false, background: \"#FFFFC0\", box: [240, 9240, 13095, 615]}\n"
                          "  - {vscroll: VScroll1, box: [13560, 0, 255, 9975], max: %1, change: %2,\n"
                          "     on-change: [scroll: {frame: Frame1, origin: %3}]}\n"
                          "  - frame: Frame1\n    caption: \"зміст сторінки\"\n    box: [120, 120, 13335, 42480]\n"
                          "    controls:\n"
                          "      - {label: Label1, caption: \"текст\", box: [600, 720, 4000, 375]}\n")
        .arg(maximum)
        .arg(change)
        .arg(origin)
        .toUtf8();
}

} // namespace

void TestScrolling::oneClickJumpsBetweenTheEnds_data()
{
    QTest::addColumn<int>("downY"); // where to click, from the bar's bottom (arrow) ...
    QTest::addColumn<int>("upY");   // ... and from its top
    QTest::newRow("arrows") << 4 << 4;
    QTest::newRow("track") << 24 << 24;
}

void TestScrolling::oneClickJumpsBetweenTheEnds()
{
    QFETCH(int, downY);
    QFETCH(int, upY);
    ScreenHarness h;
    h.show(ScreenId::zmisttem);
    ScrollBarControl *scroll = bar(h, ScreenId::zmisttem);
    QCOMPARE(frameTop(h, ScreenId::zmisttem), 120);
    h.clickAt(ScreenId::zmisttem, scroll->mapTo(h.screen(ScreenId::zmisttem), QPoint(8, scroll->height() - downY)));
    QCOMPARE(scroll->value(), 5000);
    QCOMPARE(frameTop(h, ScreenId::zmisttem), -4880);
    h.clickAt(ScreenId::zmisttem, scroll->mapTo(h.screen(ScreenId::zmisttem), QPoint(8, upY)));
    QCOMPARE(scroll->value(), 0);
    QCOMPARE(frameTop(h, ScreenId::zmisttem), 120);
}

void TestScrolling::contentsShowTheirEntriesAtEachEnd()
{
    ScreenHarness h;
    ScreenWindow *window = h.show(ScreenId::zmisttem);
    const int stripTop = window->control("Frame2")->y();
    const auto top = [&](const char *name) { return h.control(ScreenId::zmisttem, name)->mapTo(window, QPoint()).y(); };
    const auto bottom = [&](const char *name) { return top(name) + h.control(ScreenId::zmisttem, name)->height(); };
    QVERIFY(bottom("Label12") <= stripTop);  // "Сферичні лінзи. Формула лінзи"
    QVERIFY(bottom("Label13") > stripTop);   // "Фотоапарат. ..." needs scrolling
    h.clickScrollArrow(ScreenId::zmisttem, true);
    QVERIFY(top("Label15") >= 0);            // "Агрегатний стан речовини. ..."
    QVERIFY(top("Label7") < 0);             // the entry above it has passed the top
    QVERIFY(bottom("Label25") <= stripTop);  // the last appendix entry
    // The strip lies above the content frame and covers what passes beneath it.
    QCOMPARE(window->childAt(QPoint(100, stripTop + 4)), window->control("Frame2"));
}

void TestScrolling::draggedThumbMovesTheFrameOnlyOnRelease()
{
    ScreenHarness h;
    ScreenWindow *window = h.show(ScreenId::zmisttem);
    ScrollBarControl *scroll = bar(h, ScreenId::zmisttem);
    QSignalSpy changes(scroll, &QScrollBar::valueChanged);
    const QPoint thumb(scroll->width() / 2, scroll->height() / 4); // the thumb covers half the track at 0
    QTest::mousePress(scroll, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(scroll, thumb + QPoint(0, 150));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(frameTop(h, ScreenId::zmisttem), 120);
    QVERIFY(scroll->sliderPosition() > 0);
    QTest::mouseRelease(scroll, Qt::LeftButton, {}, thumb + QPoint(0, 150));
    QCOMPARE(changes.count(), 1);
    const int value = scroll->value();
    QVERIFY(value > 0 && value < 5000);
    QCOMPARE(frameTop(h, ScreenId::zmisttem), 120 - value);
    Q_UNUSED(window);
}

void TestScrolling::wheelScrollsByLinesOfText()
{
    ScreenHarness h;
    ScreenWindow *window = h.show(ScreenId::zmisttem);
    QWidget *entry = h.control(ScreenId::zmisttem, "Label3");
    // A wheel turned over a label: the label and its frame leave the event to their parent, so
    // the window's own handling gets it, as it gets every wheel event from the desktop.
    const auto wheel = [&](int delta) {
        const QPointF at = entry->rect().center();
        QWheelEvent overLabel(at, entry->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
        QApplication::sendEvent(entry, &overLabel);
        QVERIFY(!overLabel.isAccepted());
        const QPointF inWindow = entry->mapTo(window, at);
        QWheelEvent overWindow(inWindow, window->mapToGlobal(inWindow), QPoint(), QPoint(0, delta), Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window, &overWindow);
    };
    wheel(-120);
    const int step = ScreenWindow::wheelStepTwips();
    QCOMPARE(bar(h, ScreenId::zmisttem)->value(), step);
    QCOMPARE(frameTop(h, ScreenId::zmisttem), 120 - step);
    for (int i = 0; i < 10; ++i)
        wheel(-120);
    QCOMPARE(bar(h, ScreenId::zmisttem)->value(), 5000);
    wheel(120);
    QCOMPARE(frameTop(h, ScreenId::zmisttem), 120 - 5000 + step);
}

void TestScrolling::arrowClicksStopAtTheMaximum()
{
    ScreenHarness h;
    h.definitions.define(ScreenId::zz2, scrolledPage(32400, 6000, 120));
    h.show(ScreenId::zz2);
    const QList<int> values{6000, 12000, 18000, 24000, 30000, 32400};
    for (int value : values) {
        h.clickScrollArrow(ScreenId::zz2, true);
        QCOMPARE(bar(h, ScreenId::zz2)->value(), value);
        QCOMPARE(frameTop(h, ScreenId::zz2), 120 - value);
    }
    // Keys while the bar has the focus move it too.
    bar(h, ScreenId::zz2)->setFocus();
    h.key(ScreenId::zz2, Qt::Key_Home);
    QCOMPARE(frameTop(h, ScreenId::zz2), 120);
    h.key(ScreenId::zz2, Qt::Key_PageDown);
    QCOMPARE(frameTop(h, ScreenId::zz2), -5880);
    QVERIFY(h.failures.isEmpty());
}

void TestScrolling::frameWithoutMarginStartsAtItsDesignedTop()
{
    ScreenHarness h;
    h.definitions.define(ScreenId::vzayemodiya, scrolledPage(1000, 3500, 0));
    h.show(ScreenId::vzayemodiya);
    QCOMPARE(frameTop(h, ScreenId::vzayemodiya), 120);
    h.clickScrollArrow(ScreenId::vzayemodiya, true);
    QCOMPARE(frameTop(h, ScreenId::vzayemodiya), -1000);
    h.clickScrollArrow(ScreenId::vzayemodiya, false);
    QCOMPARE(frameTop(h, ScreenId::vzayemodiya), 0); // not 120 once the bar has moved
}

void TestScrolling::positionIsKeptWhileHiddenAndLostWhenDiscarded()
{
    ScreenHarness h;
    h.show(ScreenId::zmisttem);
    h.clickScrollArrow(ScreenId::zmisttem, true);
    h.registry->hideScreen(ScreenId::zmisttem);
    h.show(ScreenId::zmisttem);
    QCOMPARE(bar(h, ScreenId::zmisttem)->value(), 5000);
    QCOMPARE(frameTop(h, ScreenId::zmisttem), -4880);
    h.screen(ScreenId::zmisttem)->close();
    h.show(ScreenId::zmisttem);
    QCOMPARE(bar(h, ScreenId::zmisttem)->value(), 0);
    QCOMPARE(frameTop(h, ScreenId::zmisttem), 120);
}

QTEST_MAIN(TestScrolling)
#include "tst_scrolling.moc"
