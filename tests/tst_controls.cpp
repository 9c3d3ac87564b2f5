#include "ScreenHarness.h"
#include "controls/LabelControl.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <qdrawutil.h>

// The controls of a fixture screen with real input: which control a click reaches, the events
// of each interactive kind, focus order, and how label text is laid out in its box.
class TestControls : public QObject
{
    Q_OBJECT
private slots:
    void noEnglishMenuOnARightClick_data();
    void noEnglishMenuOnARightClick();
    void init();
    void cleanup() { m_h.reset(); }
    void clickReachesTheTopmostVisibleControl_data();
    void clickReachesTheTopmostVisibleControl();
    void linkClicksOnlyWhenReleasedOverIt_data();
    void linkClicksOnlyWhenReleasedOverIt();
    void optionArraysAreSeparateGroups();
    void checkBoxReportsItsTick();
    void dropDownRaisesOnlyWhenAnEntryIsChosen();
    void choosingAMissingEntryFailsTheTest_data();
    void choosingAMissingEntryFailsTheTest();
    void textBoxRaisesOnEveryChange();
    void focusFollowsTheTabIndex();
    void labelTextWrapsAndIsCutAtTheBottom();
    void runOfBlanksPushesAWordToTheNextLine();
    void lineBreakInACaptionStartsANewLine();
    void toggleCaptionWrapsWhereItsBoxIsTall_data();
    void toggleCaptionWrapsWhereItsBoxIsTall();
    void transparentLabelShowsWhatLiesBeneath();
    void borderedFrameDrawsAnEtchedOutline();
    void borderedLabelOutlinesItsOwnEdges_data();
    void borderedLabelOutlinesItsOwnEdges();
    void screenReaderReadsLabelsAndFrames();
    void drawingFollowsTheControlsState_data();
    void drawingFollowsTheControlsState();
    void buttonBevelIsTheStylesOwn_data();
    void buttonBevelIsTheStylesOwn();

private:
    QStringList recorded() const
    {
        QStringList names;
        for (const RecordedEvent &event : m_h->events)
            names << QStringLiteral("%1=%2").arg(event.control).arg(event.value);
        return names;
    }
    std::unique_ptr<ScreenHarness> m_h;
    ScreenWindow *m_window = nullptr;
    static constexpr ScreenId id = ScreenId::lin;
};

// Qt's own menus (a scroll bar's "Scroll here", a field's "&Undo", "Cu&t") would be English:
// a right click on a scroll bar, a text box or a list's field opens none.
void TestControls::noEnglishMenuOnARightClick_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::newRow("scroll bar") << "zz1" << "VScroll1";
    QTest::newRow("text box") << "zz1" << "Text1";
    QTest::newRow("drop-down list") << "zz1" << "Combo1";
}

void TestControls::noEnglishMenuOnARightClick()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    ScreenHarness h;
    const ScreenId id = *ScreenCatalog::fromName(screen);
    ScreenWindow *window = h.show(id);
    QVERIFY(window);
    QWidget *target = h.control(id, control);
    QVERIFY(target);
    if (auto *list = qobject_cast<QComboBox *>(target))
        target = list->lineEdit();
    // As the window system delivers it: the press, then the context menu event where it was. A
    // menu runs its own event loop; whatever popped up is noted and closed so the test goes on.
    QString opened;
    QTimer::singleShot(100, [&opened] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            for (QAction *action : popup->actions())
                opened += action->text() + QLatin1Char(' ');
            popup->close();
        }
    });
    const QPoint at(target->width() / 2, target->height() / 2);
    QTest::mouseClick(target, Qt::RightButton, {}, at);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &menu);
    QTest::qWait(150);
    QVERIFY2(opened.isEmpty(), qPrintable(QStringLiteral("a menu opened: ") + opened));
}

void TestControls::init()
{
    QFile fixture(QStringLiteral(AID_SOURCE_DIR "/tests/fixtures/controls.yaml"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    m_h = std::make_unique<ScreenHarness>();
    m_h->definitions.define(id, fixture.readAll());
    m_window = m_h->show(id);
    QVERIFY(m_h->failures.isEmpty());
}

void TestControls::clickReachesTheTopmostVisibleControl_data()
{
    QTest::addColumn<QPoint>("at"); // pixels in the window
    QTest::addColumn<QString>("handler");
    QTest::newRow("link label over the picture") << QPoint(100, 30) << "Label1(-1)";
    QTest::newRow("transparent label without handler covers the link") << QPoint(200, 30) << "";
    QTest::newRow("hidden label takes no click") << QPoint(30, 45) << "Label1(-1)";
    QTest::newRow("a line takes no click") << QPoint(100, 50) << "Label1(-1)";
    QTest::newRow("bare picture") << QPoint(100, 150) << "";
    QTest::newRow("button above the frame") << QPoint(330, 252) << "Command1(-1)";
}

void TestControls::clickReachesTheTopmostVisibleControl()
{
    QFETCH(QPoint, at);
    QFETCH(QString, handler);
    m_h->clickAt(id, at);
    QStringList expected;
    if (!handler.isEmpty())
        expected << handler.replace(QLatin1String("(-1)"), QLatin1String("=0"));
    QCOMPARE(recorded(), expected);
}

void TestControls::linkClicksOnlyWhenReleasedOverIt_data()
{
    QTest::addColumn<QPoint>("release"); // pixels from the link's top-left; the link is 200 x 40
    QTest::addColumn<bool>("clicks");
    QTest::newRow("released inside") << QPoint(150, 30) << true;
    QTest::newRow("released below") << QPoint(40, 41) << false;
    QTest::newRow("released to the right") << QPoint(201, 20) << false;
    QTest::newRow("released above") << QPoint(40, -1) << false;
}

void TestControls::linkClicksOnlyWhenReleasedOverIt()
{
    QFETCH(QPoint, release);
    QFETCH(bool, clicks);
    QWidget *link = m_h->control(id, "Label1");
    QCOMPARE(link->size(), QSize(200, 40));
    // The press is inside; the release comes to the link wherever it happens, as the mouse
    // stays with the control it was pressed on.
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(40, 20));
    QTest::mouseRelease(link, Qt::LeftButton, {}, release);
    QCOMPARE(recorded(), clicks ? QStringList{"Label1=0"} : QStringList{});
}

void TestControls::optionArraysAreSeparateGroups()
{
    // Options and check boxes react on their indicator and caption, at their left.
    const QPoint indicator(8, 10);
    m_h->click(id, "Option1", 1, indicator);
    m_h->click(id, "Option2", 0, indicator);
    const auto chosen = [&](const char *name, int index) {
        return qobject_cast<QRadioButton *>(m_h->control(id, name, index))->isChecked();
    };
    QVERIFY(chosen("Option1", 1));
    QVERIFY(chosen("Option2", 0));
    m_h->click(id, "Option1", 0, indicator);
    QVERIFY(!chosen("Option1", 1));
    QVERIFY(chosen("Option2", 0));
    QCOMPARE(recorded(), (QStringList{"Option1(1)=1", "Option2(0)=0", "Option1(0)=0"}));
}

void TestControls::checkBoxReportsItsTick()
{
    m_h->click(id, "Check1", -1, QPoint(8, 10));
    m_h->click(id, "Check1", -1, QPoint(8, 10));
    QCOMPARE(recorded(), (QStringList{"Check1=1", "Check1=0"}));
}

void TestControls::dropDownRaisesOnlyWhenAnEntryIsChosen()
{
    auto *list = qobject_cast<QComboBox *>(m_h->control(id, "Combo1"));
    QCOMPARE(list->currentIndex(), -1);
    list->setFocus();
    QTest::keyClicks(list->lineEdit(), QStringLiteral("abc"));
    QVERIFY(m_h->events.empty());
    // An entry's text typed in full and confirmed with Enter is still only typing.
    QTest::keyClick(list->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    ScreenHarness::type(list->lineEdit(), QStringLiteral("б"));
    QTest::keyClick(list->lineEdit(), Qt::Key_Return);
    QVERIFY(m_h->events.empty());
    QCOMPARE(list->currentIndex(), -1);
    QTest::keyClick(list->lineEdit(), Qt::Key_Down);
    QTest::keyClick(list->lineEdit(), Qt::Key_Down);
    QCOMPARE(recorded(), (QStringList{"Combo1=0", "Combo1=1"}));
    QCOMPARE(m_h->events.back().text, QString("б"));
}

void TestControls::choosingAMissingEntryFailsTheTest_data()
{
    QTest::addColumn<int>("entry");
    QTest::newRow("past the last") << 3;
    QTest::newRow("before the first") << -1;
}

void TestControls::choosingAMissingEntryFailsTheTest()
{
    QFETCH(int, entry);
    // The harness records the failure and returns at once, rather than pressing keys for ever.
    QEXPECT_FAIL("", "the list has three entries", Continue);
    const bool chosen = m_h->chooseEntry(id, "Combo1", entry);
    QVERIFY(!chosen);
    QVERIFY(m_h->events.empty());
}

void TestControls::textBoxRaisesOnEveryChange()
{
    auto *edit = qobject_cast<QLineEdit *>(m_h->control(id, "Text1"));
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("12"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QStringList texts;
    for (const RecordedEvent &event : m_h->events)
        texts << event.text;
    QCOMPARE(texts, (QStringList{"1", "12", "1"}));
}

void TestControls::focusFollowsTheTabIndex()
{
    QCOMPARE(m_window->focusWidget(), m_h->control(id, "Command1"));
    QStringList order;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(m_window->focusWidget(), Qt::Key_Tab);
        order << m_window->focusWidget()->objectName();
    }
    // Tab visits the first option of each group, as desktop dialogs do, and then the check box.
    QCOMPARE(order.first(), QString("Option1(0)"));
    QVERIFY(order.indexOf("Check1") > order.indexOf("Option1(0)"));
    QVERIFY(!order.contains("Label1"));
}

void TestControls::labelTextWrapsAndIsCutAtTheBottom()
{
    auto *label = qobject_cast<LabelControl *>(m_h->control(id, "Label4"));
    QVERIFY(label->wrapped().lineCount() >= 3);
    QVERIFY(label->wrapped().height() > label->height());
    const QImage shot = m_window->grab().toImage();
    const QRect box = label->geometry();
    // Inside the box the white background; just below it the window's olive, although more
    // lines of the caption would follow there.
    QCOMPARE(shot.pixelColor(box.right() - 2, box.bottom() - 1), QColor(Qt::white));
    for (int x = box.left(); x <= box.right(); ++x)
        QCOMPARE(shot.pixelColor(x, box.bottom() + 2), QColor(0x80, 0x80, 0x00));
}

void TestControls::runOfBlanksPushesAWordToTheNextLine()
{
    auto *label = qobject_cast<LabelControl *>(m_h->control(id, "Label5"));
    const QStringList lines = label->wrapped().lines();
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].startsWith("слово    "));
    QCOMPARE(lines[1], QString("далі"));
}

void TestControls::lineBreakInACaptionStartsANewLine()
{
    auto *label = qobject_cast<LabelControl *>(m_h->control(id, "Label6"));
    const QStringList lines = label->wrapped().lines();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0].trimmed(), QString("1. один"));
    QCOMPARE(lines[1], QString("2. два"));
    QCOMPARE(label->wrapped().linesShownIn(label->height()), 2);
}

void TestControls::toggleCaptionWrapsWhereItsBoxIsTall_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("lines");
    QTest::newRow("long caption, box of two lines") << "Check2" << 2;
    QTest::newRow("short caption") << "Check1" << 1;
    QTest::newRow("option button") << "Option1" << 1;
}

void TestControls::toggleCaptionWrapsWhereItsBoxIsTall()
{
    QFETCH(QString, control);
    QFETCH(int, lines);
    QWidget *toggle = m_h->control(id, control, control.startsWith("Option") ? 0 : -1);
    const QImage shot = toggle->grab().toImage();
    // The height of the letters right of the mark: about one line spacing for each line after the first.
    int top = shot.height(), bottom = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 24; x < shot.width(); ++x)
            if (shot.pixelColor(x, y).lightness() < 100) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    const int spacing = QFontMetrics(toggle->font()).lineSpacing();
    QCOMPARE(int(std::lround(double(bottom - top + 1 - spacing * 0.7) / spacing)) + 1, lines);
}

void TestControls::transparentLabelShowsWhatLiesBeneath()
{
    const QImage shot = m_window->grab().toImage();
    const QRect box = m_h->control(id, "Label1")->geometry();
    // The right part of the link's box holds no letters: the grey picture shows through.
    QCOMPARE(shot.pixelColor(box.right() - 70, box.center().y() + 6), QColor(0x80, 0x80, 0x80));
}

void TestControls::screenReaderReadsLabelsAndFrames()
{
    QAccessibleInterface *link = QAccessible::queryAccessibleInterface(m_h->control(id, "Label1"));
    QVERIFY(link);
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), QString("посилання"));
    QAccessibleInterface *text = QAccessible::queryAccessibleInterface(m_h->control(id, "Label4"));
    QCOMPARE(text->role(), QAccessible::StaticText);
    QCOMPARE(QAccessible::queryAccessibleInterface(m_h->control(id, "Image1"))->role(), QAccessible::Graphic);
}

void TestControls::borderedFrameDrawsAnEtchedOutline()
{
    ScreenHarness h;
    h.definitions.define(ScreenId::lit, "window: {client: [3000, 1800]}\n"
                                         "controls:\n"
                                         "  - {frame: Frame1, caption: \"рамка\", box: [150, 150, 2250, 1350],\n"
                                         "     background: \"#FFFFC0\", font: MS Sans Serif 12 bold}\n");
    ScreenWindow *window = h.show(ScreenId::lit);
    QWidget *frame = h.control(ScreenId::lit, "Frame1");
    const QImage shot = window->grab(frame->geometry()).toImage();
    const int w = shot.width(), height = shot.height(), midX = w / 2, midY = height * 2 / 3;
    const QColor dark(0x80, 0x80, 0x80), light(Qt::white), inside(0xFF, 0xFF, 0xC0);
    // An engraved groove lit from the top left: a dark line and a light one on every side, the
    // dark one outside on the left and top, the light one outside on the right and bottom.
    QCOMPARE(shot.pixelColor(0, midY), dark);
    QCOMPARE(shot.pixelColor(1, midY), light);
    QCOMPARE(shot.pixelColor(2, midY), inside);
    QCOMPARE(shot.pixelColor(w - 3, midY), inside);
    QCOMPARE(shot.pixelColor(w - 2, midY), dark);
    QCOMPARE(shot.pixelColor(w - 1, midY), light);
    QCOMPARE(shot.pixelColor(midX, height - 3), inside);
    QCOMPARE(shot.pixelColor(midX, height - 2), dark);
    QCOMPARE(shot.pixelColor(midX, height - 1), light);
    // The top edge runs through the middle of the title's line, beyond the title.
    int top = -1;
    for (int y = 0; y < height / 2 && top < 0; ++y)
        if (shot.pixelColor(w - 10, y) == dark)
            top = y;
    const int titleHeight = QFontMetrics(frame->font()).height();
    QCOMPARE(top, titleHeight / 2);
    QCOMPARE(shot.pixelColor(w - 10, top + 1), light);
    QCOMPARE(shot.pixelColor(4, top), dark); // left of the title
}

// A label with a border has a black line one pixel wide on the outermost pixels of its box, on
// all four sides, and its background just inside.
void TestControls::borderedLabelOutlinesItsOwnEdges_data()
{
    QTest::addColumn<QPoint>("edge"); // a point of the line, as a fraction of the box: 0, 1 (middle) or 2 (last)
    QTest::addColumn<QPoint>("inward");
    QTest::newRow("left") << QPoint(0, 1) << QPoint(1, 0);
    QTest::newRow("right") << QPoint(2, 1) << QPoint(-1, 0);
    QTest::newRow("top") << QPoint(1, 0) << QPoint(0, 1);
    QTest::newRow("bottom") << QPoint(1, 2) << QPoint(0, -1);
}

void TestControls::borderedLabelOutlinesItsOwnEdges()
{
    QFETCH(QPoint, edge);
    QFETCH(QPoint, inward);
    ScreenHarness h;
    h.definitions.define(ScreenId::lit, "window: {client: [3000, 1800], background: \"#808000\"}\n"
                                         "controls:\n"
                                         "  - {label: Label1, caption: \"\", box: [300, 300, 1500, 600],\n"
                                         "     background: \"#FFFFFF\", border: true}\n");
    ScreenWindow *window = h.show(ScreenId::lit);
    QWidget *label = h.control(ScreenId::lit, "Label1");
    QVERIFY(label);
    const QImage shot = window->grab(label->geometry()).toImage();
    QCOMPARE(shot.size(), label->size());
    const auto at = [&](int part, int length) { return part == 0 ? 0 : part == 1 ? length / 2 : length - 1; };
    const QPoint line(at(edge.x(), shot.width()), at(edge.y(), shot.height()));
    QCOMPARE(shot.pixelColor(line), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(line + inward), QColor(Qt::white));
}

QTEST_MAIN(TestControls)
#include "tst_controls.moc"

// Check boxes, option buttons, push buttons and lists put back a kept drawing when nothing of
// theirs changed: each change a pupil makes must still show, and undoing it must show the
// control as it was; a window shown again shows a choice as it was left.
void TestControls::drawingFollowsTheControlsState_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("change"); // "click" toggles, "hold" presses and keeps the button down, "focus" tabs onto it
    QTest::newRow("check box ticked") << "Check1" << -1 << "click";
    QTest::newRow("option button chosen") << "Option1" << 1 << "click";
    QTest::newRow("push button held down") << "Command1" << -1 << "hold";
    QTest::newRow("list takes the focus") << "Combo1" << -1 << "focus";
    QTest::newRow("check box takes the focus") << "Check1" << -1 << "focus";
}

void TestControls::drawingFollowsTheControlsState()
{
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QString, change);
    QWidget *widget = m_h->control(id, control, index);
    const auto shot = [&] {
        QApplication::processEvents();
        return m_window->grab(QRect(widget->mapTo(m_window, QPoint()), widget->size())).toImage();
    };
    m_h->click(id, "Text1"); // the focus on a field away from the control
    const QImage before = shot();
    const QPoint inside(8, widget->height() / 2);
    if (change == "click") {
        m_h->click(id, control, index, inside);
    } else if (change == "hold") {
        QTest::mousePress(widget, Qt::LeftButton, {}, inside);
    } else {
        while (QApplication::focusWidget() != widget && !widget->isAncestorOf(QApplication::focusWidget()))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const QImage changed = shot();
    QVERIFY2(changed != before, "the change does not show");
    if (change == "click") {
        m_h->registry->hideScreen(id);
        m_h->show(id);
        QCOMPARE(shot(), changed);
        // The check box ticked again; the option's other member chosen.
        m_h->click(id, control, control.startsWith("Option") ? 0 : index, inside);
    } else if (change == "hold") {
        QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(-5, -5)); // let go outside: no click
    }
    m_h->click(id, "Text1");
    QCOMPARE(shot(), before);
}

// A button draws its bevel in runs of whole pixels: they must be the very pixels of the style's
// shading lines, raised and held down.
void TestControls::buttonBevelIsTheStylesOwn_data()
{
    QTest::addColumn<bool>("held");
    QTest::newRow("raised") << false;
    QTest::newRow("held down") << true;
}

void TestControls::buttonBevelIsTheStylesOwn()
{
    QFETCH(bool, held);
    QWidget *button = m_h->control(id, "Command1");
    if (held)
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    const QImage shot = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (held)
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-5, -5));
    QImage expected(shot.size(), QImage::Format_RGB32);
    {
        QPainter painter(&expected);
        QPalette palette = button->palette();
        const QColor face = palette.color(QPalette::Button); // a button's face unless its definition names one
        palette.setColor(QPalette::Button, face);
        const QBrush fill(face);
        qDrawWinButton(&painter, expected.rect(), palette, held, &fill);
    }
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const bool ring = x < 2 || y < 2 || x >= shot.width() - 2 || y >= shot.height() - 2;
            if (ring && shot.pixel(x, y) != expected.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("bevel pixel (%1, %2) differs").arg(x).arg(y)));
        }
}
