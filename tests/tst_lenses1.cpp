#include "ScreenHarness.h"
#include "Twips.h"
#include "controls/LabelControl.h"
#include "controls/PictureControl.h"
#include "controls/ScrollBarControl.h"

#include <QImage>
#include <QTest>

// The page on spherical lenses and the three windows that explain its first terms, driven
// through the real screens with clicks where their controls are: the ways in and out, the
// scroll bar that slides the page under its fixed button bar, the place the page keeps while
// the pupil looks at the contents, and the letters and formulas that stand in their sentences.
class TestLenses1 : public QObject
{
    Q_OBJECT
private slots:
    void everyWayInAndOutReachesItsScreen_data();
    void everyWayInAndOutReachesItsScreen();
    void windowsStayOpenWhileThePageMovesOn();
    void scrollingPlacesTheFrameAtTheMarginMinusTheValue();
    void pageKeepsWhereItWasScrolledAcrossTheContents();
    void picturesStandAtTheirSizes_data();
    void picturesStandAtTheirSizes();
    void symbolsLieOnBlanksOfTheirSentences_data();
    void symbolsLieOnBlanksOfTheirSentences();
};

namespace {

int scrollValue(ScreenHarness &h, ScreenId id) { return h.screen(id)->pageScrollBar()->value(); }

// The neighbouring pages of the chain are tested through their own definitions once they are
// there; until then they stand in as bare pages with only the button that leads to this page.
void defineMissingNeighbours(ScreenHarness &h)
{
    const EmbeddedDefinitions embedded;
    if (!embedded.definition(ScreenId::zalom_sv))
        h.definitions.define(ScreenId::zalom_sv,
                             "window: {client: [13410, 9975]}\n"
                             "controls:\n"
                             "  - {button: Command3, caption: \"далі\", box: [7440, 9360, 1455, 375],\n"
                             "     on-click: [navigate: {to: linza, first: show}]}\n");
    if (!embedded.definition(ScreenId::pro_ap))
        h.definitions.define(ScreenId::pro_ap,
                             "window: {client: [13815, 9975]}\n"
                             "controls:\n  - {label: Label1, caption: \"сторінка\", box: [600, 600, 4000, 375]}\n");
}

// Shows a screen and clicks a control of it, scrolling its page first where the control lies
// outside the window or under its button bar.
void follow(ScreenHarness &h, ScreenId from, const QString &control)
{
    h.show(from);
    if (h.bringIntoView(from, control))
        h.click(from, control);
}

bool isInk(QRgb pixel) { return qGray(pixel) < 160; }

} // namespace

void TestLenses1::everyWayInAndOutReachesItsScreen_data()
{
    using S = ScreenId;
    ScreenHarness::addWayIns({
            {"contents: Сферичні лінзи", S::zmisttem, "Label12", S::linza},
            {"zalom_sv: далі", S::zalom_sv, "Command3", S::linza},
            {"linza: зміст", S::linza, "Command1", S::zmisttem},
            {"linza: назад", S::linza, "Command2", S::zalom_sv},
            {"linza: далі", S::linza, "Command3", S::pro_ap},
            {"linza scrolled: зміст", S::linza, "Command1", S::zmisttem, "", 1},
            {"linza scrolled: назад", S::linza, "Command2", S::zalom_sv, "", 1},
            {"linza: Лінза", S::linza, "Label1", S::lin, "Command1"},
            {"linza: Основні елементи лінзи", S::linza, "Label7", S::el_linzy, "Command1"},
            {"linza: опуклі і вгнуті", S::linza, "Label6", S::vyd_l, "Command1"},
            {"linza scrolled: Лінза", S::linza, "Label1", S::lin, "Command1", 1},
            {"linza scrolled: опуклі і вгнуті", S::linza, "Label6", S::vyd_l, "Command1", 1}
    });
}

void TestLenses1::everyWayInAndOutReachesItsScreen()
{
    ScreenHarness h;
    defineMissingNeighbours(h);
    QVERIFY(h.followWayInRow());
}

void TestLenses1::windowsStayOpenWhileThePageMovesOn()
{
    ScreenHarness h;
    defineMissingNeighbours(h);
    h.show(ScreenId::linza);
    for (const char *link : {"Label1", "Label7", "Label6"})
        h.click(ScreenId::linza, link);
    QCOMPARE(h.visibleScreens(), (QStringList{"linza", "lin", "vyd_l", "el_linzy"}));
    // A second click on a link shows the same window again, not a second one.
    ScreenWindow *kinds = h.screen(ScreenId::vyd_l);
    h.click(ScreenId::linza, "Label6");
    QCOMPARE(h.screen(ScreenId::vyd_l), kinds);
    QCOMPARE(h.visibleScreens(), (QStringList{"linza", "lin", "vyd_l", "el_linzy"}));

    h.click(ScreenId::linza, "Command1");
    QCOMPARE(h.visibleScreens(), (QStringList{"zmisttem", "lin", "vyd_l", "el_linzy"}));
    h.click(ScreenId::el_linzy, "Command1");
    QCOMPARE(h.visibleScreens(), (QStringList{"zmisttem", "lin", "vyd_l"}));
    h.click(ScreenId::lin, "Command1");
    h.click(ScreenId::vyd_l, "Command1");
    QCOMPARE(h.visibleScreens(), QStringList{"zmisttem"});
    QVERIFY2(h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
    QCOMPARE(h.endings, 0);
}

void TestLenses1::scrollingPlacesTheFrameAtTheMarginMinusTheValue()
{
    ScreenHarness h;
    h.show(ScreenId::linza);
    QCOMPARE(scrollValue(h, ScreenId::linza), 0);
    QCOMPARE(h.frameTop(ScreenId::linza), 120);
    // The change of 6000 passes the maximum of 5500, so one click goes from end to end.
    h.clickScrollArrow(ScreenId::linza, true);
    QCOMPARE(scrollValue(h, ScreenId::linza), 5500);
    QCOMPARE(h.frameTop(ScreenId::linza), -5380);
    h.clickScrollArrow(ScreenId::linza, true);
    QCOMPARE(scrollValue(h, ScreenId::linza), 5500);
    QCOMPARE(h.frameTop(ScreenId::linza), -5380);
    h.clickScrollArrow(ScreenId::linza, false);
    QCOMPARE(scrollValue(h, ScreenId::linza), 0);
    QCOMPARE(h.frameTop(ScreenId::linza), 120);
    // The button bar and the bottom strip do not move with the frame.
    QCOMPARE(h.frameTop(ScreenId::linza, "Frame2"), 9240);
    QCOMPARE(h.frameTop(ScreenId::linza, "Frame3"), 9840);
    // At the end of the page its last link shows whole above the button bar.
    h.clickScrollArrow(ScreenId::linza, true);
    QVERIFY(h.bringIntoView(ScreenId::linza, "Label37"));
    QCOMPARE(scrollValue(h, ScreenId::linza), 5500);
    QVERIFY2(h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
}

void TestLenses1::pageKeepsWhereItWasScrolledAcrossTheContents()
{
    ScreenHarness h;
    follow(h, ScreenId::zmisttem, "Label12");
    QCOMPARE(h.visibleScreens(), QStringList{"linza"});
    ScreenWindow *page = h.screen(ScreenId::linza);
    h.clickScrollArrow(ScreenId::linza, true);
    QCOMPARE(h.frameTop(ScreenId::linza), -5380);

    h.click(ScreenId::linza, "Command1");
    QCOMPARE(h.visibleScreens(), QStringList{"zmisttem"});
    follow(h, ScreenId::zmisttem, "Label12");
    QCOMPARE(h.visibleScreens(), QStringList{"linza"});
    QCOMPARE(h.screen(ScreenId::linza), page);
    QCOMPARE(scrollValue(h, ScreenId::linza), 5500);
    QCOMPARE(h.frameTop(ScreenId::linza), -5380);
    // What the pupil saw is still there: the last link of the page shows whole without scrolling.
    QVERIFY(h.bringIntoView(ScreenId::linza, "Label37"));
    QCOMPARE(scrollValue(h, ScreenId::linza), 5500);
    QVERIFY2(h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
}

void TestLenses1::picturesStandAtTheirSizes_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QRect>("box"); // in twips, within the content frame
    QTest::addColumn<QSize>("pixels"); // of the picture itself
    QTest::addColumn<bool>("stretch");

    using S = ScreenId;
    const auto row = [](const char *name, S screen, const char *picture, QRect box, QSize pixels, bool stretch) {
        QTest::newRow(name) << int(screen) << QString(picture) << box << pixels << stretch;
    };
    row("lin: lenses", S::lin, "Image1", {240, 480, 4575, 3015}, {484, 396}, true);
    row("el_linzy: lens and its axis", S::el_linzy, "Image1", {600, 840, 11475, 4230}, {765, 282}, false);
    row("vyd_l: six sections", S::vyd_l, "Image1", {2280, 600, 5505, 2430}, {367, 162}, false);
    row("linza: D = 1/F", S::linza, "Image3", {8190, 8505, 705, 675}, {47, 45}, false);
    row("linza: thin-lens formula", S::linza, "Image4", {3600, 11475, 1230, 600}, {82, 40}, false);
}

void TestLenses1::picturesStandAtTheirSizes()
{
    QFETCH(int, screen);
    QFETCH(QString, picture);
    QFETCH(QRect, box);
    QFETCH(QSize, pixels);
    QFETCH(bool, stretch);
    ScreenHarness h;
    h.show(ScreenId(screen));
    const auto *control = qobject_cast<PictureControl *>(h.control(ScreenId(screen), picture));
    QVERIFY(control);
    QCOMPARE(control->geometry(), Twips::toPixels(box));
    QCOMPARE(control->stretched(), stretch);
    QCOMPARE(h.picturePixels(ScreenId(screen), picture), pixels);
}

void TestLenses1::symbolsLieOnBlanksOfTheirSentences_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("symbol");

    QTest::newRow("F of the focal length") << "Label26" << "Image1";
    QTest::newRow("D of the optical power") << "Label29" << "Image2";
    QTest::newRow("D = 1/F") << "Label29" << "Image3";
    QTest::newRow("F of the formula") << "Label36" << "Image5";
    QTest::newRow("d of the formula") << "Label36" << "Image6";
    QTest::newRow("f of the formula") << "Label36" << "Image7";
}

void TestLenses1::symbolsLieOnBlanksOfTheirSentences()
{
    QFETCH(QString, sentence);
    QFETCH(QString, symbol);
    ScreenHarness h;
    h.show(ScreenId::linza);
    auto *label = qobject_cast<LabelControl *>(h.control(ScreenId::linza, sentence));
    QWidget *picture = h.control(ScreenId::linza, symbol);
    QVERIFY(label && picture);
    QCOMPARE(label->wrapped().lineCount(), 1);
    // The symbol stands on the sentence's line, not above or below it.
    const QRect over = picture->geometry().translated(-label->geometry().topLeft());
    QVERIFY2(over.center().y() >= 0 && over.center().y() < label->height(), qPrintable(sentence));

    // The sentence drawn alone: none of its letters lies where the (opaque) symbol covers it,
    // and its words come close on both sides, so that the symbol reads as part of the sentence.
    QImage drawn(label->size(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    label->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    const auto inkIn = [&](int from, int to) {
        for (int x = std::max(from, 0); x < std::min(to, drawn.width()); ++x)
            for (int y = 0; y < drawn.height(); ++y)
                if (isInk(drawn.pixel(x, y)))
                    return true;
        return false;
    };
    QVERIFY2(!inkIn(over.left(), over.right() + 1), "a letter of the sentence lies under the symbol");
    QVERIFY2(inkIn(over.left() - 16, over.left()), "no word stands just before the symbol");
    QVERIFY2(inkIn(over.right() + 1, over.right() + 17), "no word or sign stands just after the symbol");
}

QTEST_MAIN(TestLenses1)
#include "tst_lenses1.moc"
