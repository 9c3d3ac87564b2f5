#include "ScreenHarness.h"
#include "controls/FrameControl.h"
#include "controls/ScrollBarControl.h"

#include <QScopeGuard>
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
    void draggedThumbMovesTheFrameOnlyOnRelease_data();
    void draggedThumbMovesTheFrameOnlyOnRelease();
    void wheelScrollsByLinesOfText_data();
    void wheelScrollsByLinesOfText();
    void wheelStaysWithinTheBar_data();
    void wheelStaysWithinTheBar();
    void arrowClicksStopAtTheMaximum();
    void frameWithoutMarginStartsAtItsDesignedTop();
    void positionIsKeptWhileHiddenAndLostWhenDiscarded();
    void barIsDrawnWithItsThumbWhereItsValueStands_data();
    void barIsDrawnWithItsThumbWhereItsValueStands();
};

namespace {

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
    QCOMPARE(h.frameTop(ScreenId::zmisttem), 120);
    h.clickAt(ScreenId::zmisttem, scroll->mapTo(h.screen(ScreenId::zmisttem), QPoint(8, scroll->height() - downY)));
    QCOMPARE(scroll->value(), 5000);
    QCOMPARE(h.frameTop(ScreenId::zmisttem), -4880);
    QCOMPARE(h.frame(ScreenId::zmisttem)->x(), 8); // its left stays at 120 twips
    h.clickAt(ScreenId::zmisttem, scroll->mapTo(h.screen(ScreenId::zmisttem), QPoint(8, upY)));
    QCOMPARE(scroll->value(), 0);
    QCOMPARE(h.frameTop(ScreenId::zmisttem), 120);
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

// While the thumb is held nothing else moves the page (the wheel, the keys of the bar); on
// release the page stands where the thumb was let go.
void TestScrolling::draggedThumbMovesTheFrameOnlyOnRelease_data()
{
    QTest::addColumn<QString>("meanwhile");
    for (const char *input : {"nothing", "wheel", "page down", "arrow down"})
        QTest::newRow(input) << input;
}

void TestScrolling::draggedThumbMovesTheFrameOnlyOnRelease()
{
    QFETCH(QString, meanwhile);
    ScreenHarness h;
    h.show(ScreenId::zmisttem);
    ScrollBarControl *scroll = bar(h, ScreenId::zmisttem);
    QSignalSpy changes(scroll, &QScrollBar::valueChanged);
    const QPoint thumb(scroll->width() / 2, scroll->height() / 4); // the thumb covers half the track at 0
    QTest::mousePress(scroll, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(scroll, thumb + QPoint(0, 150));
    const int held = scroll->sliderPosition();
    if (meanwhile == QLatin1String("wheel"))
        h.wheel(ScreenId::zmisttem, QStringLiteral("Frame1"), -360);
    else if (meanwhile == QLatin1String("page down"))
        QTest::keyClick(scroll, Qt::Key_PageDown);
    else if (meanwhile == QLatin1String("arrow down"))
        QTest::keyClick(scroll, Qt::Key_Down);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(h.frameTop(ScreenId::zmisttem), 120);
    QVERIFY(held > 0);
    QCOMPARE(scroll->sliderPosition(), held);
    QTest::mouseRelease(scroll, Qt::LeftButton, {}, thumb + QPoint(0, 150));
    QCOMPARE(changes.count(), 1);
    const int value = scroll->value();
    QCOMPARE(value, held);
    QVERIFY(value > 0 && value < 5000);
    QCOMPARE(h.frameTop(ScreenId::zmisttem), 120 - value);
}

void TestScrolling::wheelScrollsByLinesOfText_data()
{
    QTest::addColumn<int>("lines"); // the desktop's lines per notch
    QTest::addColumn<int>("step");  // twips per notch: that many lines of 12 pt body text, 280 twips each
    QTest::newRow("three lines") << 3 << 840;
    QTest::newRow("one line") << 1 << 280;
}

void TestScrolling::wheelScrollsByLinesOfText()
{
    QFETCH(int, lines);
    QFETCH(int, step);
    const int desktopLines = QApplication::wheelScrollLines();
    QApplication::setWheelScrollLines(lines);
    const auto restore = qScopeGuard([=] { QApplication::setWheelScrollLines(desktopLines); });
    ScreenHarness h;
    h.show(ScreenId::zmisttem);
    // Turned over an entry: the label and its frame leave the wheel to the window.
    h.wheel(ScreenId::zmisttem, "Label3", -120);
    QCOMPARE(bar(h, ScreenId::zmisttem)->value(), step);
    QCOMPARE(h.frameTop(ScreenId::zmisttem), 120 - step);
    // Parts of a notch, as touchpads send them, add up to one.
    h.wheel(ScreenId::zmisttem, "Label3", -50);
    QCOMPARE(bar(h, ScreenId::zmisttem)->value(), step);
    h.wheel(ScreenId::zmisttem, "Label3", -70);
    QCOMPARE(bar(h, ScreenId::zmisttem)->value(), 2 * step);
    for (int i = 0; i < 20; ++i)
        h.wheel(ScreenId::zmisttem, "Label3", -120);
    QCOMPARE(bar(h, ScreenId::zmisttem)->value(), 5000);
    h.wheel(ScreenId::zmisttem, "Label3", 120);
    QCOMPARE(h.frameTop(ScreenId::zmisttem), 120 - 5000 + step);
}

void TestScrolling::wheelStaysWithinTheBar_data()
{
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<int>("value"); // where the bar ends
    constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    QTest::newRow("towards the user, far") << QList<int>{least, least, least} << 5000;
    QTest::newRow("away from the user, far") << QList<int>{most, most, most} << 0;
    QTest::newRow("back and forth") << QList<int>{least, most, least, most, least} << 5000;
}

void TestScrolling::wheelStaysWithinTheBar()
{
    QFETCH(QList<int>, deltas);
    QFETCH(int, value);
    ScreenHarness h;
    h.show(ScreenId::zmisttem);
    for (int delta : deltas) {
        h.wheel(ScreenId::zmisttem, "Label3", delta);
        const int now = bar(h, ScreenId::zmisttem)->value();
        QVERIFY2(now >= 0 && now <= 5000, qPrintable(QString::number(now)));
        QCOMPARE(h.frameTop(ScreenId::zmisttem), 120 - now);
    }
    QCOMPARE(bar(h, ScreenId::zmisttem)->value(), value);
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
        QCOMPARE(h.frameTop(ScreenId::zz2), 120 - value);
        QCOMPARE(h.frame(ScreenId::zz2)->x(), 8); // the frame keeps its left of 120 twips
    }
    // Keys while the bar has the focus move it too.
    bar(h, ScreenId::zz2)->setFocus();
    h.key(ScreenId::zz2, Qt::Key_Home);
    QCOMPARE(h.frameTop(ScreenId::zz2), 120);
    h.key(ScreenId::zz2, Qt::Key_PageDown);
    QCOMPARE(h.frameTop(ScreenId::zz2), -5880);
    QVERIFY(h.failures.isEmpty());
}

void TestScrolling::frameWithoutMarginStartsAtItsDesignedTop()
{
    ScreenHarness h;
    h.definitions.define(ScreenId::vzayemodiya, scrolledPage(1000, 3500, 0));
    h.show(ScreenId::vzayemodiya);
    QCOMPARE(h.frameTop(ScreenId::vzayemodiya), 120);
    h.clickScrollArrow(ScreenId::vzayemodiya, true);
    QCOMPARE(h.frameTop(ScreenId::vzayemodiya), -1000);
    h.clickScrollArrow(ScreenId::vzayemodiya, false);
    QCOMPARE(h.frameTop(ScreenId::vzayemodiya), 0); // not 120 once the bar has moved
}

void TestScrolling::positionIsKeptWhileHiddenAndLostWhenDiscarded()
{
    ScreenHarness h;
    h.show(ScreenId::zmisttem);
    h.clickScrollArrow(ScreenId::zmisttem, true);
    h.registry->hideScreen(ScreenId::zmisttem);
    h.show(ScreenId::zmisttem);
    QCOMPARE(bar(h, ScreenId::zmisttem)->value(), 5000);
    QCOMPARE(h.frameTop(ScreenId::zmisttem), -4880);
    h.screen(ScreenId::zmisttem)->close();
    h.show(ScreenId::zmisttem);
    QCOMPARE(bar(h, ScreenId::zmisttem)->value(), 0);
    QCOMPARE(h.frameTop(ScreenId::zmisttem), 120);
}

void TestScrolling::barIsDrawnWithItsThumbWhereItsValueStands_data()
{
    QTest::addColumn<int>("arrowClicks"); // on the down arrow; more than one goes back up
    QTest::addColumn<bool>("shownAgain");
    QTest::newRow("at start") << 0 << false;
    QTest::newRow("at the end") << 1 << false;
    QTest::newRow("at the end, shown again") << 1 << true;
    QTest::newRow("back at the top, shown again") << 2 << true;
}

void TestScrolling::barIsDrawnWithItsThumbWhereItsValueStands()
{
    QFETCH(int, arrowClicks);
    QFETCH(bool, shownAgain);
    ScreenHarness h;
    ScreenWindow *window = h.show(ScreenId::zmisttem);
    ScrollBarControl *scroll = bar(h, ScreenId::zmisttem);
    (void)window->grab(); // drawn once at the start
    for (int i = 0; i < arrowClicks; ++i)
        h.clickScrollArrow(ScreenId::zmisttem, i % 2 == 0);
    if (shownAgain) {
        h.registry->hideScreen(ScreenId::zmisttem);
        h.show(ScreenId::zmisttem);
    }
    const QImage drawn = window->grab(scroll->geometry()).toImage().convertToFormat(QImage::Format_RGB32);

    // A plain bar of the toolkit at the same value, on the same window background.
    QWidget ground;
    ground.setPalette(window->palette());
    ground.setAutoFillBackground(true);
    ground.resize(scroll->size());
    QScrollBar plain(Qt::Vertical, &ground);
    plain.setRange(scroll->minimum(), scroll->maximum());
    plain.setPageStep(scroll->pageStep());
    plain.setValue(scroll->value());
    plain.setGeometry(ground.rect());
    const QImage expected = ground.grab().toImage().convertToFormat(QImage::Format_RGB32);

    QCOMPARE(drawn.size(), expected.size());
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            differing += drawn.pixel(x, y) != expected.pixel(x, y);
    QVERIFY2(differing <= 4, qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
}

QTEST_MAIN(TestScrolling)
#include "tst_scrolling.moc"
