#include "ScreenRegistry.h"

#include "ErrorMessage.h"
#include "FontFaces.h"
#include "HandlerContext.h"
#include "ScreenFailure.h"
#include "definition/CompiledModel.h"
#include "controls/FrameControl.h"

#include <QCoreApplication>
#include <QPixmapCache>

namespace {

// The default for m_report. exit() stops a running event loop; before one runs it has no effect,
// which is why start() also returns false.
void reportAndEnd(const QString &message)
{
    showErrorMessage(QStringLiteral("Не вдалося відкрити вікно посібника.\n\n%1").arg(message));
    QCoreApplication::exit(1);
}

} // namespace

ScreenRegistry::ScreenRegistry(const DefinitionSource &source, const StepVocabulary &vocabulary, QObject *parent)
    : QObject(parent), m_source(source), m_vocabulary(vocabulary), m_builder(source, *this), m_report(reportAndEnd)
{
    m_settling.setSingleShot(true);
    m_settling.setInterval(settlingMs);
    connect(&m_settling, &QTimer::timeout, this, [this] {
        if (m_settle)
            m_settle();
    });
}

ScreenRegistry::~ScreenRegistry()
{
    // The slots hold plain pointers released from the builder's unique_ptr, so they are deleted
    // here. The windows' handlers refer to this registry, which is still whole while the
    // destructor's body runs.
    for (ScreenWindow *&window : m_slots) {
        delete window;
        window = nullptr;
    }
}

void ScreenRegistry::prepare(ScreenId id)
{
    if (instance(id))
        return;
    // The pictures point into the definition, which stays alive in m_definitions. A failure is
    // dropped here because nothing was cached: showScreen() meets it again and lets it reach the
    // caller.
    try {
        m_prepared = m_builder.startPictures(*definition(id));
    } catch (const ScreenFailure &) {
        m_prepared.reset();
    }
}

bool ScreenRegistry::start()
{
    try {
        showScreen(ScreenId::vstup);
        return true;
    } catch (const ScreenFailure &failure) {
        m_report(failure.message());
        return false;
    }
}

std::shared_ptr<const ScreenDefinition> ScreenRegistry::definition(ScreenId id)
{
    // A reference into the cache, filled only on success, so a failed load is tried again at the
    // next call.
    auto &cached = m_definitions[ScreenCatalog::slot(id)];
    if (cached)
        return cached;
    if (const auto compiled = m_source.compiled(id)) {
        QString error;
        cached = CompiledModel::read(*compiled, m_vocabulary, &error);
        // A compiled model that is present but unreadable is an error; the text definition is read
        // only when there is no compiled one.
        if (!cached)
            throw ScreenFailure(QStringLiteral("%1: %2").arg(compiledModelPath(id), error));
        return cached;
    }
    const auto text = m_source.definition(id);
    if (!text)
        throw ScreenFailure(QStringLiteral("Екран «%1» ще не визначено.").arg(ScreenCatalog::name(id)));
    LoadResult result = loadScreenDefinition(*text, m_vocabulary);
    if (!result.definition)
        throw ScreenFailure(result.faults.join(QLatin1Char('\n')));
    cached = result.definition;
    return cached;
}

void ScreenRegistry::showScreen(ScreenId id)
{
    ScreenWindow *&slot = m_slots[ScreenCatalog::slot(id)];
    if (!slot) {
        // Every face before any screen but the title, so that its text finds the same faces
        // (a glyph one face lacks, the next) whenever it is built.
        if (ScreenCatalog::info(id).role != ScreenRole::Title)
            FontFaces::installRest();
        try {
            std::unique_ptr<ScreenWindow> window = m_builder.build(definition(id), std::exchange(m_prepared, {}));
            connect(window.get(), &ScreenWindow::closedThroughFrame, this, &ScreenRegistry::discard);
            if (QWidget *focus = window->firstFocus())
                focus->setFocus();
            slot = window.release();
        } catch (const std::bad_alloc &) {
            throw ScreenFailure(QStringLiteral("Недостатньо пам'яті, щоб відкрити екран «%1».").arg(ScreenCatalog::name(id)));
        }
    }
    keepBufferOf(id);
    slot->show();
    // The window shown takes the keyboard, whatever the window system would do for it: a window
    // with no taskbar button of its own (`fokus`) opened by Enter would otherwise stay behind the
    // page, which keeps the keyboard.
    slot->raise();
    slot->activateWindow();
    settleLater();
}

// Keeps m_lastShown newest first and without duplicates. The window must already be in its slot,
// since it is used without a check. If keptBuffers were 2, showing C after A and B would make the
// list C, B, A and then drop A.
void ScreenRegistry::keepBufferOf(ScreenId id)
{
    std::erase(m_lastShown, id);
    m_lastShown.insert(m_lastShown.begin(), id);
    instance(id)->setKeepsBuffer(true);
    if (m_lastShown.size() > keptBuffers) {
        if (ScreenWindow *dropped = instance(m_lastShown.back()))
            dropped->setKeepsBuffer(false); // given back at the next hiding, not in the way of this showing
        m_lastShown.pop_back();
    }
}

void ScreenRegistry::hideScreen(ScreenId id)
{
    if (ScreenWindow *window = instance(id))
        window->hide();
    // Windows no longer among the last shown give back their buffers now.
    for (ScreenWindow *window : m_slots)
        if (window)
            window->giveBufferBack();
    settleLater();
}

bool ScreenRegistry::isVisible(ScreenId id) const
{
    const ScreenWindow *window = instance(id);
    return window && window->isVisible();
}

bool ScreenRegistry::anyVisible() const
{
    return std::any_of(m_slots.begin(), m_slots.end(), [](const ScreenWindow *w) { return w && w->isVisible(); });
}

// Raises in two passes, the main screens first and the floating ones after, so that popups,
// appendices and information end up above the pages. Within a pass the catalog's order decides,
// and the last window raised is activated.
void ScreenRegistry::bringToFront()
{
    auto floats = [](ScreenId id) {
        const ScreenRole role = ScreenCatalog::info(id).role;
        return role == ScreenRole::Popup || role == ScreenRole::Appendix || role == ScreenRole::Information;
    };
    ScreenWindow *last = nullptr;
    for (const bool floating : {false, true}) {
        for (const ScreenInfo &screen : ScreenCatalog::all()) {
            ScreenWindow *window = instance(screen.id);
            if (!window || !window->isVisible() || floats(screen.id) != floating)
                continue;
            // Clears just the minimized flag, so a maximized window stays maximized.
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->raise();
            last = window;
        }
    }
    if (last)
        last->activateWindow();
}

void ScreenRegistry::runHandler(ScreenWindow &screen, const ControlRecord &control, int value, const QString &text)
{
    HandlerContext context{*this, screen, control, value, text};
    try {
        // A failing step ends the loop: the steps before it keep their effect and those after it
        // do not run.
        for (const Step &step : control.handler)
            step.type->run(context, step);
    } catch (const ScreenFailure &failure) {
        m_report(failure.message());
    }
    // Reached after a failure too, since the steps already run may have hidden the last visible
    // screen.
    afterUserAction();
}

void ScreenRegistry::discard(ScreenId id)
{
    ScreenWindow *&slot = m_slots[ScreenCatalog::slot(id)];
    if (!slot)
        return;
    ScreenWindow *window = slot;
    // Emptied before the window is hidden, so lookups no longer find it and the next showScreen()
    // builds a fresh one.
    slot = nullptr;
    std::erase(m_lastShown, id);
    window->hide();
    window->deleteLater(); // it may be inside its own close event now
    // The style's cached drawings are keyed by the palettes of the windows they were drawn in:
    // those of a discarded window would only fill the cache to its limit (10 MB).
    QPixmapCache::clear();
    settleLater();
    afterUserAction();
}

// Called once a handler or a discard is complete, so a handler that hides one screen and then
// shows another does not signal in between.
void ScreenRegistry::afterUserAction()
{
    if (!anyVisible())
        emit noScreenVisible();
}
