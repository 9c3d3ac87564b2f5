#pragma once

#include "DefinitionNode.h"
#include "ScreenDefinition.h"

#include <QStringList>
#include <span>

// The bounds of the numbers a definition may give: wide enough for every screen, narrow enough
// that nothing computed from them overflows.
namespace Bounds {
constexpr int twips = 99999;          // a box edge, an end point of a line
constexpr int clientTwips = 32767;    // a window's client width or height
constexpr int frameTop = 32767;       // a frame top set by a step, either sign (16 bits)
constexpr int scrollValue = 32767;    // a scroll bar's maximum and change
constexpr int arrayIndex = 63;        // a member of a control array
constexpr int tabIndex = 999;
constexpr int lineWidth = 8;          // pixels
constexpr int pictureSide = 4096;     // pixels, or metafile units
constexpr int pictureDrawn = 2048;    // pixels a picture is drawn at: more than any window or page shows
constexpr double fontPoints = 96;
} // namespace Bounds

// Reads typed values out of definition nodes and collects every fault with its line, so that
// one pass reports all that is wrong with a file. Each reading reports at most one fault and
// then returns a harmless value.
class DefinitionReader
{
public:
    explicit DefinitionReader(QString file) : m_file(std::move(file)) {}

    void fault(const DefinitionNode &at, const QString &what) { fault(at.line(), what); }
    void fault(int line, const QString &what);
    const QStringList &faults() const { return m_faults; }
    const QString &file() const { return m_file; }

    // The subject of the faults that follow: "control 'Label3'", "window", ...
    void setSubject(QString subject) { m_subject = std::move(subject); }
    const QString &subject() const { return m_subject; }

    QString text(const DefinitionNode &node);
    QString name(const DefinitionNode &node);
    int integer(const DefinitionNode &node, int minimum, int maximum);
    bool boolean(const DefinitionNode &node);
    double number(const DefinitionNode &node, double minimum, double maximum);
    QStringList textList(const DefinitionNode &node);
    // `count` whole numbers, each within the bounds; zeros after a fault.
    std::vector<int> integers(const DefinitionNode &node, std::size_t count, int minimum, int maximum);
    ColourSpec colour(const DefinitionNode &node);
    FontSpec font(const DefinitionNode &node);
    ControlRef control(const DefinitionNode &node);
    std::vector<ControlRef> controls(const DefinitionNode &node); // one name, or a list of names
    std::optional<ScreenId> screen(const DefinitionNode &node);
    // One of the words of `choices`; returns its position, or -1 after reporting a fault.
    int choice(const DefinitionNode &node, const QStringList &choices);
    // A mapping; reports every key not among `known` and returns false if `node` is no mapping.
    bool mapping(const DefinitionNode &node, std::span<const char *const> known, const QString &what);

private:
    QString m_file;
    QString m_subject;
    QStringList m_faults;
};
