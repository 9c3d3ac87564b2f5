#include "ScreenHarness.h"
#include "ScreenWindow.h"

#include <QTest>

// The reading chain walked as a pupil walks it: from the contents into the first page, "далі"
// to the last test, "назад" all the way back, and the side path through the further examples,
// with the one visible page checked after every click.
class TestChain : public QObject
{
    Q_OBJECT
private slots:
    void forwardToTheLastTestAndBack();
    void sidePathThroughTheFurtherExamples();
};

namespace {

using S = ScreenId;

// The pages of the chain in reading order.
const ScreenId chain[] = {S::nauka,    S::fiz_vel, S::vzayemodiya, S::vcheni, S::zz1,      S::tilrech,
                          S::ruhat,    S::agregat, S::masagust,    S::vch_zad, S::zz2,     S::fot,
                          S::vl_sv,    S::zalom_sv, S::linza,      S::pro_ap,  S::zz3};

// The push button of the screen with this caption.
QString button(ScreenHarness &h, ScreenId id, const QString &caption)
{
    QString found;
    forEachControl(h.screen(id)->definition().controls, [&](const ControlRecord &record) {
        if (record.kind == ControlKind::PushButton && record.caption == caption)
            found = record.name;
    });
    return found;
}

// False once a check has failed: the walk stops there.
bool press(ScreenHarness &h, ScreenId on, const QString &caption, ScreenId expected)
{
    [&] {
        QVERIFY2(h.screen(on), qPrintable(QStringLiteral("%1 is not shown").arg(ScreenCatalog::name(on))));
        const QString name = button(h, on, caption);
        QVERIFY2(!name.isEmpty(), qPrintable(QStringLiteral("%1 has no \"%2\"").arg(ScreenCatalog::name(on), caption)));
        QVERIFY(h.bringIntoView(on, name));
        h.click(on, name);
        QVERIFY2(h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
        QCOMPARE(h.visibleScreens(), QStringList{ScreenCatalog::name(expected)});
    }();
    return !QTest::currentTestFailed();
}

} // namespace

void TestChain::forwardToTheLastTestAndBack()
{
    ScreenHarness h;
    h.show(S::vstup);
    h.click(S::vstup, QStringLiteral("zmist"));
    QCOMPARE(h.visibleScreens(), QStringList{"zmisttem"});
    h.click(S::zmisttem, QStringLiteral("Label2")); // the first page's entry
    QCOMPARE(h.visibleScreens(), QStringList{"nauka"});
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i)
        if (!press(h, chain[i], QStringLiteral("далі"), chain[i + 1]))
            return;
    QVERIFY(button(h, S::zz3, QStringLiteral("далі")).isEmpty()); // the end of the chain
    for (std::size_t i = std::size(chain) - 1; i > 0; --i)
        if (!press(h, chain[i], QStringLiteral("назад"), chain[i - 1]))
            return;
    QVERIFY(button(h, S::nauka, QStringLiteral("назад")).isEmpty()); // its start
    QVERIFY(press(h, S::nauka, QStringLiteral("зміст"), S::zmisttem));
    QCOMPARE(h.endings, 0);
}

void TestChain::sidePathThroughTheFurtherExamples()
{
    ScreenHarness h;
    h.show(S::vch_zad);
    // The link to the further examples shows once the last stage of the solution is revealed.
    h.click(S::vch_zad, QStringLiteral("Label27"));
    h.click(S::vch_zad, QStringLiteral("Label29"));
    QCOMPARE(h.visibleScreens(), QStringList{"dod_zad"});
    QVERIFY(h.screen(S::dod_zad));
    QVERIFY(button(h, S::dod_zad, QStringLiteral("зміст")).isEmpty());
    QVERIFY(press(h, S::dod_zad, QStringLiteral("назад"), S::vch_zad));
    h.click(S::vch_zad, QStringLiteral("Label29"));
    QVERIFY(press(h, S::dod_zad, QStringLiteral("далі"), S::zz2));
    // Back from the test leads to the worked problem, never to the side page.
    QVERIFY(press(h, S::zz2, QStringLiteral("назад"), S::vch_zad));
    QCOMPARE(h.endings, 0);
}

QTEST_MAIN(TestChain)
#include "tst_chain.moc"
