#include "ScreenHarness.h"
#include "Twips.h"
#include "controls/FrameControl.h"
#include "controls/LabelControl.h"
#include "controls/PictureControl.h"
#include "controls/ScrollBarControl.h"

#include <QTest>

// The page on the camera, the eye and the magnifying instruments with its windows on cameras,
// the eye and defects of vision, driven through the real screens with clicks where their
// controls are: the ways in and out, the page's scroll bar, which places its frame at 120 minus
// the value, and the page keeping its place while the contents are shown.
class TestLenses2 : public QObject
{
    Q_OBJECT
private slots:
    void everyWayInAndOutReachesItsScreen_data();
    void everyWayInAndOutReachesItsScreen();
    void windowsStayOpenWhileThePageMovesOn();
    void scrollingPlacesTheFrameAtItsMarginMinusTheValue();
    void pageKeepsWhereItWasScrolledAcrossTheContents();
    void everyLinkAndTheLowestTextCanBeScrolledIntoView();
    void windowsHaveTheirDesignedLayout_data();
    void windowsHaveTheirDesignedLayout();
    void picturesHaveTheirSizesAndCaptions_data();
    void picturesHaveTheirSizesAndCaptions();
    void defectsStandEitherSideOfTheHealthyEye();
};

namespace {

int scrollValue(ScreenHarness &h, ScreenId id) { return h.screen(id)->pageScrollBar()->value(); }

QString failuresOf(const ScreenHarness &h) { return h.failures.join('\n'); }

} // namespace

void TestLenses2::everyWayInAndOutReachesItsScreen_data()
{
    using S = ScreenId;
    ScreenHarness::addWayIns({
            {"contents: Фотоапарат. Проекційні апарати...", S::zmisttem, "Label13", S::pro_ap},
            {"pro_ap: зміст", S::pro_ap, "Command1", S::zmisttem},
            {"pro_ap scrolled: зміст", S::pro_ap, "Command1", S::zmisttem, "", 1},
            {"pro_ap: Фотоапарат -", S::pro_ap, "Label2", S::fotoaparat, "Command1"},
            {"pro_ap: Око -", S::pro_ap, "Label6", S::oko, "Command1"},
            {"pro_ap: Вади зору:", S::pro_ap, "Label8", S::vady, "Command1"},
            {"pro_ap scrolled: Вади зору:", S::pro_ap, "Label8", S::vady, "Command1", 1}
    });
}

void TestLenses2::everyWayInAndOutReachesItsScreen()
{
    ScreenHarness h;
    QVERIFY(h.followWayInRow());
}

void TestLenses2::windowsStayOpenWhileThePageMovesOn()
{
    ScreenHarness h;
    h.show(ScreenId::pro_ap);
    for (const char *link : {"Label2", "Label6", "Label8"}) {
        QVERIFY(h.bringIntoView(ScreenId::pro_ap, link));
        h.click(ScreenId::pro_ap, link);
    }
    QCOMPARE(h.visibleScreens(), (QStringList{"pro_ap", "fotoaparat", "oko", "vady"}));
    // A second click on a link shows the same window again, not a second one.
    ScreenWindow *eye = h.screen(ScreenId::oko);
    QVERIFY(h.bringIntoView(ScreenId::pro_ap, "Label6"));
    h.click(ScreenId::pro_ap, "Label6");
    QCOMPARE(h.screen(ScreenId::oko), eye);
    QCOMPARE(h.visibleScreens(), (QStringList{"pro_ap", "fotoaparat", "oko", "vady"}));

    QVERIFY(h.bringIntoView(ScreenId::pro_ap, "Command1"));
    h.click(ScreenId::pro_ap, "Command1");
    QCOMPARE(h.visibleScreens(), (QStringList{"zmisttem", "fotoaparat", "oko", "vady"}));
    // Each "закрити" hides its own window only.
    h.click(ScreenId::oko, "Command1");
    QCOMPARE(h.visibleScreens(), (QStringList{"zmisttem", "fotoaparat", "vady"}));
    h.click(ScreenId::vady, "Command1");
    h.click(ScreenId::fotoaparat, "Command1");
    QCOMPARE(h.visibleScreens(), QStringList{"zmisttem"});
    QCOMPARE(h.endings, 0);
    QVERIFY2(h.failures.isEmpty(), qPrintable(failuresOf(h)));
}

void TestLenses2::scrollingPlacesTheFrameAtItsMarginMinusTheValue()
{
    ScreenHarness h;
    h.show(ScreenId::pro_ap);
    QCOMPARE(scrollValue(h, ScreenId::pro_ap), 0);
    QCOMPARE(h.frameTop(ScreenId::pro_ap), 120);
    // Maximum 10600, change 6000: the second step down stops at the maximum.
    const struct { bool down; int value; } steps[] = {{true, 6000}, {true, 10600}, {true, 10600}, {false, 4600}, {false, 0}, {false, 0}};
    for (const auto &step : steps) {
        h.clickScrollArrow(ScreenId::pro_ap, step.down);
        QCOMPARE(scrollValue(h, ScreenId::pro_ap), step.value);
        QCOMPARE(h.frameTop(ScreenId::pro_ap), 120 - step.value);
        // The button bar and the bottom strip stay where they are.
        QCOMPARE(h.control(ScreenId::pro_ap, "Frame2")->geometry(), QRect(240 / 15, 9240 / 15, 13095 / 15, 615 / 15));
        QCOMPARE(h.control(ScreenId::pro_ap, "Frame3")->geometry(), QRect(0, 9840 / 15, 13575 / 15, 135 / 15));
    }
    QVERIFY2(h.failures.isEmpty(), qPrintable(failuresOf(h)));
}

void TestLenses2::pageKeepsWhereItWasScrolledAcrossTheContents()
{
    ScreenHarness h;
    h.show(ScreenId::zmisttem);
    QVERIFY(h.bringIntoView(ScreenId::zmisttem, "Label13"));
    h.click(ScreenId::zmisttem, "Label13");
    ScreenWindow *page = h.screen(ScreenId::pro_ap);
    QVERIFY(page && page->isVisible());
    QCOMPARE(h.frameTop(ScreenId::pro_ap), 120);
    h.clickScrollArrow(ScreenId::pro_ap, true);
    QCOMPARE(h.frameTop(ScreenId::pro_ap), -5880);

    h.click(ScreenId::pro_ap, "Command1");
    QCOMPARE(h.visibleScreens(), QStringList{"zmisttem"});
    QVERIFY(!page->isVisible());
    QVERIFY(h.bringIntoView(ScreenId::zmisttem, "Label13"));
    h.click(ScreenId::zmisttem, "Label13");
    QCOMPARE(h.visibleScreens(), QStringList{"pro_ap"});
    QCOMPARE(h.screen(ScreenId::pro_ap), page);
    QCOMPARE(scrollValue(h, ScreenId::pro_ap), 6000);
    QCOMPARE(h.frameTop(ScreenId::pro_ap), -5880);
    // The same stretch of content is under the pointer: the link to the defects of vision,
    // which lies below the first window-full, still opens its window without scrolling.
    const int before = scrollValue(h, ScreenId::pro_ap);
    QVERIFY(h.bringIntoView(ScreenId::pro_ap, "Label8"));
    QCOMPARE(scrollValue(h, ScreenId::pro_ap), before);
    h.click(ScreenId::pro_ap, "Label8");
    QCOMPARE(h.visibleScreens(), (QStringList{"pro_ap", "vady"}));
    QVERIFY2(h.failures.isEmpty(), qPrintable(failuresOf(h)));
}

void TestLenses2::everyLinkAndTheLowestTextCanBeScrolledIntoView()
{
    ScreenHarness h;
    h.show(ScreenId::pro_ap);
    // Links to windows built elsewhere are only scrolled to here, not clicked.
    for (const char *link : {"Label2", "Label6", "Label8", "Label32", "Label35", "Label44"})
        QVERIFY(h.bringIntoView(ScreenId::pro_ap, link));
    // With the scroll bar at its maximum every control of the frame lies above the button bar.
    for (int click = 0; click < 3; ++click)
        h.clickScrollArrow(ScreenId::pro_ap, true);
    QCOMPARE(scrollValue(h, ScreenId::pro_ap), 10600);
    ScreenWindow *window = h.screen(ScreenId::pro_ap);
    const int barTop = h.control(ScreenId::pro_ap, "Frame2")->geometry().top();
    QWidget *frame = h.frame(ScreenId::pro_ap);
    int lowest = 0;
    for (QWidget *child : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        lowest = std::max(lowest, child->mapTo(window, QPoint(0, child->height())).y());
    QVERIFY2(lowest > 0 && lowest <= barTop, qPrintable(QStringLiteral("lowest %1, bar %2").arg(lowest).arg(barTop)));
}

void TestLenses2::windowsHaveTheirDesignedLayout_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QSize>("client");      // twips
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("frame");       // twips, at 120, 120
    QTest::addColumn<QRect>("button");      // twips, in the frame
    QTest::newRow("fotoaparat") << int(ScreenId::fotoaparat) << QSize(10545, 6465) << QString("Фотоапарати")
                                << QSize(10335, 6255) << QRect(4440, 5640, 1335, 375);
    QTest::newRow("oko") << int(ScreenId::oko) << QSize(11640, 10185) << QString("Око людини")
                         << QSize(11415, 9975) << QRect(4920, 9240, 1575, 495);
    QTest::newRow("vady") << int(ScreenId::vady) << QSize(11625, 6705) << QString("Вади зору і їх корекція")
                          << QSize(11415, 6495) << QRect(4680, 5400, 1815, 495);
}

void TestLenses2::windowsHaveTheirDesignedLayout()
{
    QFETCH(int, screen);
    QFETCH(QSize, client);
    QFETCH(QString, title);
    QFETCH(QSize, frame);
    QFETCH(QRect, button);
    ScreenHarness h;
    const ScreenId id = ScreenId(screen);
    ScreenWindow *window = h.show(id);
    QVERIFY2(window && h.failures.isEmpty(), qPrintable(failuresOf(h)));
    QCOMPARE(window->size(), Twips::toPixels(client));
    QCOMPARE(window->windowTitle(), QString("Електронний посібник з фізики, 7 клас"));
    QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
    FrameControl *content = h.frame(id);
    QCOMPARE(content->geometry(), Twips::toPixels(QRect(QPoint(120, 120), frame)));
    QCOMPARE(content->caption(), title);
    QWidget *close = h.control(id, "Command1");
    QCOMPARE(close->parentWidget(), static_cast<QWidget *>(content));
    QCOMPARE(close->geometry(), Twips::toPixels(button));
}

void TestLenses2::picturesHaveTheirSizesAndCaptions_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("pixels");  // of the picture itself; every one is stretched to its box
    QTest::addColumn<QRect>("box");     // twips in the frame, where the box is a designed one
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("side");  // where the caption stands: below, left or right

    using S = ScreenId;
    const auto row = [](const char *name, S screen, const char *picture, QSize pixels, QRect box, const char *label,
                        const char *caption, const char *side) {
        QTest::newRow(name) << int(screen) << QString(picture) << pixels << box << QString(label) << QString(caption)
                            << QString(side);
    };
    row("fotoaparat: old camera", S::fotoaparat, "Image1", {336, 364}, {}, "Label1", "колишній фотоапарат (20-30-і рр.)", "below");
    row("fotoaparat: modern camera", S::fotoaparat, "Image2", {120, 120}, {}, "Label2", "сучасний фотоапарат", "below");
    row("fotoaparat: digital camera", S::fotoaparat, "Image3", {290, 229}, {}, "Label3", "цифровий фотоапарат", "below");
    row("oko: structure", S::oko, "Image1", {1063, 707}, {3840, 600, 6495, 4695}, "Label1", "будова ока людини", "left");
    row("oko: image", S::oko, "Image2", {885, 440}, {720, 5520, 7095, 3615}, "Label2", "утворення зображення в оці людини", "right");
    row("oko: kind of image", S::oko, "Image2", {885, 440}, {720, 5520, 7095, 3615}, "Label3",
        "(зображення дійсне, зменшене, перевернене)", "right");
    row("vady: healthy eye", S::vady, "Image1", {185, 123}, {}, "Label1", "хід променів в здоровому оці", "below");
    row("vady: long sight", S::vady, "Image2", {175, 199}, {}, "Label2",
        "хід променів (а) і корекція зору (б) у випадку далекозорості", "below");
    row("vady: short sight", S::vady, "Image3", {175, 206}, {}, "Label3",
        "хід променів (а) і корекція зору (б) у випадку короткозорості", "below");
}

void TestLenses2::picturesHaveTheirSizesAndCaptions()
{
    QFETCH(int, screen);
    QFETCH(QString, picture);
    QFETCH(QSize, pixels);
    QFETCH(QRect, box);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(QString, side);
    ScreenHarness h;
    h.show(ScreenId(screen));
    const auto *image = qobject_cast<PictureControl *>(h.control(ScreenId(screen), picture));
    const auto *text = qobject_cast<LabelControl *>(h.control(ScreenId(screen), label));
    QVERIFY(image && text);
    QVERIFY(image->stretched());
    QCOMPARE(h.picturePixels(ScreenId(screen), picture), pixels);
    if (!box.isNull())
        QCOMPARE(image->geometry(), Twips::toPixels(box));
    QCOMPARE(text->caption(), caption);
    const QRect at = image->geometry(), words = text->geometry();
    if (side == "below") {
        // Under its picture, centred on it, before the next picture's caption row begins.
        QVERIFY(words.top() >= at.bottom());
        QVERIFY(words.top() - at.bottom() < 20);
        QVERIFY(qAbs(words.center().x() - at.center().x()) <= 2);
    } else {
        // Beside its picture, level with some part of it.
        QVERIFY(side == "left" ? words.right() < at.left() : words.left() > at.right());
        QVERIFY(words.top() < at.bottom() && words.bottom() > at.top());
    }
}

void TestLenses2::defectsStandEitherSideOfTheHealthyEye()
{
    ScreenHarness h;
    h.show(ScreenId::vady);
    const auto middle = [&](const char *name) { return h.control(ScreenId::vady, name)->geometry().center().x(); };
    const int frameMiddle = h.frame(ScreenId::vady)->width() / 2;
    // Long sight on the left, the healthy eye in the middle, short sight on the right.
    QVERIFY(middle("Image2") < middle("Image1"));
    QVERIFY(middle("Image1") < middle("Image3"));
    QVERIFY(qAbs(middle("Image1") - frameMiddle) <= 10);
}

QTEST_MAIN(TestLenses2)
#include "tst_lenses2.moc"
