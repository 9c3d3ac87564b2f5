#include "ScreenHarness.h"
#include "controls/FrameControl.h"
#include "controls/ScrollBarControl.h"

#include <QTest>

// The page on the properties of light, its four explanation windows and the mirror-image
// walkthrough, driven with clicks where their controls are: the walkthrough's chain of
// drawings, what the pupil sees on it, and the state kept while windows are hidden.
class TestMirror : public QObject
{
    Q_OBJECT
private slots:
    void readingOrderShowsOneDrawingAtATime();
    void stepsOutOfOrder_data();
    void stepsOutOfOrder();
    void alphaTakesEveryClickOnIt_data();
    void alphaTakesEveryClickOnIt();
    void restOfStepTwoBActs();
    void drawingIsKeptAcrossCloseAndReopen();
    void pageKeepsItsScrollPositionThroughTheContents();
    void closingThroughTheFrameStartsAfresh();
    void everyWayInAndOut_data();
    void everyWayInAndOut();
};

namespace {

constexpr ScreenId walkthrough = ScreenId::zobr;
constexpr ScreenId page = ScreenId::vl_sv;

// The nine drawings from the top of the stack down: a visible drawing covers those below it.
const QStringList stack{"Image10", "Image9", "Image8", "Image7", "Image6", "Image5", "Image3", "Image2", "Image1"};

QStringList visibleDrawings(ScreenHarness &h)
{
    QStringList shown;
    for (const QString &name : stack) {
        const QWidget *drawing = h.control(walkthrough, name);
        if (!drawing)
            return {QStringLiteral("no %1 on the walkthrough").arg(name)}; // compared, so the test fails here
        if (drawing->isVisible())
            shown << name;
    }
    return shown;
}

// The drawing that the pupil sees: the control that the window finds at the middle of the
// drawings' common box.
QString seenDrawing(ScreenHarness &h)
{
    ScreenWindow *window = h.screen(walkthrough);
    QWidget *first = h.control(walkthrough, QStringLiteral("Image1"));
    if (!window || !first)
        return QStringLiteral("the walkthrough with its drawings is not there");
    QWidget *seen = window->childAt(first->mapTo(window, first->rect().center()));
    return seen ? seen->objectName() : QString();
}


// Opens the walkthrough as a pupil does: the page, scrolled down to its link, and the link.
// False once a check has failed, or when the walkthrough did not show.
bool openFromThePage(ScreenHarness &h)
{
    if (!h.screen(page) || !h.screen(page)->isVisible())
        h.show(page);
    if (QTest::currentTestFailed())
        return false;
    if (h.screen(page)->pageScrollBar()->value() == 0)
        h.clickScrollArrow(page, true);
    h.click(page, QStringLiteral("Label30"));
    if (!QTest::currentTestFailed() && !h.registry->isVisible(walkthrough))
        QTest::qFail("the page's link does not show the walkthrough", __FILE__, __LINE__);
    return !QTest::currentTestFailed();
}

} // namespace

void TestMirror::readingOrderShowsOneDrawingAtATime()
{
    ScreenHarness h;
    h.show(walkthrough);
    QCOMPARE(visibleDrawings(h), QStringList{"Image1"});
    QVERIFY(h.control(walkthrough, "Image4")->isVisible());
    const QList<QPair<QString, QString>> steps{{"Label3", "Image2"}, {"Label5", "Image3"}, {"Label6", "Image5"},
                                               {"Label7", "Image6"}, {"Label8", "Image7"}, {"Label9", "Image8"},
                                               {"Label10", "Image9"}, {"Label11", "Image10"}};
    for (const auto &[step, drawing] : steps) {
        h.click(walkthrough, step);
        QCOMPARE(visibleDrawings(h), QStringList{drawing});
        QCOMPARE(seenDrawing(h), drawing);
    }
    QVERIFY(h.control(walkthrough, "Image4")->isVisible());
}

void TestMirror::stepsOutOfOrder_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("visible"); // from the top of the stack down
    QTest::addColumn<QString>("seen");
    const QStringList inOrderToStep3{"Label3", "Label5", "Label6", "Label7", "Label8"};
    QTest::newRow("step 6 first") << QStringList{"Label11"} << QStringList{"Image10", "Image1"} << "Image10";
    QTest::newRow("earlier steps after step 6")
        << QStringList{"Label11", "Label3", "Label5", "Label8", "Label9"} << QStringList{"Image10", "Image8", "Image3"}
        << "Image10";
    QTest::newRow("step 1 after step 3") << QStringList{"Label8", "Label3"} << QStringList{"Image7", "Image2"} << "Image7";
    QTest::newRow("step 2 a after step 3") << inOrderToStep3 + QStringList{"Label5"} << QStringList{"Image7", "Image3"}
                                          << "Image7";
    QTest::newRow("a step twice in a row") << QStringList{"Label3", "Label5", "Label5"} << QStringList{"Image3"}
                                           << "Image3";
    QTest::newRow("subscript of step 6") << QStringList{"Label12"} << QStringList{"Image10", "Image1"} << "Image10";
    QTest::newRow("subscript after steps 1 to 5")
        << QStringList{"Label3", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10", "Label12"}
        << QStringList{"Image10"} << "Image10";
    QTest::newRow("texts that are no steps")
        << QStringList{"Label1", "Label2", "Label4", "Label13", "Label14", "Image4"} << QStringList{"Image1"} << "Image1";
    QTest::newRow("the finished drawing stays") << QStringList{"Label11", "Label12", "Label11", "Label10"}
                                                << QStringList{"Image10", "Image9", "Image1"} << "Image10";
}

void TestMirror::stepsOutOfOrder()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, visible);
    QFETCH(QString, seen);
    ScreenHarness h;
    h.show(walkthrough);
    for (const QString &name : clicks)
        h.click(walkthrough, name);
    QVERIFY2(h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
    QCOMPARE(visibleDrawings(h), visible);
    QCOMPARE(seenDrawing(h), seen);
}

// The alpha picture (3600, 2640, 255, 285 twips in the frame: 17 x 19 px) lies above the end of
// step 2 b's box (720, 2640, 3255, 375) and its top row over the foot of step 2 a's box (720, 2280,
// 9615, 375, so down to 2655): a click on any pixel of it reaches the picture and does nothing.
void TestMirror::alphaTakesEveryClickOnIt_data()
{
    QTest::addColumn<QPoint>("at"); // in the picture
    QTest::addColumn<QString>("under"); // the step whose box lies under that point
    QTest::newRow("top row, over step 2 a") << QPoint(8, 0) << "Label5";
    QTest::newRow("top left corner") << QPoint(0, 0) << "Label5";
    QTest::newRow("top right corner") << QPoint(16, 0) << "Label5";
    QTest::newRow("centre") << QPoint(8, 9) << "Label6";
    QTest::newRow("bottom row") << QPoint(8, 18) << "Label6";
}

void TestMirror::alphaTakesEveryClickOnIt()
{
    QFETCH(QPoint, at);
    QFETCH(QString, under);
    ScreenHarness h;
    h.show(walkthrough);
    h.click(walkthrough, "Label3");
    QCOMPARE(visibleDrawings(h), QStringList{"Image2"});
    QWidget *alpha = h.control(walkthrough, "Image4");
    QCOMPARE(alpha->geometry(), QRect(240, 176, 17, 19));
    QVERIFY(h.control(walkthrough, under)->geometry().contains(alpha->geometry().topLeft() + at));
    h.click(walkthrough, "Image4", -1, at);
    QCOMPARE(visibleDrawings(h), QStringList{"Image2"});
    QCOMPARE(seenDrawing(h), QString("Image2"));
}

void TestMirror::restOfStepTwoBActs()
{
    ScreenHarness h;
    h.show(walkthrough);
    h.click(walkthrough, "Label3");
    h.click(walkthrough, "Label5");
    QCOMPARE(visibleDrawings(h), QStringList{"Image3"});
    QWidget *step = h.control(walkthrough, "Label6");
    QVERIFY(step);
    h.click(walkthrough, "Label6", -1, QPoint(30, step->height() / 2)); // on the words "б) виміряємо"
    QCOMPARE(visibleDrawings(h), QStringList{"Image5"});
}

void TestMirror::drawingIsKeptAcrossCloseAndReopen()
{
    ScreenHarness h;
    QVERIFY(openFromThePage(h));
    QCOMPARE(h.visibleScreens(), (QStringList{"vl_sv", "zobr"}));
    ScreenWindow *window = h.screen(walkthrough);
    for (const char *step : {"Label3", "Label5", "Label6", "Label8"})
        h.click(walkthrough, step);
    QCOMPARE(visibleDrawings(h), (QStringList{"Image7", "Image5"}));
    h.click(walkthrough, "Command1");
    QCOMPARE(h.visibleScreens(), QStringList{"vl_sv"});
    QVERIFY(openFromThePage(h));
    QCOMPARE(h.screen(walkthrough), window);
    QCOMPARE(h.visibleScreens(), (QStringList{"vl_sv", "zobr"}));
    QCOMPARE(visibleDrawings(h), (QStringList{"Image7", "Image5"}));
    QCOMPARE(seenDrawing(h), QString("Image7"));

    // Once finished, the construction stays through a further close and reopening.
    h.click(walkthrough, "Label12");
    h.click(walkthrough, "Command1");
    QVERIFY(openFromThePage(h));
    QCOMPARE(seenDrawing(h), QString("Image10"));
    QCOMPARE(h.endings, 0);
}

void TestMirror::pageKeepsItsScrollPositionThroughTheContents()
{
    ScreenHarness h;
    h.show(ScreenId::zmisttem);
    h.click(ScreenId::zmisttem, "Label11");
    QCOMPARE(h.visibleScreens(), QStringList{"vl_sv"});
    ScreenWindow *window = h.screen(page);
    QVERIFY(window);
    QCOMPARE(h.frameTop(page), 120);
    h.clickScrollArrow(page, true); // one click goes straight to the maximum
    QCOMPARE(window->pageScrollBar()->value(), 4800);
    QCOMPARE(h.frameTop(page), -4680);

    h.click(page, "Command1");
    QCOMPARE(h.visibleScreens(), QStringList{"zmisttem"});
    h.click(ScreenId::zmisttem, "Label11");
    QCOMPARE(h.visibleScreens(), QStringList{"vl_sv"});
    QCOMPARE(h.screen(page), window);
    QCOMPARE(window->pageScrollBar()->value(), 4800);
    QCOMPARE(h.frameTop(page), -4680);
    // The link at the foot of the page is where the pupil left it, ready to be clicked.
    h.click(page, "Label30");
    QCOMPARE(h.visibleScreens(), (QStringList{"vl_sv", "zobr"}));

    h.clickScrollArrow(page, false);
    QCOMPARE(window->pageScrollBar()->value(), 0);
    QCOMPARE(h.frameTop(page), 120);
}

void TestMirror::closingThroughTheFrameStartsAfresh()
{
    ScreenHarness h;
    QVERIFY(openFromThePage(h));
    h.click(walkthrough, "Label11");
    h.screen(walkthrough)->close(); // the platform's command that closes the active window
    QCOMPARE(h.visibleScreens(), QStringList{"vl_sv"});
    QVERIFY(openFromThePage(h));
    QCOMPARE(visibleDrawings(h), QStringList{"Image1"});

    h.screen(page)->close(); // the page's close box
    h.show(ScreenId::zmisttem);
    h.click(ScreenId::zmisttem, "Label11");
    QCOMPARE(h.screen(page)->pageScrollBar()->value(), 0);
    QCOMPARE(h.frameTop(page), 120);
    QVERIFY2(h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
}

void TestMirror::everyWayInAndOut_data()
{
    using S = ScreenId;
    ScreenHarness::addWayIns({
            {"contents: Відбивання світла", S::zmisttem, "Label11", S::vl_sv},
            {"vl_sv: зміст", S::vl_sv, "Command1", S::zmisttem},
            {"vl_sv: назад", S::vl_sv, "Command2", S::fot},
            {"vl_sv: далі", S::vl_sv, "Command3", S::zalom_sv},
            {"vl_sv: сонячне затемнення", S::vl_sv, "Label11", S::zatemn, "Command1"},
            {"vl_sv: місячне затемнення", S::vl_sv, "Label13", S::mis_zat, "Command1"},
            {"vl_sv: дзеркальне відбиття", S::vl_sv, "Label20", S::dz_v, "Command1"},
            {"vl_sv: розсіяне відбиття", S::vl_sv, "Label22", S::roz_v, "Command1"},
            {"vl_sv: зображення у плоскому дзеркалі", S::vl_sv, "Label30", S::zobr, "Command1", 1}
    });
}

void TestMirror::everyWayInAndOut()
{
    ScreenHarness h;
    QVERIFY(h.followWayInRow());
}

QTEST_MAIN(TestMirror)
#include "tst_mirror.moc"
