/*
 * Drives one screen, zz3, with simulated clicks and keys and checks which verdict labels become
 * visible after each answer. Most tests come in pairs: a _data slot fills a table, and Qt Test
 * then runs the slot of the matching name once per row. Each test builds its own ScreenHarness,
 * answers through answer(), and reads the outcome back with visibleVerdicts() and label(). The
 * default locale is process-wide state that outlives a harness, so it has to be put back between
 * tests.
 */
#include "ScreenHarness.h"
#include "controls/FrameControl.h"
#include "controls/LabelControl.h"
#include "controls/ScrollBarControl.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

// The self-check test of the third section, answered with clicks and keys: every item marks by
// its key in the place of its labels, in the colours of the verdicts, and the answers outlive a
// walk to other screens.
class TestSection3Test : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function and every data row, also after a failed one.
    // typedNumber and waysOutAndBack change the default locale; without the reset the tests that
    // follow would run under whichever locale was set last.
    void cleanup() { QLocale::setDefault(QLocale::system()); }
    void allSeventyFiveVerdictsAreHiddenAtStart();
    void choiceItem_data();
    void choiceItem();
    void tickItem_data();
    void tickItem();
    void listItem_data();
    void listItem();
    void typedNumber_data();
    void typedNumber();
    void verdictColours_data();
    void verdictColours();
    void neighbouringButtonsTakeTheirOwnClicks_data();
    void neighbouringButtonsTakeTheirOwnClicks();
    void pageScrollsToItsDefaultMaximum();
    void waysOutAndBack();
};

namespace {

// The captions expected on a right and on a wrong verdict. They are compared in full, so a change
// of wording on the screen has to be repeated here.
const QString right = QStringLiteral("молодець"), wrong = QStringLiteral("помилка");
constexpr ScreenId test = ScreenId::zz3;

// Gives null when the named control is not a LabelControl. Callers use the result at once, so only
// names of labels may be passed.
LabelControl *label(ScreenHarness &h, const QString &name)
{
    return qobject_cast<LabelControl *>(h.control(test, name));
}

// Answers an item as a pupil does: clicks an option button or a check box, chooses a list
// entry with the keyboard, or types a text into a box (replacing what it held).
// False once a check has failed.
bool answer(ScreenHarness &h, const QString &control, int index, const QString &text = {})
{
    // Only an Option name stands for a group in which index picks a button, so only then is index
    // handed on to find the control. For a Combo it is the entry to choose, and otherwise it is
    // not used: "Option1" with 3 looks for button 3, while "Combo3" with 4 looks for the list
    // itself (-1) and then chooses entry 4.
    const bool indexed = control.startsWith(QLatin1String("Option"));
    if (!h.bringIntoView(test, control, indexed ? index : -1))
        return false;
    if (control.startsWith(QLatin1String("Combo"))) {
        h.chooseEntry(test, control, index);
    } else if (control.startsWith(QLatin1String("Text"))) {
        h.click(test, control);
        auto *edit = qobject_cast<QLineEdit *>(h.control(test, control));
        // No check has failed yet at this point, so it is the false result that makes the caller's
        // QVERIFY report the wrong kind of control.
        if (!edit)
            return false;
        // Selecting everything and deleting it empties the box first; otherwise the new text would
        // be added to an earlier answer.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        ScreenHarness::type(edit, text);
    } else {
        h.click(test, control, indexed ? index : -1);
    }
    // A failed check inside a helper only returns from that helper and does not stop the test.
    // Asking Qt Test for its failure flag passes such a failure on to the caller.
    return !QTest::currentTestFailed();
}

} // namespace

void TestSection3Test::allSeventyFiveVerdictsAreHiddenAtStart()
{
    ScreenHarness h;
    h.show(test);
    int verdicts = 0;
    for (const LabelControl *each : h.screen(test)->findChildren<LabelControl *>()) {
        // The comparison below works in both directions: a verdict must be hidden and every other
        // label must be shown. isVisibleTo asks about the label relative to its screen, so one
        // that is merely scrolled out of sight still counts as shown.
        const bool verdict = ScreenHarness::isVerdict(each);
        verdicts += verdict;
        QVERIFY2(each->isVisibleTo(h.screen(test)) != verdict, qPrintable(each->objectName()));
    }
    // The sum is 15 choice items with 4 labels each (60), 5 check boxes with one each, 3 lists
    // with 2 each (6) and 2 text boxes with 2 each (4). The count also catches a search that finds
    // no verdicts, which the loop alone would pass.
    QCOMPARE(verdicts, 75);
    for (const QString box : {"Text1", "Text2"})
        QCOMPARE(qobject_cast<QLineEdit *>(h.control(test, box))->text(), QString());
    // Index -1 means that no entry is chosen, so a list must not start on its first entry.
    for (const QString list : {"Combo1", "Combo2", "Combo3"}) {
        QCOMPARE(qobject_cast<QComboBox *>(h.control(test, list))->currentIndex(), -1);
        QCOMPARE(qobject_cast<QComboBox *>(h.control(test, list))->currentText(), QString());
    }
    for (const QAbstractButton *button : h.screen(test)->findChildren<QAbstractButton *>())
        QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
}

// key is the index of the right button, and labels[key] is the one label of the row that must read
// as right. In the first row key 3 picks "mol11".
void TestSection3Test::choiceItem_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("labels"); // by button index
    QTest::newRow("1 artificial source") << "Option1" << 3 << QStringList{"pom11", "pom12", "pom13", "mol11"};
    // The labels follow the buttons, not their own numbers: here button 2 shows "pom23" and button
    // 3 shows "pom22". Option8 has the same swap, so sorting these lists would break the test.
    QTest::newRow("2 shadow") << "Option2" << 1 << QStringList{"pom21", "mol21", "pom23", "pom22"};
    QTest::newRow("3 penumbra") << "Option3" << 3 << QStringList{"pom31", "pom32", "pom33", "mol31"};
    QTest::newRow("4 seeing bodies") << "Option4" << 0 << QStringList{"mol41", "pom41", "pom42", "pom43"};
    QTest::newRow("5 angle of reflection") << "Option5" << 3 << QStringList{"pom51", "pom52", "pom53", "mol51"};
    QTest::newRow("6 image distance") << "Option6" << 0 << QStringList{"mol61", "pom61", "pom62", "pom63"};
    QTest::newRow("7 mirror image, A") << "Option7" << 0 << QStringList{"mol71", "pom71", "pom72", "pom73"};
    QTest::newRow("8 reflected ray, B") << "Option8" << 1 << QStringList{"pom81", "mol81", "pom83", "pom82"};
    QTest::newRow("9 boat") << "Option9" << 0 << QStringList{"mol91", "pom91", "pom92", "pom93"};
    QTest::newRow("10 air to water, C") << "Option10" << 2 << QStringList{"pom101", "pom102", "mol101", "pom103"};
    QTest::newRow("11 glass plate, C") << "Option11" << 2 << QStringList{"pom111", "pom112", "mol111", "pom113"};
    QTest::newRow("12 dispersion") << "Option12" << 3 << QStringList{"pom121", "pom122", "pom123", "mol121"};
    // From here the group number trails the item number by one, because item 13 consists of check
    // boxes and has no Option group. Option13 is item 14, with labels numbered from 141.
    QTest::newRow("14 principal axis") << "Option13" << 3 << QStringList{"pom141", "pom142", "pom143", "mol141"};
    QTest::newRow("15 focus") << "Option14" << 2 << QStringList{"pom151", "pom152", "mol151", "pom153"};
    QTest::newRow("16 focal length") << "Option15" << 2 << QStringList{"pom161", "pom162", "mol161", "pom163"};
}

void TestSection3Test::choiceItem()
{
    QFETCH(QString, group);
    QFETCH(int, key);
    QFETCH(QStringList, labels);
    ScreenHarness h;
    h.show(test);
    // Taken before the first answer, while the label is still hidden; a hidden label has its
    // position already.
    const QPoint place = label(h, labels[0])->pos();
    // All four buttons are tried in the same window, so each round also shows that the previous
    // verdict has gone: the list of visible verdicts must hold exactly one name.
    for (int button = 0; button < 4; ++button) {
        QVERIFY(answer(h, group, button));
        QCOMPARE(h.visibleVerdicts(test), QStringList{labels[button]});
        QCOMPARE(label(h, labels[button])->caption(), button == key ? right : wrong);
        QCOMPARE(label(h, labels[button])->pos(), place); // each verdict in the one place
    }
    // The loop ended on button 3. For a smaller key this goes back from a wrong answer to the
    // right one; for key 3 it clicks the chosen button again, and the verdict must stay.
    QVERIFY(answer(h, group, key));
    QCOMPARE(h.visibleVerdicts(test), QStringList{labels[key]});
    QVERIFY(qobject_cast<QAbstractButton *>(h.control(test, group, key))->isChecked());
    QVERIFY2(h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
}

// A check box has a single verdict label, whatever its caption, unlike the four labels of a choice
// item. isRight says which caption that label must carry.
void TestSection3Test::tickItem_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<bool>("isRight");
    QTest::newRow("lens 1") << "Check1" << "v131" << true;
    QTest::newRow("lens 2") << "Check2" << "v132" << false;
    QTest::newRow("lens 3") << "Check3" << "v133" << true;
    QTest::newRow("lens 4") << "Check4" << "v134" << true;
    QTest::newRow("lens 5") << "Check5" << "v135" << false;
}

void TestSection3Test::tickItem()
{
    QFETCH(QString, box);
    QFETCH(QString, verdict);
    QFETCH(bool, isRight);
    ScreenHarness h;
    h.show(test);
    QVERIFY(answer(h, box, -1));
    QCOMPARE(h.visibleVerdicts(test), QStringList{verdict});
    QCOMPARE(label(h, verdict)->caption(), isRight ? right : wrong);
    QVERIFY(answer(h, box, -1)); // unticked: the verdict stays
    QVERIFY(!qobject_cast<QAbstractButton *>(h.control(test, box))->isChecked());
    QCOMPARE(h.visibleVerdicts(test), QStringList{verdict});
}

// key is an index into the entries that listItem compares: 2 is "люмен", 0 is "кандела" and 1 is
// "люкс".
void TestSection3Test::listItem_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("rightLabel");
    QTest::addColumn<QString>("wrongLabel");
    QTest::newRow("luminous flux, lumen") << "Combo1" << 2 << "mol171" << "pom171";
    QTest::newRow("luminous intensity, candela") << "Combo2" << 0 << "mol172" << "pom172";
    QTest::newRow("illuminance, lux") << "Combo3" << 1 << "mol173" << "pom173";
}

void TestSection3Test::listItem()
{
    QFETCH(QString, list);
    QFETCH(int, key);
    QFETCH(QString, rightLabel);
    QFETCH(QString, wrongLabel);
    ScreenHarness h;
    h.show(test);
    auto *combo = qobject_cast<QComboBox *>(h.control(test, list));
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    // The order matters as much as the words, since the keys of the rows and the 3 used below are
    // positions in this list.
    QCOMPARE(entries, (QStringList{"кандела", "люкс", "люмен", "ньютон", "джоуль"}));
    QVERIFY(answer(h, list, key));
    QCOMPARE(h.visibleVerdicts(test), QStringList{rightLabel});
    QVERIFY(answer(h, list, 3)); // "ньютон" is never right
    QCOMPARE(h.visibleVerdicts(test), QStringList{wrongLabel});
    // Only the height is compared; the two labels may start at different places across the page.
    QCOMPARE(label(h, rightLabel)->pos().y(), label(h, wrongLabel)->pos().y());
    // The way back from wrong to right has to hide the wrong label again, not just add the right
    // one.
    QVERIFY(answer(h, list, key));
    QCOMPARE(h.visibleVerdicts(test), QStringList{rightLabel});
}

void TestSection3Test::typedNumber_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // 7536 лм over 4π is 600 кд; 600 кд over (5 м)² is 24 лк. A quarter of each is wrong.
    QTest::newRow("uk: 600") << "uk_UA" << "Text1" << "600" << "mol181";
    // uk_UA writes the decimal sign as a comma, so this text must count as the number 600.
    // Comparing the typed text with "600" would fail here.
    QTest::newRow("uk: 600,0") << "uk_UA" << "Text1" << "600,0" << "mol181";
    QTest::newRow("uk: 150") << "uk_UA" << "Text1" << "150" << "pom181";
    // One off is still wrong, which rules out a tolerance as wide as a whole unit.
    QTest::newRow("uk: 601") << "uk_UA" << "Text1" << "601" << "pom181";
    QTest::newRow("uk: 24") << "uk_UA" << "Text2" << "24" << "mol182";
    QTest::newRow("uk: 24,0") << "uk_UA" << "Text2" << "24,0" << "mol182";
    QTest::newRow("uk: 6") << "uk_UA" << "Text2" << "6" << "pom182";
    // The same value with the decimal point of en_US; together with the comma rows it shows that
    // the number is read by the locale in force.
    QTest::newRow("en: 600.0") << "en_US" << "Text1" << "600.0" << "mol181";
    QTest::newRow("en: 150") << "en_US" << "Text1" << "150" << "pom181";
    QTest::newRow("en: 24.0") << "en_US" << "Text2" << "24.0" << "mol182";
    QTest::newRow("en: 6") << "en_US" << "Text2" << "6" << "pom182";
}

void TestSection3Test::typedNumber()
{
    QFETCH(QString, locale);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // Set before the harness and its widgets exist, so that the whole row runs under one locale.
    QLocale::setDefault(QLocale(locale));
    ScreenHarness h;
    h.show(test);
    QVERIFY(answer(h, box, -1, text));
    QCOMPARE(h.visibleVerdicts(test), QStringList{shown});
}

void TestSection3Test::verdictColours_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QColor>("colour");
    // In these rows a right answer is darkRed for every item, while the wrong colour depends on
    // the item: item 1 uses firstWrong and the others use laterWrong.
    const QColor darkRed(0x80, 0x00, 0x00), firstWrong(0xC0, 0x00, 0x00), laterWrong(0xFF, 0x00, 0x00);
    QTest::newRow("1 right") << "Option1" << 3 << "" << "mol11" << darkRed;
    QTest::newRow("1 wrong") << "Option1" << 0 << "" << "pom11" << firstWrong;
    QTest::newRow("2 right") << "Option2" << 1 << "" << "mol21" << darkRed;
    // Button 3 of this group shows "pom22", in line with the label order in choiceItem_data.
    QTest::newRow("2 wrong") << "Option2" << 3 << "" << "pom22" << laterWrong;
    QTest::newRow("8 wrong") << "Option8" << 0 << "" << "pom81" << laterWrong;
    QTest::newRow("13 wrong") << "Check2" << -1 << "" << "v132" << laterWrong;
    QTest::newRow("16 wrong") << "Option15" << 1 << "" << "pom162" << laterWrong;
    QTest::newRow("17 wrong") << "Combo3" << 4 << "" << "pom173" << laterWrong;
    QTest::newRow("18 right") << "Text2" << -1 << "24" << "mol182" << darkRed;
    QTest::newRow("18 wrong") << "Text1" << -1 << "150" << "pom181" << laterWrong;
}

void TestSection3Test::verdictColours()
{
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QString, verdict);
    QFETCH(QColor, colour);
    ScreenHarness h;
    ScreenWindow *window = h.show(test);
    QVERIFY(answer(h, control, index, text));
    QCOMPARE(h.visibleVerdicts(test), QStringList{verdict});
    // The glyphs' stems are drawn in the label's colour; no pixel has either other colour.
    QVERIFY(h.bringIntoView(test, verdict));
    LabelControl *shown = label(h, verdict);
    const QImage drawn = window->grab(QRect(shown->mapTo(window, QPoint(0, 0)), shown->size())).toImage();
    // These repeat the three colours of verdictColours_data and have to be changed together with
    // them.
    const QList<QColor> colours{QColor(0x80, 0x00, 0x00), QColor(0xC0, 0x00, 0x00), QColor(0xFF, 0x00, 0x00)};
    // Counts exact pixel values. Blended pixels at the edges of smoothed glyphs fall under other
    // keys and do no harm.
    QMap<QRgb, int> counts;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            ++counts[drawn.pixelColor(x, y).rgb()];
    // Each colour must be present exactly when it is the expected one. For "1 wrong" that means at
    // least one pixel of C00000 and none of 800000 or FF0000.
    for (const QColor &each : colours)
        QVERIFY2((counts.value(each.rgb()) > 0) == (each == colour), qPrintable(each.name()));
}

void TestSection3Test::neighbouringButtonsTakeTheirOwnClicks_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("блискавка") << 0;
    QTest::newRow("утворення зображення") << 2;
}

void TestSection3Test::neighbouringButtonsTakeTheirOwnClicks()
{
    QFETCH(int, index);
    ScreenHarness h;
    h.show(test);
    QVERIFY(h.bringIntoView(test, "Option12", index));
    auto *button = qobject_cast<QAbstractButton *>(h.control(test, "Option12", index));
    // The click lands on the button's circle, at the left end of its box.
    h.clickAt(test, button->mapTo(h.screen(test), QPoint(7, button->height() / 2)));
    QVERIFY(button->isChecked());
    // With the rows 0 and 2, 2 - index names the other button of the pair: 0 gives 2 and 2 gives
    // 0.
    QVERIFY(!qobject_cast<QAbstractButton *>(h.control(test, "Option12", 2 - index))->isChecked());
    QCOMPARE(h.visibleVerdicts(test), QStringList{index == 0 ? "pom121" : "pom123"});
}

void TestSection3Test::pageScrollsToItsDefaultMaximum()
{
    ScreenHarness h;
    h.show(test);
    ScrollBarControl *bar = h.screen(test)->pageScrollBar();
    // The top of the frame is 120 minus the value of the bar, so 120 means that the page is not
    // scrolled.
    QCOMPARE(h.frameTop(test), 120);
    for (int click = 1; click <= 5; ++click) {
        h.clickScrollArrow(test, true);
        QCOMPARE(h.frameTop(test), 120 - 6000 * click);
    }
    // After five clicks the value is 30000. A sixth full step would give 36000, so it stops at
    // 32767, and the seventh click must change nothing; the top is then 120 - 32767 = -32647.
    h.clickScrollArrow(test, true);
    h.clickScrollArrow(test, true);
    QCOMPARE(bar->value(), 32767);
    QCOMPARE(h.frameTop(test), -32647);
    // The last item is reachable there, above the button bar.
    QVERIFY(h.bringIntoView(test, "Text2"));
    // Still at the maximum, so bringing the box into view did not need to scroll the page back.
    QCOMPARE(bar->value(), 32767);
}

void TestSection3Test::waysOutAndBack()
{
    ScreenHarness h;
    h.show(ScreenId::zmisttem);
    QVERIFY(h.bringIntoView(ScreenId::zmisttem, "Label20"));
    QVERIFY(h.followWayIn(ScreenId::zmisttem, "Label20", test));
    QCOMPARE(h.frameTop(test), 120);
    // control() gives null for a name the screen does not have.
    QVERIFY(!h.control(test, "Command3")); // the last page of the chain goes no further

    QLocale::setDefault(QLocale(QStringLiteral("uk_UA")));
    // One answer of each kind and a second choice item, right and wrong mixed, so that each sort
    // of control has state to lose on the walk.
    QVERIFY(answer(h, "Option1", 3));
    QVERIFY(answer(h, "Option7", 2));
    QVERIFY(answer(h, "Check2", -1));
    QVERIFY(answer(h, "Combo2", 0));
    QVERIFY(answer(h, "Text1", -1, QStringLiteral("600")));
    const QStringList answered{"mol172", "mol181", "mol11", "pom72", "v132"};
    QStringList expected = answered;
    // The names come back from visibleVerdicts() in sorted order, so the expected list is sorted
    // before it is compared.
    expected.sort();
    QCOMPARE(h.visibleVerdicts(test), expected);
    const int scrolled = h.screen(test)->pageScrollBar()->value();
    // The page must really have moved; at 0 the later comparison of the scroll position would also
    // pass for a page that had been reset.
    QVERIFY(scrolled > 0);

    QVERIFY(h.followWayIn(test, "Command1", ScreenId::zmisttem)); // "зміст"
    QVERIFY(h.followWayIn(ScreenId::zmisttem, "Label20", test));
    QCOMPARE(h.visibleVerdicts(test), expected);
    QVERIFY(h.followWayIn(test, "Command2", ScreenId::pro_ap)); // "назад"
    QVERIFY(h.followWayIn(ScreenId::pro_ap, "Command3", test));
    QCOMPARE(h.visibleVerdicts(test), expected);
    QCOMPARE(h.screen(test)->pageScrollBar()->value(), scrolled);
    // The verdict labels could survive while the controls lose their content, so the text, the
    // chosen entry and the checked buttons are compared as well.
    QCOMPARE(qobject_cast<QLineEdit *>(h.control(test, "Text1"))->text(), QString("600"));
    QCOMPARE(qobject_cast<QComboBox *>(h.control(test, "Combo2"))->currentIndex(), 0);
    QVERIFY(qobject_cast<QAbstractButton *>(h.control(test, "Check2"))->isChecked());
    QVERIFY(qobject_cast<QAbstractButton *>(h.control(test, "Option7", 2))->isChecked());
    QVERIFY(qobject_cast<QAbstractButton *>(h.control(test, "Option1", 3))->isChecked());
}

// Defines main() with the application object that widgets need. The moc include below is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestSection3Test)
#include "tst_test3.moc"
