#pragma once

#include "Step.h"
#include "MetafileFormat.h"
#include "ScreenCatalog.h"

#include <QColor>
#include <QLine>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <variant>
#include <vector>

enum class ControlKind { Label, Picture, Frame, PushButton, CheckBox, OptionButton, DropDownList, TextBox, VScrollBar, Line };

// Frames, buttons, boxes, lists and scroll bars are real windows and always lie above the
// windowless labels, pictures and lines of their container.
constexpr bool isWindowless(ControlKind kind)
{
    return kind == ControlKind::Label || kind == ControlKind::Picture || kind == ControlKind::Line;
}
constexpr bool takesFocus(ControlKind kind) { return !isWindowless(kind) && kind != ControlKind::Frame; }

// A set of control kinds, written `kinds({ControlKind::Label, ControlKind::Picture})`.
using KindSet = unsigned;
constexpr KindSet kindBit(ControlKind kind) { return 1u << static_cast<unsigned>(kind); }
constexpr KindSet kinds(std::initializer_list<ControlKind> list)
{
    KindSet set = 0;
    for (ControlKind kind : list)
        set |= kindBit(kind);
    return set;
}
constexpr KindSet anyKind = (1u << 10) - 1;

enum class FontFace { MsSansSerif, Arial, TimesNewRoman, MonotypeCorsiva };

struct FontSpec {
    FontFace face = FontFace::MsSansSerif;
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};

// Either a fixed colour or a colour of the desktop scheme, resolved when the screen is built.
struct ColourSpec {
    std::variant<QColor, QPalette::ColorRole> value;
    QColor resolve(const QPalette &palette) const
    {
        if (const auto *role = std::get_if<QPalette::ColorRole>(&value))
            return palette.color(*role);
        return std::get<QColor>(value);
    }
};

enum class PictureFormat { Jpeg, ProgressiveJpeg, Bmp24, Bmp4, Metafile };

struct PictureSpec {
    QString source;       // under content/art/
    PictureFormat format = PictureFormat::Jpeg;
    QSize pixels;         // the rendered size; for the metafile, its extent in metafile units
    QString resourcePath; // where the rendered picture is embedded, relative to ":/"

    // The size the picture shows at when it is not stretched.
    QSize naturalPixels() const
    {
        if (format != PictureFormat::Metafile)
            return pixels;
        const auto toPixels = [](int units) { return (units * 96 + MetafileFormat::unitsPerInch / 2) / MetafileFormat::unitsPerInch; };
        return QSize(toPixels(pixels.width()), toPixels(pixels.height()));
    }
};

enum class BorderStyle { FixedSingle, FixedDialog, Sizable };

struct ControlRecord {
    ControlKind kind = ControlKind::Label;
    QString name;
    int index = -1; // member of a control array when >= 0
    int line = 0;   // line of the record in its definition file
    QRect box;      // twips, relative to the container; lines use `ends`
    QLine ends;
    bool visible = true;
    int tabIndex = -1;

    QString caption;
    ColourSpec textColour{QPalette::ButtonText};
    ColourSpec background{QPalette::Button};
    bool transparent = false;
    bool centred = false;
    bool border = false; // labels: single border; frames: group box (set true by default for frames)
    FontSpec font;
    std::optional<PictureSpec> picture;
    QString description; // pictures: what it shows, in words, for those who cannot see it
    bool stretch = false;
    QStringList entries;
    QString text;
    int maximum = 32767;
    int smallChange = 1;
    int largeChange = 1;
    int lineWidth = 1;

    Handler handler; // steps run on the kind's one event
    std::vector<ControlRecord> children;

    ControlRef ref() const { return {name, index}; }
};

// The caption of nearly every window; a window record that gives none has it.
inline const QString commonWindowCaption = QStringLiteral("Електронний посібник з фізики, 7 клас");

struct WindowRecord {
    ScreenId id = ScreenId::vstup;
    QString caption = commonWindowCaption;
    QSize client; // twips
    ColourSpec background{QColor(0x80, 0x80, 0x00)};
    BorderStyle border = BorderStyle::FixedSingle;
    bool minMaxButtons = false;
    bool taskbarButton = true;
    bool closeBox = false; // whether the title bar carries a close box
};

struct ScreenDefinition {
    QString file;
    WindowRecord window;
    std::vector<ControlRecord> controls; // topmost first
};
