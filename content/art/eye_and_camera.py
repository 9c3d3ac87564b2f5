#!/usr/bin/env python3
"""Computes the drawings of the cameras, eye and vision-defect windows and writes them as SVG
sources next to this file (fotoaparat/, oko/, vady/):

    python3 content/art/eye_and_camera.py

The optics of the eye is taken as one thin lens in the plane of the crystalline lens; a spectacle
lens is a second thin lens in front of it. Rays are traced with the thin-lens rule: at a lens of
focal length F a ray at height y turns by -y/F (a ray through the optical centre goes straight on,
a ray parallel to the axis passes through the focus). The spectacle lens that corrects an eye is
the one that brings parallel rays together on the retina: 1/(Fs - s) = 1/L - 1/Fe, with Fe the
focal length of the eye, L the distance from its lens to the retina and s the distance between
the two lenses. The eye's image of a candle stands where 1/F = 1/d + 1/f puts it. Extensions of
rays are dashed. A stretched picture is drawn in the pixels of its box on screen (its viewBox), so
that circles stay round after the picture file has been scaled into the box.
"""
import math
import os

OUT = os.path.dirname(os.path.abspath(__file__))

# The palette of the other light drawings.
RAY = "#D93A2B"
OUTLINE = "#2B2B2B"
GLASS = "#CFE8EE"
GLASS_EDGE = "#5E8FA3"


def f(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return s if s != "-0" else "0"


def svg(name, w, h, comment, body):
    text = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!-- %s -->\n'
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="0 0 %s %s" width="%s" height="%s">\n'
            '%s</svg>\n') % (comment, f(w), f(h), f(w), f(h), "".join(body))
    path = os.path.join(OUT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def line(x1, y1, x2, y2, color=RAY, width=1.5, dash=None, cap="round"):
    d = ' stroke-dasharray="%s"' % dash if dash else ""
    return '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="%s"%s/>\n' % (
        f(x1), f(y1), f(x2), f(y2), color, f(width), cap, d)


def arrowhead(x1, y1, x2, y2, at=0.5, size=5.0, color=RAY):
    """A filled arrowhead on the segment, its tip at fraction `at`, pointing from 1 to 2."""
    dx, dy = x2 - x1, y2 - y1
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    tx, ty = x1 + dx * at + ux * size / 2, y1 + dy * at + uy * size / 2
    bx, by = tx - ux * size, ty - uy * size
    px, py = -uy * size * 0.42, ux * size * 0.42
    return '<polygon points="%s,%s %s,%s %s,%s" fill="%s"/>\n' % (
        f(tx), f(ty), f(bx + px), f(by + py), f(bx - px), f(by - py), color)


def ray(points, arrows=(), color=RAY, width=1.5, size=5.0):
    """A polyline ray; `arrows` lists (segment index, fraction) where arrowheads stand."""
    out = ['<polyline points="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"/>\n' % (
        " ".join("%s,%s" % (f(x), f(y)) for x, y in points), color, f(width))]
    for seg, at in arrows:
        (x1, y1), (x2, y2) = points[seg], points[seg + 1]
        out.append(arrowhead(x1, y1, x2, y2, at, size, color))
    return "".join(out)


def converging_lens(x, cy, half, thick, fill=GLASS, edge=GLASS_EDGE, width=1.5):
    """Biconvex lens section: two circular arcs through the ends, `thick` wide in the middle."""
    # Arc of a circle through (x, cy-half), (x+thick/2, cy), (x, cy+half).
    s = thick / 2.0
    r = (half * half + s * s) / (2 * s)
    return '<path d="M%s,%s A%s,%s 0 0 1 %s,%s A%s,%s 0 0 1 %s,%s Z" fill="%s" stroke="%s" stroke-width="%s"/>\n' % (
        f(x), f(cy - half), f(r), f(r), f(x), f(cy + half), f(r), f(r), f(x), f(cy - half), fill, edge, f(width))


def diverging_lens(x, cy, half, edge_w, mid_w, fill=GLASS, edge=GLASS_EDGE, width=1.5):
    """Biconcave lens section: flat ends `edge_w` wide, `mid_w` wide on the axis."""
    a = edge_w / 2.0
    s = (edge_w - mid_w) / 2.0  # depth of each hollow
    r = (half * half + s * s) / (2 * s)
    return ('<path d="M%s,%s L%s,%s A%s,%s 0 0 0 %s,%s L%s,%s A%s,%s 0 0 0 %s,%s Z" fill="%s" stroke="%s" stroke-width="%s"/>\n' % (
        f(x - a), f(cy - half), f(x + a), f(cy - half), f(r), f(r), f(x + a), f(cy + half),
        f(x - a), f(cy + half), f(r), f(r), f(x - a), f(cy - half), fill, edge, f(width)))


# ---------------------------------------------------------------------------------------------
# The schematic eye of the ray drawings: a sphere of radius R; the cornea bulges in front; the
# crystalline lens stands `lens_off` behind the front of the sphere; the retina lines the back.
# The optics of the whole eye is taken as one thin lens in the plane of the crystalline lens.

class Eye:
    def __init__(self, cx, cy, R):
        self.cx, self.cy, self.R = cx, cy, R
        self.lens_x = cx - R * 0.70
        self.retina_x = cx + R - 1.5  # inner surface of the retina on the axis
        self.L = self.retina_x - self.lens_x
        self.pupil = R * 0.36

    def retina_hit(self, x0, y0, slope):
        """Where a ray from (x0, y0) with dy/dx = slope meets the retina (back half of the sphere)."""
        r = self.R - 1.5
        # (x0 + t - cx)^2 + (y0 + slope t - cy)^2 = r^2, larger root
        ax = x0 - self.cx
        ay = y0 - self.cy
        a = 1 + slope * slope
        b = 2 * (ax + slope * ay)
        c = ax * ax + ay * ay - r * r
        t = (-b + math.sqrt(b * b - 4 * a * c)) / (2 * a)
        return x0 + t, y0 + slope * t

    def draw(self, detail=False):
        cx, cy, R = self.cx, self.cy, self.R
        o = []
        # optic nerve leaving the back, a little below the axis
        o.append('<path d="M%s,%s L%s,%s L%s,%s L%s,%s Z" fill="#F2C14E" stroke="#A57F22" stroke-width="1.2"/>\n' % (
            f(cx + R * 0.92), f(cy + R * 0.10), f(cx + R * 1.32), f(cy + R * 0.14),
            f(cx + R * 1.32), f(cy + R * 0.40), f(cx + R * 0.86), f(cy + R * 0.44)))
        # white of the eye, the transparent inside
        o.append('<circle cx="%s" cy="%s" r="%s" fill="#F4F9FC" stroke="#6E7A86" stroke-width="1.5"/>\n' % (f(cx), f(cy), f(R)))
        # retina along the back, from 60 degrees above the axis to 60 degrees below
        r = R - 1.5
        a = math.radians(62)
        o.append('<path d="M%s,%s A%s,%s 0 0 1 %s,%s" fill="none" stroke="#E0707A" stroke-width="3"/>\n' % (
            f(cx + r * math.cos(a)), f(cy - r * math.sin(a)), f(r), f(r), f(cx + r * math.cos(a)), f(cy + r * math.sin(a))))
        # cornea: a flatter bulge in front of the sphere
        ch = R * 0.52
        front = cx - R
        o.append('<path d="M%s,%s Q%s,%s %s,%s" fill="#DDF0FA" stroke="#4A90C8" stroke-width="1.5"/>\n' % (
            f(front + R * 0.15), f(cy - ch), f(front - R * 0.36), f(cy), f(front + R * 0.15), f(cy + ch)))
        # iris with the pupil between its halves
        ix = self.lens_x - R * 0.07
        for sgn in (-1, 1):
            y1 = cy + sgn * self.pupil
            y2 = cy + sgn * R * 0.56
            o.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="#3D6E9E" stroke-width="%s" stroke-linecap="butt"/>\n' % (
                f(ix), f(y1), f(ix), f(y2), f(R * 0.07)))
        # crystalline lens
        o.append(converging_lens(self.lens_x, cy, R * 0.40, R * 0.26, width=1.2))
        return "".join(o)

    def beam(self, heights, power_f, start_x, pre=None, extend_to=None, arrow_size=5.0):
        """Parallel rays at `heights` (measured upward from the axis) coming from start_x. `pre`
        is an optional spectacle lens (x, focal length) in front of the eye. Returns the drawing and
        the focus of the eye's lens for the rays."""
        o = []
        cy = self.cy
        for h in heights:
            pts = [(start_x, cy - h)]
            y, slope = h, 0.0  # height above the axis, dy/dx upward
            x = start_x
            arrows = [(0, 0.5)]
            if pre:
                px, pf = pre
                pts.append((px, cy - y))
                slope = slope - y / pf
                x = px
            # to the eye lens
            y = y + slope * (self.lens_x - x)
            pts.append((self.lens_x, cy - y))
            slope = slope - y / power_f
            if pre:
                arrows.append((1, 0.55))
            hx, hy = self.retina_hit(self.lens_x, cy - y, -slope)
            pts.append((hx, hy))
            arrows.append((len(pts) - 2, 0.38))
            o.append(ray(pts, arrows, size=arrow_size))
            if extend_to is not None:
                # dashed continuation beyond the retina, to the point where the rays meet
                ex = extend_to
                ey = cy - (y + slope * (ex - self.lens_x))
                o.append(line(hx, hy, ex, ey, dash="3,2.5", width=1.2))
        return "".join(o)


def panel_letter(x, y, ch, size=19):
    return '<text x="%s" y="%s" font-family="Liberation Serif" font-style="italic" font-size="%s" fill="#1A1A1A">%s</text>\n' % (
        f(x), f(y), f(size), ch)


def axis(x1, x2, y):
    return line(x1, y, x2, y, color="#808080", width=0.8, dash="6,2,1.5,2", cap="butt")


# ---------------------------------------------------------------------------------------------
# vady/healthy.svg: parallel rays meet on the retina.
def healthy():
    W, H = 248.0, 164.9
    eye = Eye(150, 82, 62)
    heights = (eye.pupil * 0.72, 0, -eye.pupil * 0.72)
    b = [axis(4, W - 4, eye.cy), eye.draw(), eye.beam(heights, eye.L, 8, arrow_size=6)]
    svg("vady/healthy.svg", W, H,
        "A healthy eye: parallel rays from a far object are refracted by the cornea and the crystalline lens and meet on the retina", b)


def defect(name, W, H, f_ratio, comment, cx=None):
    """Two stacked drawings of one eye: (a) the defect, (b) its correction by a spectacle lens."""
    R = 38.0
    top_cy, bottom_cy = H * 0.27, H * 0.76
    cx = cx if cx is not None else W - R * 1.35 - 6
    o = []
    eyes = []
    for cy in (top_cy, bottom_cy):
        eyes.append(Eye(cx, cy, R))
    e = eyes[0]
    fe = e.L * f_ratio
    hs = (e.pupil * 0.78, -e.pupil * 0.78)
    # (a) the defective eye alone
    o.append(axis(3, W - 3, top_cy))
    o.append(e.draw())
    if f_ratio > 1:
        meet = e.lens_x + fe
        o.append(e.beam(hs, fe, 6, extend_to=meet))
        o.append('<circle cx="%s" cy="%s" r="1.6" fill="%s"/>\n' % (f(meet), f(top_cy), RAY))
    else:
        o.append(e.beam(hs, fe, 6))
        o.append('<circle cx="%s" cy="%s" r="1.6" fill="%s"/>\n' % (f(e.lens_x + fe), f(top_cy), RAY))
    o.append(panel_letter(4, 18, "а"))
    # (b) the same eye behind a spectacle lens that brings the meeting point onto the retina
    e2 = eyes[1]
    s = R * 1.05
    sx = e2.lens_x - s
    # thin-lens sum: rays leave the spectacle lens towards its focus, the eye's lens then
    # brings them to the retina: 1/(Fs - s) = 1/L - 1/fe
    fs = s + 1.0 / (1.0 / e2.L - 1.0 / fe)
    o.append(axis(3, W - 3, bottom_cy))
    o.append(e2.draw())
    half = R * 0.62
    if fs > 0:
        o.append(converging_lens(sx, bottom_cy, half, 9, width=1.3))
    else:
        o.append(diverging_lens(sx, bottom_cy, half, 11, 3, width=1.3))
    o.append(e2.beam(hs, fe, 6, pre=(sx, fs)))
    o.append(panel_letter(4, H * 0.52 + 18, "б"))
    svg("vady/%s.svg" % name, W, H, comment + " (spectacle lens of focal length %s for an eye lens of %s and %s to the retina)" % (
        f(fs), f(fe), f(e2.L)), o)
    return fs


healthy()
fs1 = defect("farsight", 204.0, 232.0, 1.5,
             "Long sight: (a) parallel rays would meet behind the retina; (b) a converging spectacle lens brings them together on the retina", cx=122)
fs2 = defect("nearsight", 197.07, 232.0, 0.66,
             "Short sight: (a) parallel rays meet in front of the retina and spread again; (b) a diverging spectacle lens moves the meeting point onto the retina")


# ---------------------------------------------------------------------------------------------
# oko/eye_image.svg: a candle in front of the eye and its real, smaller, inverted image on the
# retina. Each point of the candle sends a narrow cone of rays through the pupil; the eye's
# lens brings the cone together where its middle ray (through the optical centre) meets the retina.
def candle(x, base_y, tip_y):
    """A candle whose foot stands at (x, base_y) and the tip of whose flame is at (x, tip_y); a
    tip below the foot draws it upside down, as an image."""
    k = (base_y - tip_y) / 100.0  # drawn 100 units tall, then scaled (negative: inverted)
    sw = 1.2 / abs(k)
    return ('<g transform="translate(%s,%s) scale(%s,%s)">\n' % (f(x), f(base_y), f(abs(k)), f(k)) +
            '<rect x="-8" y="-66" width="16" height="66" fill="#F3E3C3" stroke="#8A6A3A" stroke-width="%s"/>\n' % f(sw) +
            '<line x1="0" y1="-66" x2="0" y2="-72" stroke="#3A2A1A" stroke-width="%s"/>\n' % f(sw) +
            '<path d="M0,-70 C12,-70 6,-86 0,-100 C-6,-86 -12,-70 0,-70 Z" fill="#FFB52E" stroke="#E0701E" stroke-width="%s"/>\n' % f(sw) +
            '</g>\n')


def eye_image():
    W, H = 473.0, 241.0
    eye = Eye(384, 120, 72)
    cy = eye.cy
    ox = 40.0
    top, base = cy - 52, cy + 52  # the flame's tip above the axis, the candle's foot below
    o = [axis(4, W - 4, cy), eye.draw()]
    o.append(candle(ox, base, top))
    d = eye.lens_x - ox
    F = 1 / (1 / d + 1 / eye.L)
    images = []
    for (py, color) in ((top, RAY), (base, "#2C7FB8")):
        # middle ray through the optical centre, straight on to the retina
        slope = (cy - py) / d
        ix, iy = eye.retina_hit(eye.lens_x, cy, slope)
        images.append((ix, iy))
        a = eye.pupil * 0.85
        for k, yl in enumerate((cy - a, cy, cy + a)):
            pts = [(ox, py), (eye.lens_x, yl), (ix, iy)]
            o.append(ray(pts, [(0, 0.5), (1, 0.45)] if k != 1 else [(0, 0.62)], color=color, width=1.3, size=6))
    # the image: a small inverted candle standing on the retina
    (tx, ty), (bx, by) = images
    o.append(candle((tx + bx) / 2 - 8.0 * abs(ty - by) / 100.0 - 0.5, by, ty))
    svg("oko/eye_image.svg", W, H,
        "A candle in front of the eye: cones of rays from the tip of its flame and from its foot pass the pupil and meet on the retina, where a real, smaller, inverted image of the candle forms (eye lens %s, object %s, lens to retina %s)" % (
            f(F), f(d), f(eye.L)), o)


eye_image()


# ---------------------------------------------------------------------------------------------
# oko/eye_structure.svg: a section of the human eye, seen from the side, light coming from the left.
def eye_structure():
    W, H = 433.0, 313.0
    cx, cy, R = 228.0, 156.0, 116.0
    o = []

    def pt(r, deg):
        a = math.radians(deg)
        return cx + r * math.cos(a), cy - r * math.sin(a)

    def band(r1, r2, deg, fill, stroke=None):
        """The part of the ring between radii r1 > r2 from +deg round the back to -deg."""
        (ax, ay), (bx, by) = pt(r1, deg), pt(r1, -deg)
        (cx2, cy2), (dx, dy) = pt(r2, -deg), pt(r2, deg)
        st = ' stroke="%s" stroke-width="1.6"' % stroke if stroke else ""
        return '<path d="M%s,%s A%s,%s 0 1 1 %s,%s L%s,%s A%s,%s 0 1 0 %s,%s Z" fill="%s"%s/>\n' % (
            f(ax), f(ay), f(r1), f(r1), f(bx), f(by), f(cx2), f(cy2), f(r2), f(r2), f(dx), f(dy), fill, st)

    # two eye muscles lying along the top and the bottom of the eyeball and running back
    for sgn in (1, -1):
        (ax, ay), (bx, by) = pt(R, sgn * 118), pt(R + 11, sgn * 118)
        (qx, qy) = pt(R + 11, sgn * 40)
        (rx, ry) = pt(R, sgn * 36)
        o.append('<path d="M%s,%s L%s,%s A%s,%s 0 0 %d %s,%s L%s,%s L%s,%s L%s,%s A%s,%s 0 0 %d %s,%s Z" fill="#D9877E" stroke="#9E4E46" stroke-width="1.2"/>\n' % (
            f(ax), f(ay), f(bx), f(by), f(R + 11), f(R + 11), 1 if sgn > 0 else 0, f(qx), f(qy),
            f(W - 2), f(cy - sgn * 46), f(W - 2), f(cy - sgn * 34), f(rx), f(ry), f(R), f(R), 0 if sgn > 0 else 1, f(ax), f(ay)))
    # optic nerve leaving the back a little below the axis
    ny = cy + 16
    o.append('<path d="M%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z" fill="#F2C14E" stroke="#A57F22" stroke-width="1.5"/>\n' % (
        f(cx + R - 8), f(ny - 15), f(cx + R + 20), f(ny - 15), f(W - 24), f(ny - 9), f(W), f(ny - 9),
        f(W), f(ny + 19), f(W - 24), f(ny + 19), f(cx + R + 20), f(ny + 17), f(cx + R - 8), f(ny + 17)))
    # vitreous body, then the coats: the white sclera, the dark choroid and the pink retina
    o.append('<circle cx="%s" cy="%s" r="%s" fill="#EEF6FA"/>\n' % (f(cx), f(cy), f(R - 2)))
    o.append(band(R, R - 7, 146, "#FFFFFF", "#6E7A86"))
    o.append(band(R - 7, R - 11, 138, "#8E3B3B"))
    o.append(band(R - 11, R - 16, 126, "#EE8E94"))
    # cornea in front, and the chamber of clear liquid between it and the iris
    (px, py), (qx, qy) = pt(R, 146), pt(R, -146)
    apex = cx - R - 16
    ctrl = 2 * apex - px
    ix = cx - 88
    o.append('<path d="M%s,%s Q%s,%s %s,%s L%s,%s L%s,%s Z" fill="#D4ECF8"/>\n' % (
        f(px), f(py), f(ctrl), f(cy), f(qx), f(qy), f(ix), f(cy + 74), f(ix), f(cy - 74)))
    o.append('<path d="M%s,%s Q%s,%s %s,%s" fill="none" stroke="#4A90C8" stroke-width="3"/>\n' % (
        f(px), f(py), f(ctrl), f(cy), f(qx), f(qy)))
    # ciliary body at the root of the iris, with the fine ligaments that hold the lens
    lx = ix + 16  # front of the lens on the axis
    for sgn in (1, -1):
        o.append('<path d="M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" fill="#C8636A" stroke="#8E3B3B" stroke-width="1"/>\n' % (
            f(ix + 2), f(cy - sgn * 68), f(ix + 16), f(cy - sgn * 60), f(ix + 34), f(cy - sgn * 76),
            f(ix + 18), f(cy - sgn * 84), f(ix + 2), f(cy - sgn * 68)))
        for k in range(5):
            o.append(line(lx + 4 + k * 3.2, cy - sgn * (43 - k * 0.8), ix + 10 + k * 4.5, cy - sgn * (64 + k * 1.8), color="#B08A8A", width=0.7))
    # iris with the pupil between its two halves
    for sgn in (1, -1):
        o.append('<path d="M%s,%s L%s,%s L%s,%s L%s,%s Z" fill="#4E7FB0" stroke="#2E5478" stroke-width="1.2"/>\n' % (
            f(ix - 2.5), f(cy - sgn * 24), f(ix + 2.5), f(cy - sgn * 24), f(ix + 4), f(cy - sgn * 74), f(ix - 4), f(cy - sgn * 74)))
    # the crystalline lens, more strongly curved at the back
    mx = lx + 12
    o.append('<path d="M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" fill="#BFE3F5" stroke="#2B6A9A" stroke-width="1.8"/>\n' % (
        f(mx), f(cy - 44), f(lx - 4), f(cy - 30), f(lx - 4), f(cy + 30), f(mx), f(cy + 44),
        f(mx + 30), f(cy + 32), f(mx + 30), f(cy - 32), f(mx), f(cy - 44)))
    o.append('<path d="M%s,%s Q%s,%s %s,%s" fill="none" stroke="#FFFFFF" stroke-width="2.5" stroke-linecap="round" stroke-opacity="0.8"/>\n' % (
        f(lx + 4), f(cy - 26), f(lx + 1), f(cy - 12), f(lx + 2), f(cy + 2)))
    # blood vessels of the retina spreading from the blind spot, where the nerve leaves
    bx, by = cx + R - 15, ny + 1
    for ang, ln in ((118, 72), (148, 58), (208, 58), (238, 72)):
        a = math.radians(ang)
        ex, ey = bx + ln * math.cos(a), by - ln * math.sin(a)
        mx2, my2 = bx + ln * 0.5 * math.cos(a + 0.22), by - ln * 0.5 * math.sin(a + 0.22)
        o.append('<path d="M%s,%s Q%s,%s %s,%s" fill="none" stroke="#C0392B" stroke-width="1.4" stroke-linecap="round"/>\n' % (
            f(bx), f(by), f(mx2), f(my2), f(ex), f(ey)))
    o.append('<ellipse cx="%s" cy="%s" rx="4" ry="9" fill="#F7E08A" stroke="#A57F22" stroke-width="1"/>\n' % (f(bx + 2), f(by)))
    # the yellow spot on the axis, where the sharpest image forms
    o.append('<ellipse cx="%s" cy="%s" rx="3" ry="6" fill="#F2C14E"/>\n' % (f(cx + R - 14), f(cy - 3)))
    svg("oko/eye_structure.svg", W, H,
        "Section of the human eye: cornea, the chamber of clear liquid, iris and pupil, the crystalline lens on its ligaments, the vitreous body, the white of the eye, the choroid and the retina with its vessels, the yellow spot and the blind spot, the optic nerve and two eye muscles", o)


eye_structure()


# ---------------------------------------------------------------------------------------------
# fotoaparat/digital_camera.svg: a compact digital camera seen from the back, as its owner holds
# it: the screen that shows the picture the matrix takes (here a tree in a meadow), the buttons
# beside it and the shutter button on top. Its palette and outlines are those of the film camera
# beside it, and its body stands as high above the bottom of the picture as that camera's.
def digital_camera():
    W, H = 230.0, 181.6
    o = []
    silver, dark, darker, button = "#C9D1D8", "#3A3F47", "#2B2E33", "#8A939C"
    # the shutter button on its zoom ring, and the power button, on top of the body
    o.append('<rect x="150" y="52" width="30" height="8" rx="2.5" fill="%s" stroke="#111111" stroke-width="1.2"/>\n' % dark)
    o.append('<rect x="157" y="47" width="16" height="7" rx="2.5" fill="%s" stroke="%s" stroke-width="1.2"/>\n' % (button, OUTLINE))
    o.append('<rect x="122" y="54" width="14" height="5" rx="1.5" fill="%s" stroke="#111111" stroke-width="1"/>\n' % darker)
    # a strap lug on the right side
    o.append('<rect x="196" y="70" width="8" height="12" rx="2" fill="%s" stroke="%s" stroke-width="1.2"/>\n' % (button, OUTLINE))
    # the body
    o.append('<rect x="30" y="58" width="168" height="86" rx="10" fill="%s" stroke="%s" stroke-width="1.5"/>\n' % (silver, OUTLINE))
    o.append(line(38, 63.5, 190, 63.5, color="#E6EBEF", width=2))
    # the screen in its dark frame, showing the tree in the meadow
    o.append('<rect x="40" y="66" width="104" height="70" rx="4" fill="%s" stroke="#111111" stroke-width="1.2"/>\n' % darker)
    o.append('<rect x="45" y="71" width="94" height="60" fill="#9FD3F0"/>\n')
    o.append('<rect x="45" y="112" width="94" height="19" fill="#7CC36A"/>\n')
    o.append('<circle cx="124" cy="83" r="6" fill="#F6D33C"/>\n')
    o.append('<g transform="translate(80,116) scale(0.38,0.38)">\n'
             '<rect x="-4" y="-30" width="8" height="30" fill="#8A5A32" stroke="#5A3A20" stroke-width="3.2"/>\n'
             '<path d="M0,-100 L22,-58 L12,-58 L28,-28 L-28,-28 L-12,-58 L-22,-58 Z" fill="#4F9A4A" stroke="#2F6B30" '
             'stroke-width="3.2" stroke-linejoin="round"/>\n</g>\n')
    # the battery sign in a corner of the screen, as cameras show it
    o.append('<rect x="49" y="75" width="10" height="5" fill="none" stroke="#FFFFFF" stroke-width="1"/>\n')
    o.append('<rect x="59" y="76.5" width="1.5" height="2" fill="#FFFFFF"/>\n')
    o.append('<rect x="50.5" y="76.5" width="5" height="2" fill="#FFFFFF"/>\n')
    # the buttons beside the screen: viewing and menu, the four-way pad with its middle button, delete
    o.append('<rect x="154" y="72" width="12" height="7" rx="2" fill="%s" stroke="#111111" stroke-width="1"/>\n' % dark)
    o.append('<polygon points="158.5,73.5 158.5,77.5 162,75.5" fill="%s"/>\n' % silver)
    o.append('<rect x="172" y="72" width="12" height="7" rx="2" fill="%s" stroke="#111111" stroke-width="1"/>\n' % dark)
    pad = (169.0, 103.0)
    o.append('<circle cx="%s" cy="%s" r="15" fill="%s" stroke="#111111" stroke-width="1.2"/>\n' % (f(pad[0]), f(pad[1]), dark))
    for k in range(4):
        a = math.pi / 2 * k
        c, s = math.cos(a), math.sin(a)
        tip = (pad[0] + 12 * c, pad[1] + 12 * s)
        back = (pad[0] + 8.5 * c, pad[1] + 8.5 * s)
        o.append('<polygon points="%s,%s %s,%s %s,%s" fill="%s"/>\n' % (
            f(tip[0]), f(tip[1]), f(back[0] - 2.5 * s), f(back[1] + 2.5 * c), f(back[0] + 2.5 * s), f(back[1] - 2.5 * c), silver))
    o.append('<circle cx="%s" cy="%s" r="5.5" fill="%s" stroke="%s" stroke-width="1"/>\n' % (f(pad[0]), f(pad[1]), button, OUTLINE))
    o.append('<rect x="163" y="126" width="12" height="7" rx="2" fill="%s" stroke="#111111" stroke-width="1"/>\n' % dark)
    # the lamp that lights while the camera is on
    o.append('<circle cx="189" cy="90" r="2" fill="#5DB84A" stroke="#2F6B30" stroke-width="0.8"/>\n')
    svg("fotoaparat/digital_camera.svg", W, H,
        "A compact digital camera seen from the back: the screen showing the picture it takes, a tree in a meadow, the buttons and the four-way pad beside it, the shutter button on top", o)


digital_camera()


# ---------------------------------------------------------------------------------------------
# fotoaparat/old_camera.svg: a wooden camera of the 1920s with folding bellows on a tripod, from the side.
def old_camera():
    W, H = 252.0, 273.0
    o = []
    wood, wood_d = "#B5794A", "#6B4427"
    # tripod: three wooden legs from the head down to the floor
    head_x, head_y = 128.0, 128.0
    for fx, shade in ((46, "#9A6A42"), (214, "#9A6A42"), (140, "#B5794A")):
        o.append('<path d="M%s,%s L%s,%s L%s,%s L%s,%s Z" fill="%s" stroke="%s" stroke-width="1.3" stroke-linejoin="round"/>\n' % (
            f(head_x - 5), f(head_y), f(head_x + 5), f(head_y), f(fx + 4), f(H - 8), f(fx - 4), f(H - 8), shade, wood_d))
        o.append('<rect x="%s" y="%s" width="10" height="6" fill="#8A939C" stroke="%s" stroke-width="1"/>\n' % (f(fx - 5), f(H - 10), OUTLINE))
    o.append('<rect x="108" y="122" width="40" height="10" rx="2" fill="#6E7A86" stroke="%s" stroke-width="1.3"/>\n' % OUTLINE)
    # base board on which the front slides
    o.append('<rect x="40" y="110" width="176" height="12" fill="%s" stroke="%s" stroke-width="1.3"/>\n' % (wood, wood_d))
    o.append(line(46, 116, 210, 116, color="#D7A77A", width=1.2))
    # rear box with the plate holder
    o.append('<rect x="166" y="30" width="44" height="80" fill="%s" stroke="%s" stroke-width="1.5"/>\n' % (wood, wood_d))
    o.append('<rect x="174" y="38" width="28" height="64" fill="#8C5A34" stroke="%s" stroke-width="1"/>\n' % wood_d)
    o.append('<rect x="210" y="36" width="8" height="68" fill="#4A3A2A" stroke="%s" stroke-width="1.2"/>\n' % OUTLINE)
    o.append('<rect x="218" y="62" width="8" height="16" rx="1" fill="#C9A24A" stroke="#7A5A1A" stroke-width="1"/>\n')
    # folding bellows from the rear box to the front standard
    x0, x1 = 70.0, 166.0
    top0, bot0, top1, bot1 = 50.0, 98.0, 36.0, 104.0
    n = 9
    pts_top, pts_bot = [], []
    for i in range(n + 1):
        t = i / n
        x = x0 + (x1 - x0) * t
        yt = top0 + (top1 - top0) * t
        yb = bot0 + (bot1 - bot0) * t
        dz = 4 if i % 2 else 0
        pts_top.append((x, yt - dz))
        pts_bot.append((x, yb + dz))
    poly = pts_top + list(reversed(pts_bot))
    o.append('<polygon points="%s" fill="#2E2A28" stroke="#111111" stroke-width="1.3" stroke-linejoin="round"/>\n' % " ".join(
        "%s,%s" % (f(x), f(y)) for x, y in poly))
    for i in range(1, n):
        (xa, ya), (xb, yb) = pts_top[i], pts_bot[i]
        o.append(line(xa, ya, xb, yb, color="#57504A" if i % 2 else "#1A1716", width=1.2))
    # front standard with the brass objective
    o.append('<rect x="60" y="40" width="12" height="70" fill="%s" stroke="%s" stroke-width="1.5"/>\n' % (wood, wood_d))
    o.append('<rect x="66" y="108" width="18" height="6" fill="#8A939C" stroke="%s" stroke-width="1"/>\n' % OUTLINE)
    o.append('<rect x="38" y="58" width="22" height="34" rx="2" fill="#C9A24A" stroke="#7A5A1A" stroke-width="1.4"/>\n')
    o.append('<rect x="30" y="62" width="8" height="26" rx="1.5" fill="#B08A34" stroke="#7A5A1A" stroke-width="1.2"/>\n')
    o.append('<ellipse cx="30" cy="75" rx="3" ry="12" fill="#6FA8D8" stroke="#2B4A66" stroke-width="1.2"/>\n')
    o.append(line(44, 64, 56, 64, color="#E8CF80", width=1.2))
    # a cable release hanging from the shutter
    o.append('<path d="M48,92 C46,130 20,120 26,160" fill="none" stroke="#2B2B2B" stroke-width="1.5"/>\n')
    o.append('<rect x="22" y="158" width="8" height="12" rx="2" fill="#8A939C" stroke="%s" stroke-width="1"/>\n' % OUTLINE)
    svg("fotoaparat/old_camera.svg", W, H,
        "A wooden camera of the 1920s on a tripod, seen from the side: the brass objective on the front standard, the folding bellows, the rear box with its plate holder and a cable release", o)


# fotoaparat/camera.svg: a film reflex camera of later years seen from the front.
def film_camera():
    W, H = 160.0, 160.0
    o = []
    # strap lugs, body, top plate with the prism housing
    o.append('<path d="M56,44 L64,26 L96,26 L104,44 Z" fill="#2B2E33" stroke="#111111" stroke-width="1.5" stroke-linejoin="round"/>\n')
    o.append('<rect x="70" y="31" width="20" height="6" rx="1.5" fill="#C9D1D8"/>\n')
    o.append('<rect x="12" y="44" width="136" height="30" rx="5" fill="#C9D1D8" stroke="%s" stroke-width="1.5"/>\n' % OUTLINE)
    o.append('<rect x="12" y="70" width="136" height="52" rx="5" fill="#2B2E33" stroke="#111111" stroke-width="1.5"/>\n')
    o.append('<rect x="12" y="66" width="136" height="8" fill="#C9D1D8"/>\n')
    o.append(line(12, 70, 148, 70, color=OUTLINE, width=1.2))
    # shutter button, wind lever and rewind knob on the top plate
    o.append('<rect x="118" y="38" width="12" height="6" rx="2" fill="#8A939C" stroke="%s" stroke-width="1"/>\n' % OUTLINE)
    o.append('<rect x="24" y="38" width="16" height="6" rx="2" fill="#8A939C" stroke="%s" stroke-width="1"/>\n' % OUTLINE)
    o.append('<rect x="134" y="46" width="8" height="5" rx="1" fill="#E9C46A" stroke="#7A5A1A" stroke-width="0.8"/>\n')
    # the objective: rings round the front glass
    c = (80.0, 94.0)
    for r, fill in ((33, "#1E2024"), (28, "#3A3F47"), (23, "#16181B"), (17, "#2B4A66")):
        o.append('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="#0A0A0A" stroke-width="1"/>\n' % (f(c[0]), f(c[1]), f(r), fill))
    for k in range(24):
        a = 2 * math.pi * k / 24
        o.append(line(c[0] + 28 * math.cos(a), c[1] + 28 * math.sin(a), c[0] + 32 * math.cos(a), c[1] + 32 * math.sin(a), color="#5A616A", width=1))
    o.append('<circle cx="%s" cy="%s" r="10" fill="#4F86B8"/>\n' % (f(c[0]), f(c[1])))
    o.append('<path d="M70,88 A12,12 0 0 1 82,80" fill="none" stroke="#FFFFFF" stroke-width="2.5" stroke-linecap="round" stroke-opacity="0.85"/>\n')
    o.append('<circle cx="88" cy="101" r="2" fill="#FFFFFF" fill-opacity="0.6"/>\n')
    # self-timer lamp and the textured grip
    o.append('<circle cx="124" cy="84" r="4" fill="#C0392B" stroke="#5A1A14" stroke-width="1"/>\n')
    o.append('<rect x="20" y="80" width="18" height="36" rx="4" fill="#3A3F47" stroke="#111111" stroke-width="1"/>\n')
    svg("fotoaparat/camera.svg", W, H,
        "A film reflex camera seen from the front: the black body with its silver top plate and prism housing, the shutter button and the objective in the middle", o)


old_camera()
film_camera()
