/*
 * Clicks through the worked problem on screen vch_zad and its neighbours, and compares what is
 * shown with one table of stage labels and their items. itemsOf() turns the labels clicked so far
 * into the items expected, and shownItems() reads the real state in the same sorted order, so the
 * two lists compare directly. The later tests move between windows and hold on to window pointers
 * to prove that a screen is reused and not built again. Each test has its own harness, so no
 * revealed stage carries over to the next.
 */
#include "ScreenHarness.h"

#include <QTest>

// The mass and density page, its popup, the worked problem revealed stage by stage and the
// further examples, driven through the real windows with clicks where their controls are.
class TestWorked : public QObject
{
    Q_OBJECT
private slots:
    void startShowsAnEmptyRightColumn();
    void stagesRevealTheirItemsInAnyOrder_data();
    void stagesRevealTheirItemsInAnyOrder();
    void clicksThatRevealNothing_data();
    void clicksThatRevealNothing();
    void theHiddenLinkTakesNoClickBeforeTheLastStage();
    void revealedStagesSurviveLeavingAndComingBack_data();
    void revealedStagesSurviveLeavingAndComingBack();
    void appendixWindowsAreTheOnesAlreadyOpen_data();
    void appendixWindowsAreTheOnesAlreadyOpen();
    void closingThePopupLeavesTheOthers();
    void everyWayInOpensItsScreen_data();
    void everyWayInOpensItsScreen();
};

namespace {

constexpr ScreenId problem = ScreenId::vch_zad;

// Each stage label with the solution items its click reveals.
const QList<QPair<QString, QStringList>> &stages()
{
    // Built on the first call and shared by all the helpers. The rows stand in stage order, so the
    // stage numbers in the test names are positions here: stage 3 is "Label9" and stage 10 is
    // "Label27".
    static const QList<QPair<QString, QStringList>> table{
        {"Label1", {"zm"}},
        {"Label3", {"Label5", "Label6", "Label4"}},
        {"Label9", {"Label10", "Label11"}},
        {"Label12", {"Image1", "Label15", "Label16"}},
        {"Label17", {"Line2", "Line3"}},
        {"Label18", {"Label21", "Label22"}},
        {"Label23", {"Image2"}},
        {"Label24", {"Image3"}},
        {"Label25", {"Image4", "Label26"}},
        {"Label27", {"Label28", "Label29"}},
    };
    return table;
}

// Walks the table and not the clicks, so a label given twice adds its items once and a label that
// is no stage adds nothing. {"Label27", "Label27"} gives {"Label28", "Label29"}.
QStringList itemsOf(const QStringList &stageLabels)
{
    QStringList items;
    for (const auto &[stage, shown] : stages())
        if (stageLabels.contains(stage))
            items += shown;
    items.sort();
    return items;
}

QStringList allStages()
{
    QStringList labels;
    for (const auto &stage : stages())
        labels << stage.first;
    return labels;
}

// The solution items that are shown, sorted; whether the window itself is visible does not count.
QStringList shownItems(ScreenHarness &h)
{
    QStringList shown;
    // Going through the sorted list of all items keeps the result sorted as well, which the
    // comparisons with itemsOf() rely on. Each name in the table must exist on the screen, since
    // the control is used without a check.
    for (const QString &item : itemsOf(allStages()))
        if (!h.control(problem, item)->isHidden())
            shown << item;
    return shown;
}

void clickAll(ScreenHarness &h, ScreenId id, const QStringList &names)
{
    for (const QString &name : names)
        h.click(id, name);
}

} // namespace

void TestWorked::startShowsAnEmptyRightColumn()
{
    ScreenHarness h;
    h.show(problem);
    QVERIFY2(h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
    // The rows of the table add up to 1+3+2+3+2+2+1+1+2+2 = 19. Both sides of the other
    // comparisons come from this table, so an item dropped from it would go unnoticed without this
    // count.
    QCOMPARE(itemsOf(allStages()).size(), 19);
    QCOMPARE(shownItems(h), QStringList{});
    // Everything else of the screen is there from the start.
    const QStringList always = allStages() + QStringList{"Label2", "Label7", "Label8", "Label13", "Label14", "Label19",
                                                         "Label20", "Line1", "Command1", "Command2", "Command3"};
    // Here isVisible() is meant, which also requires the window itself to be shown.
    for (const QString &name : always)
        QVERIFY2(h.control(problem, name)->isVisible(), qPrintable(name));
}

void TestWorked::stagesRevealTheirItemsInAnyOrder_data()
{
    QTest::addColumn<QStringList>("clicked");
    // One row per stage, each starting from a fresh screen, shows that no stage depends on an
    // earlier one.
    for (const auto &[stage, items] : stages())
        QTest::newRow(qPrintable(stage + " alone")) << QStringList{stage};
    // The second click on a stage must not hide its items again.
    QTest::newRow("10 first, then again") << QStringList{"Label27", "Label27"};
    QTest::newRow("9 before 7") << QStringList{"Label25", "Label23"};
    // The first ten clicks reveal everything and the next ten must change nothing.
    QTest::newRow("every stage twice") << allStages() + allStages();
    QStringList backwards = allStages();
    std::reverse(backwards.begin(), backwards.end());
    QTest::newRow("last to first") << backwards;
    // Six clicks on four different stages, with the repeats coming after other stages have been
    // opened.
    QTest::newRow("scattered, some again") << QStringList{"Label17", "Label1", "Label17", "Label24", "Label9", "Label1"};
}

void TestWorked::stagesRevealTheirItemsInAnyOrder()
{
    QFETCH(QStringList, clicked);
    ScreenHarness h;
    h.show(problem);
    // Keeps repeats too, which itemsOf() ignores. In the scattered row the first click gives Line2
    // and Line3, the second adds zm, and the third, on "Label17" again, leaves the list as it was.
    QStringList done;
    for (const QString &stage : clicked) {
        h.click(problem, stage);
        done << stage;
        // After each click exactly the items of the stages clicked so far are shown.
        QCOMPARE(shownItems(h), itemsOf(done));
    }
    // No stage click may open another window, not even "Label27", which only reveals the link
    // "Label29".
    QCOMPARE(h.visibleScreens(), QStringList{"vch_zad"});
    QVERIFY(h.failures.isEmpty());
}

void TestWorked::clicksThatRevealNothing_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("before"); // stages clicked first
    QTest::newRow("stage 3 where the explanation below covers it") << "Label13" << QStringList{};
    QTest::newRow("instruction") << "Label2" << QStringList{};
    QTest::newRow("explanation of stage 2") << "Label7" << QStringList{};
    QTest::newRow("its letter") << "Label8" << QStringList{};
    QTest::newRow("explanation of stage 4") << "Label14" << QStringList{};
    QTest::newRow("explanation of stage 6") << "Label19" << QStringList{};
    // In this and the next two rows the target is itself a solution item, so its stage has to be
    // clicked first to make it visible.
    QTest::newRow("the task, once shown") << "zm" << QStringList{"Label1"};
    QTest::newRow("the calculation, once shown") << "Image4" << QStringList{"Label25"};
    QTest::newRow("the answer, once shown") << "Label28" << QStringList{"Label27"};
}

void TestWorked::clicksThatRevealNothing()
{
    QFETCH(QString, control);
    QFETCH(QStringList, before);
    ScreenHarness h;
    h.show(problem);
    clickAll(h, problem, before);
    QWidget *target = h.control(problem, control);
    // The centre serves for every row but the first, where the point has to fall where two boxes
    // overlap.
    QPoint point = h.centreInWindow(problem, control);
    if (control == QLatin1String("Label13")) {
        // A point near the explanation's top edge, inside the lowest strip of stage 3's box.
        point = target->mapTo(h.screen(problem), QPoint(target->width() / 2, 3));
        QWidget *stage = h.control(problem, "Label9");
        // Checks the overlap itself. If the layout moved the boxes apart, the click would miss
        // stage 3 anyway and the row would prove nothing.
        QVERIFY(QRect(stage->mapTo(h.screen(problem), QPoint(0, 0)), stage->size()).contains(point));
    }
    h.clickAt(problem, point);
    // Only the items of the earlier clicks may be shown: none for most rows, and just zm for the
    // row that clicked "Label1".
    QCOMPARE(shownItems(h), itemsOf(before));
    QCOMPARE(h.visibleScreens(), QStringList{"vch_zad"});
    // Stage 3 itself still answers above the covered strip.
    h.click(problem, "Label9", -1, QPoint(20, 6));
    QCOMPARE(shownItems(h), itemsOf(before + QStringList{"Label9"}));
}

void TestWorked::theHiddenLinkTakesNoClickBeforeTheLastStage()
{
    ScreenHarness h;
    h.show(problem);
    // Measured while the link is still hidden, and the same point is used for all three clicks, so
    // only the state of the link differs between them.
    const QPoint link = h.centreInWindow(problem, "Label29");
    h.clickAt(problem, link);
    QCOMPARE(h.visibleScreens(), QStringList{"vch_zad"});
    // The other nine stages together must not uncover the link; only the last one may.
    QStringList others = allStages();
    others.removeAll("Label27");
    clickAll(h, problem, others);
    h.clickAt(problem, link);
    QCOMPARE(h.visibleScreens(), QStringList{"vch_zad"});
    QVERIFY(h.control(problem, "Label29")->isHidden());

    h.click(problem, "Label27");
    h.clickAt(problem, link);
    // The list holds dod_zad alone, so the link also takes the problem's window off the screen.
    QCOMPARE(h.visibleScreens(), QStringList{"dod_zad"});
    QVERIFY(h.failures.isEmpty());
}

void TestWorked::revealedStagesSurviveLeavingAndComingBack_data()
{
    // The screen is stored as an int and turned back with ScreenId(away) in the test.
    QTest::addColumn<int>("away");
    QTest::addColumn<QString>("out");  // control of vch_zad that leaves
    QTest::addColumn<QString>("back"); // control of the other screen that returns
    QTest::newRow("contents and its entry") << int(ScreenId::zmisttem) << "Command1" << "Label18";
    QTest::newRow("назад, then далі") << int(ScreenId::masagust) << "Command2" << "p_opt";
    // This way out exists only once stage 10 has revealed "Label29".
    QTest::newRow("further examples and their назад") << int(ScreenId::dod_zad) << "Label29" << "Command1";
}

void TestWorked::revealedStagesSurviveLeavingAndComingBack()
{
    QFETCH(int, away);
    QFETCH(QString, out);
    QFETCH(QString, back);
    ScreenHarness h;
    ScreenWindow *window = h.show(problem);
    // "Label27" has to stay in this list, because it reveals the link by which the third row
    // leaves. The others are scattered so that both shown and hidden items must be remembered.
    const QStringList revealed{"Label3", "Label12", "Label25", "Label27"};
    clickAll(h, problem, revealed);
    h.click(problem, out);
    QCOMPARE(h.visibleScreens(), QStringList{ScreenCatalog::name(ScreenId(away))});
    h.click(ScreenId(away), back);
    QCOMPARE(h.visibleScreens(), QStringList{"vch_zad"});
    // The same pointer as before means that the window was kept and not created anew with its
    // stages closed.
    QCOMPARE(h.screen(problem), window);
    QCOMPARE(shownItems(h), itemsOf(revealed));
    QVERIFY(h.failures.isEmpty());
}

void TestWorked::appendixWindowsAreTheOnesAlreadyOpen_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("firstFrom");
    QTest::addColumn<QString>("firstLink");
    QTest::addColumn<bool>("scrollFirst"); // the first link lies below the window until scrolled
    QTest::addColumn<QString>("link");     // the link of masagust
    QTest::addColumn<QString>("closer");
    using S = ScreenId;
    // Each row opens the appendix from one page first and then again from masagust, where link
    // names the label to click; closer is the appendix's own closing button.
    QTest::newRow("od_vym from the contents") << int(S::od_vym) << int(S::zmisttem) << "Label21" << true << "Label11"
                                              << "Command1";
    QTest::newRow("od_vym from fiz_vel") << int(S::od_vym) << int(S::fiz_vel) << "Label34" << false << "Label11"
                                         << "Command1";
    QTest::newRow("tab_gust from the contents") << int(S::tab_gust) << int(S::zmisttem) << "Label22" << true << "Label27"
                                                << "z_gust";
}

void TestWorked::appendixWindowsAreTheOnesAlreadyOpen()
{
    QFETCH(int, window);
    QFETCH(int, firstFrom);
    QFETCH(QString, firstLink);
    QFETCH(bool, scrollFirst);
    QFETCH(QString, link);
    QFETCH(QString, closer);
    const ScreenId appendix = ScreenId(window);
    const QString name = ScreenCatalog::name(appendix);
    ScreenHarness h;
    h.show(ScreenId(firstFrom));
    // One click on the arrow must be enough to bring the link into the window.
    if (scrollFirst)
        h.clickScrollArrow(ScreenId(firstFrom), true);
    h.click(ScreenId(firstFrom), firstLink);
    // Kept for the whole test: every later way to the appendix must lead to this very window.
    ScreenWindow *first = h.screen(appendix);
    QVERIFY(first && first->isVisible());

    h.show(ScreenId::masagust);
    h.click(ScreenId::masagust, link);
    QCOMPARE(h.screen(appendix), first);
    // The pointer alone would not reveal a second window of the same screen standing beside the
    // first, so the visible ones are counted too.
    QCOMPARE(h.visibleScreens().count(name), 1);
    QVERIFY(h.visibleScreens().contains("masagust"));
    // Closed by its own button, it comes back as the same window from the page.
    h.click(appendix, closer);
    // Closing only hides the window; the object lives on, which is why first may still be used
    // below.
    QVERIFY(!first->isVisible());
    h.click(ScreenId::masagust, link);
    QCOMPARE(h.screen(appendix), first);
    QVERIFY(first->isVisible());
    QVERIFY(h.failures.isEmpty());
}

void TestWorked::closingThePopupLeavesTheOthers()
{
    ScreenHarness h;
    h.show(ScreenId::masagust);
    // Three windows are opened from the same page, so masagust has to remain usable after each
    // click.
    clickAll(h, ScreenId::masagust, {"Label8", "Label11", "Label27"});
    QCOMPARE(h.visibleScreens(), (QStringList{"masagust", "et_mas", "od_vym", "tab_gust"}));
    h.click(ScreenId::et_mas, "Comma1");
    // Just et_mas goes; the page and the two other windows opened from it must stay, in the same
    // order.
    QCOMPARE(h.visibleScreens(), (QStringList{"masagust", "od_vym", "tab_gust"}));
    QCOMPARE(h.endings, 0);
}

void TestWorked::everyWayInOpensItsScreen_data()
{
    using S = ScreenId;
    // Each row gives a name, the starting screen, the control to click and the screen it must
    // open. The rows with a further control name lead to windows that open beside masagust, and
    // that control closes them. The row for "Label29" lists "Label27" at its end because the link
    // is hidden until that stage is clicked; the "" and 0 before it merely fill the places
    // between.
    ScreenHarness::addWayIns({
            {"contents: masagust", S::zmisttem, "Label8", S::masagust},
            {"contents: vch_zad", S::zmisttem, "Label18", S::vch_zad},
            {"masagust: зміст", S::masagust, "z_mas", S::zmisttem},
            {"masagust: далі", S::masagust, "p_opt", S::vch_zad},
            {"masagust: еталон кілограма", S::masagust, "Label8", S::et_mas, "Comma1"},
            {"masagust: частинні і кратні", S::masagust, "Label11", S::od_vym, "Command1"},
            {"masagust: таблиці густин", S::masagust, "Label27", S::tab_gust, "z_gust"},
            {"vch_zad: зміст", S::vch_zad, "Command1", S::zmisttem},
            {"vch_zad: назад", S::vch_zad, "Command2", S::masagust},
            {"vch_zad: the link after stage 10", S::vch_zad, "Label29", S::dod_zad, "", 0, {"Label27"}},
            {"dod_zad: назад", S::dod_zad, "Command1", S::vch_zad}
    });
}

void TestWorked::everyWayInOpensItsScreen()
{
    ScreenHarness h;
    // Takes no arguments, since the harness that added the rows also fetches the current one.
    QVERIFY(h.followWayInRow());
}

QTEST_MAIN(TestWorked)
#include "tst_worked.moc"
