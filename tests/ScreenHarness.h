#pragma once

#include "DefinitionSource.h"
#include "ScreenExtensions.h"
#include "ScreenRegistry.h"

#include <QMap>
#include <QPoint>
#include <memory>

class FrameControl;

// Serves chosen screens from definition texts given by a test, hides others, and passes the
// rest on to the embedded definitions. Pictures of fixtures are plain coloured bitmaps.
class FixtureDefinitions : public DefinitionSource
{
public:
    void define(ScreenId id, const QByteArray &yaml, const QByteArray &texts = {});
    void withhold(ScreenId id) { m_withheld.insert(ScreenCatalog::slot(id)); }
    std::optional<DefinitionText> definition(ScreenId id) const override;
    std::optional<QByteArray> compiled(ScreenId id) const override;
    std::optional<QByteArray> picture(const QString &resourcePath) const override;

private:
    QMap<std::size_t, DefinitionText> m_defined;
    QSet<std::size_t> m_withheld;
    EmbeddedDefinitions m_embedded;
};

// What a test's `record` step saw: the control whose handler ran and what its event reported.
struct RecordedEvent {
    QString control;
    int value;
    QString text;
};

// One way into a screen or out of it, as a row of a family's table: a click on `control` of
// `from`, shown afresh, after `arrowClicks` clicks on its page's lower arrow and clicks on the
// controls `before`, shows `target`: over `from` for a window that its own `closer` then closes
// again, or instead of `from` for a page. A control below the window is scrolled to first.
struct WayIn {
    const char *name;
    ScreenId from;
    const char *control;
    ScreenId target;
    const char *closer = "";
    int arrowClicks = 0;
    QStringList before = {};
};

// A registry over fixtures with the steps and reports a test observes, and helpers that find
// a screen and a control by name and send real input to the place where the control is. A
// helper given a screen that is not shown or a control that is not there records a test
// failure and does nothing; a test that goes on after a helper checks
// QTest::currentTestFailed() (or the helper's result) and stops.
class ScreenHarness
{
public:
    ScreenHarness();

    FixtureDefinitions definitions;
    StepVocabulary vocabulary = aidVocabulary();
    std::unique_ptr<ScreenRegistry> registry;
    QStringList failures;
    int endings = 0; // times the registry said that no screen is visible
    std::vector<RecordedEvent> events;

    ScreenWindow *show(ScreenId id);
    ScreenWindow *screen(ScreenId id) const { return registry->instance(id); }
    QWidget *control(ScreenId id, const QString &name, int index = -1) const;
    QStringList visibleScreens() const;
    // A test screen's feedback label: "молодець" or "помилка".
    static bool isVerdict(const QWidget *label);
    // The names of the shown feedback labels of a screen, and of the other labels named, sorted.
    QStringList visibleVerdicts(ScreenId id, const QStringList &alsoNamed = {}) const;
    // The pixel size of the picture file the program holds for a picture control.
    QSize picturePixels(ScreenId id, const QString &name) const;

    // Clicks at a point of the window (client coordinates), where the window's own hit-testing
    // decides which control gets it.
    void clickAt(ScreenId id, const QPoint &point);
    // Clicks at the centre of a control, or at `offset` from its top-left corner.
    void click(ScreenId id, const QString &name, int index = -1, std::optional<QPoint> offset = {});
    QPoint centreInWindow(ScreenId id, const QString &name, int index = -1) const;
    // Clicks the lower (or upper) arrow of the screen's page scroll bar.
    void clickScrollArrow(ScreenId id, bool down);
    // Scrolls the page with its arrows until clicks at the control's centre and near its corners
    // all reach it: it lies inside the window and nothing (button bar, bottom strip) covers it.
    // Records a test failure and returns false when the page cannot bring it there.
    bool bringIntoView(ScreenId id, const QString &name, int index = -1);
    // Clicks `control` of the shown screen `from` and expects `target` to show: over `from` for a
    // window that its own `closer` then closes again, or instead of `from` for a page. False once
    // a check of the test has failed.
    bool followWayIn(ScreenId from, const QString &control, ScreenId target, const QString &closer = {});
    // The columns and rows of a test function's data: a family's ways in and out.
    static void addWayIns(std::initializer_list<WayIn> ways);
    // Follows the way of the current data row (see addWayIns). False once a check has failed.
    bool followWayInRow();
    // Turns the mouse wheel by `delta` (120 to a notch, positive away from the user) over a
    // control; what the control leaves unhandled goes on to the window, as from the desktop.
    void wheel(ScreenId id, const QString &over, int delta);
    // Asks the window to close as the window system does for its close box or close command.
    void closeThroughFrame(ScreenId id);
    // Presses a key where the window's keyboard focus is.
    void key(ScreenId id, int key);
    // Chooses an entry of a drop-down list as a pupil does with the keyboard: a click into its
    // field, then the arrow keys. Records a test failure and returns false for an entry the
    // list does not have.
    bool chooseEntry(ScreenId id, const QString &name, int entry);
    // A frame by name and its top in twips; `Frame1` is the content frame of scrolled pages.
    FrameControl *frame(ScreenId id, const QString &name = QStringLiteral("Frame1")) const;
    int frameTop(ScreenId id, const QString &name = QStringLiteral("Frame1")) const;
    // As a pupil answers an item further down a page: scrolls it into view first, then clicks it,
    // chooses an entry or types into it. Each is false once a check of the test has failed.
    bool clickInView(ScreenId id, const QString &name, int index = -1);
    bool chooseInView(ScreenId id, const QString &name, int entry);
    bool typeInView(ScreenId id, const QString &name, const QString &text);
    // Types a text into a widget key by key, Cyrillic letters too, as the keyboard would.
    static void type(QWidget *target, const QString &text);
};
