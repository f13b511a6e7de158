#!/usr/bin/env python3
"""Authors the islands' position files (assets/Assets/<scene>_<kind>.txt): one resource
object a line, "x,y,z,scale", placed on the island's ground as game/content/island_terrain.cpp
shapes it (the same hills and ripple here). Run it after changing a shape; the game's tests
check every record still stands on its ground."""
import math
import os
import random

SEA_LEVEL = -0.2
FLOOR = -3.0

SHAPES = {
    "Island_01": ([(0, 0, 26, 5.5), (8, 6, 12, 2.5)], 0.35, 9.0),
    "Island_03": ([(-12, 0, 22, 5.5), (12, 4, 22, 5.5), (0, -4, 16, 3.0)], 0.45, 9.0),
    "Island_04": ([(-10, -6, 20, 6.0), (12, 8, 18, 9.0), (0, 0, 26, 2.5)], 0.5, 6.0),
    "Island_05": ([(0, 0, 34, 5.5), (6, 10, 14, 10.0), (-14, -8, 14, 5.0)], 0.55, 7.5),
}

# kind: (records, lowest ground, highest ground above the rock line?, spacing, scale range)
KINDS = {
    "Trees": (18, 0.9, False, 2.6, (0.85, 1.25)),
    "Soil": (8, 0.6, False, 2.0, (0.8, 1.1)),
    "Carrots": (8, 0.8, False, 2.0, (0.9, 1.2)),
    "Rocks": (10, 0.3, True, 2.0, (0.6, 1.0)),
    "Iron": (6, 0.5, True, 2.0, (0.6, 0.9)),
    "Coal": (6, 0.5, True, 2.0, (0.6, 0.9)),
}


def f32(v):
    import struct
    return struct.unpack("f", struct.pack("f", v))[0]


def height(shape, x, z):
    hills, ripple, _ = shape
    h = FLOOR
    for hx, hz, r, hh in hills:
        u = math.sqrt((x - hx) ** 2 + (z - hz) ** 2) / r
        if u < 1:
            h += hh * (1 - u * u) ** 2
    h += ripple * math.sin(0.37 * x + 0.6) * math.cos(0.29 * z - 0.4)
    return h


def slope_ok(shape, x, z):
    e = 0.5
    dx = (height(shape, x + e, z) - height(shape, x - e, z)) / (2 * e)
    dz = (height(shape, x, z + e) - height(shape, x, z - e)) / (2 * e)
    return math.hypot(dx, dz) < 0.6


def shore(shape, dx, dz):
    r = 0.0
    while r < 60 and height(shape, dx * r, dz * r) > SEA_LEVEL:
        r += 0.25
    return r


def main():
    out = os.path.join(os.path.dirname(__file__), "..", "assets", "Assets")
    os.makedirs(out, exist_ok=True)
    for scene, shape in SHAPES.items():
        rng = random.Random(scene)
        rock_level = shape[2]
        # Keep the landing beaches (south, and east for the second island) clear.
        clear = [(0.0, -shore(shape, 0, -1) + 4), (shore(shape, 1, 0) - 4, 0.0)]
        taken = []
        for kind, (count, low, rocky, spacing, (s0, s1)) in KINDS.items():
            lines = []
            tries = 0
            while len(lines) < count and tries < 50000:
                tries += 1
                x = round(rng.uniform(-45, 45), 2)
                z = round(rng.uniform(-45, 45), 2)
                y = height(shape, x, z)
                if y < low or not slope_ok(shape, x, z):
                    continue
                if not rocky and y > rock_level - 0.5:
                    continue
                if any(math.hypot(x - cx, z - cz) < 5.5 for cx, cz in clear):
                    continue
                if any(math.hypot(x - tx, z - tz) < spacing for tx, tz in taken):
                    continue
                taken.append((x, z))
                s = round(rng.uniform(s0, s1), 2)
                lines.append(f"{x:.2f},{y:.3f},{z:.2f},{s:.2f}")
            with open(os.path.join(out, f"{scene}_{kind}.txt"), "w", newline="") as fh:
                fh.write("".join(line + "\r\n" for line in lines))


if __name__ == "__main__":
    main()
