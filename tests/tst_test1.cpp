/*
 * Drives the screen `ScreenId::zz1` with simulated clicks, list picks and key presses, and checks
 * which verdict labels appear and what they say. Each test function builds its own `ScreenHarness`
 * and shows the screen before it acts. The `_data` functions hold the answer key as rows, and the
 * matching test runs once per row, reading its values with `QFETCH`. Results are read back as the
 * names of the visible verdict labels, compared as a whole list, so an extra label fails a check
 * just as a missing one does.
 */
#include "ScreenHarness.h"
#include "controls/LabelControl.h"
#include "controls/ScrollBarControl.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

// The self-check test of the first section, answered with clicks and keys: every item marks
// by its key, and the answers outlive a walk through other pages.
class TestSection1Test : public QObject
{
    Q_OBJECT
private slots:
    void allSeventySixVerdictsAreHiddenAtStart();
    // Qt Test pairs this with `tickItem` by the `_data` suffix, so the two must be renamed
    // together; the same holds for the three pairs below.
    void tickItem_data();
    void tickItem();
    void listItem_data();
    void listItem();
    void choiceItem_data();
    void choiceItem();
    void typedItem_data();
    void typedItem();
    void answersOutliveNavigation();
};

namespace {

const QString right = QStringLiteral("молодець"), wrong = QStringLiteral("помилка");
constexpr ScreenId test = ScreenId::zz1;

} // namespace

void TestSection1Test::allSeventySixVerdictsAreHiddenAtStart()
{
    ScreenHarness h;
    h.show(test);
    int verdicts = 0;
    for (const LabelControl *label : h.screen(test)->findChildren<LabelControl *>()) {
        const bool verdict = ScreenHarness::isVerdict(label);
        verdicts += verdict;
        // On two bools `!=` checks both directions at once: a verdict label must be hidden and any
        // other label must be visible.
        QVERIFY2(label->isVisibleTo(h.screen(test)) != verdict, qPrintable(label->objectName()));
    }
    // The total agrees with the tables below: 16 tick labels, 9 lists with 2 labels, 5 groups with
    // 4 and 11 boxes with 2, so 16 + 18 + 20 + 22 = 76. It also keeps the loop from passing when
    // it finds no labels.
    QCOMPARE(verdicts, 76);
}

void TestSection1Test::tickItem_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("isRight");
    // A box has one label whichever way it is marked; names starting with "p" go with right boxes
    // and those with "n" with wrong ones.
    const QList<std::tuple<const char *, const char *, bool>> rows{
        {"Check2", "p2", true},    {"Check3", "p3", true},    {"Check4", "p4", true},   {"Check7", "n7", false},
        {"Check1", "n1", false},   {"Check5", "p5", true},    {"Check6", "n6", false},  {"Check8", "p8", true},
        {"Check9", "p9", true},    {"Check10", "n10", false}, {"Check11", "n11", false}, {"Check12", "p12", true},
        {"Check13", "p13", true},  {"Check14", "n14", false}, {"Check15", "n15", false}, {"Check16", "n16", false}};
    for (const auto &[box, label, isRight] : rows)
        QTest::newRow(box) << QString(box) << QString(label) << isRight;
}

void TestSection1Test::tickItem()
{
    QFETCH(QString, box);
    QFETCH(QString, label);
    QFETCH(bool, isRight);
    ScreenHarness h;
    h.show(test);
    QVERIFY(h.clickInView(test, box));
    QCOMPARE(h.visibleVerdicts(test), QStringList{label});
    // The label's name alone doesn't prove the mark, so its caption is compared too.
    QCOMPARE(qobject_cast<LabelControl *>(h.control(test, label))->caption(), isRight ? right : wrong);
    QVERIFY(h.clickInView(test, box)); // unticked: the verdict stays
    QCOMPARE(h.visibleVerdicts(test), QStringList{label});
}

void TestSection1Test::listItem_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("rightLabel");
    QTest::addColumn<QString>("wrongLabel");
    // The number is the index of the right entry, counted from 0 to 5.
    const QList<std::tuple<const char *, int, const char *, const char *>> rows{
        {"Combo1", 4, "m1", "pom1"}, {"Combo2", 0, "m2", "pom2"}, {"Combo3", 5, "m3", "pom3"},
        {"Combo4", 5, "m4", "pom4"}, {"Combo5", 0, "m5", "pom5"}, {"Combo9", 4, "m9", "pom9"},
        {"Combo7", 5, "m7", "pom7"}, {"Combo8", 1, "m8", "pom8"}, {"Combo6", 3, "m6", "pom6"}};
    for (const auto &[list, key, r, w] : rows)
        QTest::newRow(list) << QString(list) << key << QString(r) << QString(w);
}

void TestSection1Test::listItem()
{
    QFETCH(QString, list);
    QFETCH(int, key);
    QFETCH(QString, rightLabel);
    QFETCH(QString, wrongLabel);
    ScreenHarness h;
    h.show(test);
    auto *combo = qobject_cast<QComboBox *>(h.control(test, list));
    QCOMPARE(combo->count(), 6);
    // No text may show before the first pick, or choosing entry 0, the key of Combo2 and Combo5,
    // might change nothing.
    QCOMPARE(combo->currentText(), QString());
    QVERIFY(h.chooseInView(test, list, key));
    QCOMPARE(h.visibleVerdicts(test), QStringList{rightLabel});
    // Picks a wrong neighbour that stays within the six entries: key 4 gives 5, key 0 gives 1, and
    // key 5, the last, gives 4.
    QVERIFY(h.chooseInView(test, list, key == 5 ? 4 : key + 1));
    QCOMPARE(h.visibleVerdicts(test), QStringList{wrongLabel});
}

void TestSection1Test::choiceItem_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("labels"); // by button index
    // Label names follow no rule that the button index could give, so they are written out in
    // index order.
    QTest::newRow("item 3") << "Option1" << 0 << QStringList{"mol", "nep1", "nep2", "nep"};
    QTest::newRow("item 4, cylinder") << "Option2" << 1 << QStringList{"npr41", "pr41", "npr42", "npr43"};
    QTest::newRow("item 4, balance") << "Option3" << 1 << QStringList{"npr44", "pr42", "npr45", "npr46"};
    QTest::newRow("item 6") << "Option4" << 2 << QStringList{"npr61", "npr62", "pr61", "npr63"};
    QTest::newRow("item 9") << "Option5" << 1 << QStringList{"npr91", "pr91", "npr92", "npr93"};
}

void TestSection1Test::choiceItem()
{
    QFETCH(QString, group);
    QFETCH(int, key);
    QFETCH(QStringList, labels);
    ScreenHarness h;
    h.show(test);
    // All four buttons are clicked on one screen, so each click must also take away the label of
    // the button before it.
    for (int button = 0; button < 4; ++button) {
        QVERIFY(h.clickInView(test, group, button));
        QCOMPARE(h.visibleVerdicts(test), QStringList{labels[button]});
        QCOMPARE(qobject_cast<LabelControl *>(h.control(test, labels[button]))->caption(), button == key ? right : wrong);
    }
    // The loop ends on button 3, which is not the key in any row, so this click really changes a
    // wrong answer into the right one.
    QVERIFY(h.clickInView(test, group, key));
    QCOMPARE(h.visibleVerdicts(test), QStringList{labels[key]});
}

void TestSection1Test::typedItem_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("rightLabel");
    QTest::addColumn<QString>("wrongLabel");
    const QList<std::tuple<const char *, const char *, const char *, const char *>> rows{
        {"Text1", "1", "pr51", "npr51"}, {"Text2", "3", "pr52", "npr52"},   {"Text3", "2", "pr53", "npr53"},
        {"Text4", "2", "pr54", "npr54"}, {"Text5", "1", "pr55", "npr55"},   {"Text6", "3", "pr56", "npr56"},
        {"Text7", "2", "pr57", "npr57"}, {"Text8", "2", "pr58", "npr58"},   {"Text9", "2", "pr59", "npr59"},
        {"Text10", "13", "pr71", "npr71"}, {"Text11", "10", "pr81", "npr81"}};
    for (const auto &[box, answer, r, w] : rows)
        QTest::newRow(box) << QString(box) << QString(answer) << QString(r) << QString(w);
}

void TestSection1Test::typedItem()
{
    QFETCH(QString, box);
    QFETCH(QString, answer);
    QFETCH(QString, rightLabel);
    QFETCH(QString, wrongLabel);
    ScreenHarness h;
    h.show(test);
    // Types all but the last character: "13" gives "1", while a one-character answer gives an
    // empty string, so no verdict is checked yet.
    QVERIFY(h.typeInView(test, box, answer.left(answer.size() - 1)));
    if (answer.size() > 1) // "13" is wrong until its second digit
        QCOMPARE(h.visibleVerdicts(test), QStringList{wrongLabel});
    // Adds the last character to what the box already holds, so "1" becomes "13".
    ScreenHarness::type(qobject_cast<QLineEdit *>(h.control(test, box)), answer.right(1));
    QCOMPARE(h.visibleVerdicts(test), QStringList{rightLabel});
    // With the unit added the box holds, for example, "13 мл": the right number followed by other
    // text must be marked wrong.
    ScreenHarness::type(qobject_cast<QLineEdit *>(h.control(test, box)), QStringLiteral(" мл"));
    QCOMPARE(h.visibleVerdicts(test), QStringList{wrongLabel});
}

void TestSection1Test::answersOutliveNavigation()
{
    ScreenHarness h;
    h.show(test);
    QVERIFY(h.clickInView(test, "Check7"));
    QVERIFY(h.chooseInView(test, "Combo1", 4));
    QVERIFY(h.clickInView(test, "Option2", 1));
    QVERIFY(h.clickInView(test, "Option3", 1));
    QVERIFY(h.typeInView(test, "Text10", QStringLiteral("13")));
    // List comparison depends on order, so these names stand in alphabetical order. `n7` is the
    // one wrong answer among them.
    const QStringList answered{"m1", "n7", "pr41", "pr42", "pr71"};
    QCOMPARE(h.visibleVerdicts(test), answered);
    const int scrolled = h.screen(test)->pageScrollBar()->value();
    // At 0 a page that jumped back to the top would look the same as one that kept its place.
    QVERIFY(scrolled > 0);

    h.click(test, "Command2"); // "назад" to the gallery
    h.click(ScreenId::vcheni, "zmist_p_v");
    h.click(ScreenId::zmisttem, "Label17");
    QCOMPARE(h.visibleScreens(), QStringList{"zz1"});
    QCOMPARE(h.visibleVerdicts(test), answered);
    QCOMPARE(h.screen(test)->pageScrollBar()->value(), scrolled);
    // The inputs are checked apart from the labels, since a verdict could stay visible while its
    // control was reset.
    QCOMPARE(qobject_cast<QLineEdit *>(h.control(test, "Text10"))->text(), QString("13"));
    QVERIFY(qobject_cast<QAbstractButton *>(h.control(test, "Check7"))->isChecked());
    QCOMPARE(qobject_cast<QComboBox *>(h.control(test, "Combo1"))->currentIndex(), 4);
}

// The class with `Q_OBJECT` is defined in this .cpp, so the moc output has to be included after
// it; Qt Test finds the private slots through that meta-object.
QTEST_MAIN(TestSection1Test)
#include "tst_test1.moc"
