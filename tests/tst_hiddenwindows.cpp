#include "ScreenHarness.h"

#include <QBackingStore>
#include <QScreen>
#include <QTest>

// A hidden screen keeps the buffer its window is painted into while it is one of the last four
// shown, and gives it back once four others have been shown since (a screen closed through its
// frame is gone and does not count); either way, when it is shown again the window shows all of
// its content, as it did the first time.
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
    QTest::addColumn<QStringList>("then"); // screens shown between, as a pupil would go on and back
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QStringList>("closed"); // of those, the ones closed through their frame, not hidden
    const QStringList four{"nauka", "fiz_vel", "tila", "matem"};
    QTest::newRow("title, with its landscape, one between") << "vstup" << QStringList{"zmisttem"} << true << QStringList{};
    QTest::newRow("title, three between") << "vstup" << QStringList{"zmisttem", "nauka", "fiz_vel"} << true << QStringList{};
    QTest::newRow("title, four between") << "vstup" << four << false << QStringList{};
    QTest::newRow("density table, 135 labels, one between") << "tab_gust" << QStringList{"od_vym"} << true << QStringList{};
    QTest::newRow("density table, four between") << "tab_gust" << four << false << QStringList{};
    QTest::newRow("gallery, with a portrait chosen, one between") << "vcheni" << QStringList{"zz1"} << true << QStringList{};
    QTest::newRow("gallery, four between") << "vcheni" << four << false << QStringList{};
    QTest::newRow("title, four between, one of them closed") << "vstup" << four << true << QStringList{"tila"};
}

void TestHiddenWindows::aScreenShownAgainShowsItsWholeContent()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, then);
    QFETCH(bool, kept);
    QFETCH(QStringList, closed);
    const ScreenId id = *ScreenCatalog::fromName(screen);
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
    for (const QString &name : then) {
        const ScreenId other = *ScreenCatalog::fromName(name);
        showAndWait(h, other);
        if (closed.contains(name))
            h.closeThroughFrame(other);
        else
            h.registry->hideScreen(other);
    }
    const QSize held = window->backingStore()->size();
    if (kept)
        QCOMPARE(held, window->size());
    else
        QVERIFY2(held.width() * held.height() <= 1, qPrintable(QStringLiteral("%1 x %2").arg(held.width()).arg(held.height())));

    showAndWait(h, id);
    QCOMPARE(window->backingStore()->size(), window->size());
    QCOMPARE(onScreen(window), first);
}

QTEST_MAIN(TestHiddenWindows)
#include "tst_hiddenwindows.moc"
