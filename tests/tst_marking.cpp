/*
 * Answers the items of a fixture by mouse and keyboard and compares the complete list of visible
 * feedback labels after each step, so a label that lingers or belongs to another item fails the
 * test as surely as a missing one. A new harness is set up around every test and data row, which
 * therefore starts with no label shown. Text items compare the characters typed, while number
 * items read a value in the default locale and leave a mere beginning of a number unjudged. That
 * locale belongs to the whole process, so it is put back after each run.
 */
#include "ScreenHarness.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>

// The marking of answers on a fixture with one item of every kind, driven by clicks and keys:
// which feedback labels each answer shows, and that an item never touches another one.
class TestMarking : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around every test function, and for a table-driven one around
    // every row.
    void init();
    void cleanup();
    void tickedBoxKeepsItsVerdict();
    void choiceShowsTheChosenButtonsLabelOnly();
    void listMarksTheChosenEntryNotTheTypedText();
    void typedTextIsComparedExactly_data();
    void typedTextIsComparedExactly();
    void typedNumberIsReadInTheUsersLocale_data();
    void typedNumberIsReadInTheUsersLocale();
    void anyTextInANumberBoxTouchesOnlyItsItem();

private:
    QStringList visibleFeedback() const;
    QLineEdit *textBox(const QString &name) const;
    void retype(const QString &box, const QString &text);

    std::unique_ptr<ScreenHarness> m_h;
    // The screen id under which the fixture is defined and then shown.
    static constexpr ScreenId id = ScreenId::lin;
};

namespace {

// The order here is the order in which visibleFeedback reports, whatever the order of clicks, so
// expected lists must follow it. A label that is missing here could appear without any test
// noticing.
const QStringList feedbackLabels{"p1", "n2", "a0", "a1", "a2", "b0", "b1", "m1", "pom1", "r1", "w1",
                                 "r2", "w2", "h2", "r3", "w3", "r4", "w4"};

} // namespace

void TestMarking::init()
{
    QFile fixture(QStringLiteral(AID_SOURCE_DIR "/tests/fixtures/marking.yaml"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    m_h = std::make_unique<ScreenHarness>();
    // The definition has to be in place before the screen is shown, as the window is to be built
    // from the fixture.
    m_h->definitions.define(id, fixture.readAll());
    m_h->show(id);
    QVERIFY2(m_h->failures.isEmpty(), qPrintable(m_h->failures.join('\n')));
    // Later checks count on this empty start: a label visible from the outset would be taken for
    // the result of an answer.
    QCOMPARE(visibleFeedback(), QStringList{});
}

void TestMarking::cleanup()
{
    m_h.reset();
    // Without this, a row that sets the Swedish or Arabic locale would decide how numbers are read
    // in the tests after it.
    QLocale::setDefault(QLocale::system());
}

QStringList TestMarking::visibleFeedback() const
{
    QStringList shown;
    for (const QString &name : feedbackLabels)
        if (m_h->control(id, name)->isVisible())
            shown << name;
    return shown;
}

QLineEdit *TestMarking::textBox(const QString &name) const { return qobject_cast<QLineEdit *>(m_h->control(id, name)); }

// Selects what the box holds and types over it, as a pupil correcting an answer does.
void TestMarking::retype(const QString &box, const QString &text)
{
    QLineEdit *edit = textBox(box);
    m_h->click(id, box);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    ScreenHarness::type(edit, text);
    // Makes sure that the box took every character; otherwise a verdict could belong to a shorter
    // text than the row names. A failure here leaves only this helper, and the caller runs on with
    // the test already marked as failed.
    QCOMPARE(edit->text(), text);
}

void TestMarking::tickedBoxKeepsItsVerdict()
{
    m_h->click(id, "Check2");
    QCOMPARE(visibleFeedback(), QStringList{"n2"});
    m_h->click(id, "Check2"); // unticked: the verdict stays
    QCOMPARE(visibleFeedback(), QStringList{"n2"});
    m_h->click(id, "Check1");
    // Check1 was clicked last, yet p1 comes first because of the order in feedbackLabels.
    QCOMPARE(visibleFeedback(), (QStringList{"p1", "n2"}));
    m_h->click(id, "Check2");
    QCOMPARE(visibleFeedback(), (QStringList{"p1", "n2"}));
}

void TestMarking::choiceShowsTheChosenButtonsLabelOnly()
{
    m_h->click(id, "Option1", 1);
    QCOMPARE(visibleFeedback(), QStringList{"a1"});
    m_h->click(id, "Option1", 2);
    QCOMPARE(visibleFeedback(), QStringList{"a2"});
    m_h->click(id, "Option2", 0); // another item: its own group and labels
    QCOMPARE(visibleFeedback(), (QStringList{"a2", "b0"}));
    // The labels alone would not show whether the click on Option2 had released the button chosen
    // in Option1, so the button itself is asked.
    QVERIFY(qobject_cast<QAbstractButton *>(m_h->control(id, "Option1", 2))->isChecked());
    m_h->click(id, "Option1", 1);
    QCOMPARE(visibleFeedback(), (QStringList{"a1", "b0"}));
    m_h->click(id, "Option1", 1); // choosing the chosen button again changes nothing
    QCOMPARE(visibleFeedback(), (QStringList{"a1", "b0"}));
}

void TestMarking::listMarksTheChosenEntryNotTheTypedText()
{
    auto *list = qobject_cast<QComboBox *>(m_h->control(id, "Combo1"));
    m_h->click(id, "Combo1", -1, QPoint(10, list->height() / 2)); // into its text field
    ScreenHarness::type(list->lineEdit(), QStringLiteral("звукове"));
    QTest::keyClick(list->lineEdit(), Qt::Key_Return);
    // The typed word equals the right entry, but neither typing it nor Return chooses an entry, so
    // no label may appear.
    QCOMPARE(visibleFeedback(), QStringList{});
    QTest::keyClick(list->lineEdit(), Qt::Key_Down); // "механічне"
    QCOMPARE(visibleFeedback(), QStringList{"pom1"});
    // Two entries lie between "механічне" and the key counted from the first key press, and the
    // verdict is read only after the second, when m1 must have replaced pom1.
    QTest::keyClick(list->lineEdit(), Qt::Key_Down);
    QTest::keyClick(list->lineEdit(), Qt::Key_Down); // "звукове", the key
    QCOMPARE(visibleFeedback(), QStringList{"m1"});
    QTest::keyClick(list->lineEdit(), Qt::Key_Up);
    QCOMPARE(visibleFeedback(), QStringList{"pom1"});
}

void TestMarking::typedTextIsComparedExactly_data()
{
    // Text1 takes only "13", and Text2 takes "0,003" or "0.003" as two spellings, not as a number:
    // ",003" has the same value and is wrong. A wrong answer in Text2 shows the label h2 along
    // with w2.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("first digit of 13") << "Text1" << "1" << QStringList{"w1"};
    QTest::newRow("13") << "Text1" << "13" << QStringList{"r1"};
    QTest::newRow("13 and a blank") << "Text1" << "13 " << QStringList{"w1"};
    QTest::newRow("a blank before 13") << "Text1" << " 13" << QStringList{"w1"};
    QTest::newRow("013") << "Text1" << "013" << QStringList{"w1"};
    QTest::newRow("decimal comma") << "Text2" << "0,003" << QStringList{"r2"};
    QTest::newRow("decimal dot") << "Text2" << "0.003" << QStringList{"r2"};
    QTest::newRow("with its unit") << "Text2" << "0,003 м" << QStringList{"w2", "h2"};
    QTest::newRow("no leading zero") << "Text2" << ",003" << QStringList{"w2", "h2"};
}

void TestMarking::typedTextIsComparedExactly()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QStringList, shown);
    retype(box, text);
    // Equality also proves that a shorter text's verdict is gone: "1" alone gives w1, and after
    // "13" only r1 may be left.
    QCOMPARE(visibleFeedback(), shown);
    // Deleting the whole answer leaves nothing that is right.
    QLineEdit *edit = textBox(box);
    // Typing left the cursor at the end, so each Backspace removes one character until the box is
    // empty. An emptied text item counts as wrong, unlike a number item that holds only blanks.
    while (!edit->text().isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(visibleFeedback(), box == "Text1" ? QStringList{"w1"} : (QStringList{"w2", "h2"}));
}

void TestMarking::typedNumberIsReadInTheUsersLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("shown");
    // Here none means that neither verdict shows: the text is no number yet but may be the start
    // of one, such as "-" before "-5".
    const QStringList right3{"r3"}, wrong3{"w3"}, none{};
    QTest::newRow("uk: 600") << "uk_UA" << "Text3" << "600" << right3;
    QTest::newRow("uk: zero fraction") << "uk_UA" << "Text3" << "600,0" << right3;
    QTest::newRow("uk: blanks around") << "uk_UA" << "Text3" << "  600 " << right3;
    QTest::newRow("uk: 601") << "uk_UA" << "Text3" << "601" << wrong3;
    QTest::newRow("uk: 60") << "uk_UA" << "Text3" << "60" << wrong3;
    QTest::newRow("uk: dot is not its separator") << "uk_UA" << "Text3" << "600.0" << wrong3;
    QTest::newRow("uk: with a unit") << "uk_UA" << "Text3" << "600 м" << wrong3;
    QTest::newRow("uk: letters") << "uk_UA" << "Text3" << "шістсот" << wrong3;
    // Too large for a double, so the reading fails. It is still a complete entry and is judged
    // wrong, not left open.
    QTest::newRow("uk: beyond a double") << "uk_UA" << "Text3" << "1e999" << wrong3;
    QTest::newRow("uk: a lone minus") << "uk_UA" << "Text3" << "-" << none;
    QTest::newRow("uk: a lone separator") << "uk_UA" << "Text3" << "," << none;
    QTest::newRow("uk: only blanks") << "uk_UA" << "Text3" << "   " << none;
    QTest::newRow("uk: a half") << "uk_UA" << "Text4" << "0,5" << QStringList{"r4"};
    QTest::newRow("uk: a half without its zero") << "uk_UA" << "Text4" << ",5" << QStringList{"r4"};
    QTest::newRow("C: zero fraction") << "C" << "Text3" << "600.00" << right3;
    QTest::newRow("C: a half") << "C" << "Text4" << "0.5" << QStringList{"r4"};
    QTest::newRow("C: comma is not its separator") << "C" << "Text4" << "0,5" << QStringList{"w4"};
    QTest::newRow("C: a lone separator") << "C" << "Text4" << "." << none;
    // Signs other than the locale's own that it reads in a number: the minus sign U+2212, the
    // keyboard's '-' where the locale writes U+2212, and the keyboard's signs where the locale's
    // own are led by a direction mark (which a text box does not take from the keyboard).
    QTest::newRow("uk: a lone minus sign") << "uk_UA" << "Text3" << "\u2212" << none;
    QTest::newRow("uk: minus sign and separator") << "uk_UA" << "Text4" << "\u2212," << none;
    // Typing passes through the lone sign, which shows nothing, and reaches w3 with the digits,
    // since -600 is not 600.
    QTest::newRow("uk: minus sign before the number") << "uk_UA" << "Text3" << "\u2212600" << wrong3;
    QTest::newRow("sv: the keyboard's minus") << "sv_SE" << "Text3" << "-" << none;
    QTest::newRow("sv: its own minus sign") << "sv_SE" << "Text3" << "\u2212" << none;
    QTest::newRow("he: a lone plus") << "he_IL" << "Text3" << "+" << none;
    QTest::newRow("he: a lone minus") << "he_IL" << "Text3" << "-" << none;
    QTest::newRow("ar: a lone minus") << "ar_EG" << "Text4" << "-" << none;
    QTest::newRow("ar: minus and its separator") << "ar_EG" << "Text4" << "-\u066b" << none;
}

void TestMarking::typedNumberIsReadInTheUsersLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QStringList, shown);
    // The window was already shown in init, so these rows pass only if the locale is looked up
    // when the text is marked, not when the window is built.
    QLocale::setDefault(QLocale(locale));
    retype(box, text);
    QCOMPARE(visibleFeedback(), shown);
}

void TestMarking::anyTextInANumberBoxTouchesOnlyItsItem()
{
    QLocale::setDefault(QLocale(QStringLiteral("uk_UA")));
    // The other items are answered first, so that both a label wrongly hidden and one wrongly
    // shown would change the list.
    m_h->click(id, "Check1");
    m_h->click(id, "Option2", 1);
    retype("Text4", QStringLiteral("0,5"));
    const QStringList others{"p1", "b1", "r4"};
    QCOMPARE(visibleFeedback(), others);

    QLineEdit *edit = textBox("Text3");
    QRandomGenerator random(20261219); // fixed, so that a failure can be replayed
    // Digits, separators, signs and exponent letters make near-numbers likely; letters, blanks, a
    // tab, the infinity sign and an Arabic digit mix in what a number reader may stumble over.
    const QString alphabet = QStringLiteral("0123456789,.-+eE ∞абвгґдеєжзиіїйк\t\u00A0\u2212٣");
    for (int round = 0; round < 200; ++round) {
        QString text;
        // The length is 0 to 11. With 0 nothing is typed over the selection, so that round checks
        // the previous text once more.
        const int length = random.bounded(12);
        for (int i = 0; i < length; ++i)
            text += alphabet[random.bounded(alphabet.size())];
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        ScreenHarness::type(edit, text);
        QStringList shown = visibleFeedback();
        // removeAll returns how many entries it took out, which serves as a yes or no. It also
        // strips this item's own labels, so what is left must equal the others exactly.
        const bool right = shown.removeAll("r3"), wrong = shown.removeAll("w3");
        // Both may be absent, as for a lone sign, but a text can never be right and wrong at once.
        QVERIFY2(!(right && wrong), qPrintable(text));
        QCOMPARE(shown, others);
    }
    // A very long paste is taken whole and marked like any other text.
    const QString pasted = QString(200000, QLatin1Char('6'));
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    // A QLineEdit holds 32767 characters unless told otherwise, so equal sizes show that this box
    // allows more and cut nothing off.
    QCOMPARE(edit->text().size(), pasted.size());
    // A number of 200000 digits is beyond a double, so it is marked wrong like "1e999", and the
    // other items keep their labels.
    QCOMPARE(visibleFeedback(), (QStringList{"p1", "b1", "w3", "r4"}));
}

QTEST_MAIN(TestMarking)
#include "tst_marking.moc"
