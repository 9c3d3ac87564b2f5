#include "ScreenHarness.h"

#include <QBackingStore>
#include <QScreen>
#include <QTest>

// A hidden screen gives back the buffer its window is painted into, and when it is shown again
// the window shows all of its content, as it did the first time.
class TestHiddenWindows : public QObject
{
    Q_OBJECT
private slots:
    void aScreenShownAgainShowsItsWholeContent_data();
    void aScreenShownAgainShowsItsWholeContent();
};

namespace {

// What the window system got from the window's buffer.
QImage onScreen(ScreenWindow *window)
{
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

void showAndWait(ScreenHarness &h, ScreenId id)
{
    h.show(id);
    QVERIFY(QTest::qWaitForWindowExposed(h.screen(id)));
    QCoreApplication::processEvents();
}

} // namespace

void TestHiddenWindows::aScreenShownAgainShowsItsWholeContent_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("then"); // a screen shown between, as a pupil would go on and back
    QTest::newRow("title, with its landscape") << "vstup" << "zmisttem";
    QTest::newRow("density table, 135 labels") << "tab_gust" << "od_vym";
    QTest::newRow("gallery, with a portrait chosen") << "vcheni" << "zz1";
}

void TestHiddenWindows::aScreenShownAgainShowsItsWholeContent()
{
    QFETCH(QString, screen);
    QFETCH(QString, then);
    const ScreenId id = *ScreenCatalog::fromName(screen);
    const ScreenId other = *ScreenCatalog::fromName(then);
    ScreenHarness h;
    showAndWait(h, id);
    ScreenWindow *window = h.screen(id);
    if (id == ScreenId::vcheni) {
        QVERIFY(h.chooseEntry(id, QStringLiteral("Combo1"), 4));
        QCoreApplication::processEvents();
    }
    // Qt draws the title's large script letters a little differently the very first time they
    // are drawn, however the window is painted; a later painting is the one to compare with.
    window->repaint();
    const QImage first = onScreen(window);
    QCOMPARE(first.size(), window->size());
    QVERIFY(first.pixelColor(1, 1) != first.pixelColor(first.width() / 2, first.height() / 2)); // painted, not blank

    h.registry->hideScreen(id);
    showAndWait(h, other);
    const QSize held = window->backingStore()->size();
    QVERIFY2(held.width() * held.height() <= 1, qPrintable(QStringLiteral("%1 x %2").arg(held.width()).arg(held.height())));

    h.registry->hideScreen(other);
    showAndWait(h, id);
    QCOMPARE(window->backingStore()->size(), window->size());
    QCOMPARE(onScreen(window), first);
}

QTEST_MAIN(TestHiddenWindows)
#include "tst_hiddenwindows.moc"
