#pragma once

#include "DefinitionSource.h"
#include "ScreenWindow.h"

#include <memory>

// Runs a control's handler when its event occurs; the registry is the one host.
class HandlerHost
{
public:
    virtual ~HandlerHost() = default;
    virtual void runHandler(ScreenWindow &screen, const ControlRecord &control, int value, const QString &text) = 0;
};

// The bitmaps that a screen shows at start, being decoded (and stretched to their boxes) on
// other threads while the screen is built, or before.
struct PicturesInFlight;

// Turns a loaded definition into a window with all its controls, pictures decoded (those hidden
// at start when they are first drawn), hidden controls hidden, and every handler bound to its
// control's event.
class ScreenBuilder
{
public:
    ScreenBuilder(const DefinitionSource &source, HandlerHost &host) : m_source(source), m_host(host) {}

    // Starts decoding the bitmaps that the screen shows at start; build() takes them when they
    // are ready. The definition must outlive what this returns.
    std::shared_ptr<PicturesInFlight> startPictures(const ScreenDefinition &definition) const;

    // Throws ScreenFailure when a picture cannot be decoded. Starts the pictures itself unless
    // they were started for this definition.
    std::unique_ptr<ScreenWindow> build(std::shared_ptr<const ScreenDefinition> definition,
                                        std::shared_ptr<PicturesInFlight> pictures = {}) const;

private:
    const DefinitionSource &m_source;
    HandlerHost &m_host;
};
