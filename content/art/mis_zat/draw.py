#!/usr/bin/env python3
"""The lunar eclipse: the Earth between the Sun and the Moon, the Earth's shadow cones computed
from the tangents common to the Sun's and the Earth's circles, with the Moon inside the full
shadow; and the Moon's look as it passes through the Earth's shadow.
Run it to rewrite scheme.svg and phases.svg beside it. Not to scale."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "zatemn"))
from draw import circle_polygon, clip_convex, half_disc, header, meets_circle, oriented, pts, tangent_points  # noqa: E402


def scheme():
    W, H = 220, 388              # drawn at its own size
    axis = 110.0
    sun, rs = (axis, 40.0), 46.0
    earth, re = (axis, 205.0), 30.0
    moon, rm = (axis, 330.0), 11.0
    d = earth[1] - sun[1]
    vertex = (axis, earth[1] + d * re / (rs - re))        # the end of the Earth's full shadow
    cross = (axis, sun[1] + d * rs / (rs + re))           # where the inner tangents cross
    half_width_at_moon = re * (1 - (moon[1] - earth[1]) / (vertex[1] - earth[1]))
    assert half_width_at_moon > rm * 1.4, "the Moon must lie wholly inside the full shadow"

    def at_y(p, q, y):
        t = (y - p[1]) / (q[1] - p[1])
        return (p[0] + t * (q[0] - p[0]), y)

    sun_out = sorted(tangent_points(sun, rs, vertex), key=lambda p: p[0])
    earth_out = sorted(tangent_points(earth, re, vertex), key=lambda p: p[0])
    sun_in = sorted(tangent_points(sun, rs, cross), key=lambda p: p[0])
    earth_in = sorted(tangent_points(earth, re, cross), key=lambda p: p[0])
    bottom = H + 2.0
    # The full shadow, between the outer tangents, cut by the picture's bottom edge.
    umbra = [earth_out[0], at_y(earth_out[0], vertex, bottom), at_y(earth_out[1], vertex, bottom), earth_out[1]]
    # The penumbra, between the inner tangents: the left one comes from the Sun's right side.
    left_in, right_in = (sun_in[1], earth_in[0]), (sun_in[0], earth_in[1])
    penumbra = [earth_in[0], at_y(*left_in, bottom), at_y(*right_in, bottom), earth_in[1]]

    moon_disc = circle_polygon(moon, rm)
    s = [header(W, H, "the scheme of a lunar eclipse")]
    s.append('<rect x="0" y="0" width="%d" height="%d" fill="#0E1A36"/>' % (W, H))
    for x, y in ((18, 120), (200, 140), (30, 250), (190, 260), (60, 370), (170, 365), (14, 20), (206, 30)):
        s.append('<circle cx="%d" cy="%d" r="1" fill="#C8D2E8"/>' % (x, y))
    s.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#FFD84A" stroke="#F0A020" stroke-width="3"/>' % (sun + (rs,)))
    for a, b in (left_in, right_in):
        s.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="#FFE27A" stroke-width="1.5"/>' % (a + at_y(a, b, bottom)))
    for a, b in zip(sun_out, earth_out):
        s.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="#FFE27A" stroke-width="1.5"/>' % (a + at_y(b, vertex, bottom)))
    s.append('<polygon points="%s" fill="#8A96AA" fill-opacity="0.4"/>' % pts(penumbra))
    s.append('<polygon points="%s" fill="#05070C"/>' % pts(umbra))
    # The Earth, its day side towards the Sun.
    s.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#3A8AE0"/>' % (earth + (re,)))
    s.append('<path d="M 96 190 C 106 182 122 186 120 198 C 118 208 104 206 100 214 C 94 220 86 210 90 200 Z" fill="#4FA356"/>')
    s.append(half_disc(earth, re, math.pi / 2, "#0A1E40").replace('fill=', 'fill-opacity="0.45" fill='))
    # The Moon in the full shadow: no sunlight reaches it straight, only the dim red light
    # that the Earth's air bends into the shadow.
    s.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#8A3B24"/>' % (moon + (rm,)))
    s.append("</svg>\n")
    assert len(moon_disc) > 0
    with open(os.path.join(HERE, "scheme.svg"), "w", encoding="utf-8") as out:
        out.write("\n".join(s))


def phases():
    W, H = 321, 266              # in the proportions of the box the picture fills
    r = 21.0
    shadow_r = 2.6 * r           # the Earth's full shadow at the Moon's distance
    s = [header(W, H, "the Moon passing through the Earth's shadow, seven moments")]
    s.append('<rect x="0" y="0" width="%d" height="%d" fill="#0B1128"/>' % (W, H))
    # The Moon moves left to right along a gentle arc; the shadow's centre stays on the axis
    # of the arc's middle, so the Moon enters it with its left edge and leaves with its right.
    offsets = [-82.0, -62.0, -40.0, 0.0, 40.0, 62.0, 82.0]
    for i, offset in enumerate(offsets):
        c = (28 + i * 44.0, 200 - 120 * math.sin(math.pi * i / 6))
        shadow_c = (c[0] - offset, c[1])
        disc = circle_polygon(c, r)
        shade = clip_convex(disc, oriented(circle_polygon(shadow_c, shadow_r, 240)))
        total = abs(offset) + r <= shadow_r
        if total:
            s.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#9A4A2C"/>' % (c + (r,)))
            continue
        s.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ECE6D6"/>' % (c + (r,)))
        for x, y, rr in ((-6, -5, 5), (7, 4, 4), (-2, 9, 3)):
            s.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#D2CBB8"/>' % (c[0] + x, c[1] + y, rr))
        if shade:
            s.append('<polygon points="%s" fill="#3A1A14"/>' % pts(shade))
    s.append("</svg>\n")
    with open(os.path.join(HERE, "phases.svg"), "w", encoding="utf-8") as out:
        out.write("\n".join(s))


if __name__ == "__main__":
    scheme()
    phases()
