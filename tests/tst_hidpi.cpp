/*
 * Checks, on real screens shown through a ScreenHarness, that a device pixel ratio above 1 changes
 * how finely controls are drawn but not where they stand. Layout is compared in logical pixels
 * with the twips of the definitions. Drawing is compared in device pixels: a control is grabbed as
 * an RGB32 image and its mean colour difference from a reference image is held under a limit. Each
 * test builds its own harness, so no state passes between them.
 */
#include "ScreenHarness.h"
#include "ScreenWindow.h"
#include "Twips.h"
#include "controls/PictureControl.h"
#include "controls/ScrollBarControl.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

// On a screen scaled above 100 % (QT_SCALE_FACTOR, set for each run of this test) every control
// stands where it stands at 100 %, and the pictures are drawn from the copy nearer the scale:
// the sharp one at twice the size from 150 %, the picture's own below that.
class TestHiDpi : public QObject
{
    Q_OBJECT
private slots:
    void layoutIsTheSameAsAtOneHundredPercent();
    void picturesAreDrawnFromTheCopyNearerTheScale();
    void scrollBarsAreDrawnAtTheScreensScale_data();
    void scrollBarsAreDrawnAtTheScreensScale();
};

namespace {

// Averages the absolute red, green and blue differences, so 0 means identical and 255 is the
// largest result. One pixel of a 10 x 10 image that differs by 30 in red alone gives 30 / 300 =
// 0.1. The loops follow the size of a, so b must be at least as large; an empty a gives 0 / 0, a
// NaN that fails the callers' "less than" checks.
double meanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// A path with no picture ends as a null image, since the reader is then given an empty buffer.
QImage resource(ScreenHarness &h, const QString &path)
{
    QBuffer buffer;
    buffer.setData(h.definitions.picture(path).value_or(QByteArray()));
    return QImageReader(&buffer).read().convertToFormat(QImage::Format_RGB32);
}

QImage stretched(const QImage &image, QSize size)
{
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

void TestHiDpi::layoutIsTheSameAsAtOneHundredPercent()
{
    ScreenHarness h;
    for (ScreenId id : {ScreenId::tila, ScreenId::zz1, ScreenId::zobr_l}) {
        ScreenWindow *window = h.show(id);
        // At a ratio of 1 the comparisons below would say nothing about scaling, so such a run
        // fails here.
        QVERIFY(window->devicePixelRatioF() > 1);
        QCOMPARE(window->size(), Twips::toPixels(window->definition().window.client));
        forEachControl(window->definition().controls, [&](const ControlRecord &record) {
            if (record.kind == ControlKind::Line)
                return;
            const QWidget *control = window->control(record.ref());
            QVERIFY(control);
            QCOMPARE(control->geometry(), Twips::toPixels(record.box));
        });
        h.registry->hideScreen(id);
    }
}

void TestHiDpi::picturesAreDrawnFromTheCopyNearerTheScale()
{
    ScreenHarness h;
    ScreenWindow *window = h.show(ScreenId::tila);
    const ControlRecord *rocket = nullptr;
    forEachControl(window->definition().controls, [&](const ControlRecord &record) {
        if (record.name == QLatin1String("Image1"))
            rocket = &record;
    });
    QVERIFY(rocket && rocket->stretch);
    QWidget *picture = window->control(rocket->ref());
    const qreal ratio = window->devicePixelRatioF();
    const QImage drawn = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QSize pixels = drawn.size();
    // The grab is in device pixels: a box of 199 x 155 at a ratio of 1.5 gives 298.5 x 232.5,
    // rounded to 299 x 233.
    QCOMPARE(pixels, (QSizeF(picture->size()) * ratio).toSize());
    // Both references are brought to the grabbed size, because the difference is taken pixel by
    // pixel.
    const QImage sharp = stretched(resource(h, sharpResourcePath(rocket->picture->resourcePath)), pixels);
    const QImage blurred = stretched(resource(h, rocket->picture->resourcePath), pixels);
    const double fromSharp = meanDifference(drawn, sharp), fromFile = meanDifference(drawn, blurred);
    const double nearer = ratio >= 1.5 ? fromSharp : fromFile, other = ratio >= 1.5 ? fromFile : fromSharp;
    // Being close to the expected copy is not enough: the other must be over 1.4 times as far off,
    // so a nearer difference of 1.0 needs more than 1.4 from the other. Otherwise two nearly equal
    // references would pass whichever was drawn.
    QVERIFY2(nearer < 1.5 && nearer * 1.4 < other,
             qPrintable(QStringLiteral("at %1: against the sharp copy %2, against the file %3").arg(ratio).arg(fromSharp).arg(fromFile)));
}

// A page's scroll bar, which keeps its drawing while at rest, shown again and drawn from what it
// kept, looks as Qt's own scroll bar of the same size and range looks on that window.
void TestHiDpi::scrollBarsAreDrawnAtTheScreensScale_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("value");
    QTest::newRow("contents at the top") << int(ScreenId::zmisttem) << 0;
    QTest::newRow("test 1 scrolled") << int(ScreenId::zz1) << 3000;
    QTest::newRow("table of densities") << int(ScreenId::tab_gust) << 0;
}

void TestHiDpi::scrollBarsAreDrawnAtTheScreensScale()
{
    QFETCH(int, screen);
    QFETCH(int, value);
    const ScreenId id = ScreenId(screen);
    ScreenHarness h;
    ScreenWindow *window = h.show(id);
    QVERIFY(window->devicePixelRatioF() > 1);
    ScrollBarControl *bar = window->pageScrollBar();
    QVERIFY(bar);
    bar->setValue(value);
    QTest::qWait(0);
    h.registry->hideScreen(id);
    h.show(id); // drawn again from what it kept
    // Sharing the parent puts the plain bar on the same window, at the same pixel ratio. Declared
    // after the harness, it is destroyed first and leaves its parent before the window goes.
    QScrollBar plain(Qt::Vertical, bar->parentWidget());
    plain.setGeometry(bar->geometry());
    // The range has to precede the value, which QScrollBar clamps: under the default 0 to 99, a
    // value of 3000 would become 99.
    plain.setRange(bar->minimum(), bar->maximum());
    plain.setPageStep(bar->pageStep());
    plain.setSingleStep(bar->singleStep());
    plain.setValue(bar->value());
    plain.show();
    const QImage kept = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Equal sizes are required before meanDifference reads both images at the same coordinates.
    QCOMPARE(kept.size(), expected.size());
    QCOMPARE(kept.size(), (QSizeF(bar->size()) * window->devicePixelRatioF()).toSize());
    const double difference = meanDifference(kept, expected);
    QVERIFY2(difference < 0.5, qPrintable(QStringLiteral("differs from Qt's own bar by %1 a pixel").arg(difference)));
}

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
