#include "ScreenHarness.h"
#include "controls/FrameControl.h"
#include "controls/ScrollBarControl.h"

#include <QTest>
#include <QWindow>

// Three windows of the lens page: the focus window with its dialog border and no taskbar
// button, the scrolled window of the five image cases and the two worked problems. Each is
// driven through its real window: clicks on its button and on the arrows of its scroll bar.
class TestLenses3 : public QObject
{
    Q_OBJECT
private slots:
    void windowHasItsBorderAndTaskbarButton_data();
    void windowHasItsBorderAndTaskbarButton();
    void closeHidesOnlyItsOwnWindow_data();
    void closeHidesOnlyItsOwnWindow();
    void arrowsPlaceTheCasesFrameAtItsMarginLessTheValue_data();
    void arrowsPlaceTheCasesFrameAtItsMarginLessTheValue();
    void casesWindowComesBackWhereItWasLeft();
};

namespace {

// The page that opens these windows stands in as a bare fixture, so that closing one of them
// leaves a window open, as it does in the aid.
void definePage(ScreenHarness &h)
{
    h.definitions.define(ScreenId::linza, "window: {client: [13815, 9975]}\n"
                                          "controls:\n  - {label: Label1, caption: \"сторінка\", box: [600, 600, 4000, 375]}\n");
}

int scrollValue(ScreenHarness &h, ScreenId id) { return h.screen(id)->pageScrollBar()->value(); }

// Whether a click at the centre of the control, in its window, reaches it: it lies inside the
// window and nothing covers it.
bool clickReaches(ScreenHarness &h, ScreenId id, const QString &name)
{
    ScreenWindow *window = h.screen(id);
    const QPoint at = h.centreInWindow(id, name);
    return window->rect().contains(at) && window->childAt(at) == h.control(id, name);
}

} // namespace

void TestLenses3::windowHasItsBorderAndTaskbarButton_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("taskbar");
    QTest::addColumn<int>("border");
    QTest::addColumn<QSize>("client"); // twips
    QTest::newRow("fokus") << int(ScreenId::fokus) << false << int(BorderStyle::FixedDialog) << QSize(13095, 6375);
    QTest::newRow("doslid") << int(ScreenId::doslid) << true << int(BorderStyle::FixedSingle) << QSize(13785, 9945);
    QTest::newRow("zz_linza") << int(ScreenId::zz_linza) << true << int(BorderStyle::FixedSingle) << QSize(13815, 9975);
}

void TestLenses3::windowHasItsBorderAndTaskbarButton()
{
    QFETCH(int, screen);
    QFETCH(bool, taskbar);
    QFETCH(int, border);
    QFETCH(QSize, client);
    ScreenHarness h;
    ScreenWindow *window = h.show(ScreenId(screen));
    QVERIFY2(window && window->isVisible() && h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
    // A tool window gets no button on the taskbar; the window system sees the same type.
    const Qt::WindowType type = taskbar ? Qt::Window : Qt::Tool;
    QCOMPARE(window->windowType(), type);
    QVERIFY(window->windowHandle());
    QCOMPARE(window->windowHandle()->type(), type);
    // No close box, no minimise or maximise button: a bare title bar with the caption.
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(window->windowTitle(), QStringLiteral("Електронний посібник з фізики, 7 клас"));
    // A fixed border: the window keeps its client size and cannot be resized.
    const QSize pixels(client.width() / 15, client.height() / 15);
    QCOMPARE(window->size(), pixels);
    QCOMPARE(window->minimumSize(), pixels);
    QCOMPARE(window->maximumSize(), pixels);
    QCOMPARE(int(window->definition().window.border), border);
}

void TestLenses3::closeHidesOnlyItsOwnWindow_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("arrowClicks"); // on the lower arrow before "закрити"
    QTest::newRow("fokus") << int(ScreenId::fokus) << 0;
    QTest::newRow("doslid") << int(ScreenId::doslid) << 0;
    QTest::newRow("doslid scrolled to its end") << int(ScreenId::doslid) << 4;
    QTest::newRow("zz_linza") << int(ScreenId::zz_linza) << 0;
}

void TestLenses3::closeHidesOnlyItsOwnWindow()
{
    QFETCH(int, screen);
    QFETCH(int, arrowClicks);
    const ScreenId id = ScreenId(screen);
    ScreenHarness h;
    definePage(h);
    h.show(ScreenId::linza);
    ScreenWindow *window = h.show(id);
    for (int i = 0; i < arrowClicks; ++i)
        h.clickScrollArrow(id, true);
    QCOMPARE(h.visibleScreens(), (QStringList{"linza", ScreenCatalog::name(id)}));
    QCOMPARE(qobject_cast<QWidget *>(h.control(id, "Command1"))->property("text").toString(), QStringLiteral("закрити"));
    QVERIFY(clickReaches(h, id, "Command1"));
    h.click(id, "Command1");
    QCOMPARE(h.visibleScreens(), QStringList{"linza"});
    // Hidden, not discarded: the same window is shown again.
    QCOMPARE(h.screen(id), window);
    QCOMPARE(h.endings, 0);
    QVERIFY2(h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
}

void TestLenses3::arrowsPlaceTheCasesFrameAtItsMarginLessTheValue_data()
{
    QTest::addColumn<QString>("clicks"); // d: the lower arrow, u: the upper one
    QTest::addColumn<int>("value");
    // Steps of 6000 up to the maximum of 20000, where a step stops.
    QTest::newRow("d") << "d" << 6000;
    QTest::newRow("dd") << "dd" << 12000;
    QTest::newRow("ddd") << "ddd" << 18000;
    QTest::newRow("dddd: stops at the maximum") << "dddd" << 20000;
    QTest::newRow("ddddd: stays at the maximum") << "ddddd" << 20000;
    QTest::newRow("dddd u") << "ddddu" << 14000;
    QTest::newRow("dddd uu") << "dddduu" << 8000;
    QTest::newRow("dddd uuuu: back at 0") << "dddduuuu" << 0;
    QTest::newRow("u at 0") << "u" << 0;
}

void TestLenses3::arrowsPlaceTheCasesFrameAtItsMarginLessTheValue()
{
    QFETCH(QString, clicks);
    QFETCH(int, value);
    ScreenHarness h;
    const ScreenId id = ScreenId::doslid;
    h.show(id);
    QCOMPARE(scrollValue(h, id), 0);
    QCOMPARE(h.frameTop(id), 120);
    for (const QChar c : clicks)
        h.clickScrollArrow(id, c == QLatin1Char('d'));
    QCOMPARE(scrollValue(h, id), value);
    QCOMPARE(h.frameTop(id), 120 - value);
    QCOMPARE(h.control(id, "Frame1")->y(), (120 - value) / 15);
    // The button bar and the bottom strip stay where they are.
    QCOMPARE(h.control(id, "Frame2")->geometry(), QRect(240 / 15, 9000 / 15, 13095 / 15, 855 / 15));
    QCOMPARE(h.control(id, "Frame3")->geometry(), QRect(0, 9840 / 15, 13575 / 15, 135 / 15));
    QVERIFY(h.failures.isEmpty());
}

void TestLenses3::casesWindowComesBackWhereItWasLeft()
{
    ScreenHarness h;
    definePage(h);
    const ScreenId id = ScreenId::doslid;
    h.show(ScreenId::linza);
    ScreenWindow *window = h.show(id);
    // The heading of the fifth case lies below the window until the page is scrolled to it.
    QVERIFY(!clickReaches(h, id, "Label6"));
    QVERIFY(h.bringIntoView(id, "Label6"));
    const int value = scrollValue(h, id);
    QVERIFY(value > 0);
    QCOMPARE(h.frameTop(id), 120 - value);

    h.click(id, "Command1");
    QVERIFY(!window->isVisible());
    h.show(id);
    QCOMPARE(h.screen(id), window);
    QCOMPARE(scrollValue(h, id), value);
    QCOMPARE(h.frameTop(id), 120 - value);
    QVERIFY(clickReaches(h, id, "Label6"));
    QVERIFY(clickReaches(h, id, "Image5"));
    QCOMPARE(h.visibleScreens(), (QStringList{"linza", "doslid"}));
    QVERIFY2(h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
}

QTEST_MAIN(TestLenses3)
#include "tst_lenses3.moc"
