#pragma once

#include "DefinitionSource.h"
#include "ScreenBuilder.h"
#include "ScreenWindow.h"

#include <QObject>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

// Holds at most one instance of every screen for the whole run. A screen is built the first
// time it is shown, then only hidden and shown again, until the user closes its window through
// the window frame, which discards it.
class ScreenRegistry : public QObject, public HandlerHost
{
    Q_OBJECT
public:
    using FailureReport = std::function<void(const QString &message)>;

    ScreenRegistry(const DefinitionSource &source, const StepVocabulary &vocabulary, QObject *parent = nullptr);
    ~ScreenRegistry() override;

    // Loads a screen's definition and starts decoding the pictures it shows at start, so that
    // showing it finds them ready: the title screen's, while the rest of the program starts.
    // Says nothing if it cannot; showing the screen reports that.
    void prepare(ScreenId id);

    // Shows the title screen; false (after reporting) if it cannot be built.
    bool start();

    // Both throw ScreenFailure if the screen cannot be built.
    void showScreen(ScreenId id);
    void hideScreen(ScreenId id);

    ScreenWindow *instance(ScreenId id) const { return m_slots[ScreenCatalog::slot(id)]; }
    bool isVisible(ScreenId id) const;
    bool anyVisible() const;

    // Raises every visible screen, minimised ones restored: the title screen, contents or page
    // first and the windows that float over it on top, the last of them made active.
    void bringToFront();

    // How a screen that cannot be built is reported; by default a message box, then the end.
    void setFailureReport(FailureReport report) { m_report = std::move(report); }
    // What the platform does once the screens have stood still a moment: give back to the
    // system what their building read and what they freed. Nothing by default.
    void setSettling(std::function<void()> settle) { m_settle = std::move(settle); }

    void runHandler(ScreenWindow &screen, const ControlRecord &control, int value, const QString &text) override;

signals:
    // After a user action, no screen is visible any more: the application should end.
    void noScreenVisible();

private:
    std::shared_ptr<const ScreenDefinition> definition(ScreenId id);
    void discard(ScreenId id);
    void afterUserAction();

    const DefinitionSource &m_source;
    const StepVocabulary &m_vocabulary;
    ScreenBuilder m_builder;
    FailureReport m_report;
    std::array<ScreenWindow *, ScreenCatalog::count> m_slots{};
    std::array<std::shared_ptr<const ScreenDefinition>, ScreenCatalog::count> m_definitions{};
    std::shared_ptr<PicturesInFlight> m_prepared;
    // The screens shown last, the latest first: their windows keep their buffers while hidden.
    // Four: a page, its popup, the contents and the title (about 2.5 MB each).
    static constexpr std::size_t keptBuffers = 4;
    std::vector<ScreenId> m_lastShown;
    void keepBufferOf(ScreenId id);
    // Once the screens have stood still a moment, what their building read and what they freed
    // goes back to the system.
    QTimer m_settling;
    static constexpr int settlingMs = 500;
    std::function<void()> m_settle;
    void settleLater() { m_settling.start(); }
};
