"""What the drawing programs share: numbers written for SVG and plane vector arithmetic.

A program in a folder below this one imports it after putting this folder on its path.
"""
import math


def f(v):
    """A coordinate with one decimal at most, without trailing zeros."""
    return ("%.1f" % v).rstrip("0").rstrip(".")


def pts(points):
    """The points of a polyline or polygon, as its points attribute wants them."""
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


def unit(dx, dy):
    length = math.hypot(dx, dy)
    return dx / length, dy / length


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def mul(a, k):
    return (a[0] * k, a[1] * k)
