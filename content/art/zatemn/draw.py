#!/usr/bin/env python3
"""The solar eclipse: the Moon between the Sun and the Earth, its shadow cones computed from the
tangents common to the Sun's and the Moon's circles, and the Sun seen at totality.
Run it to rewrite scheme.svg and corona.svg beside it. Not to scale: the Sun is far larger and
farther, but the cones follow from the circles as drawn."""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def tangent_points(centre, r, outer):
    """Points where the lines from the point `outer` touch the circle (centre, r)."""
    dx, dy = outer[0] - centre[0], outer[1] - centre[1]
    dist = math.hypot(dx, dy)
    phi = math.atan2(dy, dx)
    theta = math.acos(r / dist)
    return [(centre[0] + r * math.cos(phi + s * theta), centre[1] + r * math.sin(phi + s * theta)) for s in (-1, 1)]


def meets_circle(p, q, centre, r):
    """The first point where the line from p towards q meets the circle (centre, r)."""
    d = (q[0] - p[0], q[1] - p[1])
    f = (p[0] - centre[0], p[1] - centre[1])
    a, b, c = d[0] ** 2 + d[1] ** 2, 2 * (f[0] * d[0] + f[1] * d[1]), f[0] ** 2 + f[1] ** 2 - r * r
    t = (-b - math.sqrt(b * b - 4 * a * c)) / (2 * a)
    return (p[0] + t * d[0], p[1] + t * d[1])


def circle_polygon(centre, r, n=180):
    return [(centre[0] + r * math.cos(2 * math.pi * k / n), centre[1] + r * math.sin(2 * math.pi * k / n)) for k in range(n)]


def clip(polygon, a, b):
    """Keeps the part of the polygon on the left of the directed line a -> b (y down: the side
    where the cross product is negative)."""
    def inside(p):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) <= 0

    def crossing(p, q):
        x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
        x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
        den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
        return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

    out = []
    for i, p in enumerate(polygon):
        q = polygon[(i + 1) % len(polygon)]
        if inside(p):
            out.append(p)
            if not inside(q):
                out.append(crossing(p, q))
        elif inside(q):
            out.append(crossing(p, q))
    return out


def clip_convex(polygon, hull):
    """The part of `polygon` inside the convex polygon `hull` (listed so that its inside is on
    the left of each edge as `clip` reads it)."""
    for i, a in enumerate(hull):
        polygon = clip(polygon, a, hull[(i + 1) % len(hull)])
        if not polygon:
            break
    return polygon


def oriented(hull):
    """The hull in the order whose inside `clip` keeps."""
    area = sum(hull[i][0] * hull[(i + 1) % len(hull)][1] - hull[(i + 1) % len(hull)][0] * hull[i][1] for i in range(len(hull)))
    return hull if area < 0 else hull[::-1]


def pts(polygon):
    return " ".join("%.1f,%.1f" % p for p in polygon)


def header(w, h, comment):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<!-- Written by draw.py: %s -->\n'
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="0 0 %d %d" width="%d" height="%d">\n'
            % (comment, w, h, w, h))


def half_disc(centre, r, facing, fill):
    """The half of a disc that faces the direction `facing` (an angle)."""
    a0, a1 = facing - math.pi / 2, facing + math.pi / 2
    p0 = (centre[0] + r * math.cos(a0), centre[1] + r * math.sin(a0))
    p1 = (centre[0] + r * math.cos(a1), centre[1] + r * math.sin(a1))
    return '<path d="M %.1f %.1f A %.1f %.1f 0 0 1 %.1f %.1f Z" fill="%s"/>' % (p0[0], p0[1], r, r, p1[0], p1[1], fill)


def scheme():
    W, H = 493, 197              # in the proportions of the box the picture fills
    axis = 98.0
    sun, rs = (20.0, axis), 54.0
    moon, rm = (330.0, axis), 12.0
    earth, re = (440.0, axis), 40.0
    d = moon[0] - sun[0]
    vertex = (moon[0] + d * rm / (rs - rm), axis)          # where the Moon's full shadow ends
    cross = (sun[0] + d * rs / (rs + rm), axis)            # where the inner tangents cross
    assert earth[0] - re < vertex[0] < earth[0], "the full shadow must just reach the Earth"

    # External tangents (the edge of the full shadow) and internal ones (the edge of the penumbra).
    sun_out, moon_out = tangent_points(sun, rs, vertex), tangent_points(moon, rm, vertex)
    sun_in, moon_in = tangent_points(sun, rs, cross), tangent_points(moon, rm, cross)

    def beyond(p, q, x):
        """The point of the line p -> q at abscissa x."""
        t = (x - p[0]) / (q[0] - p[0])
        return (p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1]))

    # The internal tangent through the upper point of the Moon comes from the lower part of the Sun.
    sun_in_sorted = sorted(sun_in, key=lambda p: p[1])
    moon_in_sorted = sorted(moon_in, key=lambda p: p[1])
    pen_upper = (sun_in_sorted[1], moon_in_sorted[0])
    pen_lower = (sun_in_sorted[0], moon_in_sorted[1])
    penumbra = oriented([moon_in_sorted[0], beyond(*pen_upper, earth[0]), beyond(*pen_lower, earth[0]), moon_in_sorted[1]])
    # In space the penumbra ends where its edges meet the Earth's surface.
    q_upper, q_lower = meets_circle(*pen_upper, earth, re), meets_circle(*pen_lower, earth, re)
    moon_out_sorted = sorted(moon_out, key=lambda p: p[1])
    umbra = oriented([moon_out_sorted[0], vertex, moon_out_sorted[1]])

    earth_disc = circle_polygon(earth, re)
    on_earth_pen = clip_convex(earth_disc, penumbra)
    on_earth_umb = clip_convex(earth_disc, umbra)

    s = [header(W, H, "the scheme of a solar eclipse")]
    s.append('<rect x="0" y="0" width="%d" height="%d" fill="#0E1A36"/>' % (W, H))
    for x, y in ((120, 20), (190, 170), (250, 35), (285, 160), (395, 22), (470, 180), (160, 110), (365, 150), (215, 75)):
        s.append('<circle cx="%d" cy="%d" r="1" fill="#C8D2E8"/>' % (x, y))
    s.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#FFD84A" stroke="#F0A020" stroke-width="3"/>' % (sun + (rs,)))
    # The light that grazes the Moon, along the four common tangents.
    for a, b in (pen_upper, pen_lower):
        s.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="#FFE27A" stroke-width="1.5"/>' % (a + beyond(a, b, earth[0] - 30)))
    for a, b in zip(sorted(sun_out, key=lambda p: p[1]), moon_out_sorted):
        s.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="#FFE27A" stroke-width="1.5"/>' % (a + vertex))
    s.append('<path d="M %.1f %.1f L %.1f %.1f A %.1f %.1f 0 0 0 %.1f %.1f L %.1f %.1f Z" fill="#8A96AA" fill-opacity="0.45"/>'
             % (moon_in_sorted[0] + q_upper + (re, re) + q_lower + moon_in_sorted[1]))
    s.append('<polygon points="%s" fill="#05070C"/>' % pts(umbra))
    # The Earth, lit from the Sun's side, with the shadows on its surface.
    s.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#3A8AE0"/>' % (earth + (re,)))
    s.append('<path d="M 430 72 C 445 62 462 70 458 84 C 452 96 438 92 432 100 C 426 108 418 96 422 86 Z" fill="#4FA356"/>')
    s.append('<path d="M 424 112 C 436 108 446 118 440 128 C 434 134 424 130 420 122 Z" fill="#4FA356"/>')
    s.append(half_disc(earth, re, 0.0, "#0A1E40").replace('fill=', 'fill-opacity="0.4" fill='))
    s.append('<polygon points="%s" fill="#101820" fill-opacity="0.25"/>' % pts(on_earth_pen))
    s.append('<polygon points="%s" fill="#000000"/>' % pts(on_earth_umb))
    # The Moon: lit on the Sun's side, dark on the Earth's.
    s.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#4A4E58"/>' % (moon + (rm,)))
    s.append(half_disc(moon, rm, math.pi, "#C9CCD2"))
    s.append("</svg>\n")
    with open(os.path.join(HERE, "scheme.svg"), "w", encoding="utf-8") as out:
        out.write("\n".join(s))


def corona():
    W, H = 202, 197
    c, r = (101.0, 98.5), 40.0
    s = [header(W, H, "the Sun at totality: the Moon's black disc inside the pearly corona")]
    s.append('<defs><radialGradient id="glow" cx="%.1f" cy="%.1f" r="92" gradientUnits="userSpaceOnUse">'
             '<stop offset="0.40" stop-color="#FFFFFF"/><stop offset="0.52" stop-color="#E6ECFF"/>'
             '<stop offset="0.75" stop-color="#7C8CC0" stop-opacity="0.55"/><stop offset="1" stop-color="#0A0E22" stop-opacity="0"/>'
             '</radialGradient></defs>' % c)
    s.append('<rect x="0" y="0" width="%d" height="%d" fill="#0A0E22"/>' % (W, H))
    # Streamers of the corona: soft tapering petals from the limb, the longest near the Sun's
    # equator, each drawn twice, a wide faint one under a narrow brighter one.
    for angle, length in ((-12, 96), (8, 80), (172, 98), (192, 78), (60, 52), (115, 56), (245, 54), (300, 50)):
        a = math.radians(angle)
        for spread, opacity in ((0.42, 0.22), (0.2, 0.35)):
            b1 = (c[0] + r * math.cos(a - spread), c[1] + r * math.sin(a - spread))
            b2 = (c[0] + r * math.cos(a + spread), c[1] + r * math.sin(a + spread))
            tip = (c[0] + length * math.cos(a), c[1] + length * math.sin(a))
            mid = (length + r) / 2
            k1 = (c[0] + mid * math.cos(a - spread * 0.6), c[1] + mid * math.sin(a - spread * 0.6))
            k2 = (c[0] + mid * math.cos(a + spread * 0.6), c[1] + mid * math.sin(a + spread * 0.6))
            s.append('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Z" fill="#E4EAFF" fill-opacity="%.2f"/>'
                     % (b1 + k1 + tip + k2 + b2 + (opacity,)))
    s.append('<circle cx="%.1f" cy="%.1f" r="92" fill="url(#glow)"/>' % c)
    # Two small red prominences at the edge, then the Moon's disc.
    for angle in (210, 330):
        a = math.radians(angle)
        s.append('<circle cx="%.1f" cy="%.1f" r="4" fill="#FF5A6A"/>' % (c[0] + (r + 1) * math.cos(a), c[1] + (r + 1) * math.sin(a)))
    s.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#050508"/>' % (c + (r,)))
    s.append("</svg>\n")
    with open(os.path.join(HERE, "corona.svg"), "w", encoding="utf-8") as out:
        out.write("\n".join(s))


if __name__ == "__main__":
    scheme()
    corona()
