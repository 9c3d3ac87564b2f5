#!/usr/bin/env python3
"""Writes diamond.svg: a natural diamond crystal, an octahedron (two square pyramids base to
base), rising from the grey rock it grew in.

The octahedron is turned 15 degrees about its upright axis and seen from 18 degrees above, in
parallel projection. Each face is shaded by how squarely it faces the light from the upper left;
the faces at the back and the edges between them show faintly through the clear crystal. Run it
from this folder after a change and commit the drawing it writes.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from svgmath import f, pts, unit  # noqa: E402

WIDTH, HEIGHT = 238, 225
CENTRE = (119, 104)
SIZE = 80                  # from the centre to each corner, in pixels
TURN, TILT = math.radians(15), math.radians(18)
LIGHT = (-0.7, 0.35, 0.6)    # towards the light: left, a little up, in front

SKY = "#E4ECF1"
EDGE, HIDDEN_EDGE = "#3E5F7C", "#9DB6C9"
DARK, LIGHT_FACE = (0x86, 0xBD, 0xDD), (0xF6, 0xFC, 0xFF)
BACK = "#E9F3F9"
ROCK, ROCK_EDGE, ROCK_LINE = "#9A9CA6", "#4E5370", "#7D808C"


def corners():
    """The six corners: the top, the bottom and the four round the middle, in space (y up)."""
    ring = [(math.cos(TURN + k * math.pi / 2), 0.0, math.sin(TURN + k * math.pi / 2)) for k in range(4)]
    return (0.0, 1.0, 0.0), (0.0, -1.0, 0.0), ring


def towards_viewer(p):
    """How far a point of space lies towards the viewer, who looks from TILT above."""
    return p[1] * math.sin(TILT) + p[2] * math.cos(TILT)


def on_screen(p):
    up = p[1] * math.cos(TILT) - p[2] * math.sin(TILT)
    return (CENTRE[0] + SIZE * p[0], CENTRE[1] - SIZE * up)


def shade(normal):
    light = math.sqrt(sum(c * c for c in LIGHT))
    t = max(0.0, sum(n * c for n, c in zip(normal, LIGHT)) / light)
    t = 0.25 + 0.75 * t
    return "#%02X%02X%02X" % tuple(round(d + (l - d) * t) for d, l in zip(DARK, LIGHT_FACE))


def main():
    top, bottom, ring = corners()
    faces = []
    for apex in (top, bottom):
        for k in range(4):
            a, b = ring[k], ring[(k + 1) % 4]
            # The outward normal of a face of a regular octahedron points through its middle.
            middle = tuple((apex[i] + a[i] + b[i]) / 3 for i in range(3))
            length = math.sqrt(sum(c * c for c in middle))
            normal = tuple(c / length for c in middle)
            faces.append(((apex, a, b), normal, towards_viewer(normal) > 0))
    edges = {}
    for (apex, a, b), _, seen in faces:
        for p, q in ((apex, a), (a, b), (b, apex)):
            key = tuple(sorted((p, q)))
            edges[key] = edges.get(key, False) or seen

    out = ['<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (WIDTH, HEIGHT, SKY)]
    # Through the clear crystal: the back faces, then the edges between them.
    for corners3, _, seen in faces:
        if not seen:
            out.append('<polygon points="%s" fill="%s"/>' % (pts([on_screen(p) for p in corners3]), BACK))
    for (p, q), seen in edges.items():
        if not seen:
            a, b = on_screen(p), on_screen(q)
            out.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="1.2" stroke-linecap="round"/>'
                       % (f(a[0]), f(a[1]), f(b[0]), f(b[1]), HIDDEN_EDGE))
    # The front faces, a little clear so that the back edges show through them.
    for corners3, normal, seen in faces:
        if seen:
            out.append('<polygon points="%s" fill="%s" fill-opacity="0.82" stroke="%s" stroke-width="1.8" '
                       'stroke-linejoin="round"/>' % (pts([on_screen(p) for p in corners3]), shade(normal), EDGE))
    # A gleam along the brightest face, parallel to its upper edge, as on the other crystals.
    bright = max((face for face in faces if face[2]), key=lambda face: sum(n * c for n, c in zip(face[1], LIGHT)))
    apex, a, b = (on_screen(p) for p in bright[0])
    lower = a if a[1] > b[1] else b
    upper = b if lower is a else a
    d = unit(upper[0] - apex[0], upper[1] - apex[1])
    inward = unit(lower[0] - apex[0], lower[1] - apex[1])
    start = (apex[0] + d[0] * 22 + inward[0] * 14, apex[1] + d[1] * 22 + inward[1] * 14)
    end = (start[0] + d[0] * 38, start[1] + d[1] * 38)
    out.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>'
               % (f(start[0]), f(start[1]), f(end[0]), f(end[1])))
    # The rock round the lower tip.
    out.append('<path d="M8,225 L16,190 L52,176 L92,182 L128,170 L170,180 L214,188 L226,225 Z" fill="%s" '
               'stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>' % (ROCK, ROCK_EDGE))
    out.append('<path d="M36,204 L66,198 M140,200 L182,206 M94,212 L118,208" stroke="%s" stroke-width="1.5" '
               'fill="none" stroke-linecap="round"/>' % ROCK_LINE)
    svg = ('<?xml version="1.0" encoding="UTF-8"?>\n'
           '<!-- Written by diamond.py: a natural diamond crystal, a clear octahedron (two square pyramids '
           'base to base), rising from grey rock -->\n'
           '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
           'viewBox="0 0 %d %d" width="%d" height="%d">\n%s\n</svg>\n'
           % (WIDTH, HEIGHT, WIDTH, HEIGHT, "\n".join(out)))
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "diamond.svg"), "w", encoding="utf-8") as out_file:
        out_file.write(svg)


if __name__ == "__main__":
    main()
