/*
 * Drives the application's screens with a seeded stream of clicks, keys, text, wheel turns, thumb
 * drags and closings, and compares what is on the screen with a small model of what it should
 * show. For each screen instance, attach() reads the definition and connects to the same signals
 * as the handlers, and raised() then keeps the model up to date. run() repeats one cycle: send an
 * event, flush deferred deletions, attach new instances, then check. That order matters, because
 * the checks of frames and marks look only at attached windows. Failures found inside signal
 * handlers are stored in m_failure and end the run at the next look.
 */
#include "ScreenHarness.h"
#include "StartUp.h"

#include "Twips.h"
#include "controls/FrameControl.h"
#include "controls/LabelControl.h"
#include "controls/ScrollBarControl.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <random>

// A soak: random input of every kind a pupil can give, delivered through the windows as the
// window system delivers it, to whatever screens are visible, with the invariants of the aid
// checked after every event. AID_SOAK_SEED and AID_SOAK_EVENTS choose the run; a failure names
// the seed and the event, so that the run can be repeated.
class TestSoak : public QObject
{
    Q_OBJECT
private slots:
    void randomInputKeepsTheInvariants();
};

namespace {

// What the soak knows about one live screen instance: what its definition says its handlers
// do, and what the user's events have done to it so far.
struct Tracked {
    // A label, picture or line whose visibility follows from one answer control's state alone.
    struct Mark {
        // The kind fixes how the step's arguments are read. Tick has its label at 0. List, Text
        // and Number have the key at 0, the label for a right answer at 1, the one for a wrong
        // answer at 2 and perhaps a further wrong one at 3. Chosen has groups of controls at 0,
        // where group k belongs to entry k.
        enum Kind { Tick, List, Text, Number, Chosen } kind;
        // Both pointers are borrowed from the window's definition and are not freed here.
        const ControlRecord *control;
        const Step *step;
    };
    // How a frame's top follows from the events so far.
    struct FramePlace {
        // The latest scroll or place event decides the mode. Until one comes, the frame is
        // expected at its designed top.
        enum Mode { Designed, Bar, Placed } mode = Designed;
        int designedTop = 0;
        // Read only in Bar mode, where the top must be origin minus the bar's current value.
        const ControlRecord *bar = nullptr;
        int origin = 0;
        int placedTop = 0;
    };
    // A bar that scrolls a frame, as its definition says.
    struct Scroller {
        const ControlRecord *bar;
        QString frame;
        int origin;
    };

    // After attach() this holds only marks whose controls have no other driver, so one answer is
    // enough to predict them.
    std::vector<Mark> marks;
    std::vector<Scroller> scrollers;
    std::map<QString, FramePlace> frames;      // by frame name
    // Keyed by the bare name, without an index, so a choice of one member of an option array
    // counts as an answer for the whole array.
    std::map<QString, int> raised; // how often the event of each control (or control array) came
    // Keyed by the full reference text, index included, to find the designed visibility of a
    // single control.
    std::map<QString, const ControlRecord *> records;
};

// Flattens the control tree, each parent before its children. The pointers lead into the given
// vectors, so they hold only as long as those vectors stay unchanged.
void collect(const std::vector<ControlRecord> &records, std::vector<const ControlRecord *> &into)
{
    for (const ControlRecord &record : records) {
        into.push_back(&record);
        collect(record.children, into);
    }
}

QString word(const Step &step) { return step.type->word; }

// The typed-number rule, for the texts where it is defined: a text that reads as a finite number
// in the user's locale (blanks around it allowed) is right when it equals the key.
std::optional<bool> numberVerdict(const QString &text, double key)
{
    // Texts such as "", "-" or "1e999" give no verdict, since they do not read as a finite number.
    // The caller then leaves the marking unchecked instead of expecting "wrong".
    bool ok = false;
    const double value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    // An exact comparison, with no tolerance: a decimal text and a key that stand for the same
    // number round to the same double.
    return value == key;
}

// Each random choice draws from m_random, so a run depends on the number and order of the draws.
// Adding, removing or moving one changes what an existing seed does from that point on.
class Soak
{
public:
    Soak(quint64 seed, qint64 events) : m_seed(seed), m_events(events), m_random(seed) {}
    // Members are destroyed in reverse order, so m_tracked would go before m_h, while the
    // destroyed signal of each window still erases its entry there.
    ~Soak() { m_h.reset(); } // its windows go while what tracks them is still there

    // Returns false at the first broken invariant, with the text for the report in failure().
    bool run();
    QString failure() const { return m_failure; }
    qint64 done() const { return m_done; }
    // Counts the endings that came from the user's input. Fresh starts after an undefined screen
    // are counted apart, in undefinedScreens().
    int restarts() const { return m_restarts; }
    int undefinedScreens() const { return m_undefined; }
    // Tells how much the run reached, since a soak that hardly met a handler or a mark proves
    // little. Marks are counted at every check, so one label that stays shown adds up.
    QString coverage() const
    {
        // The set has no fixed order. Sorting makes the reports of two runs comparable.
        QStringList screens(m_shown.begin(), m_shown.end());
        screens.sort();
        return QStringLiteral("%1 handler events, %2 thumb drags, %3 entries chosen in open lists, "
                              "%4 marks found shown, screens shown: %5")
            .arg(m_handlerEvents)
            .arg(m_drags)
            .arg(m_popupChoices)
            .arg(m_marksShown)
            .arg(screens.join(' '));
    }

private:
    // --- the application ---
    void startFresh();
    void attachNewInstances();
    void attach(ScreenWindow *window);
    void raised(ScreenWindow *window, const ControlRecord &record);
    QList<ScreenWindow *> visibleWindows() const;

    // --- input ---
    void oneEvent();
    void click(ScreenWindow *window, const QPoint &at, bool twice = false);
    void clickControl(bool twice);
    void clickAnywhere();
    void clickInPopup();
    void pressKey();
    void typeText(bool paste);
    void turnWheel();
    void dragThumb();
    void closeThroughFrame();
    QWindow *keyWindow();
    // An empty filter accepts each named, visible control that is not a frame.
    QWidget *randomControl(ScreenWindow *window, const std::function<bool(QWidget *)> &wanted = {});
    std::optional<QPoint> visiblePoint(ScreenWindow *window, QWidget *widget);
    QString randomText(bool longText);

    // --- invariants ---
    bool check(const QString &when);
    // Each of these four returns false at the first mismatch and describes it in why. check()
    // turns that into the failure report.
    bool checkInstances(QString &why);
    bool checkRoles(QString &why);
    bool checkFrames(QString &why);
    bool checkMarks(QString &why);
    bool fail(const QString &why);

    // Gives 0 to n - 1, so below(12) gives 0 to 11. The count must be at least 1, because an empty
    // range is not allowed for the distribution. Its algorithm belongs to the standard library, so
    // a seed repeats a run only with the same library.
    int below(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(m_random)); }
    // The draw lies in [0, 1), so 0 never happens and 1 always does. A draw is used up either way.
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }
    // The list must not be empty. For lists of visible windows this rests on run(), which starts
    // the application again after each ending before the next event.
    template<typename T>
    T pick(const QList<T> &list) { return list.at(below(int(list.size()))); }
    void note(const QString &what);

    quint64 m_seed;
    qint64 m_events;
    // Number of the event in progress, counted from 1; 0 while the first start is checked.
    qint64 m_done = 0;
    std::mt19937_64 m_random;
    // Replaced as a whole by startFresh(), so pointers to the registry or its windows must not be
    // kept across a fresh start.
    std::unique_ptr<ScreenHarness> m_h;
    // The key is the window's address. An entry must go when its window does, or a new window at
    // the same address would inherit old answers.
    std::map<const ScreenWindow *, Tracked> m_tracked;
    int m_endingsSeen = 0;
    // Set by the registry's signal during an event and cleared by run() before the next one.
    bool m_ended = false;
    int m_failuresSeen = 0;
    int m_restarts = 0;
    int m_undefined = 0;
    qint64 m_handlerEvents = 0;
    qint64 m_marksShown = 0;
    qint64 m_drags = 0;
    qint64 m_popupChoices = 0;
    QSet<QString> m_shown;
    // Empty as long as nothing has gone wrong. Once filled, it makes check() refuse and run()
    // stop.
    QString m_failure;
    std::deque<QString> m_recent;
    // While the thumb of a bar is held, what must not move.
    QPointer<ScrollBarControl> m_heldBar;
};

void Soak::note(const QString &what)
{
    // Only the last twelve notes are kept, enough to show what led to a failure without printing
    // the whole run.
    m_recent.push_back(QStringLiteral("#%1 %2").arg(m_done).arg(what));
    if (m_recent.size() > 12)
        m_recent.pop_front();
}

bool Soak::fail(const QString &why)
{
    // Returns false in each case, so that a caller can report and leave in one statement. The
    // reason and the notes go in through a single arg() call, which keeps percent signs inside
    // them from being taken for place markers.
    QStringList recent(m_recent.begin(), m_recent.end());
    m_failure = QStringLiteral("AID_SOAK_SEED=%1, event %2: %3\nlast events:\n  %4")
                    .arg(m_seed)
                    .arg(m_done)
                    .arg(why, recent.join(QStringLiteral("\n  ")));
    return false;
}

void Soak::startFresh()
{
    // Emptied before the windows go, so that signals sent while they are torn down find no entry
    // in raised() and are ignored.
    m_tracked.clear();
    m_h.reset(); // the old run's windows go first, as when the application ends
    // Windows waiting for deleteLater() must be gone before new ones come up, or checkInstances()
    // would find them among the top-level widgets.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_tracked.clear();
    m_h = std::make_unique<ScreenHarness>();
    m_endingsSeen = 0;
    m_failuresSeen = 0;
    // Connected before start(), so that an ending during the start is heard too. The registry is
    // also the context object, which ends the connection together with it.
    QObject::connect(m_h->registry.get(), &ScreenRegistry::noScreenVisible, m_h->registry.get(), [this] {
        m_ended = true;
        if (m_h->registry->anyVisible() && m_failure.isEmpty())
            fail(QStringLiteral("the registry said that no screen is visible while %1 is").arg(m_h->visibleScreens().join(", ")));
    });
    // Screens that come up in start() are attached right after it, so the first check already
    // covers them.
    m_h->registry->start();
    attachNewInstances();
}

QList<ScreenWindow *> Soak::visibleWindows() const
{
    // The order is that of the catalogue, not of addresses in memory, so that pick() finds the
    // same window at the same place when a seed is repeated.
    QList<ScreenWindow *> windows;
    for (const ScreenInfo &info : ScreenCatalog::all())
        if (m_h->registry->isVisible(info.id))
            windows << m_h->registry->instance(info.id);
    return windows;
}

void Soak::attachNewInstances()
{
    // Windows already tracked are passed over: attaching one twice would connect its signals twice
    // and count each event double. It has to be called wherever new screens may have come up,
    // before the next check.
    for (const ScreenInfo &info : ScreenCatalog::all())
        if (ScreenWindow *window = m_h->registry->instance(info.id); window && !m_tracked.count(window))
            attach(window);
}

// Learns from a new instance's definition which controls each handler drives, and listens to
// the same events as the handlers (connected after them, so it hears each one after its handler).
void Soak::attach(ScreenWindow *window)
{
    // The reference stays valid while other windows are added, since entries of a std::map do not
    // move.
    Tracked &t = m_tracked[window];
    // The lambda uses the window only as a key and never reads the object, which is already being
    // destroyed.
    QObject::connect(window, &QObject::destroyed, window, [this, window] { m_tracked.erase(window); });
    std::vector<const ControlRecord *> all;
    collect(window->definition().controls, all);
    for (const ControlRecord *record : all)
        t.records[record->ref().text()] = record;

    // A count of exactly 1 means that one mark step alone decides the control's visibility. Other
    // counts take the mark out of the checks below.
    std::map<QString, int> drivers; // how many steps set each control's visibility
    for (const ControlRecord *record : all) {
        if (record->kind == ControlKind::Frame)
            t.frames[record->ref().text()].designedTop = record->box.top();
        // The members of an option array share their handler: it drives its controls once.
        const bool laterMember = record->kind == ControlKind::OptionButton && record->index > 0;
        // A later member's steps are all passed over. Otherwise an array of three options would
        // count three drivers for each control and its marks would be dropped.
        for (const Step &step : record->handler) {
            const QString w = word(step);
            if (laterMember)
                continue;
            // Stores the mark and counts one driver for each control it shows or hides.
            const auto mark = [&](Tracked::Mark::Kind kind, std::vector<ControlRef> refs) {
                t.marks.push_back({kind, record, &step});
                for (const ControlRef &ref : refs)
                    ++drivers[ref.text()];
            };
            // Collects the label for a right answer, the one for a wrong answer and, where the
            // step has it, the further one, starting at the given argument.
            const auto pairOf = [&](std::size_t first) {
                std::vector<ControlRef> refs{step.get<ControlRef>(first), step.get<ControlRef>(first + 1)};
                if (step.has(first + 2))
                    refs.push_back(step.get<ControlRef>(first + 2));
                return refs;
            };
            if (w == QLatin1String("mark-tick"))
                mark(Tracked::Mark::Tick, {step.get<ControlRef>(0)});
            else if (w == QLatin1String("mark-list"))
                mark(Tracked::Mark::List, pairOf(1));
            else if (w == QLatin1String("mark-text"))
                mark(Tracked::Mark::Text, pairOf(1));
            else if (w == QLatin1String("mark-number"))
                mark(Tracked::Mark::Number, pairOf(1));
            else if (w == QLatin1String("show-chosen")) {
                // The groups are flattened because only the number of drivers matters here.
                // checkMarks() reads the grouping again from the step.
                std::vector<ControlRef> refs;
                for (const auto &group : step.get<ControlGroups>(0))
                    refs.insert(refs.end(), group.begin(), group.end());
                // The plain show and hide steps that follow add 2, so they alone rule a control
                // out. A label with one mark and one hide step reaches 3 and is not checked.
                mark(Tracked::Mark::Chosen, refs);
            } else if (w == QLatin1String("show") || w == QLatin1String("hide"))
                drivers[step.get<ControlRef>(0).text()] += 2; // shown or hidden by other means too
            else if (w == QLatin1String("scroll"))
                t.scrollers.push_back({record, step.get<ControlRef>(0).text(), step.get<int>(1)});
        }
    }
    // Only controls that exactly one answer drives are checked: for them the rule says it all.
    std::erase_if(t.marks, [&](const Tracked::Mark &m) {
        // Gathers the same controls that were counted above, this time to look their counts up.
        const Step &step = *m.step;
        std::vector<ControlRef> refs;
        if (m.kind == Tracked::Mark::Chosen) {
            for (const auto &group : step.get<ControlGroups>(0))
                refs.insert(refs.end(), group.begin(), group.end());
        } else {
            // A tick step begins with its label. In the other kinds argument 0 is the key, not a
            // control, and must be skipped.
            const std::size_t first = m.kind == Tracked::Mark::Tick ? 0 : 1;
            for (std::size_t i = first; i < step.arguments.size(); ++i)
                if (step.has(i))
                    refs.push_back(step.get<ControlRef>(i));
        }
        // One shared control drops the whole mark, including controls in it that nothing else
        // drives.
        return std::any_of(refs.begin(), refs.end(), [&](const ControlRef &ref) { return drivers[ref.text()] != 1; });
    });

    for (const ControlRecord *record : all) {
        // Without steps there is nothing to follow, so such a control stays unconnected and is
        // never counted as answered.
        if (record->handler.empty())
            continue;
        QWidget *widget = window->control(record->ref());
        // The widget serves as context object in the connections below, so none of them outlives
        // it. The record is held by pointer and belongs to the definition.
        const auto heard = [this, window, record] { raised(window, *record); };
        switch (record->kind) {
        case ControlKind::Label:
            // Each kind is heard through the signal that stands for its event. A wrong signal here
            // would let the model drift from the screen without an error of its own.
            QObject::connect(qobject_cast<LabelControl *>(widget), &LabelControl::clicked, widget, heard);
            break;
        case ControlKind::PushButton:
            QObject::connect(qobject_cast<QAbstractButton *>(widget), &QAbstractButton::clicked, widget, heard);
            break;
        case ControlKind::CheckBox:
            // Comes for unticking as well as ticking. For the Tick rule that makes no difference:
            // it asks only whether the event has ever come.
            QObject::connect(qobject_cast<QAbstractButton *>(widget), &QAbstractButton::toggled, widget, heard);
            break;
        case ControlKind::OptionButton:
            // Moving the choice toggles two buttons, one off and one on. Only the one switched on
            // counts, so a change of choice is one event.
            QObject::connect(qobject_cast<QAbstractButton *>(widget), &QAbstractButton::toggled, widget,
                             [heard](bool on) { if (on) heard(); });
            break;
        case ControlKind::DropDownList:
            // This signal comes for a choice made by the user, even of the entry already chosen,
            // but not when the program sets the index.
            QObject::connect(qobject_cast<QComboBox *>(widget), &QComboBox::activated, widget, heard);
            break;
        case ControlKind::TextBox:
            QObject::connect(qobject_cast<QLineEdit *>(widget), &QLineEdit::textChanged, widget, heard);
            break;
        case ControlKind::VScrollBar:
            // Must stay silent while a thumb is held. raised() relies on that and reports a change
            // of the held bar as a failure.
            QObject::connect(qobject_cast<QScrollBar *>(widget), &QScrollBar::valueChanged, widget, heard);
            break;
        default:
            break;
        }
    }
}

void Soak::raised(ScreenWindow *window, const ControlRecord &record)
{
    // Looks the window up without creating an entry, so a late signal from a window no longer
    // tracked leaves nothing behind.
    auto found = m_tracked.find(window);
    if (found == m_tracked.end())
        return;
    Tracked &t = found->second;
    ++t.raised[record.name];
    ++m_handlerEvents;
    // Replays only the steps that move frames. Marks need no replay, because checkMarks() works
    // them out from the control's present state.
    for (const Step &step : record.handler) {
        const QString w = word(step);
        if (w == QLatin1String("scroll")) {
            // The bar governs the frame from now on, even if a link had placed it before. Its
            // value is not stored but read again at each check.
            Tracked::FramePlace &place = t.frames[step.get<ControlRef>(0).text()];
            place.mode = Tracked::FramePlace::Bar;
            place.bar = &record;
            place.origin = step.get<int>(1);
        } else if (w == QLatin1String("place")) {
            // Cuts the frame loose from its bar: the bar's value no longer counts until a later
            // scroll event takes the frame back.
            Tracked::FramePlace &place = t.frames[step.get<ControlRef>(0).text()];
            place.mode = Tracked::FramePlace::Placed;
            place.placedTop = step.get<int>(1);
        }
    }
    // Catches a change between two of the comparisons in dragThumb(), even if the value has
    // returned by then. The first failure stands; later ones do not overwrite it.
    if (m_heldBar && m_heldBar->window() == window && window->control(record.ref()) == m_heldBar && m_failure.isEmpty())
        fail(QStringLiteral("%1 of %2 changed while its thumb was held").arg(record.ref().text(), window->objectName()));
}

// ----------------------------------------------------------------------------------------------
// Input

QWidget *Soak::randomControl(ScreenWindow *window, const std::function<bool(QWidget *)> &wanted)
{
    QList<QWidget *> candidates;
    for (QWidget *child : window->findChildren<QWidget *>()) {
        // Keeps only widgets that the window itself finds under their name. Inner parts, such as
        // the line edit of a list or the viewport of a view, are left out.
        if (child->objectName().isEmpty() || window->control(child->objectName()) != child)
            continue;
        // Visibility is asked relative to the window, so a control in a hidden frame is no
        // candidate.
        if (!child->isVisibleTo(window) || (wanted && !wanted(child)))
            continue;
        if (qobject_cast<FrameControl *>(child))
            continue; // frames are clicked where nothing lies on them
        candidates << child;
    }
    // Without a candidate nothing is drawn from the generator, and the caller has to cope with
    // null.
    return candidates.isEmpty() ? nullptr : pick(candidates);
}

// A point inside the window where a click reaches the widget itself (or a part of it).
std::optional<QPoint> Soak::visiblePoint(ScreenWindow *window, QWidget *widget)
{
    // Cut to the window, since a scrolled frame can carry a control partly or wholly outside it.
    const QRect box = QRect(widget->mapTo(window, QPoint()), widget->size()) & window->rect();
    if (box.isEmpty())
        return std::nullopt;
    // Other controls may lie on top, so random points are tried rather than the centre. After
    // twelve misses the control counts as covered, even if a sliver of it is free.
    for (int attempt = 0; attempt < 12; ++attempt) {
        const QPoint at(box.left() + below(box.width()), box.top() + below(box.height()));
        // childAt() returns the innermost widget, which may be a part of the wanted one. Hence the
        // test for an ancestor.
        QWidget *hit = window->childAt(at);
        if (hit == widget || widget->isAncestorOf(hit))
            return at;
    }
    return std::nullopt;
}

void Soak::click(ScreenWindow *window, const QPoint &at, bool twice)
{
    QWindow *handle = window->windowHandle();
    handle->requestActivate(); // the window manager activates the window that is clicked
    // Lets the activation take effect before the button goes down. The click may close this very
    // window, so callers do not use it afterwards.
    QCoreApplication::processEvents();
    QPointer<QWindow> alive(handle);
    if (twice)
        QTest::mouseDClick(handle, Qt::LeftButton, {}, at);
    else
        QTest::mouseClick(handle, Qt::LeftButton, {}, at);
}

void Soak::clickControl(bool twice)
{
    const QList<ScreenWindow *> windows = visibleWindows();
    ScreenWindow *window = pick(windows);
    // Mostly the controls that act or take an answer; now and then any label or picture.
    const auto acts = [window](QWidget *w) {
        // A label acts only when it is a link. Other controls count if they can take the focus.
        const auto *label = qobject_cast<LabelControl *>(w);
        return label ? label->isLink() : w->focusPolicy() != Qt::NoFocus;
    };
    // In a window that has controls of each sort, lists are asked for in 15% of the calls, acting
    // controls in 0.85 × 0.7, about 60%, and the remaining 25% or so go to any control.
    QWidget *control = nullptr;
    if (chance(0.15)) // lists are few among the controls, and their drop-down part is a world of its own
        control = randomControl(window, [](QWidget *w) { return qobject_cast<QComboBox *>(w) != nullptr; });
    if (!control && chance(0.7))
        control = randomControl(window, acts);
    if (!control)
        control = randomControl(window);
    if (!control)
        return clickAnywhere();
    auto at = visiblePoint(window, control);
    if (auto *list = qobject_cast<QComboBox *>(control); list && at && chance(0.5)) {
        // On its button, which drops the list down.
        const QPoint button = list->mapTo(window, QPoint(list->width() - 1 - below(12), list->height() / 2));
        // Takes the button only where the click would really reach the list; otherwise the point
        // found before stays. In a list 100 pixels wide the button's x runs from 88 to 99.
        if (window->rect().contains(button) && (window->childAt(button) == list || list->isAncestorOf(window->childAt(button))))
            at = button;
    }
    // Nothing is sent to a covered control, yet it counts as an event and is noted, so that the
    // numbering stays in step with the run.
    if (!at) {
        note(QStringLiteral("(%1 %2 is covered)").arg(window->objectName(), control->objectName()));
        return;
    }
    note(QStringLiteral("%1 %2 %3 at %4,%5")
             .arg(twice ? "double-click" : "click", window->objectName(), control->objectName())
             .arg(at->x())
             .arg(at->y()));
    click(window, *at, twice);
}

void Soak::clickAnywhere()
{
    // Reaches what randomControl() leaves out: frames, the bare window and inner parts of
    // controls. It is also the way out when a chosen kind of input finds no target.
    ScreenWindow *window = pick(visibleWindows());
    const QPoint at(below(window->width()), below(window->height()));
    QWidget *hit = window->childAt(at);
    note(QStringLiteral("click %1 at %2,%3 (%4)")
             .arg(window->objectName())
             .arg(at.x())
             .arg(at.y())
             .arg(hit ? hit->objectName() : QStringLiteral("window")));
    click(window, at);
}

void Soak::clickInPopup()
{
    // Needs an open popup; oneEvent() makes sure of one before it calls.
    QWidget *popup = QApplication::activePopupWidget();
    auto *view = popup->findChild<QAbstractItemView *>();
    QWindow *handle = popup->windowHandle();
    // A popup without a list, such as a menu, or with an empty one offers no entry to choose.
    if (!view || !handle || view->model()->rowCount() == 0)
        return clickAnywhere();
    // Any row may be drawn, including rows that the list would first have to scroll to.
    const int row = below(view->model()->rowCount());
    const QRect item = view->visualRect(view->model()->index(row, 0));
    // The row's rectangle is given in the viewport's coordinates and moved into the popup's. What
    // lies beyond the popup's edge is cut off, so a row scrolled away leaves an empty rectangle.
    const QRect inPopup = QRect(view->viewport()->mapTo(popup, item.topLeft()), item.size()) & popup->rect();
    if (inPopup.isEmpty()) {
        note(QStringLiteral("popup entry %1 is scrolled out of the list: Escape").arg(row));
        QTest::keyClick(handle, Qt::Key_Escape);
        return;
    }
    const QPoint at(inPopup.left() + below(inPopup.width()), inPopup.top() + below(inPopup.height()));
    note(QStringLiteral("click entry %1 of the open list at %2,%3").arg(row).arg(at.x()).arg(at.y()));
    ++m_popupChoices;
    QTest::mouseClick(handle, Qt::LeftButton, {}, at);
}

// Keys go to the active window, as the window system sends them; where no screen is active
// the pupil first activates one.
QWindow *Soak::keyWindow()
{
    // An open popup gets the keys before the window beneath it.
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->windowHandle();
    QWindow *focus = QGuiApplication::focusWindow();
    // The focus window is accepted only if it belongs to a visible screen. Otherwise, as after a
    // screen has closed, one is picked and activated.
    for (ScreenWindow *window : visibleWindows())
        if (window->windowHandle() == focus)
            return focus;
    ScreenWindow *window = pick(visibleWindows());
    window->windowHandle()->requestActivate();
    QCoreApplication::processEvents();
    return window->windowHandle();
}

void Soak::pressKey()
{
    struct Press {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *name;
    };
    // pick() draws an index into this list, so inserting or reordering keys changes the runs of
    // existing seeds.
    static const QList<Press> keys = {
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},          {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Up, Qt::NoModifier, "Up"},            {Qt::Key_Down, Qt::NoModifier, "Down"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},        {Qt::Key_Right, Qt::NoModifier, "Right"},
        {Qt::Key_Space, Qt::NoModifier, "Space"},      {Qt::Key_Return, Qt::NoModifier, "Enter"},
        {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"}, {Qt::Key_Escape, Qt::NoModifier, "Escape"},
        {Qt::Key_PageUp, Qt::NoModifier, "Page Up"},   {Qt::Key_PageDown, Qt::NoModifier, "Page Down"},
        {Qt::Key_Home, Qt::NoModifier, "Home"},        {Qt::Key_End, Qt::NoModifier, "End"},
        {Qt::Key_Backspace, Qt::NoModifier, "Backspace"}, {Qt::Key_Delete, Qt::NoModifier, "Delete"},
        {Qt::Key_Down, Qt::AltModifier, "Alt+Down"},   {Qt::Key_F4, Qt::NoModifier, "F4"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    };
    const Press press = pick(keys);
    QWindow *window = keyWindow();
    // Asked for the note alone. The key is sent to the window, and Qt passes it on to whatever has
    // the focus there.
    QObject *focus = window->focusObject();
    note(QStringLiteral("key %1 to %2 (%3)").arg(press.name, window->objectName(), focus ? focus->objectName() : QString()));
    QTest::keyClick(window, press.key, press.modifiers);
}

QString Soak::randomText(bool longText)
{
    // Pieces that join into numbers, near-numbers and words: "1", "," and "3" give "1,3", while
    // "1e999" is beyond the range of a double. Letters outside ASCII, a no-break space and a
    // character of two UTF-16 units are among them.
    static const QStringList pieces = {
        QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("13"), QStringLiteral("10"),
        QStringLiteral("0,003"), QStringLiteral("0.003"), QStringLiteral("158"), QStringLiteral("600"),
        QStringLiteral(","), QStringLiteral("."), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral(" "),
        QStringLiteral("e"), QStringLiteral("1e308"), QStringLiteral("1e999"), QStringLiteral("кг"),
        QStringLiteral("м³"), QStringLiteral("молодець"), QStringLiteral("Оксана"), QStringLiteral("їжак ґава"),
        QStringLiteral("Ньютон"), QStringLiteral("\u00A0"), QStringLiteral("٣"), QStringLiteral("½"),
        QStringLiteral("😀"), QStringLiteral("\t"), QStringLiteral("0"), QStringLiteral("00"),
    };
    QString text;
    // One to four pieces for an ordinary answer, one to 4000 for a long one.
    const int parts = longText ? 1 + below(4000) : 1 + below(4);
    for (int i = 0; i < parts; ++i)
        text += pick(pieces);
    return text;
}

void Soak::typeText(bool paste)
{
    ScreenWindow *window = pick(visibleWindows());
    QWidget *focus = window->focusWidget();
    const bool editing = qobject_cast<QLineEdit *>(focus) && window->isActiveWindow();
    // Someone already typing carries on in the same field in about 70% of the cases, so that texts
    // grow over several events.
    if (!editing || chance(0.3)) {
        // The pupil clicks into a text box or a list's field first.
        QWidget *field = randomControl(window, [](QWidget *w) { return qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w); });
        // Without a field to click, typing goes on where the focus is; if no text box has it, a
        // single key press takes the place of this event.
        if (!field) {
            if (!editing)
                return pressKey();
        } else if (const auto at = visiblePoint(window, field)) {
            note(QStringLiteral("click into %1 %2").arg(window->objectName(), field->objectName()));
            click(window, *at);
        }
    }
    // Asked again after the click, which may have closed the window or brought up another.
    QWindow *handle = keyWindow();
    QObject *target = handle->focusObject();
    // Long texts are only pasted. Typed, each character would cost two key events.
    QString text = randomText(paste && chance(0.5));
    // Now and then the pupil replaces the answer by a right one, or one a blank away from it.
    ScreenWindow *owner = nullptr;
    // Stays null when the keys go to a popup, and then no right answer is looked up.
    for (ScreenWindow *w : visibleWindows())
        if (w->windowHandle() == handle)
            owner = w;
    if (auto tracked = owner ? m_tracked.find(owner) : m_tracked.end(); tracked != m_tracked.end() && target && chance(0.4)) {
        // Looks for marks of the focused field. Purely random text would hardly ever hit a key,
        // and the branch for a right answer would go almost untested.
        for (const Tracked::Mark &m : tracked->second.marks) {
            if (m.control->ref().text() != target->objectName())
                continue;
            // Seventeen significant digits read back to exactly the same double, as
            // numberVerdict() requires. A key of 0.003 may be typed as 0.0030000000000000001, with
            // the decimal sign of the locale.
            if (m.kind == Tracked::Mark::Text)
                text = pick(m.step->get<QStringList>(0));
            else if (m.kind == Tracked::Mark::Number)
                text = QLocale().toString(m.step->get<double>(0), 'g', 17);
            else
                continue;
            // The blank tells the two rules apart: a number is still right with it, since it is
            // trimmed, while a text has to equal one of the accepted ones exactly.
            if (chance(0.3))
                text = chance(0.5) ? QLatin1Char(' ') + text : text + QLatin1Char(' ');
            note(QStringLiteral("select all in %1").arg(target->objectName()));
            // Selects the old content, so that what is typed or pasted next replaces it instead of
            // being added to it.
            QTest::keyClick(handle, Qt::Key_A, Qt::ControlModifier);
        }
    }
    if (paste) {
        // Goes through the real clipboard, so the whole text arrives in the field as one change.
        QGuiApplication::clipboard()->setText(text);
        note(QStringLiteral("paste %1 characters into %2 (%3)").arg(text.size()).arg(handle->objectName(), target ? target->objectName() : QString()));
        QTest::keyClick(handle, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    note(QStringLiteral("type \"%1\" into %2 (%3)").arg(text, handle->objectName(), target ? target->objectName() : QString()));
    // Goes by UTF-16 unit, so a character outside the basic plane arrives as two key events.
    for (const QChar c : text) {
        // Printable ASCII gets its key code, for which letters are taken in upper case: "e" is
        // sent as the E key with the text "e". Other characters carry only their text.
        const bool ascii = c.unicode() < 0x80 && c.isPrint();
        const Qt::Key code = ascii ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, handle, code, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, handle, code, QString(c), Qt::NoModifier);
        // A character can set off a handler that ends the application. The window may then be
        // gone, so the rest is not sent.
        if (!m_failure.isEmpty() || m_ended)
            return;
    }
}

void Soak::turnWheel()
{
    // 120 is one notch of an ordinary wheel. The small steps try partial notches, and the limits
    // of int try the arithmetic that turns a delta into a scroll distance.
    static const QList<int> deltas = {120, -120, 240, -360, 1, -1, 60, -119, 1200, -2400, 120000,
                                      std::numeric_limits<int>::max(), std::numeric_limits<int>::min(),
                                      std::numeric_limits<int>::min() + 1, -std::numeric_limits<int>::max()};
    ScreenWindow *window = pick(visibleWindows());
    QWidget *over = randomControl(window);
    std::optional<QPoint> at = over ? visiblePoint(window, over) : std::nullopt;
    // A covered or missing control does not cancel the event; the wheel turns over an arbitrary
    // point of the window instead.
    if (!at)
        at = QPoint(below(window->width()), below(window->height()));
    const int delta = pick(deltas);
    const bool sideways = chance(0.1);
    const QPoint angle = sideways ? QPoint(delta, 0) : QPoint(0, delta);
    note(QStringLiteral("wheel %1 %2 over %3 at %4,%5").arg(sideways ? "sideways" : "").arg(delta).arg(window->objectName()).arg(at->x()).arg(at->y()));
    QWindow *handle = window->windowHandle();
    // Enters below QTest, as if from the platform. The pixel delta is left empty, so only the
    // angle tells how far the wheel was turned.
    QWindowSystemInterface::handleWheelEvent(handle, QPointF(*at), handle->mapToGlobal(QPointF(*at)), QPoint(), angle);
    // The event is only queued until this call. It must be delivered here, or its effect would
    // show up in the check of a later event.
    QWindowSystemInterface::flushWindowSystemEvents();
    QCoreApplication::processEvents();
}

void Soak::dragThumb()
{
    QList<std::pair<ScreenWindow *, QScrollBar *>> bars;
    for (ScreenWindow *window : visibleWindows())
        for (QScrollBar *bar : window->findChildren<QScrollBar *>())
            if (bar->isVisibleTo(window))
                bars.append({window, bar});
    // Keeps the event useful on screens without a scroll bar.
    if (bars.isEmpty())
        return clickControl(false);
    auto [window, bar] = pick(bars);
    // The option is filled by hand because initStyleOption() of the bar is protected. Its fields
    // must match the bar, or the style would compute the thumb in another place.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    option.subControls = QStyle::SC_All;
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const QRect visible = QRect(bar->mapTo(window, thumb.topLeft()), thumb.size()) & window->rect();
    if (visible.isEmpty())
        return;
    const QPoint press(visible.left() + below(visible.width()), visible.top() + below(visible.height()));
    // A covered thumb cannot be grabbed, so the event passes without input.
    if (window->childAt(press) != bar)
        return;
    QWindow *handle = window->windowHandle();
    handle->requestActivate();
    QCoreApplication::processEvents();
    auto *page = qobject_cast<ScrollBarControl *>(bar);
    // The value and the tops of the frames are taken before the press and must stay as they are
    // until the release.
    const int value = bar->value();
    std::map<FrameControl *, int> tops;
    for (FrameControl *frame : window->findChildren<FrameControl *>())
        tops[frame] = frame->topTwips();
    note(QStringLiteral("press the thumb of %1 %2 at %3,%4 (value %5)")
             .arg(window->objectName(), bar->objectName())
             .arg(press.x())
             .arg(press.y())
             .arg(value));
    // Set before the press, so that raised() already watches the bar while the press is handled.
    m_heldBar = page;
    ++m_drags;
    QTest::mousePress(handle, Qt::LeftButton, {}, press);
    QPoint at = press;
    const int moves = 1 + below(4);
    for (int i = 0; i < moves && m_failure.isEmpty(); ++i) {
        // Sideways the pointer strays at most 20 pixels from the press and stays inside the
        // window: a press at x = 5 gives 0 to 25. Its height is free, so the thumb is also pulled
        // past both ends.
        at = QPoint(std::clamp(press.x() + below(41) - 20, 0, window->width() - 1), below(window->height()));
        QTest::mouseMove(handle, at);
        // Compares the value, not the slider's position. The position may follow the pointer
        // during the drag; the value may not.
        if (bar->value() != value) {
            fail(QStringLiteral("%1 %2 changed its value to %3 while its thumb was held").arg(window->objectName(), bar->objectName()).arg(bar->value()));
            break;
        }
        for (const auto &[frame, top] : tops)
            if (frame->topTwips() != top) {
                fail(QStringLiteral("%1 %2 moved while the thumb of %3 was held").arg(window->objectName(), frame->objectName(), bar->objectName()));
                break;
            }
    }
    note(QStringLiteral("release the thumb at %1,%2 (slider at %3)").arg(at.x()).arg(at.y()).arg(bar->sliderPosition()));
    // Cleared before the release, because the release is where the bar may take its new value. The
    // release is sent even after a failure, so that no button stays down.
    m_heldBar = nullptr;
    QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
}

void Soak::closeThroughFrame()
{
    ScreenWindow *window = pick(visibleWindows());
    note(QStringLiteral("close %1 through its frame").arg(window->objectName()));
    // Comes in as a close request from the window system, the way the button in the title bar
    // sends it, and not as a call of close().
    QWindowSystemInterface::handleCloseEvent(window->windowHandle());
    QWindowSystemInterface::flushWindowSystemEvents();
    QCoreApplication::processEvents();
}

void Soak::oneEvent()
{
    // In the remaining 40% an open popup meets ordinary input, such as keys or clicks on the
    // window beneath it.
    if (QApplication::activePopupWidget() && chance(0.6))
        return clickInPopup();
    // In a hundred events: 40 clicks on controls, 5 double clicks, 5 clicks anywhere, 14 keys, 12
    // typed and 4 pasted texts, 9 wheel turns, 10 thumb drags and 1 closing. Closing is rare, so
    // that screens live long enough to gather a history.
    const int roll = below(100);
    if (roll < 40)
        clickControl(false);
    else if (roll < 45)
        clickControl(true);
    else if (roll < 50)
        clickAnywhere();
    else if (roll < 64)
        pressKey();
    else if (roll < 76)
        typeText(false);
    else if (roll < 80)
        typeText(true);
    else if (roll < 89)
        turnWheel();
    else if (roll < 99)
        dragThumb();
    else
        closeThroughFrame();
}

// ----------------------------------------------------------------------------------------------
// Invariants

bool Soak::checkInstances(QString &why)
{
    QSet<ScreenId> seen;
    // Goes by the application's own list of windows, which also holds hidden ones and those that
    // the registry may have lost.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<ScreenWindow *>(top);
        if (!window)
            continue;
        if (seen.contains(window->id())) {
            why = QStringLiteral("two windows of %1").arg(window->objectName());
            return false;
        }
        seen.insert(window->id());
        if (m_h->registry->instance(window->id()) != window) {
            why = QStringLiteral("a window of %1 that the registry does not hold (%2)")
                      .arg(window->objectName(), window->isVisible() ? "visible" : "hidden");
            return false;
        }
    }
    // The same question from the other side: the instance in each slot must carry the id of that
    // slot.
    for (const ScreenInfo &info : ScreenCatalog::all())
        if (ScreenWindow *window = m_h->registry->instance(info.id); window && window->id() != info.id) {
            why = QStringLiteral("the slot of %1 holds %2").arg(QLatin1String(info.name), window->objectName());
            return false;
        }
    return true;
}

bool Soak::checkRoles(QString &why)
{
    QStringList replacing;
    for (const ScreenInfo &info : ScreenCatalog::all()) {
        // At most one screen of these four roles may be visible; other roles may stand beside it.
        // None at all is accepted here, since run() deals with that case.
        const bool exclusive = info.role == ScreenRole::Title || info.role == ScreenRole::Contents ||
                               info.role == ScreenRole::Page || info.role == ScreenRole::SidePage;
        if (exclusive && m_h->registry->isVisible(info.id))
            replacing << QLatin1String(info.name);
    }
    if (replacing.size() > 1) {
        why = QStringLiteral("%1 are visible at once").arg(replacing.join(", "));
        return false;
    }
    return true;
}

bool Soak::checkFrames(QString &why)
{
    for (auto &[window, t] : m_tracked) {
        for (const auto &[name, place] : t.frames) {
            // The index -1 means a control outside an array, so the name alone must find the
            // frame.
            FrameControl *frame = window->frame(ControlRef{name, -1});
            int expected = place.designedTop;
            QString because = QStringLiteral("its designed top");
            if (place.mode == Tracked::FramePlace::Placed) {
                expected = place.placedTop;
                because = QStringLiteral("the top that a link placed it at");
            } else if (place.mode == Tracked::FramePlace::Bar) {
                // With an origin of 1200 and a bar at 300, the frame's top must be at 900: a
                // higher value moves it up.
                auto *bar = qobject_cast<QScrollBar *>(window->control(place.bar->ref()));
                expected = place.origin - bar->value();
                because = QStringLiteral("%1 - value %2 of %3").arg(place.origin).arg(bar->value()).arg(place.bar->ref().text());
            }
            if (frame->topTwips() != expected) {
                why = QStringLiteral("%1 %2 stands at %3, not at %4 (%5)")
                          .arg(window->objectName(), name)
                          .arg(frame->topTwips())
                          .arg(expected)
                          .arg(because);
                return false;
            }
            // A second check of the same place: the top in twips may be right while the widget
            // itself was not moved to the matching pixel.
            if (frame->y() != Twips::toPixels(expected)) {
                why = QStringLiteral("%1 %2 is drawn at y %3 px, not at its top %4 twips").arg(window->objectName(), name).arg(frame->y()).arg(expected);
                return false;
            }
        }
    }
    return true;
}

bool Soak::checkMarks(QString &why)
{
    for (auto &[window, t] : m_tracked) {
        // Asks for the control's own hidden state. isVisible() would also be false when a frame
        // around it or the window is hidden, which says nothing about the mark.
        const auto expect = [&](const ControlRef &ref, bool visible, const QString &because) {
            QWidget *widget = window->control(ref);
            if (widget->isHidden() == !visible) {
                // Adds 1 for a control rightly shown and 0 for one rightly hidden.
                m_marksShown += visible;
                return true;
            }
            why = QStringLiteral("%1 %2 is %3 although %4")
                      .arg(window->objectName(), ref.text(), visible ? "hidden" : "shown", because);
            return false;
        };
        // The definition's visibility holds until the first answer, so a label designed as visible
        // is expected to be visible.
        const auto initially = [&](const ControlRef &ref) { return t.records.at(ref.text())->visible; };
        for (const Tracked::Mark &m : t.marks) {
            const Step &step = *m.step;
            const ControlRef control = m.control->ref();
            const bool answered = t.raised.count(m.control->name) > 0;
            QWidget *widget = window->control(control);
            switch (m.kind) {
            case Tracked::Mark::Tick: {
                const ControlRef label = step.get<ControlRef>(0);
                auto *box = qobject_cast<QAbstractButton *>(widget);
                // The tick and its event must go together. Without this check a lost signal would
                // pass for a box that was never ticked.
                if (box->isChecked() && !answered) {
                    why = QStringLiteral("%1 %2 is ticked but its event never came").arg(window->objectName(), control.text());
                    return false;
                }
                // Once ticked, the label stays: after a tick and an untick the box is clear, but
                // its label is still expected to be shown.
                if (!expect(label, answered || initially(label),
                            answered ? QStringLiteral("%1 has been ticked").arg(control.text())
                                     : QStringLiteral("%1 was never ticked").arg(control.text())))
                    return false;
                break;
            }
            case Tracked::Mark::List:
            case Tracked::Mark::Text:
            case Tracked::Mark::Number: {
                // The first label goes with a right answer, the others with a wrong one.
                std::vector<ControlRef> labels{step.get<ControlRef>(1), step.get<ControlRef>(2)};
                if (step.has(3))
                    labels.push_back(step.get<ControlRef>(3));
                if (!answered) {
                    for (const ControlRef &label : labels)
                        if (!expect(label, initially(label), QStringLiteral("%1 has not been answered").arg(control.text())))
                            return false;
                    break;
                }
                // Three outcomes: right, wrong, or empty when the number rule gives no verdict.
                // With a key of 2, entry 2 shows the first label and hides the others; a different
                // entry does the reverse.
                std::optional<bool> right;
                QString answer;
                if (m.kind == Tracked::Mark::List) {
                    const int index = qobject_cast<QComboBox *>(widget)->currentIndex();
                    right = index == step.get<int>(0);
                    answer = QStringLiteral("entry %1 is chosen (key %2)").arg(index).arg(step.get<int>(0));
                } else {
                    const QString text = qobject_cast<QLineEdit *>(widget)->text();
                    // Cut to 40 characters, since a pasted text can run to thousands and would
                    // bury the rest of the message.
                    answer = QStringLiteral("the text is \"%1\"").arg(text.left(40));
                    // The whole text must match, blanks and case included.
                    if (m.kind == Tracked::Mark::Text)
                        right = step.get<QStringList>(0).contains(text);
                    else
                        right = numberVerdict(text, step.get<double>(0));
                }
                if (!right)
                    break; // a text that is no number: its marking is the screen's own choice
                for (std::size_t i = 0; i < labels.size(); ++i)
                    if (!expect(labels[i], i == 0 ? *right : !*right, QStringLiteral("in %1 %2").arg(control.text(), answer)))
                        return false;
                break;
            }
            case Tracked::Mark::Chosen: {
                const ControlGroups &groups = step.get<ControlGroups>(0);
                std::optional<int> chosen;
                if (m.control->kind == ControlKind::DropDownList) {
                    // A list can stand on an entry from the start. Only after an event does that
                    // entry count as chosen.
                    if (answered)
                        chosen = qobject_cast<QComboBox *>(widget)->currentIndex();
                } else {
                    // Walks the members by index until the window has none at the next one, so the
                    // indexes must run from 0 without a gap.
                    for (int k = 0; QWidget *member = window->control(m.control->name, k); ++k)
                        if (qobject_cast<QAbstractButton *>(member)->isChecked())
                            chosen = k;
                    if (chosen && !answered) {
                        why = QStringLiteral("%1 %2(%3) is chosen but its event never came").arg(window->objectName(), m.control->name).arg(*chosen);
                        return false;
                    }
                }
                for (std::size_t k = 0; k < groups.size(); ++k)
                    for (const ControlRef &ref : groups[k]) {
                        // Group k is shown only while entry k is chosen. An index without a group
                        // of its own, such as -1, leaves the groups hidden.
                        const bool visible = chosen ? int(k) == *chosen : initially(ref);
                        if (!expect(ref, visible,
                                    chosen ? QStringLiteral("%1 has %2 chosen").arg(m.control->name).arg(*chosen)
                                           : QStringLiteral("nothing is chosen in %1").arg(m.control->name)))
                            return false;
                    }
                break;
            }
            }
        }
    }
    return true;
}

bool Soak::check(const QString &when)
{
    // A failure recorded by a signal during the event comes first. It lies nearer to the cause
    // than what the checks would find now.
    if (!m_failure.isEmpty())
        return false;
    QString why;
    // Stops at the first check that fails, so why describes that one alone.
    if (!checkInstances(why) || !checkRoles(why) || !checkFrames(why) || !checkMarks(why))
        return fail(QStringLiteral("%1: %2").arg(when, why));
    return true;
}

bool Soak::run()
{
    // The state after the start is checked before any input, so that a fault there is not blamed
    // on the first event.
    startFresh();
    if (!check(QStringLiteral("at start")))
        return false;
    for (m_done = 1; m_done <= m_events; ++m_done) {
        m_ended = false;
        // The harness gathers failures over its whole life; the count separates those of this
        // event from earlier ones.
        const int failuresBefore = int(m_h->failures.size());
        oneEvent();
        // Deferred deletions wait for a return to the event loop, which does not happen inside
        // this loop. Without the call, closed windows would pile up and checkInstances() would
        // find them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        attachNewInstances();
        // Looked at before the screens' own failures, so a fault noticed in a signal handler is
        // what gets reported.
        if (!m_failure.isEmpty())
            return false;
        for (ScreenWindow *window : visibleWindows())
            m_shown.insert(window->objectName());
        // A screen that this checkout does not define yet ends the run, as its message does in
        // the application; any other failure to build a screen is a fault.
        bool undefined = false;
        for (int i = failuresBefore; i < m_h->failures.size(); ++i) {
            // Recognised by the wording of the message, so the two must change together.
            if (!m_h->failures.at(i).contains(QStringLiteral("ще не визначено")))
                return fail(QStringLiteral("a screen failed: %1").arg(m_h->failures.at(i)));
            undefined = true;
        }
        if (undefined) {
            ++m_undefined;
            note(QStringLiteral("(a screen not defined yet: the application ends with its message)"));
            // The other checks are skipped for this event, since the harness it ran on has been
            // replaced.
            startFresh();
            continue;
        }
        if (!check(QStringLiteral("after the event")))
            return false;
        if (m_done % 10000 == 0)
            qInfo("soak: %lld events so far", m_done);
        // The signal and the actual state must agree in both directions. The slot in startFresh()
        // catches an ending announced too early, this test one that was never announced.
        const bool anyVisible = m_h->registry->anyVisible();
        if (!anyVisible && !m_ended)
            return fail(QStringLiteral("no screen is visible, but the registry did not say so"));
        if (m_ended) {
            ++m_restarts;
            // Half of the new starts reuse the registry, to show whether something left from the
            // old run disturbs the next; the others begin with a new harness.
            if (chance(0.5)) {
                note(QStringLiteral("(the application ended: started again on the same registry)"));
                m_h->registry->start();
                attachNewInstances();
            } else {
                note(QStringLiteral("(the application ended: started afresh)"));
                startFresh();
            }
            if (!check(QStringLiteral("after starting again")))
                return false;
        }
    }
    // The loop leaves the counter one too high; this brings it back to the number of events sent.
    m_done = m_events;
    return true;
}

// The offscreen platform cannot raise a list's popup or grab the keyboard for it; it says so each
// time a list drops down, which in a long soak would bury everything else.
QtMessageHandler passOn = nullptr;
// A message handler has to be a plain function, so the handler it replaces is kept in passOn
// rather than in an object.
void quietPlatform(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only warnings that begin with these words are dropped; other messages go on to the previous
    // handler.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    passOn(type, context, message);
}

// A long soak runs for longer than the test library's usual limit for one test function.
[[maybe_unused]] const bool noTimeLimit = qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT") || qputenv("QTEST_FUNCTION_TIMEOUT", "604800000");

// A variable that is unset, empty or no unsigned number gives the fallback and no error.
quint64 environmentNumber(const char *name, quint64 fallback)
{
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

} // namespace

void TestSoak::randomInputKeepsTheInvariants()
{
    // The default seed is fixed, so a run without settings is the same each time; longer or
    // different runs have to be asked for.
    const quint64 seed = environmentNumber("AID_SOAK_SEED", 20261219);
    const qint64 events = qint64(environmentNumber("AID_SOAK_EVENTS", 3000));
    // Printed before the start, so that the seed is known even if the run crashes and no failure
    // text appears.
    qInfo("soak: AID_SOAK_SEED=%llu AID_SOAK_EVENTS=%lld", seed, events);
    passOn = qInstallMessageHandler(quietPlatform);
    // Restores the handler on each way out, including the early return in QVERIFY2. Declared
    // before the soak, it runs after the soak's windows are gone, so their messages are still
    // filtered.
    const auto restore = qScopeGuard([] { qInstallMessageHandler(passOn); });
    QElapsedTimer timer;
    timer.start();
    Soak soak(seed, events);
    const bool kept = soak.run();
    qInfo("soak: %lld events in %.1f s, %d endings and new starts, %d screens not defined yet",
          soak.done(), timer.elapsed() / 1000.0, soak.restarts(), soak.undefinedScreens());
    // The summary comes before the verdict, because QVERIFY2 leaves the function when the soak has
    // failed.
    qInfo("soak: %s", qPrintable(soak.coverage()));
    QVERIFY2(kept, qPrintable(soak.failure()));
}

// Started as the program starts, so that what the start-up makes (the font configuration among
// it) is in the run that the leak check of a sanitized soak covers.
int main(int argc, char *argv[])
{
    // Has to come before the application object, as in a start of the program itself.
    prepareStartUp();
    QApplication application(argc, argv);
    TestSoak soak;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&soak, argc, argv);
}
#include "tst_soak.moc"
