#!/usr/bin/env python3
"""Paints Saltwake's application icon (a raft with a sail on a sunset sea) at the sizes the
hicolor icon theme wants, as packaging/linux/icons/saltwake-<size>.png. Plain Python: the
picture is drawn shape by shape, 4x4 supersampled, and written with zlib."""
import math
import os
import struct
import zlib

SIZES = [16, 24, 32, 48, 64, 128, 256, 512]
OUT = os.path.join(os.path.dirname(__file__), "..", "packaging", "linux", "icons")


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def inside_rounded(x, y, r):
    # Rounded square over [0,1]^2 with corner radius r.
    cx = min(max(x, r), 1 - r)
    cy = min(max(y, r), 1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def inside_poly(x, y, pts):
    n = len(pts)
    c = False
    j = n - 1
    for i in range(n):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            c = not c
        j = i
    return c


def sample(x, y):
    """Colour (r, g, b, a) at a point of the unit square, y down."""
    if not inside_rounded(x, y, 0.18):
        return (0, 0, 0, 0)
    horizon = 0.58 + 0.025 * math.sin(x * 9.0)
    if y < horizon:
        # Evening sky, warm at the horizon, with a low sun.
        col = mix((0.20, 0.42, 0.75), (0.98, 0.72, 0.42), y / horizon)
        if (x - 0.70) ** 2 + (y - 0.40) ** 2 < 0.10 ** 2:
            col = (1.0, 0.88, 0.55)
    else:
        t = (y - horizon) / (1 - horizon)
        col = mix((0.10, 0.50, 0.62), (0.03, 0.20, 0.35), t)
        # Light on the swell.
        if math.sin(x * 30.0 + y * 12.0) > 0.93 - 0.2 * t:
            col = mix(col, (0.75, 0.90, 0.95), 0.55)
    # Mast and sail.
    if 0.455 <= x <= 0.49 and 0.17 <= y <= 0.64:
        col = (0.33, 0.20, 0.10)
    if inside_poly(x, y, [(0.50, 0.19), (0.50, 0.58), (0.76, 0.58)]):
        col = (0.96, 0.93, 0.84)
    if inside_poly(x, y, [(0.445, 0.23), (0.445, 0.56), (0.26, 0.56)]):
        col = (0.90, 0.84, 0.72)
    # The raft: four planks seen from the side, dark seams, lashing.
    if 0.18 <= x <= 0.82 and 0.60 <= y <= 0.72:
        plank = int((x - 0.18) / 0.16)
        shade = [0.0, 0.08, -0.04, 0.05][min(plank, 3)]
        col = (0.62 + shade, 0.42 + shade, 0.22 + shade / 2)
        if ((x - 0.18) % 0.16) < 0.012:
            col = (0.30, 0.18, 0.08)
        if 0.635 <= y <= 0.655:
            col = (0.42, 0.30, 0.16)
    # The wake under the raft.
    if 0.72 < y < 0.76 and 0.12 < x < 0.88 and math.sin(x * 40.0) > 0.2:
        col = mix(col, (0.92, 0.97, 1.0), 0.7)
    return (col[0], col[1], col[2], 1.0)


def paint(size, ss=4):
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(ss):
                for sx in range(ss):
                    r, g, b, a = sample((px + (sx + 0.5) / ss) / size, (py + (sy + 0.5) / ss) / size)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = ss * ss
            alpha = acc[3] / n
            if alpha > 0:
                rgb = [min(255, int(round(c / acc[3] * 255))) for c in acc[:3]]
            else:
                rgb = [0, 0, 0]
            row += bytes(rgb + [int(round(alpha * 255))])
        rows.append(bytes(row))
    return b"".join(rows)


def write_png(path, size, raw):
    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for s in SIZES:
        write_png(os.path.join(OUT, "saltwake-%d.png" % s), s, paint(s, 4 if s <= 128 else 2))
        print("saltwake-%d.png" % s)
