/*
 * Drives the gallery screen through a fresh ScreenHarness in each test and compares the names of
 * the visible entry controls with those the choices should leave. The helpers hold the naming
 * scheme: visibleEntries asks the screen about each possible name, entryControls builds the
 * expected three. Both give names in the same order, so the string lists compare directly. A test
 * with a _data twin runs once for each row of it.
 */
#include "ScreenHarness.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

// The gallery of scientists with real keys and clicks: each list shows its own chosen entry in
// its own half, and the choices last until the window is closed through its frame.
class TestGallery : public QObject
{
    Q_OBJECT
private slots:
    void startShowsNoScientist();
    void aChoiceShowsOnlyItsEntryInItsHalf_data();
    void aChoiceShowsOnlyItsEntryInItsHalf();
    void anIndexOutsideTheListHidesItsHalf();
    void typingIntoAListShowsNothing();
    void choicesLastAcrossPagesAndEndWithTheCloseBox();
    void everyWayInAndOut_data();
    void everyWayInAndOut();
};

namespace {

constexpr ScreenId gallery = ScreenId::vcheni;
using Choices = QList<QPair<int, int>>; // (list, entry) in the order chosen

// Entries count from 0 and are padded to two digits: list 2, entry 13, part 'f' gives "sci2_13f".
QString entryName(int list, int entry, char part)
{
    return QStringLiteral("sci%1_%2%3").arg(list).arg(entry, 2, 10, QLatin1Char('0')).arg(QLatin1Char(part));
}

// The entry controls that are visible, as "sci1_03l" and so on.
QStringList visibleEntries(ScreenHarness &h)
{
    // Looks up 2 x 14 x 3 = 84 names and uses each control found, so each must exist on the
    // screen. isVisible() also needs the window itself to be shown: on a hidden screen the result
    // would be empty.
    QStringList shown;
    for (int list = 1; list <= 2; ++list)
        for (int entry = 0; entry < 14; ++entry)
            for (char part : {'l', 't', 'f'})
                if (h.control(gallery, entryName(list, entry, part))->isVisible())
                    shown << entryName(list, entry, part);
    return shown;
}

// The order l, t, f must stay that of the loop in visibleEntries, because comparing string lists
// heeds order. For the same reason expected lists are joined with list 1 before list 2.
QStringList entryControls(int list, int entry)
{
    return {entryName(list, entry, 'l'), entryName(list, entry, 't'), entryName(list, entry, 'f')};
}

QComboBox *list(ScreenHarness &h, int number)
{
    return qobject_cast<QComboBox *>(h.control(gallery, QStringLiteral("Combo%1").arg(number)));
}

void choose(ScreenHarness &h, int number, int entry) { h.chooseEntry(gallery, QStringLiteral("Combo%1").arg(number), entry); }

} // namespace

void TestGallery::startShowsNoScientist()
{
    ScreenHarness h;
    h.show(gallery);
    QCOMPARE(visibleEntries(h), QStringList{});
    for (int number : {1, 2}) {
        // The lists are editable, so a prompt can stand in the field while no entry is selected;
        // it is not one of the 14 entries.
        QCOMPARE(list(h, number)->currentIndex(), -1);
        QCOMPARE(list(h, number)->currentText(), QString("Вибери ім'я вченого з цього списку"));
        QCOMPARE(list(h, number)->count(), 14);
    }
}

void TestGallery::aChoiceShowsOnlyItsEntryInItsHalf_data()
{
    QTest::addColumn<Choices>("choices");
    QTest::addColumn<QStringList>("shown");
    // Both choices fall in list 1, so entry 7 must replace entry 3, leaving sci1_07l, sci1_07t and
    // sci1_07f.
    QTest::newRow("left 3, then left 7") << Choices{{1, 3}, {1, 7}} << entryControls(1, 7);
    QTest::newRow("first of the left") << Choices{{1, 0}} << entryControls(1, 0);
    QTest::newRow("last of the right") << Choices{{2, 13}} << entryControls(2, 13);
    QTest::newRow("one in each list") << Choices{{1, 13}, {2, 0}} << entryControls(1, 13) + entryControls(2, 0);
    QTest::newRow("right leaves the left") << Choices{{1, 5}, {2, 4}, {2, 9}} << entryControls(1, 5) + entryControls(2, 9);
    QTest::newRow("the shown entry again") << Choices{{2, 6}, {2, 7}, {2, 6}} << entryControls(2, 6);
}

void TestGallery::aChoiceShowsOnlyItsEntryInItsHalf()
{
    QFETCH(Choices, choices);
    QFETCH(QStringList, shown);
    ScreenHarness h;
    h.show(gallery);
    for (const auto &[number, entry] : choices)
        choose(h, number, entry);
    QCOMPARE(visibleEntries(h), shown);
}

void TestGallery::anIndexOutsideTheListHidesItsHalf()
{
    ScreenHarness h;
    h.show(gallery);
    choose(h, 1, 2);
    choose(h, 2, 11);
    // Emitting the signal by hand does not move the list's own current index, so this passes only
    // if the screen goes by the index it is handed.
    emit list(h, 1)->activated(-1); // what a list reports when no entry is selected
    QCOMPARE(visibleEntries(h), entryControls(2, 11));
}

void TestGallery::typingIntoAListShowsNothing()
{
    ScreenHarness h;
    h.show(gallery);
    choose(h, 1, 4);
    QComboBox *combo = list(h, 1);
    // Selects the text already in the field, so that the typed name replaces it instead of being
    // added to it.
    QTest::keyClick(combo->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    ScreenHarness::type(combo->lineEdit(), combo->itemText(9));
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QTest::keyClick(combo->lineEdit(), Qt::Key_Tab); // the field loses the focus with an entry's text in it
    // Proves that Tab really took the focus away; otherwise leaving the field would go untested.
    QVERIFY(!combo->hasFocus());
    QCOMPARE(visibleEntries(h), entryControls(1, 4));
}

void TestGallery::choicesLastAcrossPagesAndEndWithTheCloseBox()
{
    ScreenHarness h;
    h.show(gallery);
    choose(h, 1, 1);
    choose(h, 2, 12);
    h.click(gallery, "vzayem_p_v");
    QCOMPARE(h.visibleScreens(), QStringList{"vzayemodiya"});
    h.click(ScreenId::vzayemodiya, "vzayem_d");
    QCOMPARE(h.visibleScreens(), QStringList{"vcheni"});
    QCOMPARE(visibleEntries(h), entryControls(1, 1) + entryControls(2, 12));

    // Unlike going to another page, closing ends the choices. The lists are looked up anew below,
    // since pointers from before the close may no longer hold.
    h.screen(gallery)->close(); // its close box
    h.show(ScreenId::zmisttem);
    h.click(ScreenId::zmisttem, "Label14");
    QCOMPARE(h.visibleScreens(), QStringList{"vcheni"});
    QCOMPARE(visibleEntries(h), QStringList{});
    QCOMPARE(list(h, 1)->currentIndex(), -1);
    QCOMPARE(list(h, 2)->currentIndex(), -1);
}

void TestGallery::everyWayInAndOut_data()
{
    using S = ScreenId;
    // Each row gives its name, the starting screen, the control clicked there and the screen that
    // must follow.
    ScreenHarness::addWayIns({
            {"contents entry", S::zmisttem, "Label14", S::vcheni},
            {"vzayemodiya: далі", S::vzayemodiya, "vzayem_d", S::vcheni},
            {"vcheni: зміст", S::vcheni, "zmist_p_v", S::zmisttem},
            {"vcheni: назад", S::vcheni, "vzayem_p_v", S::vzayemodiya},
            {"vcheni: далі", S::vcheni, "tilarech_n_v", S::zz1},
            {"zz1: назад", S::zz1, "Command2", S::vcheni},
            {"zz1: зміст", S::zz1, "Command1", S::zmisttem},
            {"contents entry of the test", S::zmisttem, "Label17", S::zz1},
    });
}

void TestGallery::everyWayInAndOut()
{
    ScreenHarness h;
    QVERIFY(h.followWayInRow());
}

QTEST_MAIN(TestGallery)
#include "tst_gallery.moc"
