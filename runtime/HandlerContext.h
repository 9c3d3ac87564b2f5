#pragma once

#include "definition/ScreenDefinition.h"

class QWidget;
class ScreenRegistry;
class ScreenWindow;

// What a handler's steps act on: the own screen, the registry, and the control whose event
// ran the handler with what that event reports (a scroll bar's value, an option's index, a
// tick state or a list's selected index, a text box's text).
class HandlerContext
{
public:
    ScreenRegistry &registry;
    ScreenWindow &screen;
    const ControlRecord &control;
    int value = 0;
    QString text;
};
