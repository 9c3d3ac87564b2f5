#!/usr/bin/env python3
"""Diffuse reflection: a parallel beam falls on a rough surface. Each ray meets a small facet of
its own and is reflected about that facet's perpendicular at an equal angle, so the reflected
rays leave in many directions. Run it to rewrite diffuse.svg beside it."""
import math
import os

W, H = 633, 209                 # in the proportions of the box the picture fills
BASE = 160.0                    # the mean height of the surface
TOP = 14.0
INCIDENCE = math.radians(42)    # from the vertical, the same for every ray of the beam
RAY = "#C03020"
# The facets of the rough surface, left to right: tilt in degrees (positive rises to the right)
# and length in pixels. Their heights come back to the mean line at the end.
FACETS = [(0, 80), (-9, 30), (-35, 16), (21, 28), (-40, 18), (6, 28), (-30, 14), (38, 28), (-45, 24),
          (-2, 28), (-20, 12), (31, 28), (-38, 22), (-6, 26), (22, 16), (0, 70)]
TARGETS = [1, 3, 5, 7, 9, 11, 13]   # the facets that the rays of the beam meet


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def mul(a, k):
    return (a[0] * k, a[1] * k)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1]


points = [(90.0, BASE)]
for tilt, length in FACETS:
    t = math.radians(tilt)
    points.append(add(points[-1], (length * math.cos(t), -length * math.sin(t))))

d = (math.sin(INCIDENCE), math.cos(INCIDENCE))   # the beam's direction, down and to the right


def arrow(tip, u):
    n = (-u[1], u[0])
    back = add(tip, mul(u, -10))
    return '<polygon points="%.1f,%.1f %.1f,%.1f %.1f,%.1f" fill="%s"/>' % (
        tip[0], tip[1], back[0] + 4 * n[0], back[1] + 4 * n[1], back[0] - 4 * n[0], back[1] - 4 * n[1], RAY)


s = ['<?xml version="1.0" encoding="UTF-8"?>',
     '<!-- Written by draw.py: a parallel beam reflected by a rough surface leaves in many directions -->',
     '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="0 0 %d %d" width="%d" height="%d">' % (W, H, W, H)]
outline = " ".join("%.1f,%.1f" % p for p in points)
s.append('<polygon points="%s %.1f,%d 90,%d" fill="#C9B28E" stroke="#6B5433" stroke-width="1.5"/>' % (outline, points[-1][0], H - 8, H - 8))
for k in TARGETS:
    a, b = points[k], points[k + 1]
    hit = mul(add(a, b), 0.5)
    along = (b[0] - a[0], b[1] - a[1])
    n = (along[1], -along[0])                 # the facet's perpendicular, pointing out of the body
    n = mul(n, 1 / math.hypot(*n))
    assert n[1] < 0 and dot(d, n) < 0, "every ray meets the lit side of its facet"
    r = add(d, mul(n, -2 * dot(d, n)))        # equal angles on both sides of the perpendicular
    assert abs(dot(r, n) + dot(d, n)) < 1e-9
    assert r[1] < -0.35, "every reflected ray leaves upwards, clear of the surface"
    start = add(hit, mul(d, -(hit[1] - TOP) / d[1]))
    end = add(hit, mul(r, (TOP + 4 - hit[1]) / r[1] * 0.8))
    s.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="1.8"/>' % (start + hit + (RAY,)))
    s.append(arrow(add(start, mul(add(hit, mul(start, -1)), 0.45)), d))
    s.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="1.8"/>' % (hit + end + (RAY,)))
    s.append(arrow(add(hit, mul(add(end, mul(hit, -1)), 0.8)), r))
s.append('</svg>')
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "diffuse.svg"), "w", encoding="utf-8") as out:
    out.write("\n".join(s) + "\n")
