/*
 * Drives real screens through a ScreenHarness and compares what comes back: accessibility
 * interfaces, key presses, grabbed pixels and the list of visible screens. Slots ending in _data
 * fill a table of rows, and the slot of the same name runs once per row with a harness of its own,
 * so no row depends on the screens another one left open. Rows name screens and controls as text;
 * screenNamed() turns a screen's name into its id and accessible() fetches the interface to
 * question. The only state that outlives a row in this code is shownLabels, which an accessibility
 * callback fills and its test clears before use.
 */
#include "ScreenHarness.h"
#include "controls/FrameControl.h"
#include "controls/ScrollBarControl.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// What a screen reader and the keyboard get of the real screens: every control's role and name
// through Qt's accessibility, the press action of link labels, the announcement of a feedback
// label when it shows, and the keys that click the buttons "закрити", "назад", "далі", "зміст".
class TestDesktop : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order declared here and calls the matching _data slot
    // first, pairing the two by name alone. Helpers therefore live in the anonymous namespace,
    // since a private slot would be run as a test.
    void controlsReportTheirRoleAndCaption_data();
    void controlsReportTheirRoleAndCaption();
    void pressingALinkActsAsItsClick_data();
    void pressingALinkActsAsItsClick();
    void aFeedbackLabelIsAnnouncedWhenItShows_data();
    void aFeedbackLabelIsAnnouncedWhenItShows();
    void keysClickTheButtonOfTheirCaption_data();
    void keysClickTheButtonOfTheirCaption();
    void everyWindowCarriesTheAidsIcon();
    void tabReachesEveryControlInView_data();
    void tabReachesEveryControlInView();
    void aLinkIsClickedFromTheKeyboard();
    void sentencesAreReadWhole_data();
    void sentencesAreReadWhole();
};

namespace {

// An empty name selects the screen's window, otherwise the control is looked up by name and index.
// The cast gives both branches of the conditional one type. The result is null when there is no
// such object, so callers verify it before use.
QAccessibleInterface *accessible(ScreenHarness &h, ScreenId id, const QString &name, int index = -1)
{
    QObject *object = name.isEmpty() ? static_cast<QObject *>(h.screen(id)) : h.control(id, name, index);
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

// The labels whose show the accessibility layer reported, with the role and name it gave them.
struct Shown {
    // Kept only to be compared with the expected control; the record does not own it.
    QObject *object;
    QAccessible::Role role;
    QString name;
};
// Global because an accessibility update handler is a plain function pointer and can carry no data
// of its own.
std::vector<Shown> shownLabels;

// Installed as Qt's accessibility update handler for the length of one click. It reads role and
// name while the event is being delivered, so the record holds what a listener gets at the moment
// of the show, not what the label says later.
void recordShows(QAccessibleEvent *event)
{
    // Other events, and shows of other kinds of widget, are dropped here; otherwise they would
    // spoil the count of exactly one that the test expects. The class is matched by its
    // meta-object name, so the type itself is not needed.
    if (event->type() != QAccessible::ObjectShow || !event->object()->inherits("LabelControl"))
        return;
    QAccessibleInterface *iface = event->accessibleInterface();
    shownLabels.push_back({event->object(), iface->role(), iface->text(QAccessible::Name)});
}

// Whether the pupil sees the control whole: its middle and its corners are the control's own
// pixels, inside the window and not under the button bar or the bottom strip.
bool seenWhole(ScreenWindow *window, QWidget *control)
{
    // In window coordinates, because childAt() below takes its point in them.
    const QRect box(control->mapTo(window, QPoint()), control->size());
    // The corners are taken one pixel further in. A control of 100 by 20 at (10, 10) has its top
    // right corner at (109, 10) and is probed at (108, 11); its centre is probed at (59, 19).
    for (const QPoint &p : {box.center(), box.topLeft() + QPoint(1, 1), box.topRight() + QPoint(-1, 1),
                            box.bottomLeft() + QPoint(1, -1), box.bottomRight() + QPoint(-1, -1)}) {
        // A point outside the window gives null, which is neither the control nor inside it, so
        // the control counts as not seen whole. A hit on a child of the control, such as an inner
        // part of a drop-down list, counts as the control itself.
        QWidget *hit = window->rect().contains(p) ? window->childAt(p) : nullptr;
        if (hit != control && !control->isAncestorOf(hit))
            return false;
    }
    return true;
}

ScreenId screenNamed(const QString &name)
{
    const auto id = ScreenCatalog::fromName(name);
    // A misspelt screen in a data row ends the whole run with its name, rather than letting the
    // empty result be dereferenced below.
    if (!id)
        qFatal("no screen %s", qPrintable(name));
    return *id;
}

} // namespace

void TestDesktop::controlsReportTheirRoleAndCaption_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control"); // empty: the window itself
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    // Keeps the values in the order of the columns above. The role goes in as an int because its
    // column is one, and the name is decoded as UTF-8 because the expected texts are Ukrainian.
    const auto row = [](const char *tag, const char *screen, const char *control, int index, QAccessible::Role role,
                        const char *name) {
        QTest::newRow(tag) << screen << control << index << int(role) << QString::fromUtf8(name);
    };
    row("title window", "vstup", "", -1, QAccessible::Window, "Електронний посібник з фізики, 7 клас");
    // A window's name adds the page's own heading (its frame's caption) to the caption.
    row("contents window", "zmisttem", "", -1, QAccessible::Window,
        "електронний посібник з фізики, 7 клас: вибери тему, клацнувши по ній лівою кнопкою миші");
    row("page window", "vl_sv", "", -1, QAccessible::Window, "Електронний посібник з фізики, 7 клас: Властивості світла");
    // A popup with no heading is named by its first text, not by the title screen's name.
    row("window without a heading", "et_mas", "", -1, QAccessible::Window,
        "Електронний посібник з фізики, 7 клас: Еталон маси (кілограма) у Франції");
    row("push button", "vstup", "zmist", -1, QAccessible::PushButton, "розпочати роботу з посібником ");
    row("link label", "vstup", "Label4", -1, QAccessible::Link, "про автора");
    row("label", "vstup", "Label3", -1, QAccessible::StaticText, "електронний посібник");
    row("picture", "vstup", "Image1", -1, QAccessible::Graphic, "Школяр сидить на траві серед зелених і жовтих пагорбів, над ними світить сонце");
    row("frame", "zmisttem", "Frame1", -1, QAccessible::Grouping, "вибери тему, клацнувши по ній лівою кнопкою миші");
    row("contents entry", "zmisttem", "Label2", -1, QAccessible::Link,
        "Фізика - наука про природу. Методи дослідження фізичних явищ");
    row("scroll bar", "zmisttem", "VScroll1", -1, QAccessible::ScrollBar, "прокрутка сторінки");
    row("check box", "zz1", "Check2", -1, QAccessible::CheckBox, "стіл");
    // The one row here that passes an index: it asks for element 0 of Option2. The other rows
    // leave it at -1.
    row("option button", "zz1", "Option2", 0, QAccessible::RadioButton, "1 мл");
    // An answer that has no caption of its own is named by its question.
    row("drop-down list", "zz1", "Combo1", -1, QAccessible::ComboBox,
        "2. Вибери зі списку, до якого виду фізичних явищ належить кожен приклад.");
    row("text box", "zz1", "Text1", -1, QAccessible::EditableText,
        "5. Познач цифрою, до якого світу належить об'єкт: 1 – мікросвіт, 2 – макросвіт, 3 – мегасвіт.");
    row("line", "zz1", "Line1", -1, QAccessible::Separator, "");
    row("page button", "zz1", "Command2", -1, QAccessible::PushButton, "назад");
    // The test gives no answer before it asks, so these two labels must report the notification
    // role from the start and not only once they show.
    row("feedback label, right", "zz1", "p2", -1, QAccessible::Notification, "молодець");
    row("feedback label, wrong", "zz1", "pom1", -1, QAccessible::Notification, "помилка");
}

void TestDesktop::controlsReportTheirRoleAndCaption()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(int, role);
    QFETCH(QString, name);
    ScreenHarness h;
    const ScreenId id = screenNamed(screen);
    h.show(id);
    QAccessibleInterface *iface = accessible(h, id, control, index);
    // Checked first, since a null interface would crash the comparisons below.
    QVERIFY(iface && iface->isValid());
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // A screen reader reaches it from the window, down through the frames that hold it.
    QAccessibleInterface *window = accessible(h, id, QString());
    QAccessibleInterface *up = iface;
    // Climbs from the control to its window: a control in a frame takes two turns, control to
    // frame and frame to window. Qt keeps one interface per object, so the pointers can be
    // compared. The limit of 8 ends the climb if the parents never lead to the window, and the
    // last comparison then fails. For the window's own rows the loop does not run.
    for (int depth = 0; up && up != window && depth < 8; ++depth) {
        QAccessibleInterface *parent = up->parent();
        // Both directions must agree: a reader comes down through the children, so a parent that
        // does not list the control would hide it even though the control knows its parent.
        QVERIFY(parent && parent->indexOfChild(up) >= 0);
        up = parent;
    }
    QCOMPARE(up, window);
}

void TestDesktop::pressingALinkActsAsItsClick_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    // The complete set of screens open after the press, so a window that wrongly opens or wrongly
    // stays both fail the row.
    QTest::addColumn<QStringList>("visible");
    QTest::newRow("opens an information window") << "vstup" << "Label4" << QStringList{"vstup", "avt"};
    // The contents screen is missing from the expected set because the entry replaces it, while
    // the links that open a window leave their own screen open beside it.
    QTest::newRow("contents entry navigates") << "zmisttem" << "Label2" << QStringList{"nauka"};
    QTest::newRow("opens a popup window") << "nauka" << "Label3" << QStringList{"nauka", "tila"};
    QTest::newRow("hidden link does nothing") << "vch_zad" << "Label29" << QStringList{"vch_zad"};
    QTest::newRow("plain label has no press") << "vstup" << "Label3" << QStringList{"vstup"};
}

void TestDesktop::pressingALinkActsAsItsClick()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(QStringList, visible);
    ScreenHarness h;
    const ScreenId id = screenNamed(screen);
    h.show(id);
    QAccessibleInterface *iface = accessible(h, id, control);
    QVERIFY(iface);
    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    // Taken from the reported role, not from the row, so the next check ties the two together:
    // press is offered exactly when the role is Link.
    const bool link = iface->role() == QAccessible::Link;
    QCOMPARE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()), link);
    // Called even where press is not offered. For the plain label and the hidden link this proves
    // that the request changes nothing.
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Both lists are sorted before they are compared, so only which screens are open matters, not
    // the order in which the harness lists them.
    QStringList now = h.visibleScreens();
    now.sort();
    visible.sort();
    QCOMPARE(now, visible);
    QVERIFY2(h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
}

void TestDesktop::aFeedbackLabelIsAnnouncedWhenItShows_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::newRow("right tick") << "Check2" << "p2" << "молодець";
    QTest::newRow("wrong tick") << "Check7" << "n7" << "помилка";
}

void TestDesktop::aFeedbackLabelIsAnnouncedWhenItShows()
{
    QFETCH(QString, box);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    ScreenHarness h;
    h.show(ScreenId::zz1);
    // Qt passes on accessibility events only while a screen reader listens; the test stands in
    // for one, as Qt's own tests of accessibility do.
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    // Returns the handler that was in place, which is put back straight after the click. That
    // happens before the comparisons because a failed QCOMPARE leaves the function at once and
    // would otherwise leave recordShows installed for later tests.
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordShows);
    // Drops what an earlier row recorded, so that the count below belongs to this click alone.
    shownLabels.clear();
    h.click(ScreenId::zz1, box);
    QAccessible::installUpdateHandler(previous);
    platform->setActive(false);
    // Exactly one: the expected label is announced and no other label with it. It also guards the
    // [0] below. The cast is there because QCOMPARE wants both sides of one type.
    QCOMPARE(shownLabels.size(), std::size_t(1));
    QCOMPARE(shownLabels[0].object, h.control(ScreenId::zz1, label));
    QCOMPARE(shownLabels[0].role, QAccessible::Notification); // read out by a screen reader as it shows
    QCOMPARE(shownLabels[0].name, caption);
}

void TestDesktop::keysClickTheButtonOfTheirCaption_data()
{
    QTest::addColumn<QStringList>("shown");  // shown in this order
    QTest::addColumn<QString>("window");     // the window that gets the key
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<bool>("toBar"); // the key goes to the focused page scroll bar, not to the window
    // An int, to match the column's type; rows without a modifier pass 0.
    const int alt = Qt::AltModifier;
    QTest::newRow("Alt+Right далі") << QStringList{"nauka"} << "nauka" << int(Qt::Key_Right) << alt
                                    << QStringList{"fiz_vel"} << false;
    QTest::newRow("Alt+Left назад") << QStringList{"fiz_vel"} << "fiz_vel" << int(Qt::Key_Left) << alt
                                   << QStringList{"nauka"} << false;
    QTest::newRow("Alt+Home зміст") << QStringList{"zz1"} << "zz1" << int(Qt::Key_Home) << alt
                                    << QStringList{"zmisttem"} << false;
    QTest::newRow("Esc закрити") << QStringList{"nauka", "tila"} << "tila" << int(Qt::Key_Escape) << 0
                                 << QStringList{"nauka"} << false;
    QTest::newRow("Esc in an appendix window") << QStringList{"zmisttem", "tab_gust"} << "tab_gust"
                                               << int(Qt::Key_Escape) << 0 << QStringList{"zmisttem"} << false;
    QTest::newRow("first page has no назад") << QStringList{"nauka"} << "nauka" << int(Qt::Key_Left) << alt
                                             << QStringList{"nauka"} << false;
    QTest::newRow("contents has no далі") << QStringList{"zmisttem"} << "zmisttem" << int(Qt::Key_Right) << alt
                                          << QStringList{"zmisttem"} << false;
    QTest::newRow("side page has no зміст") << QStringList{"dod_zad"} << "dod_zad" << int(Qt::Key_Home) << alt
                                            << QStringList{"dod_zad"} << false;
    // The popup is shown first and the page second, and Esc goes to the page. Both must stay open:
    // the key may not reach across to the "закрити" button of the other window.
    QTest::newRow("a page has no закрити") << QStringList{"tila", "nauka"} << "nauka" << int(Qt::Key_Escape) << 0
                                           << QStringList{"nauka", "tila"} << false;
    QTest::newRow("Esc leaves the title screen") << QStringList{"vstup"} << "vstup" << int(Qt::Key_Escape) << 0
                                                 << QStringList{"vstup"} << false;
    QTest::newRow("Right alone is no key") << QStringList{"nauka"} << "nauka" << int(Qt::Key_Right) << 0
                                           << QStringList{"nauka"} << false;
    // A scroll bar has its own use for the arrow keys, so this row proves two things: the page
    // still turns to "tilrech", and the bar's value stays 0.
    QTest::newRow("the focused scroll bar gets no Alt+Right") << QStringList{"zz1"} << "zz1" << int(Qt::Key_Right)
                                                              << alt << QStringList{"tilrech"} << true;
}

void TestDesktop::keysClickTheButtonOfTheirCaption()
{
    QFETCH(QStringList, shown);
    QFETCH(QString, window);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, visible);
    QFETCH(bool, toBar);
    ScreenHarness h;
    for (const QString &name : shown)
        h.show(screenNamed(name));
    ScreenWindow *target = h.screen(screenNamed(window));
    target->activateWindow();
    // Activation arrives through the event loop. Without the wait, the focus given to the bar
    // below might not have taken effect when the key is sent.
    QVERIFY(QTest::qWaitForWindowActive(target));
    // May be null on a window without a page scroll bar, hence the test before its value is read.
    // A row that sets toBar must name a screen that has one.
    ScrollBarControl *bar = target->pageScrollBar();
    QWidget *receiver = target;
    if (toBar) {
        bar->setFocus();
        receiver = bar;
    }
    QTest::keyClick(receiver, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QStringList now = h.visibleScreens();
    now.sort();
    visible.sort();
    QCOMPARE(now, visible);
    if (bar) // the key clicked a button and moved nothing
        QCOMPARE(bar->value(), 0);
    QVERIFY2(h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
}

// The icon drawn in packaging/, at the sizes a desktop asks for, is every screen's window icon.
void TestDesktop::everyWindowCarriesTheAidsIcon()
{
    ScreenHarness h;
    // Read from the source tree through a path fixed at build time, so the expected images come
    // from the drawing itself and not from what the program carries.
    QSvgRenderer drawing(QStringLiteral(AID_SOURCE_DIR "/packaging/ua.edu.fizyka7.posibnyk.svg"));
    QVERIFY(drawing.isValid());
    for (const ScreenInfo &info : ScreenCatalog::all()) {
        const QIcon icon = h.show(info.id)->windowIcon();
        for (const int side : {16, 32, 48, 256}) {
            // Asked before the pixels are compared, because QIcon scales a larger picture down
            // when the exact size is missing and would hide the gap.
            QVERIFY2(icon.availableSizes().contains(QSize(side, side)),
                     qPrintable(QStringLiteral("%1: no %2 px icon").arg(info.name).arg(side)));
            QImage expected(side, side, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels, and the drawing need not cover them all.
            expected.fill(Qt::transparent);
            QPainter painter(&expected);
            drawing.render(&painter, QRectF(0, 0, side, side));
            painter.end();
            // Equal pixel for pixel. Both sides are brought to one format first, so that a
            // difference in storage is not taken for a difference in the picture.
            QCOMPARE(icon.pixmap(side).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
        }
        // Put away before the next one is shown, so the loop does not pile up every screen of the
        // catalogue.
        h.registry->hideScreen(info.id);
    }
}

// On a test, the keyboard starts on the first control in view and Tab walks every control once,
// top to bottom, each brought into view as it is reached (the page follows through its bar).
void TestDesktop::tabReachesEveryControlInView_data()
{
    QTest::addColumn<QString>("screen");
    for (const char *test : {"zz1", "zz2", "zz3"})
        QTest::newRow(test) << test;
}

void TestDesktop::tabReachesEveryControlInView()
{
    QFETCH(QString, screen);
    ScreenHarness h;
    ScreenWindow *window = h.show(screenNamed(screen));
    QVERIFY(window);
    QWidget *first = window->focusWidget();
    QVERIFY(first);
    QVERIFY2(seenWhole(window, first), qPrintable(first->objectName()));
    const int startValue = window->pageScrollBar()->value();
    QSet<QWidget *> reached{first};
    QWidget *previous = first;
    int pageMoves = 0;
    // The limit only keeps a walk that never returns to its start from running forever; the
    // comparison after the loop tells the two endings apart.
    for (int step = 0; step < 400; ++step) {
        const int value = window->pageScrollBar()->value();
        h.key(screenNamed(screen), Qt::Key_Tab);
        QWidget *now = window->focusWidget();
        QVERIFY(now);
        // Must come before the check for repeats, because the first control is already in the set.
        if (now == first)
            break;
        QVERIFY2(!reached.contains(now), qPrintable(now->objectName()));
        reached.insert(now);
        // Adds 1 for a Tab that changed the bar's value and 0 for one that did not.
        pageMoves += window->pageScrollBar()->value() != value;
        // Inside the page, each Tab goes down or along its row; then to the bars beside it.
        auto *frame = h.frame(screenNamed(screen));
        if (frame->isAncestorOf(now) && frame->isAncestorOf(previous)) {
            // Both places are measured now, after the Tab, so a page that moved in between shifts
            // the two alike and their order can still be compared.
            const QRect a(previous->mapTo(frame, QPoint()), previous->size()), b(now->mapTo(frame, QPoint()), now->size());
            // Half the previous control's height is the tolerance for one row. With the previous
            // one at top 100 and 20 high, the next must start at 90 or lower down the page. From
            // 90 to 110 it is on the same row and must lie further right; beyond 110 it is on a
            // new row and may start anywhere.
            QVERIFY2(b.top() >= a.top() - a.height() / 2 && (b.top() > a.top() + a.height() / 2 || b.left() > a.left()),
                     qPrintable(QStringLiteral("%1 after %2").arg(now->objectName(), previous->objectName())));
            QVERIFY2(seenWhole(window, now), qPrintable(now->objectName() + QStringLiteral(" is out of view")));
        }
        previous = now;
    }
    QCOMPARE(window->focusWidget(), first);
    QVERIFY(pageMoves > 0);
    // Two counted moves are enough by themselves; after a single one the bar must also stand
    // elsewhere than at the start.
    QVERIFY(window->pageScrollBar()->value() != startValue || pageMoves > 1);
    // Every answer control of the page was reached.
    for (QWidget *control : h.frame(screenNamed(screen))->findChildren<QWidget *>())
        if ((control->focusPolicy() & Qt::TabFocus) && control->isVisibleTo(window) && !control->focusProxy()
            && !qobject_cast<QComboBox *>(control->parentWidget()))
            QVERIFY2(reached.contains(control), qPrintable(control->objectName() + QStringLiteral(" never reached")));
}

// A link label takes the focus from Tab, shows it, and Enter clicks it.
void TestDesktop::aLinkIsClickedFromTheKeyboard()
{
    ScreenHarness h;
    ScreenWindow *page = h.show(ScreenId::nauka);
    QWidget *link = h.control(ScreenId::nauka, QStringLiteral("Label6")); // "механічні,"
    // Grabbed before the first Tab, as the picture to compare the focused link with.
    const QImage before = link->grab().toImage();
    for (int i = 0; i < 40 && page->focusWidget() != link; ++i)
        h.key(ScreenId::nauka, Qt::Key_Tab);
    QCOMPARE(page->focusWidget(), link);
    QVERIFY2(link->grab().toImage() != before, "the focused link shows no outline");
    h.key(ScreenId::nauka, Qt::Key_Return);
    // Compared unsorted here: the page is expected first and the window it opened second.
    QCOMPARE(h.visibleScreens(), (QStringList{QStringLiteral("nauka"), QStringLiteral("meh_yav")}));
}

// A sentence is read with what lies over its runs of blanks: a formula by its spoken form, a
// letter, a raised number as a superscript; an answer control's description says its item.
void TestDesktop::sentencesAreReadWhole_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("text");
    QTest::addColumn<QString>("read");
    // The kind of text, name or description, travels as an int and is turned back into
    // QAccessible::Text when the interface is asked.
    const auto row = [](const char *tag, const char *screen, const char *control, QAccessible::Text text, const char *read) {
        QTest::newRow(tag) << screen << control << int(text) << QString::fromUtf8(read);
    };
    row("letter and formula", "linza", "Label29", QAccessible::Name,
        "Оптичну силу позначають літерою D і розраховують за формулою: D дорівнює одиниця на F.");
    row("superscript", "zz1", "Label25", QAccessible::Name,
        "7. Знайди площу фігури на малюнку, якщо площа кожної клітинки дорівнює 1 см².");
    // The no-break spaces are written as escapes so that they can be told from ordinary ones in
    // the source; the comparison does tell them apart.
    row("biography with soft hyphens and a layout gap", "vcheni", "sci1_00t", QAccessible::Name,
        "(бл. 287–212 до н. е.) Давньогрецький учений, народився в\u00A0місті Сиракузи на острові Сицилія. "
        "Відкрив закон про виштовхувальну (архімедову) силу, що діє на тіло в\u00A0рідині чи газі. Знайшов правило "
        "рівноваги важеля. Сконструював машини, якими захищали рідне місто від римлян.");
    row("list beside its words", "zz1", "Combo1", QAccessible::Description, "Запитання 2: шелестить листя");
    row("list further from its words", "zz1", "Combo9", QAccessible::Description, "Запитання 2: гуркотить грім");
    row("list before the next item's words", "zz3", "Combo1", QAccessible::Description, "Запитання 17: світловий потік");
    // With words and a unit, the words follow the colon and the unit stands in brackets after
    // them. The next row has a unit but no words, so its colon falls away too.
    row("box between its quantity and its unit", "zz3", "Text1", QAccessible::Description, "Запитання 18: Сила світла (кд)");
    row("box before its unit", "zz1", "Text10", QAccessible::Description, "Запитання 7 (см²)");
    row("check box", "zz1", "Check2", QAccessible::Description,
        "Запитання 1, ліворуч від риски: Познач ліворуч від риски слова, що означають фізичні тіла, а праворуч – фізичні явища.");
    // Same question text as the row above; only the side of the line differs, so the side must
    // come from where the box stands.
    row("check box right of the line", "zz1", "Check10", QAccessible::Description,
        "Запитання 1, праворуч від риски: Познач ліворуч від риски слова, що означають фізичні тіла, а праворуч – фізичні явища.");
    // Here the index is part of the control's name, and accessible() is called without a separate
    // one.
    row("option of a row's word", "zz2", "Option1(1)", QAccessible::Description, "Запитання 1, кисень: Визнач, що означає кожне слово: фізичне тіло чи речовину.");
    row("option of the right column's word", "zz2", "Option3(0)", QAccessible::Description, "Запитання 1, атмосфера: Визнач, що означає кожне слово: фізичне тіло чи речовину.");
    row("option under its column's heading", "zz2", "Option12(0)", QAccessible::Description, "Запитання 2, маси: Вибери з поданих одиниць одиницю");
    row("option with its exponent", "zz2", "Option12(2)", QAccessible::Name, "1 м³");
    row("option of test 1 with its exponent", "zz1", "Option5(0)", QAccessible::Name, "600 м³");
    row("longer option of test 1 with its exponent", "zz1", "Option5(3)", QAccessible::Name, "600000 м³");
    row("option with its exponent after a fraction", "zz2", "Option12(3)", QAccessible::Name, "1 кг/м³");
    // Counterpart of Option12(2) above: an option without an exponent must not pick up the one
    // that belongs to a neighbour in its group.
    row("option of the same unit without one", "zz2", "Option12(0)", QAccessible::Name, "1 м");
    row("option under the right column's heading", "zz2", "Option13(3)", QAccessible::Description, "Запитання 2, густини: Вибери з поданих одиниць одиницю");
}

void TestDesktop::sentencesAreReadWhole()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(int, text);
    QFETCH(QString, read);
    ScreenHarness h;
    QVERIFY(h.show(screenNamed(screen)));
    QAccessibleInterface *iface = accessible(h, screenNamed(screen), control);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Text(text)), read);
    // What is read into the sentence is not read again on its own.
    if (control.startsWith(QLatin1String("Label"))) {
        // Walks everything listed beside the label. Only pictures are compared, and one whose name
        // already occurs in the sentence fails, since a reader would speak it twice.
        QAccessibleInterface *container = iface->parent();
        for (int i = 0; i < container->childCount(); ++i)
            QVERIFY2(container->child(i)->role() != QAccessible::Graphic
                         || !read.contains(container->child(i)->text(QAccessible::Name)),
                     qPrintable(container->child(i)->text(QAccessible::Name)));
    }
    // An exponent read into an option's name is not read again on its own, as a stray "3" on its row.
    if (control.startsWith(QLatin1String("Option")) && text == QAccessible::Name) {
        QAccessibleInterface *container = iface->parent();
        // All rectangles are in screen coordinates, so they compare directly. With the option
        // spanning 100 to 119, a "3" from 95 to 104 overlaps its row and fails, while one from 80
        // to 99 lies wholly above and passes.
        const QRect row = iface->rect();
        for (int i = 0; i < container->childCount(); ++i) {
            const QRect other = container->child(i)->rect();
            QVERIFY2(container->child(i)->text(QAccessible::Name) != QLatin1String("3") || other.bottom() < row.top() ||
                         other.top() > row.bottom(), "a stray 3 is listed on the option's row");
        }
    }
}

// Supplies main() with a QApplication and runs the slots. The .moc include after it is needed
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
