#!/usr/bin/env python3
"""The five pictures of the section 3 test, computed as geometry. Run it to rewrite the SVG
sources beside it:

    python3 content/art/zz3/draw.py

In every picture one case is drawn by the laws of optics and the others each break one of
them visibly:
- mirror_image.svg (question 7): the object MN before the plane mirror KF and four dashed
  candidate images; A is the mirror image (as far behind the mirror as MN stands before it,
  as tall and upright); D stands too near, B too far, C is upside down.
- reflection.svg (question 8): a ray falls on the mirror MN at 40 degrees; in B it leaves at
  40 degrees on the other side of the normal, in A at 15 degrees, in C it goes back along its
  own path, in D it goes on through the mirror.
- air_water.svg (question 10): a ray passes from air into water (n = 1,33) at 50 degrees; in C
  it is refracted towards the normal (35 degrees), in A it goes on unbent, in B it is bent away
  from the normal, in D it crosses to the same side of the normal as it came from.
- plate.svg (question 11): four rays fall at 40 degrees on a glass plate (n = 1,5); C bends
  towards the normal inside (25 degrees) and leaves parallel to its first path; A goes through
  unbent, B does not bend back as it leaves, D bends away from the normal as it enters.
- lenses.svg (question 13): five lens sections; 1 (biconvex), 3 (plano-convex) and 4 (a
  meniscus thicker in the middle) are converging, 2 (biconcave) and 5 (plano-concave) are
  diverging.

Qt's SVG renderer knows no markers, so arrowheads are computed here. A stretched picture is
drawn in the pixels of its box on screen (its viewBox), so that angles look true after the
bitmap has been scaled into the box.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from svgmath import f, pts, unit  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

# The palette of the aid's optics drawings.
AIR = "#E8F5FB"
WATER_TOP, WATER_BOTTOM = "#A9D1EE", "#5E9FD2"
SURFACE = "#4A90C8"
GLASS, GLASS_EDGE = "#CFE8EE", "#5E8FA3"
OUTLINE = "#6E7A86"
RAY = "#D93A2B"
MIRROR, MIRROR_BACK = "#B8C8D8", "#203040"
OBJECT = "#1E50B4"
INK = "#1A1A1A"
PANEL = "#FFFFFF"


def arrowhead(tip, d, colour, size=9.0):
    dx, dy = unit(*d)
    back = (tip[0] - dx * size, tip[1] - dy * size)
    half = size * 0.42
    return '<polygon points="%s" fill="%s"/>' % (
        pts([tip, (back[0] - dy * half, back[1] + dx * half), (back[0] + dy * half, back[1] - dx * half)]), colour)


def segment(a, b, colour, width, dash=None):
    extra = ' stroke-dasharray="%s"' % dash if dash else ""
    return ('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"%s/>'
            % (f(a[0]), f(a[1]), f(b[0]), f(b[1]), colour, f(width), extra))


def ray(a, b, at=0.6, colour=RAY, width=2.0, head=9.0):
    """A ray from a to b with an arrowhead past its middle, in the direction of travel."""
    d = (b[0] - a[0], b[1] - a[1])
    tip = (a[0] + d[0] * at + unit(*d)[0] * head / 2, a[1] + d[1] * at + unit(*d)[1] * head / 2)
    return segment(a, b, colour, width) + arrowhead(tip, d, colour, head)


def normal(x, y1, y2):
    return segment((x, y1), (x, y2), OUTLINE, 1.1, "5,3")


def letter(x, y, text, size=15, colour=INK):
    return ('<text x="%s" y="%s" font-family="Liberation Serif" font-style="italic" font-size="%d" fill="%s">%s</text>'
            % (f(x), f(y), size, colour, text))


def upright(text, x, y, size=15):
    return ('<text x="%s" y="%s" font-family="Liberation Sans" font-size="%d" fill="%s" text-anchor="middle">%s</text>'
            % (f(x), f(y), size, INK, text))


def along(p, angle_from_vertical, length, down=True):
    """The point `length` away from p, `angle_from_vertical` degrees to the right of the
    vertical (negative: to the left), downwards or upwards."""
    a = math.radians(angle_from_vertical)
    return (p[0] + length * math.sin(a), p[1] + (length if down else -length) * math.cos(a))


def svg(name, comment, width, height, body, view=None):
    view = view or (width, height)
    text = ('<?xml version="1.0" encoding="UTF-8"?>\n<!-- Written by draw.py: %s -->\n'
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            'viewBox="0 0 %s %s" width="%d" height="%d">\n%s\n</svg>\n'
            % (comment, f(view[0]), f(view[1]), width, height, "\n".join(body)))
    with open(os.path.join(HERE, name), "w", encoding="utf-8") as out:
        out.write(text)


# ---------------------------------------------------------------------------------------------
def mirror_image():
    """Question 7, drawn in its box of 289 x 145 screen pixels (bitmap 275 x 152)."""
    vw, vh = 289, 145
    mx = 92.0                      # the mirror KF: its silvered face is the line x = mx
    ox, top, foot = 40.0, 62.0, 122.0   # the object MN: M at the top (arrowhead), N at the foot
    d = mx - ox
    body = ['<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (vw, vh, PANEL)]
    # The mirror, with its hatched back behind the face.
    body.append('<rect x="%s" y="12" width="5" height="122" fill="%s" stroke="%s" stroke-width="1.2"/>'
                % (f(mx), MIRROR, MIRROR_BACK))
    for y in range(16, 134, 9):
        body.append(segment((mx + 5, y), (mx + 11, y - 6), MIRROR_BACK, 1.0))
    body.append(letter(mx - 14, 22, "K"))
    body.append(letter(mx - 14, 140, "F"))

    def arrow(x, y_from, y_to, dashed):
        colour = OBJECT
        line = segment((x, y_from), (x, y_to + (7 if y_to < y_from else -7)), colour, 2.2, "5,3" if dashed else None)
        return line + arrowhead((x, y_to), (0, y_to - y_from), colour, 10)

    body.append(arrow(ox, foot, top, False))
    body.append(letter(ox - 21, top + 8, "M"))
    body.append(letter(ox - 19, foot + 2, "N"))
    # The candidates: A as far behind as MN stands before, D too near, B too far, C upside down.
    cases = [("D", mx + 0.4 * d, foot, top),
             ("A", mx + d, foot, top),
             ("B", mx + 1.9 * d, foot, top),
             ("C", mx + 2.8 * d, top, foot)]
    for name, x, y_from, y_to in cases:
        body.append(arrow(x, y_from, y_to, True))
        body.append(letter(x - 5, top - 10, name, 16))
    svg("mirror_image.svg", "the object MN before the plane mirror KF and four candidate images: A is its true "
        "mirror image, D stands too near the mirror, B too far, C is upside down", 275, 152, body, (vw, vh))


def reflection():
    """Question 8, drawn in its box of 625 x 177 screen pixels (bitmap 712 x 206)."""
    vw, vh = 625, 177
    pw = vw / 4
    alpha = 40.0
    body = []
    faults = {"A": ("reflected", 15.0), "B": ("reflected", alpha), "C": ("back", alpha), "D": ("through", alpha)}
    for i, name in enumerate("ABCD"):
        x0 = i * pw
        body.append('<rect x="%s" y="1" width="%s" height="%d" fill="%s" stroke="%s" stroke-width="1"/>'
                    % (f(x0 + 3), f(pw - 6), vh - 2, PANEL, OUTLINE))
        surface = 118.0
        hit = (x0 + pw / 2, surface)
        body.append('<rect x="%s" y="%s" width="%s" height="6" fill="%s" stroke="%s" stroke-width="1.2"/>'
                    % (f(x0 + 16), f(surface), f(pw - 32), MIRROR, MIRROR_BACK))
        for x in range(int(x0 + 22), int(x0 + pw - 16), 9):
            body.append(segment((x, surface + 6), (x - 6, surface + 12), MIRROR_BACK, 1.0))
        body.append(letter(x0 + 12, surface + 30, "M"))
        body.append(letter(x0 + pw - 26, surface + 30, "N"))
        body.append(letter(x0 + 11, 22, name, 17))
        body.append(normal(hit[0], surface, 22))
        start = along(hit, -alpha, 100, down=False)
        body.append(ray(start, hit))
        kind, angle = faults[name]
        if kind == "reflected":
            body.append(ray(hit, along(hit, angle, 100, down=False), at=0.5))
        elif kind == "back":
            body.append(ray(hit, along(hit, -alpha, 62, down=False), at=0.55, colour="#A02418"))
        else:
            body.append(ray(hit, along(hit, alpha, 50), at=0.5))
    svg("reflection.svg", "a ray falls on the mirror MN at 40 degrees: in B it is reflected at 40 degrees, in A at "
        "15, in C it goes back along its path, in D on through the mirror", 712, 206, body, (vw, vh))


def air_water():
    """Question 10, at its natural size of 526 x 132 pixels."""
    w, h = 526, 132
    pw = w / 4
    surface = 58.0
    alpha = 50.0
    gamma = math.degrees(math.asin(math.sin(math.radians(alpha)) / 1.33))
    cases = {"A": alpha, "B": 68.0, "C": gamma, "D": -gamma}
    body = ['<defs><linearGradient id="water" x1="0" y1="%s" x2="0" y2="%d" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>'
            % (f(surface), h, WATER_TOP, WATER_BOTTOM)]
    for i, name in enumerate("ABCD"):
        x0 = i * pw + 2
        x1 = (i + 1) * pw - 2
        body.append('<rect x="%s" y="1" width="%s" height="%s" fill="%s"/>' % (f(x0), f(x1 - x0), f(surface - 1), AIR))
        body.append('<rect x="%s" y="%s" width="%s" height="%s" fill="url(#water)"/>'
                    % (f(x0), f(surface), f(x1 - x0), f(h - 1 - surface)))
        body.append('<rect x="%s" y="1" width="%s" height="%d" fill="none" stroke="%s" stroke-width="1"/>'
                    % (f(x0), f(x1 - x0), h - 2, OUTLINE))
        body.append(segment((x0, surface), (x1, surface), SURFACE, 2))
        hit = ((x0 + x1) / 2 + 4, surface)
        body.append(normal(hit[0], 6, h - 6))
        body.append(letter(x1 - 16, 18, name, 16))
        start = along(hit, -alpha, 66, down=False)
        body.append(ray(start, hit))
        body.append(ray(hit, along(hit, cases[name], 60), at=0.5))
    svg("air_water.svg", "a ray passes from air into water at 50 degrees: in C it is refracted towards the normal "
        "at %.1f degrees (n = 1.33); in A it goes on unbent, in B it bends away from the normal, in D it crosses "
        "to the side it came from" % gamma, w, h, body)


def plate():
    """Question 11, at its natural size of 391 x 155 pixels."""
    w, h = 391, 155
    top, bottom = 54.0, 100.0
    alpha = 40.0
    gamma = math.degrees(math.asin(math.sin(math.radians(alpha)) / 1.5))
    body = ['<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (w, h, AIR),
            '<rect x="0" y="%s" width="%d" height="%s" fill="%s"/>' % (f(top), w, f(bottom - top), GLASS),
            segment((0, top), (w, top), GLASS_EDGE, 1.6), segment((0, bottom), (w, bottom), GLASS_EDGE, 1.6)]
    # Each ray: where it enters, its angle inside the glass and its angle after leaving.
    cases = [("A", 54.0, alpha, alpha), ("B", 140.0, gamma, gamma), ("C", 222.0, gamma, alpha),
             ("D", 284.0, 52.0, alpha)]
    above = top - 8
    for name, x, inside, after in cases:
        enter = (x, top)
        start = along(enter, -alpha, above / math.cos(math.radians(alpha)), down=False)
        leave = along(enter, inside, (bottom - top) / math.cos(math.radians(inside)))
        end = along(leave, after, (h - 6 - bottom) / math.cos(math.radians(after)))
        body.append(normal(enter[0], top - 22, top + 14))
        body.append(normal(leave[0], bottom - 14, bottom + 22))
        body.append(ray(start, enter, at=0.5))
        body.append(ray(enter, leave, at=0.5))
        body.append(ray(leave, end, at=0.5))
        body.append(letter(start[0] - 14, start[1] + 12, name, 16))
    svg("plate.svg", "four rays fall at 40 degrees on a glass plate with parallel faces: C is refracted towards "
        "the normal at %.1f degrees (n = 1.5) and leaves parallel to its first path; A goes through unbent, B "
        "does not bend back as it leaves, D bends away from the normal as it enters" % gamma, w, h, body)


def face(x_edge, x_mid, half, samples=24):
    """The points of a circular lens face from its top edge (x_edge, -half) through its middle
    (x_mid, 0) to its bottom edge; a flat face when x_mid equals x_edge."""
    if abs(x_mid - x_edge) < 1e-6:
        return [(x_edge, -half), (x_edge, half)]
    sag = x_mid - x_edge
    r = (half * half + sag * sag) / (2 * abs(sag))
    cx = x_mid - math.copysign(r, sag)
    result = []
    for k in range(samples + 1):
        y = -half + 2 * half * k / samples
        result.append((cx + math.copysign(math.sqrt(r * r - y * y), sag), y))
    return result


def lenses():
    """Question 13, at its natural size of 403 x 141 pixels."""
    w, h = 403, 141
    half = 48.0
    cy = 60.0
    # Each lens: its left face (edge x, middle x) and its right face, about its own centre line.
    shapes = [((-4, -18), (4, 18)),      # 1 biconvex
              ((-15, -4), (15, 4)),      # 2 biconcave
              ((-9, -9), (5, 19)),       # 3 plano-convex
              ((-2, -20), (4, -4)),      # 4 meniscus, thicker in the middle
              ((-9, -9), (13, 3))]       # 5 plano-concave
    body = []
    for i, (left, right) in enumerate(shapes):
        x = 40.0 + i * 80.5
        outline = face(left[0], left[1], half) + list(reversed(face(right[0], right[1], half)))
        body.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>'
                    % (pts([(x + px, cy + py) for px, py in outline]), GLASS, GLASS_EDGE))
        body.append(upright(str(i + 1), x, 134, 16))
    svg("lenses.svg", "five lens sections: 1 biconvex, 2 biconcave, 3 plano-convex, 4 a meniscus thicker in "
        "the middle, 5 plano-concave", w, h, body)


mirror_image()
reflection()
air_water()
plate()
lenses()
