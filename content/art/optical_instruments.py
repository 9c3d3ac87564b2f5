#!/usr/bin/env python3
"""Computes the drawings of the magnifier, the microscope and the telescope windows and writes
them as SVG sources next to this file (lupa/, mikroskop/, teleskop/):

    python3 content/art/optical_instruments.py

Every lens is a thin lens and every ray follows its rules: a ray parallel to the main optical
axis passes, after the lens, through the focus; a ray through the optical centre goes on
straight; the image stands where 1/F = 1/d + 1/f puts it, with f < 0 for a virtual image on the
side of the object. Extensions of rays are dashed.

Qt's SVG renderer knows no clip paths or markers, and SVG Tiny has no arcs, so arrowheads and
lens outlines are computed here. A stretched picture is drawn in the pixels of its box on
screen (its viewBox), so that angles and circles look true after the picture file has been
scaled into the box.
"""
import math
import os
from svgmath import f, pts, unit

HERE = os.path.dirname(os.path.abspath(__file__))

# One palette for all the drawings, shared with the other light drawings.
GROUND = "#FFFFC0"
GLASS, GLASS_EDGE = "#CFE8EE", "#5E8FA3"
OUTLINE = "#6E7A86"
RAY = "#D93A2B"
OBJECT = "#1E50B4"
INK = "#1A1A1A"
METAL, METAL_DARK, METAL_LIGHT = "#4A5868", "#2F3A46", "#AEB9C4"
TUBE, TUBE_INSIDE = "#E2E8EE", "#F4F7F9"
WOOD, WOOD_DARK = "#9A6A42", "#5C3A20"
STAR, STAR_EDGE = "#F6D33C", "#C9A21E"


def line(a, b, colour, width, dash=None, opacity=1.0):
    extra = ' stroke-dasharray="%s"' % dash if dash else ""
    if opacity != 1.0:
        extra += ' stroke-opacity="%s"' % f(opacity)
    return ('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s"%s stroke-linecap="round"/>'
            % (f(a[0]), f(a[1]), f(b[0]), f(b[1]), colour, f(width), extra))


def arrowhead(a, b, colour, at=0.55, size=9.0):
    """A filled arrowhead on the segment a-b, pointing in its direction of travel."""
    dx, dy = unit(b[0] - a[0], b[1] - a[1])
    tip = (a[0] + (b[0] - a[0]) * at + dx * size / 2, a[1] + (b[1] - a[1]) * at + dy * size / 2)
    back = (tip[0] - dx * size, tip[1] - dy * size)
    half = size * 0.42
    left = (back[0] - dy * half, back[1] + dx * half)
    right = (back[0] + dy * half, back[1] - dx * half)
    return '<polygon points="%s" fill="%s"/>' % (pts([tip, left, right]), colour)


def ray(a, b, colour=RAY, width=2.2, at=0.55, head=9.0):
    return line(a, b, colour, width) + (arrowhead(a, b, colour, at, head) if head else "")


def converging_lens(cx, cy, half_height, half_thickness, fill=GLASS, edge=GLASS_EDGE, width=1.6, angle=0.0):
    """A biconvex lens in section, standing across the axis at (cx, cy); its faces are quadratic
    curves whose middle lies half_thickness from the lens plane."""
    path = ("M %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Z"
            % (f(0), f(-half_height), f(2 * half_thickness), f(0), f(0), f(half_height),
               f(-2 * half_thickness), f(0), f(0), f(-half_height)))
    return ('<path transform="translate(%s,%s) rotate(%s)" d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
            % (f(cx), f(cy), f(angle), path, fill, edge, f(width)))


def letter(x, y, text, size=17, colour=INK, anchor="middle"):
    return ('<text x="%s" y="%s" font-family="Liberation Serif" font-style="italic" font-size="%s" fill="%s" text-anchor="%s">%s</text>'
            % (f(x), f(y), f(size), colour, anchor, text))


def svg(path, comment, view, pixels, body):
    w, h = view
    text = ['<?xml version="1.0" encoding="UTF-8"?>',
            "<!-- Written by optical_instruments.py: %s -->" % comment,
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="0 0 %d %d" width="%d" height="%d">'
            % (w, h, pixels[0], pixels[1])]
    text += body
    text.append("</svg>")
    with open(os.path.join(HERE, path), "w", encoding="utf-8") as out:
        out.write("\n".join(text) + "\n")


def image_distance(focal, d):
    """f from 1/F = 1/d + 1/f; negative for a virtual image."""
    return 1.0 / (1.0 / focal - 1.0 / d)


# ---------------------------------------------------------------------------------------------
# The magnifier: a magnifying glass seen from the side, its lens standing on the main optical
# axis; an object inside the focus and its virtual, upright, enlarged image behind it.

def magnifier():
    W, H = 401, 297                      # the box on screen, in pixels
    AY = 135.0                           # the main optical axis
    LX = 262.0                           # the lens plane
    HALF = 88.0                          # half the height of the lens
    FOCAL = 120.0
    d = 75.0                             # the object, inside the focus
    h = 42.0
    fi = image_distance(FOCAL, d)        # negative: the image is virtual
    k = -fi / d                          # the magnification
    obj_x, top = LX - d, (LX - d, AY - h)
    img_x = LX + fi
    img_top = (img_x, AY - h * k)
    assert fi < 0 and img_top[1] > 12, (fi, img_top)

    body = ['<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (W, H, GROUND)]
    # The main optical axis.
    body.append(line((8, AY), (W - 8, AY), OUTLINE, 1.3))

    # The handle, below the lens: a metal collar and a wooden grip.
    rim_bottom = AY + HALF
    body.append('<rect x="%s" y="%s" width="14" height="14" rx="2" fill="%s" stroke="%s" stroke-width="1.4"/>'
                % (f(LX - 7), f(rim_bottom + 2), METAL_LIGHT, METAL))
    body.append('<rect x="%s" y="%s" width="18" height="%s" rx="8" fill="%s" stroke="%s" stroke-width="1.6"/>'
                % (f(LX - 9), f(rim_bottom + 15), f(H - rim_bottom - 22), WOOD, WOOD_DARK))
    body.append(line((LX - 3, rim_bottom + 24), (LX - 3, H - 18), "#B88A60", 2.0))
    # The lens in its metal rim, seen edge-on: the rim closes round the glass at the top and
    # the bottom, where the collar of the handle holds it.
    body.append(converging_lens(LX, AY, HALF, 9.0, edge=METAL, width=2.6))
    body.append('<rect x="%s" y="%s" width="12" height="6" rx="2" fill="%s"/>' % (f(LX - 6), f(AY - HALF - 4), METAL))
    body.append('<rect x="%s" y="%s" width="12" height="6" rx="2" fill="%s"/>' % (f(LX - 6), f(AY + HALF - 2), METAL))

    # The foci on either side, at the focal distance from the lens.
    for x in (LX - FOCAL, LX + FOCAL):
        body.append('<circle cx="%s" cy="%s" r="3" fill="%s"/>' % (f(x), f(AY), INK))
        body.append(letter(x, AY + 22, "F"))

    # The object: an upright arrow between the focus and the lens.
    body.append(line((obj_x, AY), (obj_x, top[1] + 8), OBJECT, 3.0))
    body.append('<polygon points="%s" fill="%s"/>' % (pts([top, (obj_x - 6, top[1] + 12), (obj_x + 6, top[1] + 12)]), OBJECT))
    # Its image: where the backward extensions of the two rays meet, drawn dashed.
    body.append(line((img_x, AY), (img_x, img_top[1] + 12), OBJECT, 2.4, dash="6,4"))
    body.append('<polygon points="%s" fill="none" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
                % (pts([img_top, (img_x - 7, img_top[1] + 14), (img_x + 7, img_top[1] + 14)]), OBJECT))

    end_x = W - 6
    # Ray 1: parallel to the axis, then through the focus behind the lens.
    hit1 = (LX, top[1])
    f2 = (LX + FOCAL, AY)
    slope1 = (f2[1] - hit1[1]) / (f2[0] - hit1[0])
    out1 = (end_x, hit1[1] + slope1 * (end_x - LX))
    # Ray 2: through the optical centre, straight on.
    centre = (LX, AY)
    slope2 = (AY - top[1]) / (LX - obj_x)
    out2 = (end_x, AY + slope2 * (end_x - LX))
    # Both rays, extended backwards, meet at the top of the image.
    for hit, slope in ((hit1, slope1), (top, slope2)):
        y_at_image = hit[1] + slope * (img_x - hit[0])
        assert abs(y_at_image - img_top[1]) < 0.05, (y_at_image, img_top)
    body.append(line(hit1, img_top, RAY, 1.4, dash="6,4"))
    body.append(line(top, img_top, RAY, 1.4, dash="6,4"))
    body.append(ray(top, hit1, at=0.5))
    body.append(ray(hit1, out1, at=0.62))
    body.append(ray(top, centre, at=0.5))
    body.append(ray(centre, out2, at=0.62))

    svg("lupa/magnifier.svg",
        "a magnifying glass of focal length %s px with an object %s px from it, inside the focus; "
        "the image stands %s px from the lens on the object's side, virtual, upright and %s times larger"
        % (f(FOCAL), f(d), f(-fi), f(k)),
        (W, H), (1024, 768), body)


# ---------------------------------------------------------------------------------------------
# The microscope: a school microscope seen from the side, its tube opened to show the two
# converging lenses. Light from the mirror passes the specimen; the objective gives a real,
# enlarged image inside the tube, which the eyepiece enlarges once more like a magnifier.

def microscope():
    W, H = 233, 233
    AX = 92.0                            # the optical axis of the tube, vertical
    OB_Y, OB_F = 150.0, 14.0             # the objective and its focal length
    OK_Y, OK_F = 30.0, 80.0              # the eyepiece and its focal length
    SPEC_Y = 170.0                       # the specimen on the slide
    d_ob = SPEC_Y - OB_Y
    f_ob = image_distance(OB_F, d_ob)    # real: above the objective
    mid_y = OB_Y - f_ob
    d_ok = mid_y - OK_Y
    assert f_ob > 0 and 0 < d_ok < OK_F, (f_ob, d_ok)

    body = ['<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (W, H, GROUND)]
    # The base and the arm that holds the tube.
    body.append('<path d="M 40,222 L 52,200 L 172,200 L 186,222 Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
                % (METAL, METAL_DARK))
    body.append('<path d="M 150,202 C 176,170 178,112 150,70 L 132,60 L 124,74 L 136,82 C 156,116 156,160 132,196 Z" '
                'fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (METAL, METAL_DARK))
    # The holder that joins the tube to the top of the arm.
    body.append('<rect x="%s" y="58" width="%s" height="22" rx="3" fill="%s" stroke="%s" stroke-width="2"/>'
                % (f(AX + 12), f(140 - AX - 12), METAL, METAL_DARK))
    # The focusing knob on the arm.
    body.append('<circle cx="158" cy="118" r="13" fill="%s" stroke="%s" stroke-width="2"/>' % (METAL_LIGHT, METAL_DARK))
    body.append('<circle cx="158" cy="118" r="4" fill="%s"/>' % METAL_DARK)
    # The stage with its slide and the mirror below it.
    body.append('<rect x="44" y="174" width="112" height="9" rx="2" fill="%s" stroke="%s" stroke-width="2"/>' % (METAL, METAL_DARK))
    body.append('<rect x="64" y="168" width="56" height="6" fill="%s" stroke="%s" stroke-width="1.4"/>' % (GLASS, GLASS_EDGE))
    body.append('<circle cx="%s" cy="171" r="2.6" fill="%s"/>' % (f(AX), OBJECT))
    body.append('<g transform="translate(%s,194) rotate(-18)"><rect x="-17" y="-4" width="34" height="8" rx="3" fill="%s" stroke="%s" stroke-width="1.6"/></g>'
                % (f(AX), METAL_LIGHT, METAL_DARK))

    # The tube, opened along its front to show the light and the two lenses inside.
    tube_l, tube_r = AX - 19, AX + 19
    body.append('<rect x="%s" y="40" width="38" height="98" fill="%s" stroke="%s" stroke-width="2"/>' % (f(tube_l), TUBE, METAL_DARK))
    body.append('<rect x="%s" y="46" width="28" height="86" fill="%s" stroke="%s" stroke-width="1"/>' % (f(tube_l + 5), TUBE_INSIDE, OUTLINE))
    # The eyepiece at the top and the objective at the bottom of the tube.
    body.append('<rect x="%s" y="14" width="32" height="27" fill="%s" stroke="%s" stroke-width="2"/>' % (f(AX - 16), TUBE, METAL_DARK))
    body.append('<rect x="%s" y="10" width="36" height="6" rx="2" fill="%s" stroke="%s" stroke-width="1.6"/>' % (f(AX - 18), METAL, METAL_DARK))
    body.append('<path d="M %s,138 L %s,138 L %s,158 L %s,158 Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
                % (f(AX - 15), f(AX + 15), f(AX + 9), f(AX - 9), TUBE, METAL_DARK))

    # Two rays from the specimen's point on the axis: through the objective they meet again at
    # its image inside the tube, then leave the eyepiece spreading a little, as from a virtual
    # image far below it.
    half_ob, half_ok = 7.0, 12.5
    for side in (-1, 1):
        at_ob = (AX + side * half_ob, OB_Y)
        body.append(line((AX, SPEC_Y), at_ob, RAY, 1.8))
        # After the objective the ray heads for the image point (AX, mid_y) and on.
        slope = (AX - at_ob[0]) / (mid_y - OB_Y)
        at_ok = (at_ob[0] + slope * (OK_Y - OB_Y), OK_Y)
        assert abs(at_ok[0] - AX) < half_ok
        body.append(ray(at_ob, at_ok, width=1.8, at=0.2 if side < 0 else 0.72, head=8.0))
        # After the eyepiece: as from the virtual image of the middle image.
        virt = OK_Y - image_distance(OK_F, d_ok)   # below the eyepiece, far off
        out_slope = (at_ok[0] - AX) / (OK_Y - virt)
        top_y = 0.0
        body.append(line(at_ok, (at_ok[0] + out_slope * (top_y - OK_Y), top_y), RAY, 1.8))
    body.append(converging_lens(AX, OB_Y, half_ob + 2, 3.0, width=1.4, angle=90))
    body.append(converging_lens(AX, OK_Y, half_ok + 2, 3.5, width=1.4, angle=90))

    svg("mikroskop/microscope.svg",
        "a school microscope with its tube opened: objective of focal length %s px, %s px from the "
        "specimen, gives a real image %s px above it, inside the focus of the eyepiece (%s px)"
        % (f(OB_F), f(d_ob), f(f_ob), f(OK_F)),
        (W, H), (150, 150), body)


# ---------------------------------------------------------------------------------------------
# The telescope: a refracting telescope on a tripod, its tube opened to show the objective and
# the eyepiece. Parallel rays from a distant star meet at the objective's focus, which is also
# the eyepiece's focus, and leave the eyepiece parallel again, in a narrower beam.

def telescope():
    W, H = 305, 241
    ANGLE = -20.0                        # the tube rises towards the star, to the upper left
    OBJ = (95.0, 96.0)                   # the centre of the objective
    F1, F2 = 140.0, 28.0                 # focal lengths of objective and eyepiece
    R1 = 19.0                            # half the aperture of the objective
    a = math.radians(ANGLE)
    # The tube's own axis runs from the objective towards the eyepiece: to the right, downward.
    ux, uy = math.cos(-a), math.sin(-a)
    vx, vy = -uy, ux

    def at(u, v=0.0):
        return (OBJ[0] + ux * u + vx * v, OBJ[1] + uy * u + vy * v)

    body = ['<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (W, H, GROUND)]
    # The tripod under the mount, half-way along the tube.
    mount = at(92, 26)
    foot_y = H - 20
    for foot in ((mount[0] - 60, foot_y), (mount[0] + 62, foot_y), (mount[0] + 8, foot_y + 2)):
        body.append(line(mount, foot, WOOD_DARK, 7.0))
        body.append(line(mount, foot, WOOD, 4.0))
    body.append('<circle cx="%s" cy="%s" r="9" fill="%s" stroke="%s" stroke-width="2"/>' % (f(mount[0]), f(mount[1]), METAL, METAL_DARK))
    body.append(line(mount, at(92, 20), METAL_DARK, 6.0))

    # The star, far off along the tube's axis.
    star = at(-64, 0)
    spikes = []
    for i in range(10):
        r = 11.0 if i % 2 == 0 else 4.6
        t = math.radians(-90 + 36 * i)
        spikes.append((star[0] + r * math.cos(t), star[1] + r * math.sin(t)))
    body.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="1.2" stroke-linejoin="round"/>' % (pts(spikes), STAR, STAR_EDGE))

    deg = -ANGLE
    # The main tube from the objective to the eyepiece's holder, and its dew cap in front.
    tube_len = F1 - 6
    def quad(u0, u1, v0, v1):
        return [at(u0, -v0), at(u1, -v1), at(u1, v1), at(u0, v0)]
    body.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
                % (pts(quad(-14, tube_len, R1 + 5, R1 + 2)), TUBE, METAL_DARK))
    body.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="1" stroke-linejoin="round"/>'
                % (pts(quad(-8, tube_len - 6, R1 + 1, R1 - 2)), TUBE_INSIDE, OUTLINE))
    body.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
                % (pts(quad(-30, -14, R1 + 7, R1 + 6)), METAL, METAL_DARK))
    # The eyepiece holder and the eyepiece.
    body.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
                % (pts(quad(tube_len, F1 + F2 + 4, 9, 9)), TUBE, METAL_DARK))
    body.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>'
                % (pts(quad(F1 + F2 + 4, F1 + F2 + 12, 11, 11)), METAL, METAL_DARK))

    # Three rays from the star: parallel before the objective, through the common focus, and
    # parallel after the eyepiece, nearer the axis and on the other side of it.
    for v in (-13.0, 0.0, 13.0):
        start, hit1 = at(-48, v), at(0, v)
        focus = at(F1, 0)
        v2 = -v * F2 / F1
        hit2 = at(F1 + F2, v2)
        # The ray from the objective heads for the focus and goes on to the eyepiece.
        check = (focus[0] + (focus[0] - hit1[0]) * F2 / F1, focus[1] + (focus[1] - hit1[1]) * F2 / F1)
        assert math.hypot(check[0] - hit2[0], check[1] - hit2[1]) < 0.01
        out = at(F1 + F2 + 34, v2)
        head = 8.0 if v != 0.0 else 0
        body.append(ray(start, hit1, width=1.8, at=0.5, head=8.0))
        body.append(ray(hit1, hit2, width=1.8, at=0.4, head=head))
        body.append(ray(hit2, out, width=1.8, at=0.55, head=7.0 if v != 0.0 else 0))
    body.append(converging_lens(*at(0), R1, 4.5, width=1.5, angle=deg))
    body.append(converging_lens(*at(F1 + F2), 7.5, 2.6, width=1.4, angle=deg))
    f_pos = at(F1, 0)
    body.append('<circle cx="%s" cy="%s" r="2.4" fill="%s"/>' % (f(f_pos[0]), f(f_pos[1]), INK))

    # The whole instrument a little larger, so that it fills its picture.
    body = body[:1] + ['<g transform="translate(-10,-16) scale(1.1)">'] + body[1:] + ["</g>"]
    svg("teleskop/telescope.svg",
        "a refracting telescope: objective of focal length %s px, eyepiece of %s px, their foci at one "
        "point; parallel rays from a star leave it parallel, %s times narrower"
        % (f(F1), f(F2), f(F1 / F2)),
        (W, H), (290, 246), body)


if __name__ == "__main__":
    magnifier()
    microscope()
    telescope()
