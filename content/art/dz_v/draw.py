#!/usr/bin/env python3
"""Specular reflection: a parallel beam falls on a smooth mirror surface and leaves it still
parallel, every ray at the angle of reflection equal to its angle of incidence.
Run it to rewrite specular.svg beside it."""
import math
import os

W, H = 633, 199                 # in the proportions of the box the picture fills
SURFACE = 158.0                 # the mirror's face
TOP = 14.0                      # where the rays enter and leave the picture
INCIDENCE = math.radians(42)    # from the perpendicular
HITS = [250.0, 285.0, 320.0, 355.0, 390.0]
RAY = "#C03020"


def arrow(tip, d):
    n = (-d[1], d[0])
    back = (tip[0] - 11 * d[0], tip[1] - 11 * d[1])
    return '<polygon points="%.1f,%.1f %.1f,%.1f %.1f,%.1f" fill="%s"/>' % (
        tip[0], tip[1], back[0] + 4.5 * n[0], back[1] + 4.5 * n[1], back[0] - 4.5 * n[0], back[1] - 4.5 * n[1], RAY)


def ray(a, b, at=0.55):
    d = (b[0] - a[0], b[1] - a[1])
    n = math.hypot(*d)
    u = (d[0] / n, d[1] / n)
    tip = (a[0] + d[0] * at, a[1] + d[1] * at)
    return ('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="2"/>' % (a + b + (RAY,))) + arrow(tip, u)


s = ['<?xml version="1.0" encoding="UTF-8"?>',
     '<!-- Written by draw.py: a parallel beam reflected by a smooth surface stays parallel -->',
     '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="0 0 %d %d" width="%d" height="%d">' % (W, H, W, H)]
# The mirror: a silvered face on a dark backing, hatched behind.
s.append('<rect x="90" y="%.1f" width="453" height="10" fill="#B8C8D8" stroke="#203040" stroke-width="1.5"/>' % SURFACE)
for x in range(96, 540, 12):
    s.append('<line x1="%d" y1="%.1f" x2="%d" y2="%.1f" stroke="#203040" stroke-width="1.2"/>' % (x, SURFACE + 10, x - 8, SURFACE + 20))
rise = (SURFACE - TOP) * math.tan(INCIDENCE)
for x in HITS:
    hit = (x, SURFACE)
    s.append(ray((x - rise, TOP), hit, 0.4))
    s.append(ray(hit, (x + rise, TOP), 0.75))
# The perpendicular at the middle ray with the two equal angles.
mid = HITS[len(HITS) // 2]
s.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="#5A5A5A" stroke-width="1.2" stroke-dasharray="7,3,2,3"/>' % (mid, SURFACE, mid, TOP + 20))
R = 34
left = (mid - R * math.sin(INCIDENCE), SURFACE - R * math.cos(INCIDENCE))
right = (mid + R * math.sin(INCIDENCE), SURFACE - R * math.cos(INCIDENCE))
top = (mid, SURFACE - R)
s.append('<path d="M %.1f %.1f A %d %d 0 0 1 %.1f %.1f" fill="none" stroke="#1E50B4" stroke-width="1.5"/>' % (left + (R, R) + top))
s.append('<path d="M %.1f %.1f A %d %d 0 0 1 %.1f %.1f" fill="none" stroke="#1E50B4" stroke-width="1.5"/>' % (top + (R, R) + right))
s.append('</svg>')
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "specular.svg"), "w", encoding="utf-8") as out:
    out.write("\n".join(s) + "\n")
