/*
 * Fills the step vocabulary with the runtime's own steps. An entry gives a step's name, the kinds
 * of control it belongs to, its arguments and the function that carries it out; one entry also has
 * a check that answers with a message. The functions keep no state: they act through the handler's
 * context, on the registry to show or hide whole screens and on the context's screen to show, hide
 * or move controls.
 */
#include "BuiltInSteps.h"

#include "HandlerContext.h"
#include "ScreenRegistry.h"
#include "controls/FrameControl.h"

namespace {

using K = ControlKind;
// What show and hide accept as their control; place and scroll take a frame instead.
constexpr KindSet showable = kinds({K::Label, K::Picture, K::Line});
constexpr KindSet frame = kindBit(K::Frame);

} // namespace

void addBuiltInSteps(StepVocabulary &vocabulary)
{
    // The own screen is hidden before the target is shown, unless `first: show` says otherwise.
    vocabulary.add({QStringLiteral("navigate"),
                    anyKind,
                    {{"to", ArgumentType::Screen},
                     {"first", ArgumentType::Choice, false, anyKind, 0, 0, {QStringLiteral("hide"), QStringLiteral("show")}}},
                    [](HandlerContext &context, const Step &step) {
                        // Arguments are fetched by their position in the list above, 0 for `to`
                        // and 1 for `first`, so reordering that list means changing these numbers
                        // too.
                        const ScreenId to = step.get<ScreenId>(0), own = context.screen.id();
                        // The choice is read as its place in the list, hide 0 and show 1. `first`
                        // may be left out, so has(1) is asked before the value is fetched; without
                        // it the own screen is hidden first.
                        const bool showFirst = step.has(1) && step.get<int>(1) == 1;
                        if (showFirst) {
                            context.registry.showScreen(to);
                            context.registry.hideScreen(own);
                        } else {
                            context.registry.hideScreen(own);
                            context.registry.showScreen(to);
                        }
                    }});
    // A window opened over the page: never one of the screens that replace one another.
    vocabulary.add({QStringLiteral("open"), anyKind, {{"screen", ArgumentType::Screen}},
                    [](HandlerContext &context, const Step &step) { context.registry.showScreen(step.get<ScreenId>(0)); },
                    [](const Step &step, int) {
                        // The check looks up the target's role in the catalog, needing no running
                        // screen. Title, contents, page and side page are refused with a message
                        // that points to navigate; an empty string means there is no objection.
                        const ScreenInfo &screen = ScreenCatalog::info(step.get<ScreenId>(0));
                        const bool replaces = screen.role == ScreenRole::Title || screen.role == ScreenRole::Contents
                                              || screen.role == ScreenRole::Page || screen.role == ScreenRole::SidePage;
                        return replaces ? QStringLiteral("'%1' replaces the page rather than opening over it: navigate to it")
                                              .arg(QLatin1String(screen.name))
                                        : QString();
                    }});
    // Takes no argument: the screen hidden is the one the handler runs on.
    vocabulary.add({QStringLiteral("close"), anyKind, {},
                    [](HandlerContext &context, const Step &) { context.registry.hideScreen(context.screen.id()); }});
    vocabulary.add({QStringLiteral("show"), anyKind, {{"control", ArgumentType::Control, true, showable}},
                    [](HandlerContext &context, const Step &step) { context.screen.control(step.get<ControlRef>(0))->show(); }});
    vocabulary.add({QStringLiteral("hide"), anyKind, {{"control", ArgumentType::Control, true, showable}},
                    [](HandlerContext &context, const Step &step) { context.screen.control(step.get<ControlRef>(0))->hide(); }});
    vocabulary.add({QStringLiteral("place"),
                    anyKind,
                    {{"frame", ArgumentType::Control, true, frame},
                     {"top", ArgumentType::WholeNumber, true, anyKind, -Bounds::frameTop, Bounds::frameTop}},
                    [](HandlerContext &context, const Step &step) {
                        context.screen.frame(step.get<ControlRef>(0))->setTopTwips(step.get<int>(1));
                    }});
    // Moves a frame to `origin - value` of the scroll bar whose handler this is.
    vocabulary.add({QStringLiteral("scroll"),
                    kindBit(K::VScrollBar),
                    {{"frame", ArgumentType::Control, true, frame},
                     {"origin", ArgumentType::WholeNumber, true, anyKind, -Bounds::frameTop, Bounds::frameTop}},
                    [](HandlerContext &context, const Step &step) {
                        // With origin 1200 and the bar at 300 the frame's top becomes 900 twips,
                        // so a growing value moves the frame up. The top is worked out from origin
                        // each time, not from where the frame stands, so repeated scrolling adds
                        // up no error.
                        context.screen.frame(step.get<ControlRef>(0))->setTopTwips(step.get<int>(1) - context.value);
                    }});
}
