#!/usr/bin/env python3
"""Writes sections.svg: six lenses cut along their main optical axis, three convex on the left
of the divider and three concave on the right, in the order of the names below the picture.

Each surface is an arc of a circle through the rim corners with the given sag, or a straight
line for a flat surface. Each half of the picture shares its width out evenly: the gaps between
the edge, the lenses and the divider are all equal, so that no lens comes near the divider.
Under each lens stands its number in the list of names. Run it from this folder after a change
and commit the drawing it writes.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from svgmath import f  # noqa: E402

WIDTH, HEIGHT = 367, 162
DIVIDER = WIDTH / 2
AXIS_Y = 64
HALF = 55                   # half the height of every lens
NUMBER_Y = 146

GLASS, GLASS_EDGE = "#CDE7F6", "#2F6FA3"
DIVIDER_COLOUR = "#C8B88A"
AXIS = "#555555"
INK = "#2B2B2B"

# Each lens: its thickness at the rim and the sags of its left and right faces. A positive sag
# bulges out of the lens, a negative one into it, zero is a flat face.
CONVEX = [(4, 12, 12),               # 1) двоопукла
          (11, 0, 18),          # 2) плоско-опукла
          (3, -8, 22)]          # 3) вгнуто-опукла: both faces curve the same way, the outer more
CONCAVE = [(28, -11, -11),      # 4) двовгнута
           (22, 0, -16),        # 5) плоско-вгнута
           (26, -24, 10)]       # 6) опукло-вгнута: the inner face curves more


def radius(sag):
    return (HALF ** 2 + sag ** 2) / (2 * abs(sag))


def extent(lens):
    """How far the lens reaches to the left and to the right of its rim's left edge."""
    rim, left, right = lens
    return -max(left, 0), rim + max(right, 0)


def face(x, sag, downwards):
    """The path of one face from its rim corner to the other: down the right face, up the left."""
    end = AXIS_Y + HALF if downwards else AXIS_Y - HALF
    if sag == 0:
        return "L%s,%s" % (f(x), end)
    # Going down on the right or up on the left, a clockwise arc bulges out of the lens.
    sweep = 1 if sag > 0 else 0
    r = f(radius(sag))
    return "A%s,%s 0 0 %d %s,%s" % (r, r, sweep, f(x), end)


def lens_path(x, lens):
    rim, left, right = lens
    top, bottom = AXIS_Y - HALF, AXIS_Y + HALF
    return ('<path d="M%s,%s L%s,%s %s L%s,%s %s Z"/>'
            % (f(x), top, f(x + rim), top, face(x + rim, right, True), f(x), bottom, face(x, left, False)))


def place(lenses, start, end):
    """The rim's left edge and the middle of each lens, with equal gaps from start to end."""
    widths = [extent(lens)[1] - extent(lens)[0] for lens in lenses]
    gap = (end - start - sum(widths)) / (len(lenses) + 1)
    placed, x = [], start
    for lens, width in zip(lenses, widths):
        x += gap
        placed.append((x - extent(lens)[0], x + width / 2))
        x += width
    return placed, gap


def main():
    left, gap_left = place(CONVEX, 0, DIVIDER)
    right, gap_right = place(CONCAVE, DIVIDER, WIDTH)
    lenses = CONVEX + CONCAVE
    placed = left + right
    out = ['<line x1="%s" y1="4" x2="%s" y2="158" stroke="%s" stroke-width="1.5"/>' % (f(DIVIDER), f(DIVIDER), DIVIDER_COLOUR),
           '<g fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round">' % (GLASS, GLASS_EDGE)]
    out += [lens_path(x, lens) for (x, _), lens in zip(placed, lenses)]
    out += ['</g>',
            '<g stroke="%s" stroke-width="1" stroke-dasharray="5,3">' % AXIS,
            '<line x1="4" y1="%d" x2="%s" y2="%d"/>' % (AXIS_Y, f(DIVIDER - 5.5), AXIS_Y),
            '<line x1="%s" y1="%d" x2="%d" y2="%d"/>' % (f(DIVIDER + 5.5), AXIS_Y, WIDTH - 4, AXIS_Y),
            '</g>',
            '<g font-family="Liberation Sans" font-size="16" fill="%s">' % INK]
    out += ['<text x="%s" y="%d" text-anchor="middle">%d</text>' % (f(middle), NUMBER_Y, number)
            for number, (_, middle) in enumerate(placed, 1)]
    out.append('</g>')
    svg = ('<?xml version="1.0" encoding="UTF-8"?>\n'
           '<!-- Written by sections.py: six lenses cut along their main optical axis, three convex on '
           'the left, three concave on the right, %s and %s px apart in their halves; under each its '
           'number -->\n'
           '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
           'viewBox="0 0 %d %d" width="%d" height="%d">\n%s\n</svg>\n'
           % (f(gap_left), f(gap_right), WIDTH, HEIGHT, WIDTH, HEIGHT, "\n".join(out)))
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "sections.svg"), "w", encoding="utf-8") as out_file:
        out_file.write(svg)


if __name__ == "__main__":
    main()
