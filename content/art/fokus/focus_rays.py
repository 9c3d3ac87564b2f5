#!/usr/bin/env python3
"""Writes focus.svg: a converging lens gathering rays parallel to its main optical axis.

Four rays come from the left parallel to the axis at the heights +-45 and +-90 pixels; the lens
(drawn as a thin biconvex lens, turning the rays in its middle plane) sends each of them
through the focus behind it, at the focal length FOCUS from the lens, and on beyond it. The
focus in front of the lens, at the same distance, is marked as well. Run it from this folder
after a change and commit the drawing it writes.
"""
import math
import os

WIDTH, HEIGHT = 759, 280
LENS_X, AXIS_Y = 380, 140
FOCUS = 190
HEIGHTS = (-90, -45, 45, 90)   # heights of the incoming rays above (-) and below (+) the axis
START_X, END_X = 14, 745
# The radius of a face that bulges 12 pixels over the half-height of 116.
RADIUS = (116 ** 2 + 12 ** 2) / (2 * 12)

INK = "#1A1A1A"
AXIS = "#404040"
LENS = "#2B4A66"
GLASS = "#D6E8F5"
RAY = "#C9553C"


def fmt(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def arrowhead(x, y, dx, dy, size=9.0, half=3.8):
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    bx, by = x - ux * size, y - uy * size
    px, py = -uy * half, ux * half
    pts = [(x, y), (bx + px, by + py), (bx - px, by - py)]
    return f'<polygon points="{" ".join(f"{fmt(a)},{fmt(b)}" for a, b in pts)}" fill="{RAY}"/>'


def line(x1, y1, x2, y2, colour=RAY, width=1.6):
    return (f'<line x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}" '
            f'stroke="{colour}" stroke-width="{width}"/>')


def main():
    out = [line(4, AXIS_Y, WIDTH - 4, AXIS_Y, AXIS, 1.5),
           # The lens: two circular arcs, 232 pixels tall and 24 thick in the middle.
           f'<path d="M {LENS_X},24 A {fmt(RADIUS)} {fmt(RADIUS)} 0 0 1 {LENS_X},{HEIGHT - 24} '
           f'A {fmt(RADIUS)} {fmt(RADIUS)} 0 0 1 {LENS_X},24 Z" fill="{GLASS}" stroke="{LENS}" stroke-width="1.6"/>']
    focus_x = LENS_X + FOCUS
    for h in HEIGHTS:
        y = AXIS_Y + h
        out.append(line(START_X, y, LENS_X, y))
        out.append(arrowhead(150, y, 1, 0))
        # Through the focus and on, with the slope the focus gives.
        slope = (AXIS_Y - y) / FOCUS
        end_y = y + slope * (END_X - LENS_X)
        out.append(line(LENS_X, y, END_X, end_y))
        mid_x = LENS_X + FOCUS * 0.55
        out.append(arrowhead(mid_x, y + slope * (mid_x - LENS_X), 1, slope))
        after_x = focus_x + 110
        out.append(arrowhead(after_x, y + slope * (after_x - LENS_X), 1, slope))
    for x in (LENS_X - FOCUS, focus_x):
        out.append(f'<circle cx="{x}" cy="{AXIS_Y}" r="3.5" fill="{INK}"/>')
    body = "\n".join(out)
    svg = ('<?xml version="1.0" encoding="UTF-8"?>\n'
           '<!-- Written by focus_rays.py: rays parallel to the main optical axis of a converging '
           'lens meet at its focus; both foci marked -->\n'
           f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
           f'viewBox="0 0 {WIDTH} {HEIGHT}" width="{WIDTH}" height="{HEIGHT}">\n{body}\n</svg>\n')
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "focus.svg"), "w", encoding="utf-8") as f:
        f.write(svg)


if __name__ == "__main__":
    main()
