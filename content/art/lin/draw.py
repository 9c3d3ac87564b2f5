#!/usr/bin/env python3
"""Writes lenses.svg: two glass lenses and the light that passes through them.

Above, a converging lens: rays parallel to its main optical axis pass, after the lens, through
its focus F. Below, a diverging lens: the same rays spread after it as if they came from the
focus F in front of it; their extensions back to that focus are dashed. Each lens has its second
focus at the same distance on the other side. The lenses are thin: the rays turn on their
middle plane. Rays, arrowheads and letters are drawn by the helpers of the other lens drawings,
so that all of them look alike. Each letter F stands by its focus where no ray crosses it.
The picture is drawn in the pixels of its box on screen (its viewBox). Run it from this folder
after a change and commit the drawing it writes.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from optical_instruments import INK, RAY, arrowhead, letter, line  # noqa: E402
from svgmath import f  # noqa: E402

WIDTH, HEIGHT = 305, 201
LENS_X = 150
FOCUS = 62
HEIGHTS = (-18, -9, 0, 9, 18)      # of the incoming rays, above (-) and below (+) the axis
START_X = 8
HALF = 28                          # half the height of each lens
SPREAD = 46                        # how far from its axis a spreading ray may go in its half

PANEL, PANEL_EDGE = "#EEF5FA", "#C9D7E0"
AXIS = "#6F7A82"
GLASS, GLASS_EDGE = "#CDE7F6", "#2F6FA3"
SHINE = "#FFFFFF"
RAY_WIDTH, HEAD = 1.6, 7.0


def radius(sag):
    return (HALF ** 2 + sag ** 2) / (2 * sag)


def converging_lens(axis_y, sag):
    top, bottom, r = axis_y - HALF, axis_y + HALF, f(radius(sag))
    return ('<path d="M%d,%d A%s,%s 0 0 1 %d,%d A%s,%s 0 0 1 %d,%d Z" fill="%s" stroke="%s" stroke-width="2" '
            'stroke-linejoin="round"/>' % (LENS_X, top, r, r, LENS_X, bottom, r, r, LENS_X, top, GLASS, GLASS_EDGE))


def diverging_lens(axis_y, half_rim, sag):
    top, bottom, r = axis_y - HALF, axis_y + HALF, f(radius(sag))
    left, right = LENS_X - half_rim, LENS_X + half_rim
    return ('<path d="M%d,%d L%d,%d A%s,%s 0 0 0 %d,%d L%d,%d A%s,%s 0 0 0 %d,%d Z" fill="%s" stroke="%s" '
            'stroke-width="2" stroke-linejoin="round"/>'
            % (left, top, right, top, r, r, right, bottom, left, bottom, r, r, left, top, GLASS, GLASS_EDGE))


def ray(a, b, at):
    """A stretch of a ray with its arrowhead at the fraction `at` of its length."""
    return line(a, b, RAY, RAY_WIDTH) + "\n" + arrowhead(a, b, RAY, at, HEAD)


def at_x(a, b, x):
    """The fraction of the stretch a-b at which it reaches the abscissa x."""
    return (x - a[0]) / (b[0] - a[0])


def focus(x, y, letter_x, letter_y):
    return ('<circle cx="%s" cy="%s" r="2.6" fill="%s"/>\n' % (f(x), f(y), INK)
            + letter(letter_x, letter_y, "F", size=16))


def main():
    top_axis, bottom_axis = 50, 150
    out = ['<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (WIDTH, HEIGHT, PANEL),
           '<line x1="0" y1="100.5" x2="%d" y2="100.5" stroke="%s" stroke-width="1"/>' % (WIDTH, PANEL_EDGE),
           line((4, top_axis), (WIDTH - 4, top_axis), AXIS, 1),
           line((4, bottom_axis), (WIDTH - 4, bottom_axis), AXIS, 1),
           converging_lens(top_axis, 7),
           diverging_lens(bottom_axis, 8, 6),
           line((148, 32), (148, 44), SHINE, 2),
           line((146, 126), (146, 136), SHINE, 2)]

    # The converging lens: each ray turns towards the focus behind it and goes on through it.
    far = (WIDTH - 7, top_axis)
    for h in HEIGHTS:
        start, turn = (START_X, top_axis + h), (LENS_X, top_axis + h)
        end = (far[0], top_axis + h - h * (far[0] - LENS_X) / FOCUS)
        out.append(ray(start, turn, at_x(start, turn, 60)))
        out.append(ray(turn, end, at_x(turn, end, 268)) if h else line(turn, end, RAY, RAY_WIDTH))

    # The diverging lens: each ray turns away from the axis, along the line from the focus in
    # front of the lens; it ends where it would leave the lower half of the picture.
    front_focus = (LENS_X - FOCUS, bottom_axis)
    for h in HEIGHTS:
        start, turn = (START_X, bottom_axis + h), (LENS_X, bottom_axis + h)
        end_x = min(262, front_focus[0] + SPREAD * FOCUS / abs(h)) if h else 262
        end = (end_x, bottom_axis + h * (end_x - front_focus[0]) / FOCUS)
        out.append(ray(start, turn, at_x(start, turn, 60)))
        if h:
            out.append(line(front_focus, turn, RAY, 1, dash="3,2.5"))
            out.append(ray(turn, end, at_x(turn, end, 217)))
        else:
            out.append(line(turn, end, RAY, RAY_WIDTH))

    # The foci, each lettered where the rays leave room: under the beam in front of a lens,
    # just below and behind the focus where the rays of the converging lens cross.
    out.append(focus(LENS_X - FOCUS, top_axis, LENS_X - FOCUS, 85))
    out.append(focus(LENS_X + FOCUS, top_axis, LENS_X + FOCUS + 3, 67))
    out.append(focus(LENS_X - FOCUS, bottom_axis, LENS_X - FOCUS, 185))
    out.append(focus(LENS_X + FOCUS, bottom_axis, LENS_X + FOCUS + 14, 165))

    svg = ('<?xml version="1.0" encoding="UTF-8"?>\n'
           '<!-- Written by draw.py: a converging lens gathers rays parallel to its axis at the focus F '
           'behind it, a diverging lens spreads them as if from the focus F in front of it (%d px from '
           'each lens); both foci of each lens marked -->\n'
           '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
           'viewBox="0 0 %d %d" width="%d" height="%d">\n%s\n</svg>\n'
           % (FOCUS, WIDTH, HEIGHT, WIDTH, HEIGHT, "\n".join(out)))
    with open(os.path.join(HERE, "lenses.svg"), "w", encoding="utf-8") as out_file:
        out_file.write(svg)


if __name__ == "__main__":
    main()
