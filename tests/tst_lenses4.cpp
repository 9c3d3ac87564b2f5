#include "ScreenHarness.h"
#include "controls/LabelControl.h"
#include "controls/PictureControl.h"
#include "controls/PushButtonControl.h"

#include <QPixmap>
#include <QTest>

// The windows of the magnifier, the microscope and the telescope, opened over the page of
// optical instruments and driven through the real screens with clicks where their controls
// are: each opens at its size with its one picture, its "закрити" hides it, a click on the
// picture does nothing, and the window shown again is the same one. On the magnifier's window
// the panel label that stands in for a content frame lies beneath the picture and the button.
class TestLenses4 : public QObject
{
    Q_OBJECT
private slots:
    void windowOpensAndItsButtonClosesIt_data();
    void windowOpensAndItsButtonClosesIt();
    void magnifierPanelLiesBeneathPictureAndButton();
    void magnifierPanelShowsItsTitleWithoutBorder();
};

namespace {

constexpr int twips = 15;

QRect box(int left, int top, int width, int height)
{
    return QRect(left / twips, top / twips, width / twips, height / twips);
}

// The page that opens these windows stands in as a bare fixture, so that it stays visible
// while they are opened and closed, whether or not the page itself is defined yet.
void definePage(ScreenHarness &h)
{
    h.definitions.define(ScreenId::pro_ap,
                         "window: {caption: \"pro_ap\", client: [13815, 9975]}\n"
                         "controls:\n  - {label: Label1, caption: \"сторінка\", box: [600, 600, 4000, 375]}\n");
}

QRect inWindow(ScreenHarness &h, ScreenId id, const QString &name)
{
    QWidget *widget = h.control(id, name);
    return QRect(widget->mapTo(h.screen(id), QPoint(0, 0)), widget->size());
}

bool near(QRgb pixel, QRgb wanted, int tolerance)
{
    return qAbs(qRed(pixel) - qRed(wanted)) <= tolerance && qAbs(qGreen(pixel) - qGreen(wanted)) <= tolerance
        && qAbs(qBlue(pixel) - qBlue(wanted)) <= tolerance;
}

int countIn(const QImage &shot, const QRect &area, QRgb wanted, int tolerance, bool same)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += near(shot.pixel(x, y), wanted, tolerance) == same;
    return count;
}

// Whether a pixel is the panel's yellow, the title's grey or a smoothed edge between the two.
bool yellowOrGrey(QRgb pixel)
{
    const double t = (255 - qRed(pixel)) / 127.0;
    return t >= -0.05 && t <= 1.05 && qAbs(qGreen(pixel) - (255 - 127 * t)) <= 12
        && qAbs(qBlue(pixel) - (192 - 64 * t)) <= 12;
}

const QRgb panelGround = qRgb(0xFF, 0xFF, 0xC0);
const QRgb titleInk = qRgb(0x80, 0x80, 0x80);

} // namespace

void TestLenses4::windowOpensAndItsButtonClosesIt_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("button");  // "закрити", in the window's client coordinates
    QTest::addColumn<QRect>("picture"); // the one picture, in the window's client coordinates
    QTest::addColumn<QSize>("pixels");  // the picture's own size

    // The microscope's and the telescope's controls stand in their frames at 120, 120.
    QTest::newRow("lupa") << int(ScreenId::lupa) << QSize(8520 / twips, 5595 / twips)
                          << box(3600, 5040, 1335, 375) << box(1440, 240, 6015, 4455) << QSize(1024, 768);
    QTest::newRow("mikroskop") << int(ScreenId::mikroskop) << QSize(7185 / twips, 5160 / twips)
                               << box(120 + 2880, 120 + 4440, 1455, 375) << box(120 + 1680, 120 + 600, 3495, 3495)
                               << QSize(150, 150);
    QTest::newRow("teleskop") << int(ScreenId::teleskop) << QSize(6705 / twips, 4995 / twips)
                              << box(120 + 2520, 120 + 4320, 1335, 375) << box(120 + 1200, 120 + 600, 4575, 3615)
                              << QSize(290, 246);
}

void TestLenses4::windowOpensAndItsButtonClosesIt()
{
    QFETCH(int, screen);
    QFETCH(QSize, client);
    QFETCH(QRect, button);
    QFETCH(QRect, picture);
    QFETCH(QSize, pixels);
    const ScreenId id = ScreenId(screen);
    const QString name = ScreenCatalog::name(id);
    ScreenHarness h;
    definePage(h);
    h.show(ScreenId::pro_ap);
    ScreenWindow *window = h.show(id);
    QVERIFY2(h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
    QCOMPARE(h.visibleScreens(), (QStringList{"pro_ap", name}));
    QCOMPARE(window->windowTitle(), QStringLiteral("Електронний посібник з фізики, 7 клас"));
    QCOMPARE(window->size(), client);

    auto *close = qobject_cast<PushButtonControl *>(h.control(id, "Command1"));
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("закрити"));
    QCOMPARE(inWindow(h, id, "Command1"), button);
    auto *image = qobject_cast<PictureControl *>(h.control(id, "Image1"));
    QVERIFY(image);
    QCOMPARE(inWindow(h, id, "Image1"), picture);
    QVERIFY(image->stretched());
    QCOMPARE(h.picturePixels(id, "Image1"), pixels);

    // The picture takes a click and does nothing with it.
    h.click(id, "Image1");
    QCOMPARE(h.visibleScreens(), (QStringList{"pro_ap", name}));

    h.click(id, "Command1");
    QCOMPARE(h.visibleScreens(), QStringList{"pro_ap"});
    QCOMPARE(h.endings, 0);
    // Closed by its own button the window is only hidden: shown again it is the same window,
    // and its button closes it again.
    QCOMPARE(h.screen(id), window);
    QCOMPARE(h.show(id), window);
    QCOMPARE(h.visibleScreens(), (QStringList{"pro_ap", name}));
    h.click(id, "Command1");
    QCOMPARE(h.visibleScreens(), QStringList{"pro_ap"});
    QCOMPARE(h.endings, 0);
    QVERIFY(h.failures.isEmpty());
}

// The magnifier's window has no content frame: the panel label lies in the window itself,
// beneath the picture and the button, so a click at their places reaches them and what is
// seen there is drawn by them; a click on the bare panel does nothing.
void TestLenses4::magnifierPanelLiesBeneathPictureAndButton()
{
    ScreenHarness h;
    definePage(h);
    h.show(ScreenId::pro_ap);
    ScreenWindow *window = h.show(ScreenId::lupa);
    auto *panel = qobject_cast<LabelControl *>(h.control(ScreenId::lupa, "Label1"));
    QVERIFY(panel);
    QCOMPARE(panel->parentWidget(), static_cast<QWidget *>(window));
    QCOMPARE(panel->geometry(), box(120, 120, 8295, 5415));
    QCOMPARE(panel->caption(), QStringLiteral("Лупа"));
    for (const char *name : {"Image1", "Command1"}) {
        QWidget *control = h.control(ScreenId::lupa, name);
        QCOMPARE(control->parentWidget(), static_cast<QWidget *>(window));
        const QRect place = inWindow(h, ScreenId::lupa, name);
        // Each lies wholly over the panel, and at its centre and near its corners it is itself.
        QVERIFY(panel->geometry().contains(place));
        for (const QPoint &p : {place.center(), place.topLeft() + QPoint(2, 2), place.bottomRight() - QPoint(2, 2)})
            QCOMPARE(window->childAt(p), control);
    }

    const QImage shot = window->grab().toImage();
    // The picture is drawn over the panel: much of its box is not the panel's yellow.
    const QRect picture = inWindow(h, ScreenId::lupa, "Image1");
    QVERIFY(countIn(shot, picture, panelGround, 8, false) > picture.width() * picture.height() / 50);
    // So is the button's grey face.
    const QRect button = inWindow(h, ScreenId::lupa, "Command1");
    QVERIFY(countIn(shot, button, qRgb(0xC0, 0xC0, 0xC0), 4, true) > button.width() * button.height() / 2);

    // The bare panel, beside the picture and below it, takes a click and does nothing.
    for (const QPoint &p : {QPoint(40, 200), QPoint(530, 350), QPoint(120, 345)}) {
        QCOMPARE(window->childAt(p), static_cast<QWidget *>(panel));
        h.clickAt(ScreenId::lupa, p);
        QCOMPARE(h.visibleScreens(), (QStringList{"pro_ap", "lupa"}));
    }
    QCOMPARE(h.endings, 0);
}

// The title stands at the panel's top left in grey on its yellow, and no frame outline runs
// round the panel.
void TestLenses4::magnifierPanelShowsItsTitleWithoutBorder()
{
    ScreenHarness h;
    ScreenWindow *window = h.show(ScreenId::lupa);
    const QImage shot = window->grab().toImage();
    const QRect panel = box(120, 120, 8295, 5415);

    // The title's letters: grey ink in the top-left corner, where nothing else is drawn.
    const QRect corner(panel.left(), panel.top(), 80, 30);
    QVERIFY(!corner.intersects(inWindow(h, ScreenId::lupa, "Image1")));
    const int ink = countIn(shot, corner, titleInk, 24, true);
    QVERIFY2(ink > 40, qPrintable(QString::number(ink)));
    // The letters begin at the panel's left edge, not further in as a frame's title would.
    const QRect firstLetter(panel.left(), panel.top(), 14, 30);
    QVERIFY(countIn(shot, firstLetter, titleInk, 24, true) > 5);
    // Nothing but the panel's yellow and the title's grey in that corner.
    int foreign = 0;
    for (int y = corner.top(); y <= corner.bottom(); ++y)
        for (int x = corner.left(); x <= corner.right(); ++x)
            foreign += !yellowOrGrey(shot.pixel(x, y));
    QCOMPARE(foreign, 0);

    // No outline: the panel's yellow runs right to its edges, all round, and no group-box line
    // runs through the height of the title beside it (where the picture leaves the panel bare).
    const QRect inside = panel.adjusted(0, 0, -1, -1);
    const QRect picture = inWindow(h, ScreenId::lupa, "Image1");
    int off = 0;
    for (int x = inside.left(); x <= inside.right(); ++x) {
        off += !near(shot.pixel(x, inside.bottom()), panelGround, 0);
        if (x <= corner.right())
            continue;
        off += !near(shot.pixel(x, inside.top()), panelGround, 0);
        if (x < picture.left() || x > picture.right())
            for (int y = inside.top(); y < inside.top() + 30; ++y)
                off += !near(shot.pixel(x, y), panelGround, 0);
    }
    for (int y = inside.top() + 30; y <= inside.bottom(); ++y)
        off += !near(shot.pixel(inside.left(), y), panelGround, 0) + !near(shot.pixel(inside.right(), y), panelGround, 0);
    QCOMPARE(off, 0);
    // Around the panel the window's olive shows.
    QVERIFY(near(shot.pixel(panel.left() - 2, panel.top() - 2), qRgb(0x80, 0x80, 0x00), 0));
    QVERIFY(near(shot.pixel(panel.right() + 2, panel.bottom() + 2), qRgb(0x80, 0x80, 0x00), 0));
}

QTEST_MAIN(TestLenses4)
#include "tst_lenses4.moc"
