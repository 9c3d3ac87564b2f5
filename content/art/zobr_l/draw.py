#!/usr/bin/env python3
"""The eight drawings of the lens-image walkthrough: four stages of the image of a point A in a
thin converging (convex) lens and four in a thin diverging (concave) lens.

Every stage of a construction is drawn from the same points, computed once below, and each
stage is the previous one plus one element. The image point follows from the thin-lens formula
1/F = 1/d + 1/f (f negative for the virtual image of the diverging lens, F negative for that
lens) and is checked against the crossing of the two rays. Run it to rewrite convex1.svg ...
convex4.svg and concave1.svg ... concave4.svg beside it.

The lens is thin: the rays change direction on its middle plane. Places where the screen lays
its verdict over the drawing are kept free: the convex verdict below the image on the right,
the concave one below the axis on the left.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from svgmath import add, f, mul, sub, unit  # noqa: E402

RAY = "#C03020"
AXIS = "#404850"
GLASS, GLASS_EDGE = "#CFE8EE", "#5E8FA3"
INK = "#000000"


def at_x(p, q, x):
    """The point of the straight line through p and q at the abscissa x."""
    return (x, p[1] + (q[1] - p[1]) * (x - p[0]) / (q[0] - p[0]))


def at_y(p, q, y):
    """The point of the straight line through p and q at the height y."""
    return (p[0] + (q[0] - p[0]) * (y - p[1]) / (q[1] - p[1]), y)


def line(a, b, colour, width, dash=None):
    extra = ' stroke-dasharray="%s"' % dash if dash else ""
    return ('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s"%s stroke-linecap="round"/>'
            % (f(a[0]), f(a[1]), f(b[0]), f(b[1]), colour, width, extra))


def arrow(tip, d, colour):
    """An arrowhead with its tip at `tip`, pointing along d."""
    d = unit(*d)
    n = (-d[1], d[0])
    back = add(tip, mul(d, -11))
    left, right = add(back, mul(n, 4.5)), add(back, mul(n, -4.5))
    return '<polygon points="%s,%s %s,%s %s,%s" fill="%s"/>' % (
        f(tip[0]), f(tip[1]), f(left[0]), f(left[1]), f(right[0]), f(right[1]), colour)


def ray(a, b, at=0.6):
    """A stretch of a ray from a to b with its arrowhead in the direction of travel."""
    d = sub(b, a)
    return line(a, b, RAY, 2) + arrow(add(a, mul(d, at)), d, RAY)


def point(at, r=4):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(at[0]), f(at[1]), r, INK)


def letter(text, at, size=20):
    return ('<text x="%s" y="%s" font-family="Liberation Serif" font-style="italic" font-size="%d" fill="%s">%s</text>'
            % (f(at[0]), f(at[1]), size, INK, text))


def indexed(text, index, at):
    """A letter with its lowered index, e.g. A with 1."""
    return letter(text, at) + letter(index, (at[0] + 13, at[1] + 6), 13)


def arc_radius(half_chord, sagitta):
    return (half_chord ** 2 + sagitta ** 2) / (2 * sagitta)


def convex_lens(x, y, half, thick):
    """A biconvex lens: two circular arcs through its ends, bulging by `thick` at the middle."""
    r = f(arc_radius(half, thick))
    top, bottom = (x, y - half), (x, y + half)
    return ('<path d="M %s %s A %s %s 0 0 1 %s %s A %s %s 0 0 1 %s %s Z" fill="%s" stroke="%s" stroke-width="1.5"/>'
            % (f(top[0]), f(top[1]), r, r, f(bottom[0]), f(bottom[1]), r, r, f(top[0]), f(top[1]), GLASS, GLASS_EDGE))


def concave_lens(x, y, half, edge, middle):
    """A biconcave lens: `edge` thick at its ends, `middle` thick at the middle, its two faces
    circular arcs."""
    r = f(arc_radius(half, edge - middle))
    return ('<path d="M %s %s L %s %s A %s %s 0 0 0 %s %s L %s %s A %s %s 0 0 0 %s %s Z" fill="%s" stroke="%s" stroke-width="1.5"/>'
            % (f(x - edge), f(y - half), f(x + edge), f(y - half), r, r, f(x + edge), f(y + half),
               f(x - edge), f(y + half), r, r, f(x - edge), f(y - half), GLASS, GLASS_EDGE))


def lens_plane(x, y, half):
    """The middle plane of the thin lens, where the rays turn, and its optical centre."""
    return [line((x, y - half + 4), (x, y + half - 4), GLASS_EDGE, 1, "3,3"), point((x, y), 2.5)]


def axis(width, y):
    return line((6, y), (width - 6, y), AXIS, 1.5)


def focus(at, label_at):
    return [point(at, 3.5), letter("F", label_at)]


def image_distance(focal, d):
    """The thin-lens formula 1/F = 1/d + 1/f solved for f (all in pixels; negative F for a
    diverging lens gives a negative, virtual f)."""
    return 1.0 / (1.0 / focal - 1.0 / d)


def crossing(p1, d1, p2, d2):
    """The crossing point of the lines p1 + s d1 and p2 + t d2."""
    det = d1[0] * (-d2[1]) - d1[1] * (-d2[0])
    r = sub(p2, p1)
    s = (r[0] * (-d2[1]) - r[1] * (-d2[0])) / det
    return add(p1, mul(d1, s))


def close_to(a, b):
    return math.hypot(*sub(a, b)) < 1e-6


def write(name, width, height, what, elements):
    here = os.path.dirname(os.path.abspath(__file__))
    drawn = []
    for stage, added in enumerate(elements, start=1):
        drawn += added
        with open(os.path.join(here, "%s%d.svg" % (name, stage)), "w", encoding="utf-8") as out:
            out.write('<?xml version="1.0" encoding="UTF-8"?>\n')
            out.write("<!-- Written by draw.py: stage %d of the image of A in %s -->\n" % (stage, what))
            out.write('<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                      'viewBox="0 0 %d %d" width="%d" height="%d">\n' % (width, height, width, height))
            for element in drawn:
                out.write(element + "\n")
            out.write("</svg>\n")


def convex():
    W, H = 754, 268
    Y0 = 120                     # the principal axis
    LX = 360                     # the lens's middle plane; O = (LX, Y0) is the optical centre
    F = 130.0                    # focal length
    O = (LX, Y0)
    A = (48.0, 45.0)             # the point: d = 312 before the lens, 75 above the axis
    d = LX - A[0]
    fd = image_distance(F, d)    # about 223 behind the lens
    A1 = (LX + fd, Y0 + (Y0 - A[1]) * fd / d)  # real and inverted: below the axis
    F_near, F_far = (LX - F, Y0), (LX + F, Y0)

    # Ray 1: parallel to the axis up to the lens, then through the far focus.
    P = (LX, A[1])
    ray1_end = at_x(P, F_far, 626)
    # Ray 2: through the optical centre, straight on.
    ray2_end = at_x(A, O, 676)
    met = crossing(P, sub(F_far, P), A, sub(O, A))
    assert close_to(met, A1), "the rays do not meet where the lens formula puts the image"
    assert fd > 0 and A1[1] > Y0, "a converging lens gives a real, inverted image of this point"
    # The verdict label lies over x 544..705, y 216..249: nothing of the drawing there. The far
    # focus has its letter above the axis, to its right, where no ray passes.
    assert ray1_end[1] < 208 and ray2_end[1] < 208 and A1[1] + 6 < 208

    elements = [
        [axis(W, Y0), convex_lens(LX, Y0, 100, 14)] + lens_plane(LX, Y0, 100)
        + focus(F_near, (F_near[0] - 6, Y0 + 24)) + focus(F_far, (F_far[0] + 5, Y0 - 8))
        + [point(A), letter("A", (A[0] - 6, A[1] - 12))],
        [ray(A, P, 0.55), ray(P, ray1_end, 0.3)],
        [ray(A, O, 0.55), ray(O, ray2_end, 0.5)],
        [point(A1), indexed("A", "1", (A1[0] - 30, A1[1] + 22))],
    ]
    write("convex", W, H, "a thin converging lens", elements)


def concave():
    W, H = 754, 293
    Y0 = 150                     # the principal axis
    LX = 460                     # the lens's middle plane
    F = 175.0                    # focal length (the foci are virtual)
    O = (LX, Y0)
    A = (110.0, 55.0)            # d = 350 before the lens, 95 above the axis
    d = LX - A[0]
    fd = image_distance(-F, d)   # negative: the image stands before the lens, about 117 from it
    A1 = (LX + fd, Y0 - (Y0 - A[1]) * (-fd) / d)  # virtual and upright: above the axis
    F_near, F_far = (LX - F, Y0), (LX + F, Y0)

    # Ray 1: parallel to the axis up to the lens, then away from the axis as if it came from
    # the near focus; its extension back to that focus is dashed.
    P = (LX, A[1])
    ray1_end = at_y(F_near, P, 12)
    # Ray 2: through the optical centre, straight on.
    ray2_end = at_x(A, O, 722)
    met = crossing(P, sub(P, F_near), A, sub(O, A))
    assert close_to(met, A1), "the extension and the second ray do not meet where the lens formula puts the image"
    assert fd < 0 and F_near[0] < A1[0] < LX and A1[1] < Y0, "a diverging lens gives a virtual, upright image between F and the lens"
    # The verdict label lies over x 136..369, y 160..201: only the axis passes there.

    elements = [
        [axis(W, Y0), concave_lens(LX, Y0, 120, 14, 4)] + lens_plane(LX, Y0, 120)
        + focus(F_near, (F_near[0] - 20, Y0 - 8)) + focus(F_far, (F_far[0] - 6, Y0 + 24))
        + [point(A), letter("A", (A[0] - 6, A[1] - 12))],
        [ray(A, P, 0.55), ray(P, ray1_end, 0.6), line(P, F_near, RAY, 1.5, "6,4")],
        [ray(A, O, 0.45), ray(O, ray2_end, 0.5)],
        [point(A1), indexed("A", "1", (A1[0] - 22, A1[1] - 14))],
    ]
    write("concave", W, H, "a thin diverging lens", elements)


convex()
concave()
