/*
 * Drives the screen `ScreenId::zz2` with simulated clicks and keys, and checks its marking, its
 * layout and its links to other screens. Option groups are checked against a table of keys and
 * label names, and the two text boxes against typed variants of their answers. A wrong typed
 * answer shows a hint label beside the verdict, so the hint names are passed to `visibleVerdicts`
 * to be reported in the same list. Other tests measure scrolling, colours and text fit, and the
 * last one makes three round trips on one harness, expecting the same state after each.
 */
#include "ScreenHarness.h"
#include "controls/FrameControl.h"
#include "controls/LabelControl.h"
#include "controls/PushButtonControl.h"
#include "controls/ScrollBarControl.h"
#include "controls/ToggleControls.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QTest>

// The self-check test of the second section, answered with clicks and keys: every item marks
// by its key, the computed answers bring their hints with "помилка", and the answers outlive a
// walk through other pages.
class TestSection2Test : public QObject
{
    Q_OBJECT
private slots:
    void allNinetyLabelsAreHiddenAtStart();
    void choiceItem_data();
    void choiceItem();
    void lowestButtonOfQuestion17IsTheKey();
    void typedItem_data();
    void typedItem();
    void verdictFollowsEveryKeystroke();
    void hintLooksAsDesigned();
    void sixArrowClicksScrollToTheEnd();
    void buttonsHaveTheLighterFace();
    void everyTextFitsItsBox();
    void waysInAndOut_data();
    void waysInAndOut();
    void answersOutliveNavigation();
};

namespace {

const QString right = QStringLiteral("молодець"), wrong = QStringLiteral("помилка");
constexpr ScreenId test = ScreenId::zz2;
// `ScreenHarness::isVerdict` does not count these two labels, so the tests add them by name
// wherever hints matter.
const QStringList hints{QStringLiteral("prym61"), QStringLiteral("prym71")};
const QString hintText = QStringLiteral(
    "перевір, чи правильно тобою виконано обчислення, переведення фізичних одиниць, округлення, чи "
    "правильно взято табличні дані, чи правильно введене число в текстове поле");

// Gives null when the control found is not a `LabelControl`.
LabelControl *label(ScreenHarness &h, const QString &name)
{
    return qobject_cast<LabelControl *>(h.control(test, name));
}

// Puts an expected list into the order in which `visibleVerdicts` is compared; the argument is a
// copy, so the caller's list stays as it was.
QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

// Clicks into the box before typing and returns it, so a caller can go on typing or press keys in
// the same box without another click.
QLineEdit *typeInto(ScreenHarness &h, const QString &name, const QString &text)
{
    auto *box = qobject_cast<QLineEdit *>(h.control(test, name));
    // If the box can't be brought into view nothing is typed, and the failure shows in the
    // caller's next comparison of verdicts.
    if (h.bringIntoView(test, name)) {
        h.click(test, name);
        ScreenHarness::type(box, text);
    }
    return box;
}

} // namespace

void TestSection2Test::allNinetyLabelsAreHiddenAtStart()
{
    ScreenHarness h;
    h.show(test);
    int verdicts = 0, hidden = 0;
    for (const LabelControl *label : h.screen(test)->findChildren<LabelControl *>()) {
        const bool verdict = ScreenHarness::isVerdict(label);
        const bool mark = verdict || hints.contains(label->objectName());
        verdicts += verdict;
        // Counted from visibility alone, without regard to `mark`, so it confirms the total
        // separately from the per-label check.
        hidden += !label->isVisibleTo(h.screen(test));
        QVERIFY2(label->isVisibleTo(h.screen(test)) != mark, qPrintable(label->objectName()));
    }
    // Ten groups with 2 labels and sixteen with 4 make 20 + 64 = 84, and the two text boxes add a
    // right and a wrong label each: 88. The two hints bring the hidden total to 90.
    QCOMPARE(verdicts, 88);
    QCOMPARE(hidden, 90);
    for (const char *box : {"Text1", "Text2"})
        QCOMPARE(qobject_cast<QLineEdit *>(h.control(test, box))->text(), QString());
}

void TestSection2Test::choiceItem_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("labels"); // by button index
    // Labels are listed by button index, which need not follow the numbers in their names:
    // Option18 has `znpr93` at index 2 and `znpr92` at index 3. Sorting a row by name would tie
    // verdicts to the wrong buttons.
    const QList<std::tuple<const char *, const char *, int, QStringList>> rows{
        {"1, кисень", "Option1", 1, {"znpr11", "zpr11"}},
        {"1, залізо", "Option4", 1, {"znpr14", "zpr14"}},
        {"1, срібло", "Option6", 1, {"znpr16", "zpr16"}},
        {"1, вода", "Option8", 1, {"znpr18", "zpr18"}},
        {"1, плаття", "Option10", 0, {"zpr110", "znpr110"}},
        {"1, атмосфера", "Option3", 0, {"zpr13", "znpr13"}},
        {"1, трактор", "Option5", 0, {"zpr15", "znpr15"}},
        {"1, метеорит", "Option7", 0, {"zpr17", "znpr17"}},
        {"1, ртуть", "Option9", 1, {"znpr19", "zpr19"}},
        {"1, кусок льоду", "Option11", 0, {"zpr111", "znpr111"}},
        {"2, mass", "Option12", 1, {"znpr21", "zpr21", "znpr22", "znpr23"}},
        {"2, density", "Option13", 3, {"znpr24", "znpr25", "znpr26", "zpr22"}},
        {"3", "Option14", 0, {"zpr31", "znpr31", "znpr32", "znpr33"}},
        {"4", "Option15", 2, {"znpr41", "znpr42", "zpr41", "znpr43"}},
        {"5", "Option16", 1, {"znpr51", "zpr51", "znpr52", "znpr53"}},
        {"8", "Option17", 3, {"znpr81", "znpr82", "znpr83", "zpr81"}},
        {"9", "Option18", 1, {"znpr91", "zpr91", "znpr93", "znpr92"}},
        {"10", "Option19", 0, {"zpr101", "znpr101", "znpr103", "znpr102"}},
        {"11", "Option20", 3, {"znpr1101", "znpr1102", "znpr1103", "zpr1101"}},
        {"12", "Option21", 0, {"zpr121", "znpr121", "znpr123", "znpr122"}},
        {"13", "Option22", 1, {"znpr131", "zpr131", "znpr133", "znpr132"}},
        {"14", "Option23", 2, {"znpr141", "znpr143", "zpr141", "znpr142"}},
        {"15", "Option24", 1, {"znpr151", "zpr151", "znpr153", "znpr152"}},
        {"16", "Option25", 2, {"znpr161", "znpr163", "zpr161", "znpr162"}},
        {"17", "Option26", 2, {"znpr171", "znpr172", "zpr171", "znpr173"}},
        {"18", "Option27", 3, {"znpr181", "znpr182", "znpr183", "zpr181"}}};
    for (const auto &[row, group, key, labels] : rows)
        QTest::newRow(row) << QString(group) << key << labels;
}

void TestSection2Test::choiceItem()
{
    QFETCH(QString, group);
    QFETCH(int, key);
    QFETCH(QStringList, labels);
    ScreenHarness h;
    h.show(test);
    // The labels of a group share one place, so the position of the key's label, read before any
    // click, serves for all of them. Two showing at once would be drawn over each other.
    const QPoint spot = label(h, labels[key])->pos();
    // The key first, then every other button, then the key again.
    QList<int> order{key};
    // For key 1 of four buttons the order becomes 1, 0, 2, 3, 1, and for key 0 of two it is 0, 1,
    // 0. No button comes twice in a row, so each click changes the choice, and the key is reached
    // both from a blank group and from a wrong answer.
    for (int button = 0; button < labels.size(); ++button)
        if (button != key)
            order << button;
    order << key;
    for (int button : order) {
        QVERIFY(h.clickInView(test, group, button));
        QCOMPARE(h.visibleVerdicts(test, hints), QStringList{labels[button]});
        QCOMPARE(label(h, labels[button])->caption(), button == key ? right : wrong);
        QCOMPARE(label(h, labels[button])->pos(), spot);
    }
}

// Index and position differ in this group: index 2 stands lowest and index 3 is third from the
// top. The test ties position, caption and verdict together, so swapping any one of them is
// noticed.
void TestSection2Test::lowestButtonOfQuestion17IsTheKey()
{
    ScreenHarness h;
    h.show(test);
    // From the top the buttons stand in the order 0, 1, 3, 2.
    QList<int> fromTop{0, 1, 2, 3};
    // The order is measured from the y coordinates of the real controls and not taken from the
    // table.
    std::sort(fromTop.begin(), fromTop.end(),
              [&](int a, int b) { return h.control(test, "Option26", a)->y() < h.control(test, "Option26", b)->y(); });
    QCOMPARE(fromTop, (QList<int>{0, 1, 3, 2}));
    auto caption = [&](int index) { return qobject_cast<QAbstractButton *>(h.control(test, "Option26", index))->text(); };
    QCOMPARE(caption(2), QStringLiteral("Під час стискання молекули рідини сильніше відштовхуються."));
    QCOMPARE(caption(3), QStringLiteral("Між молекулами рідини немає проміжків."));

    // `fromTop.last()` is index 2, the key.
    QVERIFY(h.clickInView(test, "Option26", fromTop.last()));
    QCOMPARE(h.visibleVerdicts(test, hints), QStringList{"zpr171"});
    QCOMPARE(label(h, "zpr171")->caption(), right);
    // `fromTop[2]` is index 3, so the click on the third button from the top must bring `znpr173`.
    QVERIFY(h.clickInView(test, "Option26", fromTop[2])); // the third from the top
    QCOMPARE(h.visibleVerdicts(test, hints), QStringList{"znpr173"});
    QCOMPARE(label(h, "znpr173")->caption(), wrong);
}

void TestSection2Test::typedItem_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("shown");
    // A right answer shows one label, a wrong one shows two: the verdict and its hint.
    const QStringList right6{"zpr61"}, wrong6{"prym61", "znpr61"}, right7{"zpr71"}, wrong7{"prym71", "znpr71"};
    QTest::newRow("6: decimal comma") << "Text1" << "0,003" << right6;
    QTest::newRow("6: decimal point") << "Text1" << "0.003" << right6;
    // Equal in value to 0,003 and still wrong, as is "3E-3" below: the answer is matched as text,
    // with comma and point as the two accepted spellings.
    QTest::newRow("6: trailing zero") << "Text1" << "0,0030" << wrong6;
    QTest::newRow("6: exponent") << "Text1" << "3E-3" << wrong6;
    QTest::newRow("6: trailing blank") << "Text1" << "0,003 " << wrong6;
    QTest::newRow("6: no leading zero") << "Text1" << ",003" << wrong6;
    QTest::newRow("6: not rounded") << "Text1" << "0,0030037" << wrong6;
    QTest::newRow("7: 158") << "Text2" << "158" << right7;
    QTest::newRow("7: with the unit") << "Text2" << "158 кг" << wrong7;
    // 158 kg is 0,158 t, so the amount is correct but not in the expected unit.
    QTest::newRow("7: in tonnes") << "Text2" << "0,158" << wrong7;
}

void TestSection2Test::typedItem()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QStringList, shown);
    ScreenHarness h;
    h.show(test);
    typeInto(h, box, text);
    QCOMPARE(h.visibleVerdicts(test, hints), sorted(shown));
}

// Follows one box through 1, 15, 158, 15, 158 and empty. The mark must change with each edit in
// both directions, without Enter or leaving the box.
void TestSection2Test::verdictFollowsEveryKeystroke()
{
    ScreenHarness h;
    h.show(test);
    const QStringList wrong7{"prym71", "znpr71"};
    QLineEdit *box = typeInto(h, "Text2", "1");
    QCOMPARE(h.visibleVerdicts(test, hints), wrong7);
    ScreenHarness::type(box, "5");
    QCOMPARE(h.visibleVerdicts(test, hints), wrong7);
    ScreenHarness::type(box, "8");
    QCOMPARE(h.visibleVerdicts(test, hints), QStringList{"zpr71"});
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(h.visibleVerdicts(test, hints), wrong7);
    ScreenHarness::type(box, "8");
    QCOMPARE(h.visibleVerdicts(test, hints), QStringList{"zpr71"});
    // Selects everything and deletes it in one edit, so the box goes straight from the right
    // answer to empty.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->text(), QString());
    // A box that was emptied is marked wrong, unlike one not yet touched, which shows nothing at
    // the start.
    QCOMPARE(h.visibleVerdicts(test, hints), wrong7);

    // The other item keeps what it showed.
    typeInto(h, "Text1", "0,003");
    // Sorting gives `prym71`, `znpr71`, `zpr61`: the wrong mark and hint of one box stand beside
    // the right mark of the other.
    QCOMPARE(h.visibleVerdicts(test, hints), sorted(wrong7 + QStringList{"zpr61"}));
}

void TestSection2Test::hintLooksAsDesigned()
{
    ScreenHarness h;
    h.show(test);
    // Both answers are wrong, which is what brings up the two hints.
    typeInto(h, "Text1", "0,3");
    typeInto(h, "Text2", "15");
    for (const QString &name : hints) {
        LabelControl *hint = label(h, name);
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->caption(), hintText);
        // At 15 twips to a pixel, 6015 / 15 = 401 and 1335 / 15 = 89.
        QCOMPARE(hint->size(), QSize(401, 89)); // 6015 × 1335 twips
        // Text wrapped to more than the box's height would be cut off at the bottom.
        QVERIFY2(hint->wrapped().height() <= hint->height(), qPrintable(name));
        // `grab()` renders the label itself, so the first hint can be examined even if typing into
        // the second box scrolled it away.
        const QImage drawn = hint->grab().toImage();
        int green = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                green += drawn.pixelColor(x, y) == QColor(0x00, 0x40, 0x00);
        // Only pixels of exactly this colour count, and smoothed letter edges are blends that
        // don't match. A lower bound is used because the exact number depends on how the font is
        // rendered.
        QVERIFY2(green > 100, qPrintable(name)); // the letters are dark green
    }
}

void TestSection2Test::sixArrowClicksScrollToTheEnd()
{
    ScreenHarness h;
    h.show(test);
    // An arrow click adds 6000 until the end: five reach 30000, and the sixth adds just 2400 to
    // stop at 32400. The frame's top is 120 minus the bar's value, so 6000 gives -5880 and 32400
    // gives -32280.
    const QList<std::pair<int, int>> steps{{6000, -5880},   {12000, -11880}, {18000, -17880},
                                           {24000, -23880}, {30000, -29880}, {32400, -32280}};
    for (const auto &[value, top] : steps) {
        h.clickScrollArrow(test, true);
        QCOMPARE(h.screen(test)->pageScrollBar()->value(), value);
        QCOMPARE(h.frameTop(test), top);
    }
    h.clickScrollArrow(test, true); // the end stops it
    QCOMPARE(h.frameTop(test), -32280);
    // At the end the last answers stand above the button bar.
    for (int button = 0; button < 4; ++button)
        QVERIFY(h.bringIntoView(test, "Option27", button));
    // An unchanged top shows that none of the four calls had to scroll, so the last answers were
    // already in view.
    QCOMPARE(h.frameTop(test), -32280);
}

void TestSection2Test::buttonsHaveTheLighterFace()
{
    ScreenHarness h;
    h.show(test);
    for (const char *name : {"Command1", "Command2", "Command3"}) {
        QWidget *button = h.control(test, name);
        const QImage drawn = button->grab().toImage();
        // This point, 6 px in from the left edge at half height, must show the bare face; a wider
        // border or a caption reaching that far would change its colour.
        QCOMPARE(drawn.pixelColor(6, button->height() / 2), QColor(0xE0, 0xE0, 0xE0));
    }
}

void TestSection2Test::everyTextFitsItsBox()
{
    ScreenHarness h;
    h.show(test);
    for (const LabelControl *label : h.screen(test)->findChildren<LabelControl *>()) {
        // One pixel of overflow is allowed here, unlike in the hint check above.
        QVERIFY2(label->wrapped().height() <= label->height() + 1, qPrintable(label->objectName()));
        // At 15 twips to a pixel, 375 twips are 25 px.
        if (label->height() <= 25) // a single line: 375 twips or less
            QVERIFY2(label->wrapped().lineCount() == 1, qPrintable(label->objectName()));
    }
    // An option's caption fits its box: on one line beside the mark, or, where it is wider, wrapped
    // at blanks within the width beside the mark and, all its lines, within the box's height.
    for (const OptionButtonControl *option : h.screen(test)->findChildren<OptionButtonControl *>()) {
        QStyleOptionButton look;
        look.initFrom(option);
        look.text = option->text();
        // Asks the style for the area left beside the round mark, since the space the mark takes
        // depends on the style in use.
        const QRect area = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &look, option);
        const QFontMetricsF metrics(option->font());
        if (metrics.horizontalAdvance(option->text()) <= area.width())
            continue;
        QTextLayout layout(option->text(), option->font());
        QTextOption wrapping;
        // Breaks lines at word boundaries only, so a word wider than the area is not split but
        // sticks out, which the width check in the loop catches.
        wrapping.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(wrapping);
        layout.beginLayout();
        qreal height = 0;
        // `createLine` returns an invalid line once the text is used up, which ends the loop. A
        // line's width has to be set before its height and natural width mean anything.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(area.width());
            height += line.height();
            QVERIFY2(line.naturalTextWidth() <= area.width(), qPrintable(option->text()));
        }
        layout.endLayout();
        QVERIFY2(height <= option->height(), qPrintable(QStringLiteral("%1: %2 lines, %3 px in a box %4 px high")
                                                            .arg(option->text())
                                                            .arg(layout.lineCount())
                                                            .arg(height)
                                                            .arg(option->height())));
    }
}

void TestSection2Test::waysInAndOut_data()
{
    using S = ScreenId;
    // Screen ids travel as int and are cast back to `ScreenId` in the test.
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("target");
    // The first four rows lead into the test and the last three lead out of it. Three ways in have
    // a matching way out; `dod_zad` leads in only.
    QTest::newRow("contents entry") << int(S::zmisttem) << "Label19" << int(test);
    QTest::newRow("vch_zad: далі") << int(S::vch_zad) << "Command3" << int(test);
    QTest::newRow("dod_zad: далі") << int(S::dod_zad) << "Command2" << int(test);
    QTest::newRow("fot: назад") << int(S::fot) << "Command1" << int(test);
    QTest::newRow("zz2: зміст") << int(test) << "Command1" << int(S::zmisttem);
    QTest::newRow("zz2: назад") << int(test) << "Command2" << int(S::vch_zad);
    QTest::newRow("zz2: далі") << int(test) << "Command3" << int(S::fot);
}

void TestSection2Test::waysInAndOut()
{
    QFETCH(int, from);
    QFETCH(QString, control);
    QFETCH(int, target);
    ScreenHarness h;
    h.show(ScreenId(from));
    QVERIFY(h.followWayIn(ScreenId(from), control, ScreenId(target)));
}

void TestSection2Test::answersOutliveNavigation()
{
    ScreenHarness h;
    h.show(test);
    // The answers mix right and wrong ones, so a return that marked everything alike would be
    // noticed: `Option3`, `Text2` and `Option26` are wrong, the other three are right.
    QVERIFY(h.clickInView(test, "Option1", 1));
    QVERIFY(h.clickInView(test, "Option3", 1));
    QVERIFY(h.clickInView(test, "Option15", 2));
    typeInto(h, "Text1", "0.003");
    typeInto(h, "Text2", "15");
    QVERIFY(h.clickInView(test, "Option26", 3));
    const QStringList answered = sorted({"zpr11", "znpr13", "zpr41", "zpr61", "znpr71", "prym71", "znpr173"});
    QCOMPARE(h.visibleVerdicts(test, hints), answered);
    const int scrolled = h.screen(test)->pageScrollBar()->value(), top = h.frameTop(test);
    // A page still at the top could not show whether its scroll position was kept.
    QVERIFY(scrolled > 0);

    // Captures by reference and runs after each round trip. The check macros return from the
    // lambda alone, so after a failed check the failure is recorded and the next trip still runs.
    auto expectAsLeft = [&] {
        QCOMPARE(h.visibleScreens(), QStringList{"zz2"});
        QCOMPARE(h.visibleVerdicts(test, hints), answered);
        QCOMPARE(h.screen(test)->pageScrollBar()->value(), scrolled);
        // The bar's value and the frame's position are separate states, so both are compared.
        QCOMPARE(h.frameTop(test), top);
        QCOMPARE(qobject_cast<QLineEdit *>(h.control(test, "Text1"))->text(), QString("0.003"));
        QCOMPARE(qobject_cast<QLineEdit *>(h.control(test, "Text2"))->text(), QString("15"));
        // The buttons are read directly as well, because a verdict label could survive while its
        // button lost the mark.
        for (const auto &[group, index] : QList<std::pair<QString, int>>{{"Option1", 1}, {"Option3", 1}, {"Option15", 2}, {"Option26", 3}})
            QVERIFY2(qobject_cast<QAbstractButton *>(h.control(test, group, index))->isChecked(), qPrintable(group));
    };
    h.click(test, "Command1"); // "зміст", and back by the contents entry
    h.click(ScreenId::zmisttem, "Label19");
    expectAsLeft();
    h.click(test, "Command3"); // "далі" to the light page, and back by its "назад"
    h.click(ScreenId::fot, "Command1");
    expectAsLeft();
    h.click(test, "Command2"); // "назад" to the worked problem, and back by its "далі"
    h.click(ScreenId::vch_zad, "Command3");
    expectAsLeft();
}

// Creates the `QApplication` before the tests run, which widgets and font metrics need.
QTEST_MAIN(TestSection2Test)
#include "tst_test2.moc"
