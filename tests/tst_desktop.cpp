#include "ScreenHarness.h"
#include "controls/ScrollBarControl.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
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
    void controlsReportTheirRoleAndCaption_data();
    void controlsReportTheirRoleAndCaption();
    void pressingALinkActsAsItsClick_data();
    void pressingALinkActsAsItsClick();
    void aFeedbackLabelIsAnnouncedWhenItShows_data();
    void aFeedbackLabelIsAnnouncedWhenItShows();
    void keysClickTheButtonOfTheirCaption_data();
    void keysClickTheButtonOfTheirCaption();
    void everyWindowCarriesTheAidsIcon();
};

namespace {

QAccessibleInterface *accessible(ScreenHarness &h, ScreenId id, const QString &name, int index = -1)
{
    QObject *object = name.isEmpty() ? static_cast<QObject *>(h.screen(id)) : h.control(id, name, index);
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

// The labels whose show the accessibility layer reported, with the role and name it gave them.
struct Shown {
    QObject *object;
    QAccessible::Role role;
    QString name;
};
std::vector<Shown> shownLabels;

void recordShows(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::ObjectShow || !event->object()->inherits("LabelControl"))
        return;
    QAccessibleInterface *iface = event->accessibleInterface();
    shownLabels.push_back({event->object(), iface->role(), iface->text(QAccessible::Name)});
}

ScreenId screenNamed(const QString &name)
{
    const auto id = ScreenCatalog::fromName(name);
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
    const auto row = [](const char *tag, const char *screen, const char *control, int index, QAccessible::Role role,
                        const char *name) {
        QTest::newRow(tag) << screen << control << index << int(role) << QString::fromUtf8(name);
    };
    row("title window", "vstup", "", -1, QAccessible::Window, "Електронний посібник з фізики, 7 клас");
    row("contents window", "zmisttem", "", -1, QAccessible::Window, "електронний посібник з фізики, 7 клас");
    row("push button", "vstup", "zmist", -1, QAccessible::PushButton, "розпочати роботу з посібником ");
    row("link label", "vstup", "Label4", -1, QAccessible::Link, "про автора");
    row("label", "vstup", "Label3", -1, QAccessible::StaticText, "електронний посібник");
    row("picture", "vstup", "Image1", -1, QAccessible::Graphic, "Школяр сидить на траві серед зелених і жовтих пагорбів, над ними світить сонце");
    row("frame", "zmisttem", "Frame1", -1, QAccessible::Grouping, "вибери тему, клацнувши по ній лівою кнопкою миші");
    row("contents entry", "zmisttem", "Label2", -1, QAccessible::Link,
        "Фізика - наука про природу. Методи дослідження фізичних явищ");
    row("scroll bar", "zmisttem", "VScroll1", -1, QAccessible::ScrollBar, "");
    row("check box", "zz1", "Check2", -1, QAccessible::CheckBox, "стіл");
    row("option button", "zz1", "Option2", 0, QAccessible::RadioButton, "1 мл");
    row("drop-down list", "zz1", "Combo1", -1, QAccessible::ComboBox, "");
    row("text box", "zz1", "Text1", -1, QAccessible::EditableText, "");
    row("line", "zz1", "Line1", -1, QAccessible::Separator, "");
    row("page button", "zz1", "Command2", -1, QAccessible::PushButton, "назад");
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
    QVERIFY(iface && iface->isValid());
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // A screen reader reaches it from the window, down through the frames that hold it.
    QAccessibleInterface *window = accessible(h, id, QString());
    QAccessibleInterface *up = iface;
    for (int depth = 0; up && up != window && depth < 8; ++depth) {
        QAccessibleInterface *parent = up->parent();
        QVERIFY(parent && parent->indexOfChild(up) >= 0);
        up = parent;
    }
    QCOMPARE(up, window);
}

void TestDesktop::pressingALinkActsAsItsClick_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("visible");
    QTest::newRow("opens an information window") << "vstup" << "Label4" << QStringList{"vstup", "avt"};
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
    const bool link = iface->role() == QAccessible::Link;
    QCOMPARE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()), link);
    actions->doAction(QAccessibleActionInterface::pressAction());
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
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordShows);
    shownLabels.clear();
    h.click(ScreenId::zz1, box);
    QAccessible::installUpdateHandler(previous);
    platform->setActive(false);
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
    QTest::newRow("a page has no закрити") << QStringList{"tila", "nauka"} << "nauka" << int(Qt::Key_Escape) << 0
                                           << QStringList{"nauka", "tila"} << false;
    QTest::newRow("Esc leaves the title screen") << QStringList{"vstup"} << "vstup" << int(Qt::Key_Escape) << 0
                                                 << QStringList{"vstup"} << false;
    QTest::newRow("Right alone is no key") << QStringList{"nauka"} << "nauka" << int(Qt::Key_Right) << 0
                                           << QStringList{"nauka"} << false;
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
    QVERIFY(QTest::qWaitForWindowActive(target));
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
    QSvgRenderer drawing(QStringLiteral(AID_SOURCE_DIR "/packaging/ua.edu.fizyka7.posibnyk.svg"));
    QVERIFY(drawing.isValid());
    for (const ScreenInfo &info : ScreenCatalog::all()) {
        const QIcon icon = h.show(info.id)->windowIcon();
        for (const int side : {16, 32, 48, 256}) {
            QVERIFY2(icon.availableSizes().contains(QSize(side, side)),
                     qPrintable(QStringLiteral("%1: no %2 px icon").arg(info.name).arg(side)));
            QImage expected(side, side, QImage::Format_ARGB32_Premultiplied);
            expected.fill(Qt::transparent);
            QPainter painter(&expected);
            drawing.render(&painter, QRectF(0, 0, side, side));
            painter.end();
            QCOMPARE(icon.pixmap(side).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
        }
        h.registry->hideScreen(info.id);
    }
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
