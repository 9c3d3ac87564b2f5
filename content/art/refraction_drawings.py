#!/usr/bin/env python3
"""Computes the refraction drawings of the explanation windows pr_zal, pov_vid and spektr and
writes them as SVG sources next to this file:

    python3 content/art/refraction_drawings.py

Every ray is traced with the law of refraction, n1 sin(a) = n2 sin(b): water n = 1.33, glass
n = 1.5 (the critical angles follow: about 49 degrees for water, 42 for glass). The spectrum
gives red the smallest index and violet the largest, so that violet is bent most.

Qt's SVG renderer knows no clip paths or markers, so clipping and arrowheads are computed here.
A stretched picture is drawn in the pixels of its box on screen (its viewBox), so that angles
and circles look true after the picture file has been scaled into the box.
"""
import math
import os
from svgmath import f, pts, unit

HERE = os.path.dirname(os.path.abspath(__file__))

# One palette for all the drawings.
AIR = "#E8F5FB"
WATER_TOP, WATER_BOTTOM = "#A9D1EE", "#5E9FD2"
SURFACE = "#4A90C8"
GLASS, GLASS_EDGE = "#CFE8EE", "#5E8FA3"
OUTLINE = "#6E7A86"
RAY = "#D93A2B"
TABLE, TABLE_EDGE = "#B07A4A", "#6B4427"
PENCIL_EDGE = "#8A6A1E"
SPECTRUM = ["#E03C31", "#F28A2E", "#F6D33C", "#5DB84A", "#5BC0EB", "#3A5BC7", "#7A4CB5"]

N_WATER = 1.33
N_GLASS = 1.5


def refract(d, normal, n1, n2):
    """Direction of the refracted ray for unit direction d hitting a surface with unit normal
    `normal` pointing back towards the incoming side; None when the light is totally reflected."""
    cos_i = -(d[0] * normal[0] + d[1] * normal[1])
    eta = n1 / n2
    k = 1 - eta * eta * (1 - cos_i * cos_i)
    if k < 0:
        return None
    c = eta * cos_i - math.sqrt(k)
    return unit(eta * d[0] + c * normal[0], eta * d[1] + c * normal[1])


def reflect(d, normal):
    dot = d[0] * normal[0] + d[1] * normal[1]
    return d[0] - 2 * dot * normal[0], d[1] - 2 * dot * normal[1]


def arrowhead(x1, y1, x2, y2, colour, at=0.55, size=9.0, opacity=1.0):
    """A filled arrowhead on the segment, pointing in its direction of travel."""
    dx, dy = unit(x2 - x1, y2 - y1)
    tip = (x1 + (x2 - x1) * at + dx * size / 2, y1 + (y2 - y1) * at + dy * size / 2)
    back = (tip[0] - dx * size, tip[1] - dy * size)
    half = size * 0.42
    left = (back[0] - dy * half, back[1] + dx * half)
    right = (back[0] + dy * half, back[1] - dx * half)
    return '<polygon points="%s" fill="%s" fill-opacity="%s"/>' % (pts([tip, left, right]), colour, f(opacity))


def ray(x1, y1, x2, y2, colour=RAY, width=2.2, opacity=1.0, at=0.55, head=9.0):
    return ('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-opacity="%s" stroke-linecap="round"/>'
            % (f(x1), f(y1), f(x2), f(y2), colour, f(width), f(opacity))
            + arrowhead(x1, y1, x2, y2, colour, at, head, opacity))


def dashed(x1, y1, x2, y2, colour=OUTLINE, width=1.2):
    return ('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-dasharray="5,4"/>'
            % (f(x1), f(y1), f(x2), f(y2), colour, f(width)))


def arc(cx, cy, r, a1, a2, colour=OUTLINE, width=1.2):
    """An arc between two directions given as angles in degrees (0 = right, 90 = down)."""
    p1 = (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))
    p2 = (cx + r * math.cos(math.radians(a2)), cy + r * math.sin(math.radians(a2)))
    sweep = 1 if a2 > a1 else 0
    return ('<path d="M%s,%s A%s,%s 0 0 %d %s,%s" fill="none" stroke="%s" stroke-width="%s"/>'
            % (f(p1[0]), f(p1[1]), f(r), f(r), sweep, f(p2[0]), f(p2[1]), colour, f(width)))


def clip(polygon, inside, cut):
    """Sutherland-Hodgman clipping of a polygon against one half-plane: inside(p) tells whether
    a point is kept, cut(p, q) gives the crossing of the edge p-q with the boundary."""
    result = []
    for i, p in enumerate(polygon):
        q = polygon[(i + 1) % len(polygon)]
        if inside(p):
            result.append(p)
            if not inside(q):
                result.append(cut(p, q))
        elif inside(q):
            result.append(cut(p, q))
    return result


def clip_convex(polygon, window):
    """Clips a polygon to a convex window whose corners run clockwise on screen."""
    for i, a in enumerate(window):
        b = window[(i + 1) % len(window)]

        def side(p, a=a, b=b):
            return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])

        def cut(p, q, side=side):
            sp, sq = side(p), side(q)
            t = sp / (sp - sq)
            return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)

        polygon = clip(polygon, lambda p, side=side: side(p) >= 0, cut)
        if not polygon:
            break
    return polygon


def cut_at_y(y0):
    def cut(p, q):
        t = (y0 - p[1]) / (q[1] - p[1])
        return (p[0] + (q[0] - p[0]) * t, y0)
    return cut


def svg(name, comment, width, height, body, view=None):
    view = view or (width, height)
    text = ('<?xml version="1.0" encoding="UTF-8"?>\n<!-- %s -->\n'
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            'viewBox="0 0 %s %s" width="%d" height="%d">\n%s\n</svg>\n'
            % (comment, f(view[0]), f(view[1]), width, height, "\n".join(body)))
    path = os.path.join(HERE, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def gradient(ident, y1, y2, top, bottom):
    return ('<linearGradient id="%s" x1="0" y1="%s" x2="0" y2="%s" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
            % (ident, f(y1), f(y2), top, bottom))


# ---------------------------------------------------------------------------------------------
def refraction_scheme():
    """Air above, water below: the incident ray, the weak reflected ray and the refracted ray
    bent towards the normal, with the two angles marked by arcs."""
    size, surface = 225, 112.0
    o = (112.5, surface)
    alpha = 50.0
    gamma = math.degrees(math.asin(math.sin(math.radians(alpha)) / N_WATER))
    d_in = (math.sin(math.radians(alpha)), math.cos(math.radians(alpha)))
    start = (0.0, o[1] - o[0] / d_in[0] * d_in[1])
    d_out = (math.sin(math.radians(gamma)), math.cos(math.radians(gamma)))
    end = (o[0] + 112 * d_out[0], o[1] + 112 * d_out[1])
    d_back = (d_in[0], -d_in[1])
    back = (o[0] + 100 * d_back[0], o[1] + 100 * d_back[1])
    body = [
        "<defs>%s</defs>" % gradient("water", surface, size, WATER_TOP, WATER_BOTTOM),
        '<rect x="0" y="0" width="%d" height="%s" fill="%s"/>' % (size, f(surface), AIR),
        '<rect x="0" y="%s" width="%d" height="%s" fill="url(#water)"/>' % (f(surface), size, f(size - surface)),
        '<line x1="0" y1="%s" x2="%d" y2="%s" stroke="%s" stroke-width="2"/>' % (f(surface), size, f(surface), SURFACE),
        dashed(o[0], 10, o[0], size - 10),
        arc(o[0], o[1], 34, -90 - alpha, -90),
        arc(o[0], o[1], 40, 90 - gamma, 90),
        ray(o[0], o[1], back[0], back[1], opacity=0.45, width=1.6, head=8),
        ray(start[0], start[1], o[0], o[1]),
        ray(o[0], o[1], end[0], end[1]),
        '<circle cx="%s" cy="%s" r="2.2" fill="%s"/>' % (f(o[0]), f(o[1]), OUTLINE),
    ]
    svg("pr_zal/scheme.svg",
        "A ray passes from air into water at 50 degrees of incidence and is refracted at %.1f degrees (n = 1.33), "
        "towards the dashed normal; a weak part of it is reflected" % gamma, size, size, body)


def optical_disc():
    """The optical disc on its stand: a scale of degrees around the rim, a glass half-cylinder
    at the centre and an illuminator on the rim that sends a narrow beam to the centre."""
    w, h = 220, 176
    c = (110.0, 78.0)
    r = 66.0
    alpha = 50.0
    gamma = math.degrees(math.asin(math.sin(math.radians(alpha)) / N_GLASS))
    body = [
        '<rect x="0" y="0" width="%d" height="%d" fill="#EEF3F6"/>' % (w, h),
        '<rect x="56" y="160" width="108" height="11" rx="3" fill="#8A96A3" stroke="%s" stroke-width="1.5"/>' % OUTLINE,
        '<rect x="104" y="138" width="12" height="23" fill="#A9B4BE" stroke="%s" stroke-width="1.5"/>' % OUTLINE,
        '<circle cx="%s" cy="%s" r="%s" fill="#FFFFFF" stroke="%s" stroke-width="1.5"/>' % (f(c[0]), f(c[1]), f(r), OUTLINE),
        '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="0.8"/>' % (f(c[0]), f(c[1]), f(r - 9), OUTLINE),
    ]
    for deg in range(0, 360, 5):
        inner = r - (12 if deg % 90 == 0 else 9 if deg % 10 == 0 else 5)
        a = math.radians(deg)
        body.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s"/>'
                    % (f(c[0] + inner * math.cos(a)), f(c[1] + inner * math.sin(a)),
                       f(c[0] + r * math.cos(a)), f(c[1] + r * math.sin(a)), OUTLINE,
                       "1.2" if deg % 10 == 0 else "0.7"))
    gr = 40.0
    body += [
        '<path d="M%s,%s A%s,%s 0 0 0 %s,%s Z" fill="%s" fill-opacity="0.9" stroke="%s" stroke-width="1.5"/>'
        % (f(c[0] - gr), f(c[1]), f(gr), f(gr), f(c[0] + gr), f(c[1]), GLASS, GLASS_EDGE),
        dashed(c[0], c[1] - r + 3, c[0], c[1] + r - 3),
        '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="1"/>'
        % (f(c[0] - r + 3), f(c[1]), f(c[0] + r - 3), f(c[1]), OUTLINE),
    ]
    # The beam: from the illuminator to the centre, into the glass, and out through the curved
    # face along a radius, where it is not bent again.
    d_in = (math.sin(math.radians(alpha)), math.cos(math.radians(alpha)))
    src = (c[0] - (r - 6) * d_in[0], c[1] - (r - 6) * d_in[1])
    d_glass = (math.sin(math.radians(gamma)), math.cos(math.radians(gamma)))
    rim = (c[0] + (r - 4) * d_glass[0], c[1] + (r - 4) * d_glass[1])
    back = (c[0] + (r - 14) * d_in[0], c[1] - (r - 14) * d_in[1])
    body += [
        ray(c[0], c[1], back[0], back[1], opacity=0.45, width=1.4, head=7),
        ray(src[0], src[1], c[0], c[1], width=2, head=8),
        ray(c[0], c[1], rim[0], rim[1], width=2, head=8),
    ]
    # The illuminator: a small box on the rim, turned towards the centre.
    ang = math.degrees(math.atan2(d_in[1], d_in[0]))
    lamp = (c[0] - (r + 3) * d_in[0], c[1] - (r + 3) * d_in[1])
    body.append('<g transform="translate(%s,%s) rotate(%s)">'
                '<rect x="-11" y="-6" width="17" height="12" rx="2" fill="#4F5B66" stroke="#2F3840" stroke-width="1"/>'
                '<rect x="5" y="-3" width="3" height="6" fill="#F6D33C"/></g>' % (f(lamp[0]), f(lamp[1]), f(ang)))
    svg("pr_zal/disc.svg",
        "The optical disc: a degree scale, a glass half-cylinder at the centre, a beam from the illuminator at 50 degrees "
        "refracted into the glass at %.1f degrees (n = 1.5) and leaving the curved face unbent" % gamma, w, h, body)


def right_arrow(cx, cy, length, height, flip=False):
    """An arrow as a polygon, pointing right (or left when flipped), centred on (cx, cy)."""
    half, shaft = length / 2, height * 0.32
    head = length * 0.36
    shape = [(-half, -shaft), (half - head, -shaft), (half - head, -height / 2), (half, 0),
             (half - head, height / 2), (half - head, shaft), (-half, shaft)]
    s = -1 if flip else 1
    return [(cx + s * x, cy + y) for x, y in shape]


def goblets():
    """Two water-filled glasses before a card of arrows pointing right: through the water each
    glass, a converging lens, shows the arrows turned round and enlarged."""
    w, h = 220, 146
    body = [
        '<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (w, h, AIR),
        '<rect x="6" y="10" width="208" height="100" fill="#FFFFFF" stroke="%s" stroke-width="1.5"/>' % OUTLINE,
        '<rect x="0" y="122" width="%d" height="%d" fill="%s"/>' % (w, h - 122, TABLE),
        '<line x1="0" y1="122" x2="%d" y2="122" stroke="%s" stroke-width="1.5"/>' % (w, TABLE_EDGE),
    ]
    row_y, step = 58.0, 26.0
    for i in range(8):
        body.append('<polygon points="%s" fill="#3A5BC7"/>' % pts(right_arrow(23 + i * step, row_y, 18, 12)))
    for cx in (70.0, 152.0):
        top, bottom, half = 26.0, 94.0, 21.0

        # The bowl's outline as a convex polygon, sampled from two cubic curves.
        def bez(p0, p1, p2, p3, t):
            u = 1 - t
            return tuple(u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * d
                         for a, b, c, d in zip(p0, p1, p2, p3))
        left = [bez((cx - half, top), (cx - half - 9, top + 34), (cx - 22, bottom), (cx, bottom), k / 16) for k in range(17)]
        right = [bez((cx, bottom), (cx + 22, bottom), (cx + half + 9, top + 34), (cx + half, top), k / 16) for k in range(1, 17)]
        bowl = left + right  # anticlockwise on screen: from the left rim down and up to the right rim
        water_level = 38.0
        water = clip(bowl, lambda p: p[1] >= water_level, cut_at_y(water_level))
        window = list(reversed(water))  # clockwise on screen
        body.append('<polygon points="%s" fill="#FFFFFF"/>' % pts(water))
        for k in (-1, 0, 1):
            arrow = right_arrow(cx + k * step * 1.5, row_y + 2, 18 * 1.5, 12 * 1.5, flip=True)
            part = clip_convex(arrow, window)
            if part:
                body.append('<polygon points="%s" fill="#3A5BC7"/>' % pts(part))
        body += [
            '<polygon points="%s" fill="%s" fill-opacity="0.35"/>' % (pts(water), WATER_BOTTOM),
            '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="1.2"/>'
            % (f(water[0][0]), f(water_level), f(water[-1][0]), f(water_level), SURFACE),
            '<polyline points="%s" fill="none" stroke="%s" stroke-width="1.5"/>' % (pts(bowl), OUTLINE),
            '<ellipse cx="%s" cy="%s" rx="%s" ry="3" fill="none" stroke="%s" stroke-width="1.2"/>' % (f(cx), f(top), f(half), OUTLINE),
            '<rect x="%s" y="%s" width="5" height="20" fill="%s" fill-opacity="0.6" stroke="%s" stroke-width="1.2"/>'
            % (f(cx - 2.5), f(bottom), GLASS, OUTLINE),
            '<ellipse cx="%s" cy="%s" rx="19" ry="4.5" fill="%s" stroke="%s" stroke-width="1.2"/>'
            % (f(cx), f(bottom + 21), GLASS, OUTLINE),
            '<path d="M%s,%s C%s,%s %s,%s %s,%s" fill="none" stroke="#FFFFFF" stroke-width="2.2" stroke-opacity="0.8" stroke-linecap="round"/>'
            % (f(cx - 20), f(top + 10), f(cx - 25), f(top + 30), f(cx - 20), f(top + 46), f(cx - 12), f(top + 56)),
        ]
    svg("pr_zal/goblets.svg",
        "Two glasses full of water stand before a card with a row of arrows pointing right; "
        "through the water the arrows are seen pointing left and enlarged", w, h, body)


def pencil_polygons(p_top, p_bottom, width):
    """A pencil from its eraser end to its sharpened tip, as coloured polygons."""
    d = unit(p_bottom[0] - p_top[0], p_bottom[1] - p_top[1])
    n = (-d[1], d[0])
    length = math.hypot(p_bottom[0] - p_top[0], p_bottom[1] - p_top[1])

    def at(s, t):  # s along the pencil, t across it (from -1 to 1)
        return (p_top[0] + d[0] * s + n[0] * t * width / 2, p_top[1] + d[1] * s + n[1] * t * width / 2)

    wood, lead = length - 22, length - 7
    return [
        ([at(0, -1), at(9, -1), at(9, 1), at(0, 1)], "#F28AA0"),
        ([at(9, -1), at(16, -1), at(16, 1), at(9, 1)], "#A9B4BE"),
        ([at(16, -1), at(wood, -1), at(wood, 1), at(16, 1)], "#F6D33C"),
        ([at(16, -0.2), at(wood, -0.2), at(wood, 0.2), at(16, 0.2)], "#E0B52A"),
        ([at(wood, -1), at(lead, -0.32), at(lead, 0.32), at(wood, 1)], "#E8C89A"),
        ([at(lead, -0.32), at(length, 0), at(lead, 0.32)], "#3C3C3C"),
    ]


def seen_through_cylinder(x, depth, radius, n):
    """Where a point of a round glass of water, x from its axis and `depth` behind the plane
    through the axis, is seen from far in front: the ray that leaves the glass at height h,
    refracted at the wall, passes at depth z the place h - (z + sqrt(R^2 - h^2)) tan(theta - phi);
    this is solved for h (the place rises with h all the way to the wall for the depths drawn)."""
    def crossing(h):
        theta = math.asin(h / radius)
        phi = math.asin(math.sin(theta) / n)
        return h - (depth + math.sqrt(radius * radius - h * h)) * math.tan(theta - phi)
    sign, x = (1 if x >= 0 else -1), abs(x)
    assert x < crossing(radius * 0.99), (x, depth)
    low, high = 0.0, radius * 0.999999
    for _ in range(60):
        mid = (low + high) / 2
        if crossing(mid) < x:
            low = mid
        else:
            high = mid
    return sign * (low + high) / 2


def densify(polygon, step=2.0):
    """The polygon with extra corners along its edges, so that a curved mapping bends them."""
    result = []
    for i, p in enumerate(polygon):
        q = polygon[(i + 1) % len(polygon)]
        pieces = max(1, int(math.hypot(q[0] - p[0], q[1] - p[1]) / step))
        result += [(p[0] + (q[0] - p[0]) * k / pieces, p[1] + (q[1] - p[1]) * k / pieces) for k in range(pieces)]
    return result


def glass_of_water():
    """A pencil leans in a round glass of water, its tip on the bottom and its side on the back
    of the rim. Seen from the side, the water bends the rays at the glass wall like a lens: the
    part under water looks wider, further from the glass's axis and more aslant, broken off at
    the surface. The pencil lies in an upright plane DEPTH behind the axis, where the wall
    enlarges more than in the middle, so that the break is wider than the pencil. The glass is
    seen a little from above: a circle of it at depth z shows `tilt` z / R higher."""
    w, h = 220, 250
    cx, half = 110.0, 62.0
    rim, base, level = 40.0, 212.0, 100.0
    rim_tilt, level_tilt = 7.0, 4.0          # half the height of the rim's and the surface's ellipses
    depth = 30.0
    tip_x = -20.0                            # the tip's place on the bottom, from the axis
    # Where the pencil's line meets the back of the rim, the bottom and the surface, on screen.
    rest = (cx + math.sqrt(half * half - depth * depth), rim - rim_tilt * depth / half)
    tip = (cx + tip_x, base - rim_tilt * depth / half)
    surface = level - level_tilt * depth / half
    slope = (rest[0] - tip[0]) / (rest[1] - tip[1])
    p_top, p_bottom = (tip[0] + slope * (12 - tip[1]), 12.0), tip
    body = [
        "<defs>%s</defs>" % gradient("water", level, base, WATER_TOP, WATER_BOTTOM),
        '<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (w, h, AIR),
        '<rect x="0" y="222" width="%d" height="%d" fill="%s"/>' % (w, h - 222, TABLE),
        '<line x1="0" y1="222" x2="%d" y2="222" stroke="%s" stroke-width="1.5"/>' % (w, TABLE_EDGE),
        '<ellipse cx="%s" cy="%s" rx="%s" ry="8" fill="%s" fill-opacity="0.6"/>' % (f(cx), f(base + 4), f(half + 4), TABLE_EDGE),
        '<path d="M%s,%s L%s,%s A%s,7 0 0 0 %s,%s L%s,%s A%s,4 0 0 0 %s,%s Z" fill="url(#water)" fill-opacity="0.85"/>'
        % (f(cx - half), f(level), f(cx - half), f(base), f(half), f(cx + half), f(base), f(cx + half), f(level),
           f(half), f(cx - half), f(level)),
        # The back of the rim, behind the pencil that leans on it.
        '<path d="M%s,%s A%s,%s 0 0 1 %s,%s" fill="none" stroke="%s" stroke-width="1.5"/>'
        % (f(cx - half), f(rim), f(half), f(rim_tilt), f(cx + half), f(rim), OUTLINE),
    ]
    parts = pencil_polygons(p_top, p_bottom, 10.0)
    # Above the water the pencil is seen as it is.
    for polygon, colour in parts:
        kept = clip(polygon, lambda p: p[1] <= surface, cut_at_y(surface))
        if kept:
            body.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="1"/>' % (pts(kept), colour, PENCIL_EDGE))
    # Under the water every point is seen where the rays through the round wall put it.
    for polygon, colour in parts:
        kept = clip(polygon, lambda p: p[1] >= surface, cut_at_y(surface))
        if kept:
            seen = [(cx + seen_through_cylinder(x - cx, depth, half, N_WATER), y) for x, y in densify(kept)]
            body.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="1"/>' % (pts(seen), colour, PENCIL_EDGE))
    body += [
        '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" fill-opacity="0.3" stroke="%s" stroke-width="1.5"/>'
        % (f(cx), f(level), f(half), f(level_tilt), WATER_TOP, SURFACE),
        '<path d="M%s,%s L%s,%s A%s,7 0 0 0 %s,%s L%s,%s" fill="none" stroke="%s" stroke-width="1.5"/>'
        % (f(cx - half), f(rim), f(cx - half), f(base), f(half), f(cx + half), f(base), f(cx + half), f(rim), OUTLINE),
        # The front of the rim, before the pencil.
        '<path d="M%s,%s A%s,%s 0 0 0 %s,%s" fill="none" stroke="%s" stroke-width="1.5"/>'
        % (f(cx - half), f(rim), f(half), f(rim_tilt), f(cx + half), f(rim), OUTLINE),
        '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="#FFFFFF" stroke-opacity="0.8" stroke-width="3" stroke-linecap="round"/>'
        % (f(cx - half + 8), f(rim + 14), f(cx - half + 8), f(base - 16)),
    ]
    svg("pr_zal/glass.svg",
        "A pencil leaning in a round glass of water looks broken at the surface: under water it is seen "
        "through the curved wall (n = 1.33), wider, shifted away from the glass's axis and more aslant", w, h, body)


def total_reflection():
    """A lamp at the bottom of a pond sends rays up to the surface at growing angles of
    incidence: partly reflected and refracted, then grazing the surface at the critical angle,
    then wholly reflected."""
    vw, vh = 657.0, 361.0  # the box on screen, 9855 x 5415 twips
    surface = 130.0
    s = (80.0, 330.0)
    critical = math.degrees(math.asin(1 / N_WATER))
    body = [
        "<defs>%s</defs>" % gradient("water", surface, vh, WATER_TOP, WATER_BOTTOM),
        '<rect x="0" y="0" width="%s" height="%s" fill="%s"/>' % (f(vw), f(surface), AIR),
        '<rect x="0" y="%s" width="%s" height="%s" fill="url(#water)"/>' % (f(surface), f(vw), f(vh - surface)),
        '<line x1="0" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="2"/>' % (f(surface), f(vw), f(surface), SURFACE),
        '<rect x="0" y="%s" width="%s" height="14" fill="#8C7A5B"/>' % (f(vh - 14), f(vw)),
    ]
    rays = []
    for alpha in (0.0, 22.0, 38.0, critical, 65.0):
        a = math.radians(alpha)
        hit = (s[0] + (s[1] - surface) * math.tan(a), surface)
        if alpha > 0:
            rays.append(dashed(hit[0], surface - 48, hit[0], surface + 48))
        rays.append(ray(s[0], s[1], hit[0], hit[1], at=0.6))
        d = (math.sin(a), -math.cos(a))
        back = reflect(d, (0.0, 1.0))
        out = None if alpha >= critical - 1e-6 else refract(d, (0.0, 1.0), N_WATER, 1.0)
        if alpha > critical + 1e-6:
            # Total reflection: all the light goes back down, to the right edge of the picture.
            length = (vw - hit[0]) / back[0]
            rays.append(ray(hit[0], hit[1], hit[0] + back[0] * length, hit[1] + back[1] * length, at=0.5))
            continue
        if out is None:  # at the critical angle the refracted ray grazes the surface
            rays.append(ray(hit[0], surface - 1.5, hit[0] + 130, surface - 1.5, at=0.6))
            rays.append(arc(hit[0], hit[1], 36, 90, 90 + alpha))
        elif out[1] < -1e-9:
            length = surface / -out[1]
            rays.append(ray(hit[0], hit[1], hit[0] + out[0] * length, 0.0, at=0.55))
        else:
            rays.append(ray(hit[0], hit[1], hit[0], 0.0, at=0.55))
        if alpha > 0:
            rays.append(ray(hit[0], hit[1], hit[0] + back[0] * 120, hit[1] + back[1] * 120, opacity=0.45, width=1.6, head=8))
    body += rays
    body += [
        '<circle cx="%s" cy="%s" r="16" fill="#FFF1A0" fill-opacity="0.45"/>' % (f(s[0]), f(s[1])),
        '<circle cx="%s" cy="%s" r="8" fill="#F6D33C" stroke="#8A6A1E" stroke-width="1.5"/>' % (f(s[0]), f(s[1])),
        '<rect x="%s" y="%s" width="8" height="7" fill="#6E7A86"/>' % (f(s[0] - 4), f(s[1] + 7)),
    ]
    svg("pov_vid/scheme.svg",
        "Rays from a lamp under water meet the surface at 0, 22, 38, %.1f (the critical angle for n = 1.33) and 65 degrees: "
        "the first are partly reflected and refracted away from the normal, the critical one grazes the surface, "
        "the last is wholly reflected" % critical, 887, 546, body, view=(vw, vh))


def prism_spectrum():
    """A narrow beam of white light from a lamp through a slit falls on a glass prism; each
    colour is refracted twice with its own index, red least and violet most, and the fan of
    colours falls on a white screen."""
    vw, vh = 590.0, 337.0  # the box on screen, 8850 x 5055 twips
    apex = (290.0, 48.0)
    side = 200.0
    left = (apex[0] - side / 2, apex[1] + side * math.sqrt(3) / 2)
    right = (apex[0] + side / 2, left[1])
    # Indices of the seven colours' edges, from red to violet, about 1.5 for glass; the spread
    # is larger than in real glass so that the colours can be told apart.
    edges = [1.49 + 0.08 * k / 7 for k in range(8)]
    mean = (edges[0] + edges[-1]) / 2
    # The beam falls so that the middle colour passes the prism parallel to its base.
    incidence = math.degrees(math.asin(mean * 0.5))
    heading = math.radians(30.0 - incidence)
    d = (math.cos(heading), math.sin(heading))
    p = (apex[0] + 0.45 * (left[0] - apex[0]), apex[1] + 0.45 * (left[1] - apex[1]))
    slit_x, lamp_x, screen_x = 104.0, 40.0, 556.0
    slit = (slit_x, p[1] - (p[0] - slit_x) * d[1] / d[0])
    lamp = (lamp_x, p[1] - (p[0] - lamp_x) * d[1] / d[0])
    n_left = unit(-(left[1] - apex[1]), left[0] - apex[0])   # outward normal of the left face
    n_left = n_left if n_left[0] < 0 else (-n_left[0], -n_left[1])
    n_right = unit(right[1] - apex[1], -(right[0] - apex[0]))
    n_right = n_right if n_right[0] > 0 else (-n_right[0], -n_right[1])

    def trace(n):
        inside = refract(d, n_left, 1.0, n)
        # Where the ray inside meets the right face (apex + t (right - apex)).
        ex, ey = right[0] - apex[0], right[1] - apex[1]
        den = inside[0] * ey - inside[1] * ex
        u = ((apex[0] - p[0]) * ey - (apex[1] - p[1]) * ex) / den
        out_point = (p[0] + inside[0] * u, p[1] + inside[1] * u)
        out = refract(inside, (-n_right[0], -n_right[1]), n, 1.0)
        k = (screen_x - out_point[0]) / out[0]
        return out_point, (screen_x, out_point[1] + out[1] * k)

    traced = [trace(n) for n in edges]
    body = [
        '<rect x="0" y="0" width="%s" height="%s" fill="#27313D"/>' % (f(vw), f(vh)),
        '<rect x="0" y="%s" width="%s" height="%s" fill="#323E4C"/>' % (f(vh - 40), f(vw), f(40)),
        '<rect x="%s" y="96" width="10" height="236" fill="#F4F4F0" stroke="#A9B4BE" stroke-width="1"/>' % f(screen_x - 2),
        '<circle cx="%s" cy="%s" r="22" fill="#FFF1A0" fill-opacity="0.25"/>' % (f(lamp[0]), f(lamp[1])),
        '<circle cx="%s" cy="%s" r="12" fill="#FFF6C8" stroke="#C9B76A" stroke-width="1.5"/>' % (f(lamp[0]), f(lamp[1])),
        '<rect x="%s" y="%s" width="10" height="12" fill="#8A96A3"/>' % (f(lamp[0] - 5), f(lamp[1] + 11)),
        # The plate with the slit through which the beam passes.
        '<rect x="%s" y="%s" width="8" height="%s" fill="#8A96A3"/>' % (f(slit_x - 4), f(slit[1] + 4), f(vh - 40 - slit[1] - 4)),
        '<rect x="%s" y="96" width="8" height="%s" fill="#8A96A3"/>' % (f(slit_x - 4), f(slit[1] - 4 - 96)),
        ray(lamp[0], lamp[1], p[0], p[1], colour="#FFFFFF", width=3, at=0.78, head=11),
    ]
    for k in range(7):
        (a_out, a_screen), (b_out, b_screen) = traced[k], traced[k + 1]
        body.append('<polygon points="%s" fill="%s" fill-opacity="0.55"/>' % (pts([p, a_out, b_out]), SPECTRUM[k]))
        body.append('<polygon points="%s" fill="%s"/>' % (pts([a_out, a_screen, b_screen, b_out]), SPECTRUM[k]))
    # The direction of travel, marked on the middle of the coloured fan.
    middle = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(traced[3], traced[4])]
    body.append(arrowhead(middle[0][0], middle[0][1], middle[1][0], middle[1][1], "#27313D", at=0.82, size=9))
    body.append('<polygon points="%s" fill="%s" fill-opacity="0.3" stroke="#BFE3F5" stroke-width="1.8"/>'
                % (pts([apex, right, left]), GLASS))
    svg("spektr/prism.svg",
        "White light from a lamp passes a slit and a 60-degree glass prism; refracted twice with indices from "
        "1.49 (red) to 1.57 (violet), the colours fan out onto a white screen, red bent least at the top, violet most "
        "at the bottom", 718, 497, body, view=(vw, vh))
    return traced


if __name__ == "__main__":
    refraction_scheme()
    optical_disc()
    goblets()
    glass_of_water()
    total_reflection()
    for out_point, at_screen in prism_spectrum():
        print("spectrum edge leaves the prism at (%.1f, %.1f), meets the screen at y = %.1f" % (*out_point, at_screen[1]))
