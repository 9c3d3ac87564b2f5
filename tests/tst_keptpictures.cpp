#include "ScreenHarness.h"
#include "controls/PictureControl.h"

#include <QTest>

// A stretched picture keeps only its pixels at the size of its box, once it has been drawn,
// and a picture hidden at start (a portrait of the gallery) is decoded only when it is shown.
class TestKeptPictures : public QObject
{
    Q_OBJECT
private slots:
    void aStretchedPictureKeepsItsBoxSize_data();
    void aStretchedPictureKeepsItsBoxSize();
    void aHiddenPortraitIsDecodedWhenChosen();
    void thePreparedTitleScreenShowsItsLandscapeAtItsBoxSize();
    void aScreenBuiltAgainAfterTheAidSettledLooksTheSame_data();
    void aScreenBuiltAgainAfterTheAidSettledLooksTheSame();
};

namespace {

PictureControl *picture(ScreenHarness &h, ScreenId id, const QString &name)
{
    return qobject_cast<PictureControl *>(h.control(id, name));
}

// Shows the window and lets it paint as the window system asks it to.
void paint(ScreenWindow *window)
{
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->repaint();
}

constexpr qint64 bytesOf(int widthTwips, int heightTwips) { return qint64(widthTwips / 15) * (heightTwips / 15) * 4; }

} // namespace

void TestKeptPictures::aStretchedPictureKeepsItsBoxSize_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("bytes");
    // The picture's own size, then its box (twips, fifteen to a pixel).
    QTest::newRow("title landscape, 1024 x 768") << "vstup" << "Image1" << bytesOf(13575, 9735);
    QTest::newRow("rocket, 280 x 275") << "tila" << "Image1" << bytesOf(2985, 2325);
    QTest::newRow("water, 404 x 350") << "tila" << "Image2" << bytesOf(3375, 2295);
}

void TestKeptPictures::aStretchedPictureKeepsItsBoxSize()
{
    QFETCH(QString, screen);
    QFETCH(QString, name);
    QFETCH(qint64, bytes);
    ScreenHarness h;
    const ScreenId id = *ScreenCatalog::fromName(screen);
    ScreenWindow *window = h.show(id);
    paint(window);
    PictureControl *shown = picture(h, id, name);
    QVERIFY(shown && shown->stretched());
    QCOMPARE(shown->keptBytes(), bytes);
    h.registry->hideScreen(id);
    h.show(id);
    paint(window);
    QCOMPARE(shown->keptBytes(), bytes);
}

void TestKeptPictures::aHiddenPortraitIsDecodedWhenChosen()
{
    ScreenHarness h;
    const ScreenId gallery = ScreenId::vcheni;
    ScreenWindow *window = h.show(gallery);
    paint(window);
    for (const char *name : {"sci1_00f", "sci1_05f", "sci2_03f"})
        QCOMPARE(picture(h, gallery, name)->keptBytes(), 0);
    QVERIFY(h.chooseEntry(gallery, QStringLiteral("Combo2"), 3));
    paint(window);
    // 360 x 480 pixels in a box of 2895 x 3735 twips.
    QCOMPARE(picture(h, gallery, "sci2_03f")->keptBytes(), bytesOf(2895, 3735));
    QCOMPARE(picture(h, gallery, "sci1_05f")->keptBytes(), 0);
    QVERIFY(h.chooseEntry(gallery, QStringLiteral("Combo2"), 0));
    paint(window);
    QCOMPARE(picture(h, gallery, "sci2_00f")->keptBytes(), bytesOf(2895, 3735));
    QCOMPARE(picture(h, gallery, "sci2_03f")->keptBytes(), bytesOf(2895, 3735)); // hidden again, kept for its next showing
}

// As the aid starts: the title screen's landscape decoded and stretched before the screen is built.
void TestKeptPictures::thePreparedTitleScreenShowsItsLandscapeAtItsBoxSize()
{
    ScreenHarness h;
    h.registry->prepare(ScreenId::vstup);
    QVERIFY(h.registry->start());
    ScreenWindow *window = h.screen(ScreenId::vstup);
    paint(window);
    QVERIFY2(h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
    QCOMPARE(picture(h, ScreenId::vstup, "Image1")->keptBytes(), bytesOf(13575, 9735));
    // The same pixels as a landscape stretched when it is first drawn.
    ScreenHarness unprepared;
    unprepared.show(ScreenId::vstup);
    paint(unprepared.screen(ScreenId::vstup));
    QCOMPARE(window->grab().toImage(), unprepared.screen(ScreenId::vstup)->grab().toImage());
}

// Once the screens stand still, the pages of the program file that their pictures and models
// were read from leave the process: a screen closed and built again reads them anew, and the
// title, whose landscape is drawn from where it lies, goes on drawing it.
void TestKeptPictures::aScreenBuiltAgainAfterTheAidSettledLooksTheSame_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("title: a copy at its box's size, read in place") << "vstup";
    QTest::newRow("bitmaps stored compressed") << "fiz_vel";
    QTest::newRow("photographs and drawings") << "tila";
}

void TestKeptPictures::aScreenBuiltAgainAfterTheAidSettledLooksTheSame()
{
    QFETCH(QString, screen);
    const ScreenId id = *ScreenCatalog::fromName(screen);
    ScreenHarness h;
    h.registry->prepare(id);
    ScreenWindow *window = h.show(id);
    paint(window);
    const QImage before = window->grab().toImage();
    QTest::qWait(700); // the aid settles half a second after the last showing
    window->repaint();
    QCOMPARE(window->grab().toImage(), before);
    h.closeThroughFrame(id);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window = h.show(id);
    paint(window);
    QVERIFY2(h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
    QCOMPARE(window->grab().toImage(), before);
}

QTEST_MAIN(TestKeptPictures)
#include "tst_keptpictures.moc"
