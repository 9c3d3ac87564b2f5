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

// Turns a loaded definition into a window with all its controls, pictures decoded, hidden
// controls hidden, and every handler bound to its control's event.
class ScreenBuilder
{
public:
    ScreenBuilder(const DefinitionSource &source, HandlerHost &host) : m_source(source), m_host(host) {}

    // Throws ScreenFailure when a picture cannot be decoded.
    std::unique_ptr<ScreenWindow> build(std::shared_ptr<const ScreenDefinition> definition) const;

private:
    const DefinitionSource &m_source;
    HandlerHost &m_host;
};
