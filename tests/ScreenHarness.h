#pragma once

#include "DefinitionSource.h"
#include "ScreenExtensions.h"
#include "ScreenRegistry.h"

#include <QMap>
#include <QPoint>
#include <memory>

// Serves chosen screens from definition texts given by a test, hides others, and passes the
// rest on to the embedded definitions. Pictures of fixtures are plain coloured bitmaps.
class FixtureDefinitions : public DefinitionSource
{
public:
    void define(ScreenId id, const QByteArray &yaml, const QByteArray &texts = {});
    void withhold(ScreenId id) { m_withheld.insert(ScreenCatalog::slot(id)); }
    std::optional<DefinitionText> definition(ScreenId id) const override;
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

// A registry over fixtures with the steps and reports a test observes, and helpers that find
// a screen and a control by name and send real input to the place where the control is.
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

    // Clicks at a point of the window (client coordinates), where the window's own hit-testing
    // decides which control gets it.
    void clickAt(ScreenId id, const QPoint &point);
    // Clicks at the centre of a control, or at `offset` from its top-left corner.
    void click(ScreenId id, const QString &name, int index = -1, std::optional<QPoint> offset = {});
    QPoint centreInWindow(ScreenId id, const QString &name, int index = -1) const;
    // Clicks the lower (or upper) arrow of the screen's page scroll bar.
    void clickScrollArrow(ScreenId id, bool down);
    // Presses a key where the window's keyboard focus is.
    void key(ScreenId id, int key);
    // Chooses an entry of a drop-down list as a pupil does with the keyboard: a click into its
    // field, then the arrow keys.
    void chooseEntry(ScreenId id, const QString &name, int entry);
    // Types a text into a widget key by key, Cyrillic letters too, as the keyboard would.
    static void type(QWidget *target, const QString &text);
};
