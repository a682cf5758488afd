#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the application icon as orvex.svg and orvex-<N>.png, one PNG per size the
desktop's icon theme asks for, from one list of shapes drawn on a 64-unit grid.

The PNGs are drawn here (4x4 supersampling) rather than by an SVG renderer, so the
program needs no SVG image plugin to show its icon, and the build needs no Python:
the output is committed in icons/. Usage: make-icon.py [OUTPUT_DIR]
"""
import os
import struct
import sys
import zlib

SIZE = 64  # the grid of SHAPES, and of the SVG
PNG_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
SUPERSAMPLE = 4
BLUE = (43, 108, 176)
WHITE = (255, 255, 255)

# Drawn in order, later shapes on top: a speech bubble with a "#" on a rounded tile.
SHAPES = (
    ("rect", BLUE, (2, 2, 62, 62, 12)),
    ("rect", WHITE, (9, 11, 55, 45, 9)),
    ("polygon", WHITE, ((17, 40), (31, 40), (14, 55))),
    ("polygon", BLUE, ((26, 17), (31, 17), (27, 39), (22, 39))),
    ("polygon", BLUE, ((37, 17), (42, 17), (38, 39), (33, 39))),
    ("rect", BLUE, (17, 22, 47, 26, 0)),
    ("rect", BLUE, (16, 30, 46, 34, 0)),
)


def in_rect(x, y, shape):
    left, top, right, bottom, radius = shape
    if not (left <= x < right and top <= y < bottom):
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def in_polygon(x, y, points):
    inside = False
    for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def colour_at(x, y):
    colour = None
    for kind, fill, geometry in SHAPES:
        hit = in_rect(x, y, geometry) if kind == "rect" else in_polygon(x, y, geometry)
        if hit:
            colour = fill
    return colour


def pixel(px, py, scale):
    sums = [0, 0, 0]
    covered = 0
    step = 1.0 / SUPERSAMPLE
    for sy in range(SUPERSAMPLE):
        for sx in range(SUPERSAMPLE):
            colour = colour_at((px + (sx + 0.5) * step) * scale, (py + (sy + 0.5) * step) * scale)
            if colour:
                covered += 1
                sums = [s + c for s, c in zip(sums, colour)]
    if not covered:
        return (0, 0, 0, 0)
    alpha = round(255 * covered / SUPERSAMPLE**2)
    return tuple(round(s / covered) for s in sums) + (alpha,)


def png_bytes(size):
    scale = SIZE / size
    rows = b"".join(
        b"\x00" + b"".join(bytes(pixel(x, y, scale)) for x in range(size)) for y in range(size))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def svg_text():
    def hex_colour(c):
        return "#%02x%02x%02x" % c

    lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
             'viewBox="0 0 %d %d">' % (SIZE, SIZE, SIZE, SIZE)]
    for kind, fill, geometry in SHAPES:
        if kind == "rect":
            left, top, right, bottom, radius = geometry
            lines.append('  <rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>' %
                         (left, top, right - left, bottom - top, radius, hex_colour(fill)))
        else:
            points = " ".join("%g,%g" % p for p in geometry)
            lines.append('  <polygon points="%s" fill="%s"/>' % (points, hex_colour(fill)))
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "icons")
    with open(os.path.join(folder, "orvex.svg"), "w", encoding="ascii") as out:
        out.write(svg_text())
    for size in PNG_SIZES:
        with open(os.path.join(folder, "orvex-%d.png" % size), "wb") as out:
            out.write(png_bytes(size))


if __name__ == "__main__":
    main()
