/*
 * Clicks from page to page and into the picture windows, checking after the steps which windows
 * are visible and that a repeated link brings back the window already built. Two further tests
 * look at layout: one renders a sentence and counts the pixels drawn beneath a link, the other
 * asks the window which widget lies on top at a given point. In the longer walks each click needs
 * the screen that the click before it left visible. Every test starts from a harness of its own.
 */
#include "ScreenHarness.h"
#include "controls/LabelControl.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTest>

// The first pages of the second section, `tilrech` and `ruhat`, with the three windows of
// pictures that `tilrech` opens, driven through the real screens with clicks where their
// controls are.
class TestSection2a : public QObject
{
    Q_OBJECT
private slots:
    void everyWayInOpensItsScreen_data();
    void everyWayInOpensItsScreen();
    void bothLinksShowTheOneWindowOfAtoms_data();
    void bothLinksShowTheOneWindowOfAtoms();
    void picturesStayOpenWhileThePagesMoveOn();
    void chainRunsFromTheFirstTestToStatesOfMatter();
    void inlineLinksLieOnBlanksOfTheirSentence_data();
    void inlineLinksLieOnBlanksOfTheirSentence();
    void panelLiesBeneathEveryOtherControl();
};

namespace {


QString nameOf(ScreenId id) { return ScreenCatalog::name(id); }

} // namespace

void TestSection2a::everyWayInOpensItsScreen_data()
{
    using S = ScreenId;
    // Label3 and Label4 both lead to atmol, so that window has two rows. The closing control is
    // named differently from window to window, hence the last value in the picture rows.
    ScreenHarness::addWayIns({
            {"contents: тіла і речовина", S::zmisttem, "Label6", S::tilrech},
            {"contents: рух і взаємодія", S::zmisttem, "Label7", S::ruhat},
            {"zz1: далі", S::zz1, "Command3", S::tilrech},
            {"tilrech: назад", S::tilrech, "tilrech_n", S::zz1},
            {"tilrech: далі", S::tilrech, "tilrech_d", S::ruhat},
            {"tilrech: зміст", S::tilrech, "tilrech_z", S::zmisttem},
            {"ruhat: назад", S::ruhat, "ruhat_n", S::tilrech},
            {"ruhat: далі", S::ruhat, "ruhat_d", S::agregat},
            {"ruhat: зміст", S::ruhat, "ruhat_z", S::zmisttem},
            {"tilrech: атомів", S::tilrech, "Label3", S::atmol, "atmol_z"},
            {"tilrech: молекул", S::tilrech, "Label4", S::atmol, "atmol_z"},
            {"tilrech: будову і розміри", S::tilrech, "Label13", S::rozm_mol, "rozm_mol_z"},
            {"tilrech: ядра й електронів", S::tilrech, "Label14", S::bud_atom, "Command1"}
    });
}

void TestSection2a::everyWayInOpensItsScreen()
{
    ScreenHarness h;
    QVERIFY(h.followWayInRow());
}

void TestSection2a::bothLinksShowTheOneWindowOfAtoms_data()
{
    // Both orders are run, so each link gets to be the one that first creates the window and the
    // one that finds it already open.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("атомів, then молекул") << "Label3" << "Label4";
    QTest::newRow("молекул, then атомів") << "Label4" << "Label3";
}

void TestSection2a::bothLinksShowTheOneWindowOfAtoms()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    ScreenHarness h;
    h.show(ScreenId::tilrech);
    h.click(ScreenId::tilrech, first);
    ScreenWindow *atoms = h.screen(ScreenId::atmol);
    QVERIFY(atoms && atoms->isVisible());
    h.click(ScreenId::tilrech, second);
    QCOMPARE(h.screen(ScreenId::atmol), atoms);
    QCOMPARE(h.visibleScreens(), (QStringList{"tilrech", "atmol"}));

    h.click(ScreenId::atmol, "atmol_z");
    QVERIFY(!atoms->isVisible());
    // The window is now hidden, not merely covered. Reopening it by the second link and then,
    // after another close, by the first shows that either link finds the kept object.
    h.click(ScreenId::tilrech, second);
    QCOMPARE(h.screen(ScreenId::atmol), atoms);
    QVERIFY(atoms->isVisible());
    h.click(ScreenId::atmol, "atmol_z");
    h.click(ScreenId::tilrech, first);
    QCOMPARE(h.screen(ScreenId::atmol), atoms);
    QCOMPARE(h.visibleScreens(), (QStringList{"tilrech", "atmol"}));
    QVERIFY(h.failures.isEmpty());
}

void TestSection2a::picturesStayOpenWhileThePagesMoveOn()
{
    ScreenHarness h;
    h.show(ScreenId::tilrech);
    for (const char *link : {"Label3", "Label13", "Label14"})
        h.click(ScreenId::tilrech, link);
    QCOMPARE(h.visibleScreens(), (QStringList{"tilrech", "atmol", "rozm_mol", "bud_atom"}));

    h.click(ScreenId::tilrech, "tilrech_d");
    QCOMPARE(h.visibleScreens(), (QStringList{"ruhat", "atmol", "rozm_mol", "bud_atom"}));
    // One picture is closed between two page changes, so the next list shows both effects:
    // rozm_mol is gone, and the other two outlast the move to the contents.
    h.click(ScreenId::rozm_mol, "rozm_mol_z");
    h.click(ScreenId::ruhat, "ruhat_z");
    QCOMPARE(h.visibleScreens(), (QStringList{"zmisttem", "atmol", "bud_atom"}));
    h.click(ScreenId::bud_atom, "Command1");
    h.click(ScreenId::atmol, "atmol_z");
    QCOMPARE(h.visibleScreens(), QStringList{"zmisttem"});
    // Closing the last picture window must not count as an ending while the contents page is still
    // open.
    QCOMPARE(h.endings, 0);
    QVERIFY(h.failures.isEmpty());
}

void TestSection2a::chainRunsFromTheFirstTestToStatesOfMatter()
{
    ScreenHarness h;
    h.show(ScreenId::zz1);
    h.click(ScreenId::zz1, "Command3");
    QCOMPARE(h.visibleScreens(), QStringList{"tilrech"});
    h.click(ScreenId::tilrech, "tilrech_d");
    QCOMPARE(h.visibleScreens(), QStringList{"ruhat"});
    h.click(ScreenId::ruhat, "ruhat_d");
    QCOMPARE(h.visibleScreens(), QStringList{"agregat"});
    QVERIFY2(h.failures.isEmpty(), qPrintable(h.failures.join('\n')));

    // and back the same way: "назад" of `tilrech` leads to the test, not to a page
    ScreenHarness back;
    // A fresh harness opened directly at ruhat has no earlier pages, so the back buttons are shown
    // to lead to fixed screens and not to the page visited last. The first harness still has
    // agregat open, which does not appear in this one's list.
    back.show(ScreenId::ruhat);
    back.click(ScreenId::ruhat, "ruhat_n");
    back.click(ScreenId::tilrech, "tilrech_n");
    QCOMPARE(back.visibleScreens(), QStringList{"zz1"});
    QVERIFY2(back.failures.isEmpty(), qPrintable(back.failures.join('\n')));
}

void TestSection2a::inlineLinksLieOnBlanksOfTheirSentence_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("sentence");
    // Label2 carries two links and is checked once under each.
    QTest::newRow("атомів") << "Label3" << "Label2";
    QTest::newRow("молекул") << "Label4" << "Label2";
    QTest::newRow("ядра й електронів") << "Label14" << "Label12";
}

// Where a link's words stand over its sentence, the sentence shows nothing of its own: the two
// never print over each other.
void TestSection2a::inlineLinksLieOnBlanksOfTheirSentence()
{
    QFETCH(QString, link);
    QFETCH(QString, sentence);
    ScreenHarness h;
    h.show(ScreenId::tilrech);
    auto *words = qobject_cast<LabelControl *>(h.control(ScreenId::tilrech, link));
    auto *line = qobject_cast<LabelControl *>(h.control(ScreenId::tilrech, sentence));
    // The casts give null for a control that is absent or not a label. The shared parent matters
    // because both geometries are in parent coordinates, and the subtraction below is valid only
    // if that parent is the same.
    QVERIFY(words && line && words->parentWidget() == line->parentWidget());

    // Grabbing the sentence alone leaves out the link, which is a sibling, so ink found in the
    // image belongs to the sentence.
    const QImage drawn = line->grab().toImage();
    // Moves the link's box into the sentence's own coordinates: a link at x 100 over a sentence at
    // x 40 starts at column 60 of the image.
    const QRect wordsInLine = words->geometry().translated(-line->pos());
    // The width of the words is measured, since the link's box may be wider than its text. A width
    // of 57.3 is rounded up to 58, and the span takes one column more, 59.
    const int wordsWidth = qCeil(QFontMetricsF(words->font()).horizontalAdvance(words->caption()));
    const QRect span = QRect(wordsInLine.left(), wordsInLine.top(), wordsWidth + 1, wordsInLine.height()) & drawn.rect();
    // The intersection keeps the pixel reads inside the image but can be empty. The loop would
    // then count nothing and the test would pass without having looked at anything.
    QVERIFY(!span.isEmpty());
    const QRgb ground = drawn.pixel(drawn.width() - 1, drawn.height() - 1); // a corner no text reaches
    int inked = 0;
    // QRect's right and bottom are the last pixels inside it, so both loops include them. The
    // colour comparison is exact, so even a faint smoothed edge of a letter counts as ink.
    for (int y = span.top(); y <= span.bottom(); ++y)
        for (int x = span.left(); x <= span.right(); ++x)
            inked += drawn.pixel(x, y) != ground;
    QVERIFY2(inked == 0, qPrintable(QStringLiteral("%1 pixels of %2 under %3").arg(inked).arg(sentence, link)));
}

// On `ruhat` the panel stands in for a content frame: every text and button lies over it, so
// what is clicked or seen at a control's place is that control, never the panel.
void TestSection2a::panelLiesBeneathEveryOtherControl()
{
    ScreenHarness h;
    ScreenWindow *page = h.show(ScreenId::ruhat);
    QWidget *panel = h.control(ScreenId::ruhat, "Label1");
    QVERIFY(panel && panel->geometry() == QRect(8, 8, 905, 649));
    int over = 0;
    for (int n = 2; n <= 15; ++n) {
        const QString name = QStringLiteral("Label%1").arg(n);
        QWidget *label = h.control(ScreenId::ruhat, name);
        // Checked before the comparison because childAt can return null as well, and two nulls
        // would compare equal.
        QVERIFY2(label, qPrintable(name));
        // childAt returns the topmost visible child at the point, so a panel raised above the
        // label would be returned in its place.
        QCOMPARE(page->childAt(h.centreInWindow(ScreenId::ruhat, name)), label);
        ++over;
    }
    // Label2 to Label15 make 15 - 2 + 1 = 14 labels; the count fails if the loop's range is
    // changed by mistake.
    QCOMPARE(over, 14);
    for (const char *button : {"ruhat_z", "ruhat_n", "ruhat_d"})
        QCOMPARE(page->childAt(h.centreInWindow(ScreenId::ruhat, button)), h.control(ScreenId::ruhat, button));
    // A click on the bare panel does nothing.
    h.clickAt(ScreenId::ruhat, QPoint(880, 600));
    // The point (880, 600) is inside the panel, which covers x 8 to 912 and y 8 to 656, so the
    // click does land in it.
    QCOMPARE(h.visibleScreens(), QStringList{"ruhat"});
}

QTEST_MAIN(TestSection2a)
#include "tst_section2a.moc"
