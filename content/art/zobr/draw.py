#!/usr/bin/env python3
"""The nine stages of the construction of a point's image in a plane mirror.

Every stage is drawn from the same points, computed once below, and each stage is the previous
one plus one element. Run it to rewrite stage1.svg ... stage9.svg beside it.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from svgmath import add, mul, sub, unit  # noqa: E402

W, H = 388, 291          # the picture's own pixels
MX = 200.0               # the mirror: the vertical line x = MX
S = (110.0, 150.0)       # the point source
S1 = (2 * MX - S[0], S[1])  # its image, symmetric to S about the mirror
P1 = (MX, 88.0)          # where the first ray meets the mirror
P2 = (MX, 222.0)         # where the second ray meets the mirror

RAY = "#C03020"
NORMAL = "#5A5A5A"
ANGLE = "#1E50B4"
INK = "#000000"


def reflect(d):
    """Direction after reflection in the vertical mirror: the normal is horizontal."""
    return (-d[0], d[1])


def until_y(p, d, y):
    """The point where the line from p along d reaches the height y."""
    return add(p, mul(d, (y - p[1]) / d[1]))


def f(v):
    return "%.1f" % v


def line(a, b, colour, width, dash=None):
    extra = ' stroke-dasharray="%s"' % dash if dash else ""
    return ('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s"%s stroke-linecap="round"/>'
            % (f(a[0]), f(a[1]), f(b[0]), f(b[1]), colour, width, extra))


def arrow(at, d, colour):
    """An arrowhead with its tip at `at`, pointing along d."""
    d = unit(*d)
    n = (-d[1], d[0])
    back = add(at, mul(d, -11))
    left, right = add(back, mul(n, 4.5)), add(back, mul(n, -4.5))
    return '<polygon points="%s,%s %s,%s %s,%s" fill="%s"/>' % (
        f(at[0]), f(at[1]), f(left[0]), f(left[1]), f(right[0]), f(right[1]), colour)


def ray(a, b):
    """A ray from a to b with its arrowhead past the middle, in the direction of travel."""
    d = sub(b, a)
    tip = add(a, mul(d, 0.62))
    return line(a, b, RAY, 2) + arrow(tip, d, RAY)


def arc(centre, r, a0, a1, colour):
    """An arc of radius r around centre from direction angle a0 to a1 (radians, y down)."""
    p0 = add(centre, (r * math.cos(a0), r * math.sin(a0)))
    p1 = add(centre, (r * math.cos(a1), r * math.sin(a1)))
    sweep = 1 if a1 > a0 else 0
    return ('<path d="M %s %s A %s %s 0 0 %d %s %s" fill="none" stroke="%s" stroke-width="1.5"/>'
            % (f(p0[0]), f(p0[1]), r, r, sweep, f(p1[0]), f(p1[1]), colour))


def letter(text, at, size=20, colour=INK):
    return ('<text x="%s" y="%s" font-family="Liberation Serif" font-style="italic" font-size="%d" fill="%s">%s</text>'
            % (f(at[0]), f(at[1]), size, colour, text))


def point(at):
    return '<circle cx="%s" cy="%s" r="4" fill="%s"/>' % (f(at[0]), f(at[1]), INK)


# The first ray, its reflection and the extension of the reflection behind the mirror. Both
# extensions end just past S1, so that its letter, to the right of the point, stands clear.
d1 = unit(*sub(P1, S))
r1 = reflect(d1)
r1_end = until_y(P1, r1, 12.0)
e1_end = add(S1, mul(unit(*sub(S1, P1)), 10))
# The second ray, at another angle.
d2 = unit(*sub(P2, S))
r2 = reflect(d2)
r2_end = until_y(P2, r2, 282.0)
e2_end = add(S1, mul(unit(*sub(S1, P2)), 10))

ALPHA_R = 30


def alpha_label(angle_from, angle_to):
    mid = (angle_from + angle_to) / 2
    at = add(P1, (44 * math.cos(mid) - 6, 44 * math.sin(mid) + 6))
    return letter("α", at, 18, ANGLE)


# Mirror: a vertical line with its hatching behind (on the side away from the source).
mirror = [line((MX, 14), (MX, 277), "#203040", 3)]
for y in range(18, 276, 12):
    mirror.append(line((MX + 1.5, y), (MX + 10, y + 8), "#203040", 1.2))
source = [point(S), letter("S", (S[0] - 22, S[1] - 8))]

# Angles around P1 in SVG's y-down frame: the perpendicular points along angle pi.
a_in = math.atan2(S[1] - P1[1], S[0] - P1[0])           # towards S (below: positive y)
a_out = math.atan2(r1_end[1] - P1[1], r1_end[0] - P1[0])  # along the reflected ray (above)
a_out_pos = a_out + 2 * math.pi if a_out < 0 else a_out

elements = [
    mirror + source,                                                        # 1
    [ray(S, P1)],                                                           # 2
    [line((MX - 92, P1[1]), (MX + 24, P1[1]), NORMAL, 1.2, "7,3,2,3")],     # 3
    [arc(P1, ALPHA_R, a_in, math.pi, ANGLE), alpha_label(a_in, math.pi)],   # 4
    [ray(P1, r1_end), arc(P1, ALPHA_R, math.pi, a_out_pos, ANGLE), alpha_label(math.pi, a_out_pos)],  # 5
    [line(P1, e1_end, RAY, 1.5, "6,4")],                                    # 6
    [ray(S, P2)],                                                           # 7
    [ray(P2, r2_end), line(P2, e2_end, RAY, 1.5, "6,4")],                   # 8
    [point(S1), letter("S", (S1[0] + 10, S1[1] + 7)), letter("1", (S1[0] + 22, S1[1] + 13), 13)],  # 9
]

# The equal angles: the arcs of incidence and reflection span the same angle at P1.
assert abs((math.pi - a_in) - (a_out_pos - math.pi)) < 1e-9, "the angles differ"
# The extensions of both reflected rays pass through S1.
for p, r in ((P1, r1), (P2, r2)):
    back = (-r[0], -r[1])
    t = (S1[0] - p[0]) / back[0]
    assert abs(p[1] + back[1] * t - S1[1]) < 1e-9, "an extension misses S1"

here = os.path.dirname(os.path.abspath(__file__))
drawn = []
for stage, added in enumerate(elements, start=1):
    drawn += added
    with open(os.path.join(here, "stage%d.svg" % stage), "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="UTF-8"?>\n')
        out.write("<!-- Written by draw.py: stage %d of the construction of the image of S in a plane mirror -->\n" % stage)
        out.write('<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                  'viewBox="0 0 %d %d" width="%d" height="%d">\n' % (W, H, W, H))
        for element in drawn:
            out.write(element + "\n")
        out.write("</svg>\n")
