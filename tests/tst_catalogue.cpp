#include "DefinitionSource.h"
#include "ScreenExtensions.h"
#include "ScreenHarness.h"
#include "ScreenWindow.h"
#include "controls/LabelControl.h"
#include "definition/ControlSchema.h"

#include <QSet>
#include <QTest>
#include <functional>

// Every screen of the aid is defined, and its definition agrees with the tables the aid is built
// to: the role, close box and scroll bar of each screen, the order in which Tab walks it, and the
// layout of every scrolled screen.
class TestCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyScreenHasItsRoleCloseBoxAndScrollBar_data();
    void everyScreenHasItsRoleCloseBoxAndScrollBar();
    void tabWalksTheScreenInItsOrder_data();
    void tabWalksTheScreenInItsOrder();
    void scrolledScreensAreLaidOutAsTheTableSays_data();
    void scrolledScreensAreLaidOutAsTheTableSays();
    void theScreensHoldTheControlsTheModelCounts();
    void theLargestWindowIsTheOneTheScaleFits();

private:
    StepVocabulary m_vocabulary = aidVocabulary();
    std::shared_ptr<const ScreenDefinition> m_loaded[ScreenCatalog::count];
};

namespace {

using S = ScreenId;
using R = ScreenRole;

struct RegistryRow {
    ScreenId id;
    ScreenRole role;
    bool closeBox;
    bool scrolls;
};

// Role, close box, scroll bar.
const RegistryRow registry[] = {
        {S::vstup, R::Title, true, false},
        {S::zmisttem, R::Contents, true, true},
        {S::avt, R::Information, true, false},
        {S::lit, R::Information, true, false},
        {S::nauka, R::Page, false, false},
        {S::fiz_vel, R::Page, false, false},
        {S::vzayemodiya, R::Page, false, true},
        {S::vcheni, R::Page, true, false},
        {S::zz1, R::Page, false, true},
        {S::tilrech, R::Page, false, false},
        {S::ruhat, R::Page, false, false},
        {S::agregat, R::Page, true, true},
        {S::masagust, R::Page, false, false},
        {S::vch_zad, R::Page, false, false},
        {S::zz2, R::Page, false, true},
        {S::fot, R::Page, true, true},
        {S::vl_sv, R::Page, true, true},
        {S::zalom_sv, R::Page, false, true},
        {S::linza, R::Page, false, true},
        {S::pro_ap, R::Page, false, true},
        {S::zz3, R::Page, false, true},
        {S::dod_zad, R::SidePage, false, false},
        {S::tila, R::Popup, false, false},
        {S::meh_yav, R::Popup, false, false},
        {S::tepl, R::Popup, false, false},
        {S::elektr, R::Popup, true, false},
        {S::opt, R::Popup, false, false},
        {S::vym_prylady, R::Popup, true, false},
        {S::atmol, R::Popup, false, false},
        {S::rozm_mol, R::Popup, false, false},
        {S::bud_atom, R::Popup, false, false},
        {S::stan, R::Popup, false, false},
        {S::krust, R::Popup, false, false},
        {S::amorf, R::Popup, false, false},
        {S::et_mas, R::Popup, true, false},
        {S::dzh_sv, R::Popup, false, false},
        {S::zrz_fot, R::Popup, true, false},
        {S::zatemn, R::Popup, false, false},
        {S::mis_zat, R::Popup, false, false},
        {S::dz_v, R::Popup, false, false},
        {S::roz_v, R::Popup, false, false},
        {S::zobr, R::Popup, false, false},
        {S::pr_zal, R::Popup, false, false},
        {S::pov_vid, R::Popup, false, false},
        {S::spektr, R::Popup, false, false},
        {S::lin, R::Popup, false, false},
        {S::vyd_l, R::Popup, false, false},
        {S::el_linzy, R::Popup, false, false},
        {S::fokus, R::Popup, false, false},
        {S::zobr_l, R::Popup, false, true},
        {S::doslid, R::Popup, false, true},
        {S::zz_linza, R::Popup, false, false},
        {S::fotoaparat, R::Popup, false, false},
        {S::oko, R::Popup, false, false},
        {S::vady, R::Popup, false, false},
        {S::lupa, R::Popup, false, false},
        {S::mikroskop, R::Popup, false, false},
        {S::teleskop, R::Popup, false, false},
        {S::od_vym, R::Appendix, false, false},
        {S::tab_gust, R::Appendix, false, true},
        {S::cv_pot, R::Appendix, false, false},
        {S::matem, R::Appendix, false, true},
};

// The order in which Tab walks a screen's controls that take the focus, from its first focus
// round to it again, link labels left out (they follow in reading order). Where a screen's own
// description gives the order, it is whole; on the pages, the buttons of the bar are walked as
// they read, left to right, among the other controls.
struct FocusRow {
    ScreenId id;
    QStringList order;
    bool whole;
};

const FocusRow focusOrders[] = {
        {S::vstup, {"zmist"}, true},
        {S::vcheni, {"Combo1", "zmist_p_v", "vzayem_p_v", "tilarech_n_v", "Combo2"}, true},
        {S::vch_zad, {"Command1", "Command2", "Command3"}, true},
        {S::dod_zad, {"Command1", "Command2"}, true},
        {S::zobr, {"Command1"}, true},
        {S::zobr_l, {"VScroll1", "Command1"}, true},
        // "зміст", "назад", "далі"
        {S::nauka, {"Command1", "fiz_vel_d"}, false},
        {S::fiz_vel, {"Command1", "nauka_n", "vzayemodiya_d"}, false},
        {S::vzayemodiya, {"zmist_p", "fiz_vel_n", "vzayem_d"}, false},
        {S::tilrech, {"tilrech_z", "tilrech_n", "tilrech_d"}, false},
        {S::ruhat, {"ruhat_z", "ruhat_n", "ruhat_d"}, false},
        {S::masagust, {"z_mas", "n_agr", "p_opt"}, false},
        {S::fot, {"Command2", "Command1", "Command3"}, false},
        {S::vl_sv, {"Command1", "Command2", "Command3"}, false},
        {S::zalom_sv, {"Command1", "Command2", "Command3"}, false},
        {S::linza, {"Command1", "Command2", "Command3"}, false},
        {S::pro_ap, {"Command1", "Command2", "Command3"}, false},
};

struct NamedBox {
    QString name;
    QRect box;
};

struct ScrolledRow {
    ScreenId id;
    QSize client;
    QRect bar;
    int maximum;
    int change;
    QRect frame;
    int origin; // the frame's top at value 0 after a change
    NamedBox buttonBar;
    NamedBox strip;
};

// Client area, VScroll1, maximum, change, Frame1, origin, button bar, bottom strip.
const ScrolledRow scrolled[] = {
        {S::zmisttem, {13815, 9975}, {13560, 0, 255, 9975}, 5000, 6000, {120, 120, 13335, 15015}, 120, {}, {"Frame2", {0, 9840, 13455, 135}}},
        {S::vzayemodiya, {13815, 9975}, {13440, 0, 255, 9975}, 1000, 3500, {120, 120, 13215, 11055}, 0, {"Frame2", {120, 9120, 13215, 855}}, {}},
        {S::agregat, {13815, 9975}, {13440, 0, 255, 9975}, 2000, 6000, {120, 120, 13215, 12735}, 0, {"Frame2", {240, 9240, 12975, 735}}, {}},
        {S::zz1, {13815, 9975}, {13560, 0, 255, 9975}, 20000, 6000, {120, 120, 13335, 30480}, 120, {"Frame3", {240, 9230, 13095, 615}}, {"Frame2", {0, 9840, 13575, 135}}},
        {S::zz2, {13785, 9945}, {13560, 0, 255, 9975}, 32400, 6000, {120, 120, 13335, 42480}, 120, {"Frame2", {240, 9240, 13095, 615}}, {"Frame3", {0, 9840, 13575, 135}}},
        {S::fot, {13680, 9915}, {13440, 0, 255, 9975}, 6600, 6000, {120, 120, 13215, 16400}, 120, {"Frame2", {240, 9240, 12975, 615}}, {"Frame3", {0, 9840, 13455, 135}}},
        {S::vl_sv, {13515, 9930}, {13200, 0, 255, 9975}, 4800, 6000, {120, 120, 12975, 15480}, 120, {"Frame2", {240, 9240, 12735, 615}}, {"Frame3", {0, 9840, 13215, 135}}},
        {S::zalom_sv, {13410, 9975}, {13200, 0, 255, 9975}, 7500, 6000, {120, 120, 12975, 17480}, 120, {"Frame2", {240, 9240, 12735, 615}}, {"Frame3", {0, 9840, 13215, 135}}},
        {S::linza, {13815, 9975}, {13560, 0, 255, 9975}, 5500, 6000, {120, 120, 13335, 15480}, 120, {"Frame2", {240, 9240, 13095, 615}}, {"Frame3", {0, 9840, 13575, 135}}},
        {S::pro_ap, {13815, 9975}, {13560, 0, 255, 9975}, 10600, 6000, {120, 120, 13335, 21000}, 120, {"Frame2", {240, 9240, 13095, 615}}, {"Frame3", {0, 9840, 13575, 135}}},
        {S::zz3, {13815, 9975}, {13560, 0, 255, 9975}, 32767, 6000, {120, 120, 13335, 42575}, 120, {"Frame2", {240, 9240, 13095, 735}}, {"Frame3", {0, 9840, 13575, 135}}},
        {S::doslid, {13785, 9945}, {13560, 0, 255, 9975}, 20000, 6000, {120, 120, 13335, 31000}, 120, {"Frame2", {240, 9000, 13095, 855}}, {"Frame3", {0, 9840, 13575, 135}}},
        {S::zobr_l, {13785, 9945}, {13560, 0, 255, 9975}, 11000, 6000, {120, 120, 13335, 21480}, 120, {"Frame2", {240, 9120, 13095, 735}}, {"Frame3", {0, 9840, 13575, 135}}},
        {S::tab_gust, {13785, 9945}, {13560, 0, 255, 9975}, 8200, 6000, {120, 120, 13335, 18480}, 120, {"Frame2", {120, 9120, 13095, 855}}, {"Frame3", {0, 9840, 13575, 135}}},
        {S::matem, {13800, 9960}, {13560, 0, 255, 9975}, 4500, 6000, {120, 120, 13335, 14775}, 120, {"Frame2", {240, 9240, 13095, 615}}, {"Frame3", {0, 9840, 13575, 135}}},
};

// The aid's controls by kind: how many there are, how many are hidden at start.
struct KindCount {
    ControlKind kind;
    int all;
    int hidden;
};
using K = ControlKind;
const KindCount kindCounts[] = {
        {K::Label, 1276, 312}, {K::Picture, 265, 47}, {K::OptionButton, 164, 0}, {K::PushButton, 94, 0},
        {K::Frame, 91, 0}, {K::Line, 83, 2}, {K::CheckBox, 21, 0}, {K::VScrollBar, 15, 0},
        {K::TextBox, 15, 0}, {K::DropDownList, 14, 0},
};

// The opaque labels: the two framed links of the title screen, the panels standing in for a
// content frame, one answer label of the section 2 test, and the gallery's names and biographies.
QSet<QString> opaqueLabels()
{
    QSet<QString> names{"vstup.Label4", "vstup.Label6", "ruhat.Label1", "lupa.Label1", "zz2.Label12"};
    for (int list = 1; list <= 2; ++list)
        for (int entry = 0; entry < 14; ++entry)
            for (const char part : {'l', 't'})
                names << QStringLiteral("vcheni.sci%1_%2%3").arg(list).arg(entry, 2, 10, QLatin1Char('0')).arg(part);
    return names;
}

const ControlRecord *find(const std::vector<ControlRecord> &controls, const QString &name)
{
    for (const ControlRecord &record : controls)
        if (record.name == name)
            return &record;
    return nullptr;
}

// The origin of the frame that the record's handler scrolls, or nothing.
std::optional<std::pair<QString, int>> scrollStep(const ControlRecord &record)
{
    for (const Step &step : record.handler)
        if (step.type->word == QLatin1String("scroll"))
            return std::pair(step.get<ControlRef>(0).text(), step.get<int>(1));
    return std::nullopt;
}

} // namespace

void TestCatalogue::initTestCase()
{
    const DefinitionTree tree(QStringLiteral(AID_SOURCE_DIR));
    for (const ScreenInfo &screen : ScreenCatalog::all()) {
        const auto text = tree.definition(screen.id);
        QVERIFY2(text, qPrintable(QStringLiteral("%1 is not defined").arg(screen.name)));
        LoadResult result = loadScreenDefinition(*text, m_vocabulary);
        QVERIFY2(result.definition, qPrintable(result.faults.join('\n')));
        m_loaded[ScreenCatalog::slot(screen.id)] = result.definition;
    }
    QCOMPARE(std::size(registry), ScreenCatalog::count);
}

void TestCatalogue::everyScreenHasItsRoleCloseBoxAndScrollBar_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < std::size(registry); ++i)
        QTest::newRow(ScreenCatalog::info(registry[i].id).name) << int(i);
}

void TestCatalogue::everyScreenHasItsRoleCloseBoxAndScrollBar()
{
    QFETCH(int, row);
    const RegistryRow &expected = registry[row];
    const ScreenDefinition &definition = *m_loaded[ScreenCatalog::slot(expected.id)];
    QCOMPARE(ScreenCatalog::info(expected.id).role, expected.role);
    QCOMPARE(definition.window.closeBox, expected.closeBox);
    const ControlRecord *bar = find(definition.controls, QStringLiteral("VScroll1"));
    QCOMPARE(bar && bar->kind == ControlKind::VScrollBar && scrollStep(*bar), expected.scrolls);
}

void TestCatalogue::tabWalksTheScreenInItsOrder_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < std::size(focusOrders); ++i)
        QTest::newRow(ScreenCatalog::info(focusOrders[i].id).name) << int(i);
}

void TestCatalogue::tabWalksTheScreenInItsOrder()
{
    QFETCH(int, row);
    const FocusRow &expected = focusOrders[row];
    ScreenHarness h;
    ScreenWindow *window = h.show(expected.id);
    QVERIFY(window);
    QWidget *first = window->focusWidget();
    QVERIFY2(first, "nothing has the focus when the screen is first shown");
    QStringList walked;
    QWidget *at = first;
    do {
        if (!qobject_cast<LabelControl *>(at))
            walked << at->objectName();
        h.key(expected.id, Qt::Key_Tab);
        at = window->focusWidget();
        QVERIFY2(at, "Tab leaves the screen without focus");
    } while (at != first && walked.size() < 1000);
    if (!expected.whole) {
        QStringList among;
        for (const QString &name : std::as_const(walked))
            if (expected.order.contains(name))
                among << name;
        walked = among;
    }
    QCOMPARE(walked, expected.order);
}

void TestCatalogue::scrolledScreensAreLaidOutAsTheTableSays_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < std::size(scrolled); ++i)
        QTest::newRow(ScreenCatalog::info(scrolled[i].id).name) << int(i);
}

void TestCatalogue::scrolledScreensAreLaidOutAsTheTableSays()
{
    QFETCH(int, row);
    const ScrolledRow &expected = scrolled[row];
    const ScreenDefinition &definition = *m_loaded[ScreenCatalog::slot(expected.id)];
    QCOMPARE(definition.window.client, expected.client);
    const ControlRecord *bar = find(definition.controls, QStringLiteral("VScroll1"));
    QVERIFY(bar);
    QCOMPARE(bar->box, expected.bar);
    QCOMPARE(bar->maximum, expected.maximum);
    QCOMPARE(bar->smallChange, expected.change);
    QCOMPARE(bar->largeChange, expected.change);
    QCOMPARE(scrollStep(*bar), std::optional(std::pair(QStringLiteral("Frame1"), expected.origin)));
    const ControlRecord *frame = find(definition.controls, QStringLiteral("Frame1"));
    QVERIFY(frame);
    QCOMPARE(frame->box, expected.frame);
    QVERIFY(frame->border);
    // The bar and the strip are borderless frames that lie above the content frame.
    const auto position = [&](const ControlRecord *record) { return record - definition.controls.data(); };
    for (const NamedBox &part : {expected.buttonBar, expected.strip}) {
        if (part.name.isEmpty())
            continue;
        const ControlRecord *record = find(definition.controls, part.name);
        QVERIFY2(record, qPrintable(part.name));
        QCOMPARE(record->kind, ControlKind::Frame);
        QCOMPARE(record->box, part.box);
        QVERIFY(!record->border);
        QVERIFY(position(record) < position(frame));
    }
    const ControlRecord *buttonBar = expected.buttonBar.name.isEmpty() ? nullptr : find(definition.controls, expected.buttonBar.name);
    if (buttonBar)
        QCOMPARE(buttonBar->background.resolve(QPalette()), QColor(0xFF, 0xFF, 0xC0));
}

void TestCatalogue::theScreensHoldTheControlsTheModelCounts()
{
    QMap<ControlKind, int> all, hidden;
    QSet<QString> opaque;
    QString screen;
    std::function<void(const std::vector<ControlRecord> &)> count = [&](const std::vector<ControlRecord> &records) {
        for (const ControlRecord &record : records) {
            ++all[record.kind];
            hidden[record.kind] += !record.visible;
            if (record.kind == ControlKind::Label && !record.transparent)
                opaque << screen + '.' + record.ref().text();
            count(record.children);
        }
    };
    for (const ScreenInfo &info : ScreenCatalog::all()) {
        screen = info.name;
        count(m_loaded[ScreenCatalog::slot(info.id)]->controls);
    }
    for (const KindCount &expected : kindCounts) {
        const QByteArray kind = ControlSchema::kindKey(expected.kind);
        QVERIFY2(all.value(expected.kind) == expected.all,
                 kind + ": " + QByteArray::number(all.value(expected.kind)) + " controls, not " + QByteArray::number(expected.all));
        QVERIFY2(hidden.value(expected.kind) == expected.hidden,
                 kind + ": " + QByteArray::number(hidden.value(expected.kind)) + " hidden at start, not " + QByteArray::number(expected.hidden));
    }
    QCOMPARE(all.size(), qsizetype(std::size(kindCounts)));
    QCOMPARE(opaque, opaqueLabels());
}

// The scale is chosen so that a window of the widest and tallest client area fits the screen: a
// window beyond it would overhang.
void TestCatalogue::theLargestWindowIsTheOneTheScaleFits()
{
    QSize largest;
    for (const ScreenInfo &info : ScreenCatalog::all())
        largest = largest.expandedTo(m_loaded[ScreenCatalog::slot(info.id)]->window.client);
    QCOMPARE(largest, ScreenCatalog::largestClient);
}

QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
