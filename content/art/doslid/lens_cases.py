#!/usr/bin/env python3
"""Writes the five ray drawings of the convex-lens window (case1.svg ... case5.svg).

Each drawing is computed from the thin-lens formula 1/F = 1/d + 1/f: the object, an upright
arrow standing on the main optical axis at the distance d in front of the lens, sends two rays
from its tip: one parallel to the axis, which the lens turns through the far focus, and one
through the optical centre, which goes straight on. The image arrow stands at f = dF / (d - F)
with the height h * f / d (below the axis when f > 0: real and inverted; above it and on the
object's side when f < 0: virtual and upright, reached only by the dashed extensions of the
rays). Run it from this folder after a change and commit the drawings it writes.
"""
from fractions import Fraction
import math
import os

WIDTH, HEIGHT = 754, 268
LENS_X, AXIS_Y = 377, 134
FOCUS = 100          # focal length in pixels
OBJECT = 45          # height of the object arrow in pixels
MARGIN = 6           # rays stop this far from the edges of the drawing

INK = "#1A1A1A"
AXIS = "#404040"
LENS = "#2B4A66"
RAY = "#C9553C"
OBJECT_COLOUR = "#2E7D4F"
IMAGE_COLOUR = "#B0652A"

# Object distances as multiples of the focal length: inside F, at F, between F and 2F, at 2F,
# beyond 2F.
CASES = {1: Fraction(3, 5), 2: Fraction(1), 3: Fraction(3, 2), 4: Fraction(2), 5: Fraction(3)}


def fmt(v):
    return f"{float(v):.2f}".rstrip("0").rstrip(".")


def arrowhead(x, y, dx, dy, colour, size=8.0, half=3.5):
    """A filled arrowhead with its tip at (x, y), pointing along (dx, dy)."""
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    bx, by = x - ux * size, y - uy * size
    px, py = -uy * half, ux * half
    pts = [(x, y), (bx + px, by + py), (bx - px, by - py)]
    return f'<polygon points="{" ".join(f"{fmt(a)},{fmt(b)}" for a, b in pts)}" fill="{colour}"/>'


def segment(x1, y1, x2, y2, colour, width=1.5, dashed=False, arrow_at=None):
    """A straight segment; with arrow_at (0..1) an arrowhead in the direction of travel."""
    dash = ' stroke-dasharray="6,4"' if dashed else ""
    out = [f'<line x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}" stroke="{colour}" '
           f'stroke-width="{width}"{dash}/>']
    if arrow_at is not None:
        t = arrow_at
        tip_x, tip_y = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t
        out.append(arrowhead(tip_x + (x2 - x1) / math.hypot(x2 - x1, y2 - y1) * 4,
                             tip_y + (y2 - y1) / math.hypot(x2 - x1, y2 - y1) * 4, x2 - x1, y2 - y1, colour))
    return out


def run_to_edge(x, y, slope, x_limit):
    """From (x, y) rightwards along the slope until x_limit or the top or bottom margin."""
    end_x = x_limit
    end_y = y + slope * (end_x - x)
    if end_y > HEIGHT - MARGIN:
        end_y = HEIGHT - MARGIN
        end_x = x + (end_y - y) / slope
    elif end_y < MARGIN:
        end_y = MARGIN
        end_x = x + (end_y - y) / slope
    return end_x, end_y


def upright_arrow(x, top_y, colour, dashed=False):
    """An arrow from the axis at x to top_y (above or below the axis), its head at top_y."""
    dash = ' stroke-dasharray="5,3"' if dashed else ""
    direction = -1 if top_y < AXIS_Y else 1
    out = [f'<line x1="{fmt(x)}" y1="{AXIS_Y}" x2="{fmt(x)}" y2="{fmt(top_y - direction * 8)}" '
           f'stroke="{colour}" stroke-width="2.5"{dash}/>']
    out.append(f'<polygon points="{fmt(x)},{fmt(top_y)} {fmt(x - 5)},{fmt(top_y - direction * 11)} '
               f'{fmt(x + 5)},{fmt(top_y - direction * 11)}" fill="{colour}"/>')
    return out


def scaffold():
    """The axis, the lens symbol (a line with outward arrowheads) and the foci F and 2F."""
    out = [f'<line x1="4" y1="{AXIS_Y}" x2="{WIDTH - 4}" y2="{AXIS_Y}" stroke="{AXIS}" stroke-width="1.5"/>',
           f'<line x1="{LENS_X}" y1="16" x2="{LENS_X}" y2="{HEIGHT - 16}" stroke="{LENS}" stroke-width="2.5"/>',
           f'<polygon points="{LENS_X},6 {LENS_X - 7},20 {LENS_X + 7},20" fill="{LENS}"/>',
           f'<polygon points="{LENS_X},{HEIGHT - 6} {LENS_X - 7},{HEIGHT - 20} {LENS_X + 7},{HEIGHT - 20}" fill="{LENS}"/>']
    for k, name in ((1, "F"), (2, "2F")):
        for side in (-1, 1):
            x = LENS_X + side * k * FOCUS
            out.append(f'<circle cx="{x}" cy="{AXIS_Y}" r="3" fill="{INK}"/>')
            # Letters below the axis in front of the lens and above it behind the lens, where
            # no ray and no arrow of any case passes.
            y = AXIS_Y + 20 if side < 0 else AXIS_Y - 9
            out.append(f'<text x="{x}" y="{y}" text-anchor="middle" font-family="Liberation Serif" '
                       f'font-style="italic" font-size="16" fill="{INK}">{name}</text>')
    return out


def drawing(multiple):
    d = multiple * FOCUS
    obj_x = LENS_X - float(d)
    tip_y = AXIS_Y - OBJECT
    out = scaffold()
    out += upright_arrow(obj_x, tip_y, OBJECT_COLOUR)

    # Ray 1: parallel to the axis up to the lens, then through the far focus.
    slope1 = OBJECT / FOCUS
    # Ray 2: through the optical centre, straight on.
    slope2 = OBJECT / float(d)

    if d == FOCUS:
        image = None
    else:
        f = d * FOCUS / (d - FOCUS)                   # 1/F = 1/d + 1/f
        image_x = LENS_X + float(f)
        image_tip = AXIS_Y + OBJECT * float(f / d)   # the image height is h * f / d, inverted
        assert abs((tip_y + slope1 * (image_x - LENS_X)) - image_tip) < 1e-9
        assert abs((AXIS_Y + slope2 * (image_x - LENS_X)) - image_tip) < 1e-9
        image = (image_x, image_tip, f > 0)

    limit = WIDTH - MARGIN
    if image and image[2]:
        limit = min(WIDTH - MARGIN, image[0] + 60)
    out += segment(obj_x, tip_y, LENS_X, tip_y, RAY, arrow_at=0.5)
    end1 = run_to_edge(LENS_X, tip_y, slope1, limit)
    # Its arrowhead half-way between the lens and the focus, clear of the letter F.
    out += segment(LENS_X, tip_y, *end1, RAY, arrow_at=(FOCUS / 2) / (end1[0] - LENS_X))
    end2 = run_to_edge(LENS_X, AXIS_Y, slope2, limit)
    out += segment(obj_x, tip_y, LENS_X, AXIS_Y, RAY, arrow_at=0.5)
    out += segment(LENS_X, AXIS_Y, *end2, RAY, arrow_at=0.5)

    if image:
        image_x, image_tip, real = image
        if real:
            out += upright_arrow(image_x, image_tip, IMAGE_COLOUR)
        else:
            # The refracted rays spread apart; their extensions meet in front of the lens.
            out += segment(LENS_X, tip_y, image_x, image_tip, RAY, width=1.2, dashed=True)
            out += segment(obj_x, tip_y, image_x, image_tip, RAY, width=1.2, dashed=True)
            out += upright_arrow(image_x, image_tip, IMAGE_COLOUR, dashed=True)
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for number, multiple in CASES.items():
        d = multiple * FOCUS
        if d == FOCUS:
            note = "the object at the focus: the rays leave the lens parallel, no image"
        else:
            f = d * FOCUS / (d - FOCUS)
            kind = "real, inverted" if f > 0 else "virtual, upright"
            note = f"d = {fmt(multiple)} F, f = {fmt(f / FOCUS)} F, {kind}, magnification {fmt(abs(f / d))}"
        body = "\n".join(drawing(multiple))
        svg = ('<?xml version="1.0" encoding="UTF-8"?>\n'
               f'<!-- Written by lens_cases.py: case {number}, {note} -->\n'
               f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
               f'viewBox="0 0 {WIDTH} {HEIGHT}" width="{WIDTH}" height="{HEIGHT}">\n{body}\n</svg>\n')
        with open(os.path.join(here, f"case{number}.svg"), "w", encoding="utf-8") as out:
            out.write(svg)


if __name__ == "__main__":
    main()
