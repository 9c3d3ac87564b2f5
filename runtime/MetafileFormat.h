#pragma once

#include <cstdint>

// The placeable Windows metafile: the records that the aid's own vector pictures use.
// Shared by the player in the runtime and the writer of the artwork tool.
namespace MetafileFormat {

constexpr std::uint32_t placeableKey = 0x9AC6CDD7;
constexpr int placeableHeaderBytes = 22;
constexpr int headerWords = 9;
constexpr std::uint16_t version = 0x0300;
// The aid's metafiles are drawn at 1000 units per inch; the player honours whatever a file says.
constexpr int unitsPerInch = 1000;

enum Function : std::uint16_t {
    Eof = 0x0000,
    SetBkMode = 0x0102,
    SetMapMode = 0x0103,
    SetPolyFillMode = 0x0106,
    SelectObject = 0x012D,
    DeleteObject = 0x01F0,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    CreatePenIndirect = 0x02FA,
    CreateBrushIndirect = 0x02FC,
    Polygon = 0x0324,
    Polyline = 0x0325,
    Ellipse = 0x0418,
};

enum PenStyle : std::uint16_t { PenSolid = 0, PenDash = 1, PenDot = 2, PenDashDot = 3, PenNull = 5 };
enum BrushStyle : std::uint16_t { BrushSolid = 0, BrushNull = 1 };
enum FillMode : std::uint16_t { Alternate = 1, Winding = 2 };

} // namespace MetafileFormat
