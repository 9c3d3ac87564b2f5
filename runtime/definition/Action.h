#pragma once

#include "ScreenCatalog.h"

#include <QRegularExpression>
#include <QString>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class HandlerContext;

// A control of the own screen, as a handler names it: `Label3`, or `Option1(2)` for an array member.
struct ControlRef {
    QString name;
    int index = -1;
    QString text() const { return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index); }
    bool operator==(const ControlRef &) const = default;

    // Reads what text() writes; nothing when the text names no control.
    static std::optional<ControlRef> fromText(const QString &text)
    {
        static const QRegularExpression pattern(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)(?:\\((\\d+)\\))?$"));
        const auto match = pattern.match(text);
        if (!match.hasMatch())
            return std::nullopt;
        return ControlRef{match.captured(1), match.captured(2).isEmpty() ? -1 : match.captured(2).toInt()};
    }
};

// The steps a handler may take. Every step is resolved when its definition is loaded.
struct NavigateStep {
    ScreenId to;
    bool showFirst = false; // otherwise the own screen is hidden before the target is shown
};
struct OpenStep {
    ScreenId screen;
};
struct CloseStep {};
struct ShowControlStep {
    ControlRef control;
};
struct HideControlStep {
    ControlRef control;
};
struct PlaceFrameStep {
    ControlRef frame;
    int top = 0; // twips
};
// Moves a frame to `origin - value` of the scroll bar whose handler this is.
struct ScrollFrameStep {
    ControlRef frame;
    int origin = 0; // twips
};

// A step that a screen family adds in code of its own (answer marking, the gallery rule, ...).
class ExtensionStep
{
public:
    virtual ~ExtensionStep() = default;
    virtual void run(HandlerContext &context) const = 0;
};

using Step = std::variant<NavigateStep, OpenStep, CloseStep, ShowControlStep, HideControlStep, PlaceFrameStep,
                          ScrollFrameStep, std::shared_ptr<const ExtensionStep>>;
using Handler = std::vector<Step>;
