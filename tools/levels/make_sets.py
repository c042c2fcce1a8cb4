#!/usr/bin/env python3
"""Writes the shipped level sets beyond default.b3d: gentle.b3d (for newcomers)
and depths.b3d (deep structures where moving the eye pays off).

    python3 tools/levels/make_sets.py data/levels

Every brick is checked against the editor's placement rules as it is added,
so the sets load and pass the shipped-levels test."""
import math
import sys

HALF_W, HALF_H, FAR, CLEAR = 16, 12, 32, 4


class Level:
    def __init__(self):
        self.bricks = []

    def add(self, colour, size, x, y, z, strength=7):
        assert abs(x) + size <= HALF_W and abs(y) + size <= HALF_H, (x, y, z, size)
        assert z + size <= FAR and z - size >= CLEAR, (x, y, z, size)
        for (_, s, bx, by, bz, _) in self.bricks:
            overlap = abs(x - bx) < size + s and abs(y - by) < size + s and abs(z - bz) < size + s
            assert not overlap, ((x, y, z, size), (bx, by, bz, s))
        self.bricks.append((colour, size, x, y, z, strength))
        return self

    def text(self):
        lines = ["numbricks %d" % len(self.bricks)]
        for (colour, size, x, y, z, strength) in self.bricks:
            lines.append("    %-6s %d %4d %4d %4d  %d" % (colour, size, x, y, z, strength))
        return "\n".join(lines) + "\n"


COLOURS = ["blue", "cyan", "green", "red", "violet", "yellow"]


def gentle():
    levels = []
    # 1. One row of big bricks straight ahead.
    l = Level()
    for i, x in enumerate(range(-12, 13, 6)):
        l.add(COLOURS[i % 6], 2, x, 0, 20)
    levels.append(l)
    # 2. Two rows.
    l = Level()
    for x in range(-12, 13, 6):
        l.add("cyan", 2, x, 4, 20).add("blue", 2, x, -4, 20)
    levels.append(l)
    # 3. A cross.
    l = Level()
    for x in range(-12, 13, 4):
        l.add("green", 2, x, 0, 18)
    for y in (-8, -4, 4, 8):
        l.add("yellow", 2, 0, y, 18)
    levels.append(l)
    # 4. A square frame.
    l = Level()
    for x in range(-10, 11, 4):
        l.add("violet", 2, x, 8, 20).add("violet", 2, x, -8, 20)
    for y in (-4, 0, 4):
        l.add("red", 2, -10, y, 20).add("red", 2, 10, y, 20)
    levels.append(l)
    # 5. A pyramid.
    l = Level()
    for row, count in enumerate((5, 4, 3, 2, 1)):
        y = -8 + row * 4
        for i in range(count):
            x = (i - (count - 1) / 2.0) * 4
            l.add(COLOURS[row], 2, int(x), y, 20)
    levels.append(l)
    # 6. A diagonal, nearer at one end.
    l = Level()
    for i in range(7):
        l.add(COLOURS[i % 6], 2, -12 + 4 * i, -9 + 3 * i, 12 + 2 * i)
    levels.append(l)
    # 7. A chequerboard.
    l = Level()
    for row in range(4):
        for col in range(6):
            if (row + col) % 2 == 0:
                l.add("cyan" if row % 2 else "green", 2, -10 + 4 * col, -6 + 4 * row, 22)
    levels.append(l)
    # 8. Two walls, one behind the other.
    l = Level()
    for x in range(-12, 13, 8):
        l.add("yellow", 2, x, 3, 14)
    for x in range(-8, 9, 8):
        l.add("blue", 2, x, -3, 26)
    levels.append(l)
    # 9. A face.
    l = Level()
    l.add("yellow", 2, -5, 5, 20).add("yellow", 2, 5, 5, 20)
    for x in (-9, -5, -1, 3, 7):
        l.add("red", 1, x + 1, -5, 20)
    l.add("red", 1, -10, -3, 20).add("red", 1, 10, -3, 20)
    levels.append(l)
    # 10. Small bricks in a wide ring.
    l = Level()
    for i in range(12):
        a = 2 * math.pi * i / 12
        l.add(COLOURS[i % 6], 1, round(11 * math.cos(a)), round(8 * math.sin(a)), 20)
    levels.append(l)
    # 11. A steel heart that stays, with bricks round it.
    l = Level()
    l.add("steel", 2, 0, 0, 20, 0)
    for x, y in ((-6, 0), (6, 0), (0, 6), (0, -6), (-6, 6), (6, -6), (-6, -6), (6, 6)):
        l.add("green", 2, x, y, 20)
    levels.append(l)
    # 12. Tougher bricks: three hits each.
    l = Level()
    for row in range(3):
        for col in range(5):
            l.add(COLOURS[(row + col) % 6], 2, -8 + 4 * col, -4 + 4 * row, 22, 3)
    levels.append(l)
    return levels


def depths():
    levels = []
    # 1. Four rods running down the box: look along them.
    l = Level()
    for x, y in ((-8, -6), (8, -6), (-8, 6), (8, 6)):
        for z in range(6, 31, 4):
            l.add("cyan", 2, x, y, z)
    levels.append(l)
    # 2. A staircase into the depth.
    l = Level()
    for i in range(7):
        l.add(COLOURS[i % 6], 2, -12 + 4 * i, -8 + 3 * i, 6 + 4 * i)
    levels.append(l)
    # 3. Three screens with their gaps in different places.
    l = Level()
    for z, gap in ((8, -8), (18, 0), (28, 8)):
        for x in range(-12, 13, 4):
            if x != gap:
                l.add("violet" if z == 18 else "blue", 2, x, 0, z)
    levels.append(l)
    # 4. A hollow shell: the heart is only reached through a hole.
    l = Level()
    for x in (-4, 0, 4):
        for y in (-4, 0, 4):
            for z in (14, 18, 22):
                on_shell = abs(x) == 4 or abs(y) == 4 or z in (14, 22)
                hole = x == 0 and y == 0 and z == 14
                if on_shell and not hole:
                    l.add("steel" if z == 22 else "green", 2, x, y, z, 0 if z == 22 else 7)
    l.add("yellow", 1, 0, 0, 18)
    levels.append(l)
    # 5. A helix round the axis of the box.
    l = Level()
    for i in range(14):
        a = i * 0.9
        l.add(COLOURS[i % 6], 1, round(8 * math.cos(a)), round(6 * math.sin(a)), 6 + round(24 * i / 13))
    levels.append(l)
    # 6. Steel blinds in front, the bricks behind.
    l = Level()
    for x in (-12, -4, 4, 12):
        l.add("steel", 2, x, 0, 8, 0)
    for x in (-8, 0, 8):
        for y in (-6, 0, 6):
            l.add("red", 2, x, y, 24)
    levels.append(l)
    # 7. Pillars standing at different depths.
    l = Level()
    for i, (x, z) in enumerate(((-12, 8), (-6, 14), (0, 20), (6, 26), (12, 29))):
        for y in (-8, -4, 0, 4, 8):
            l.add(COLOURS[i], 2, x, y, min(z, 29))
    levels.append(l)
    # 8. An octahedron of small bricks.
    l = Level()
    for x in range(-6, 7, 2):
        for y in range(-6, 7, 2):
            for z in range(12, 25, 2):
                if abs(x) + abs(y) + abs(z - 18) == 6:
                    l.add(COLOURS[(abs(x) + abs(y)) % 6], 1, x, y, z)
    levels.append(l)
    # 9. A tunnel of rings.
    l = Level()
    for k, z in enumerate((8, 14, 20, 26)):
        for x, y in ((-6, 0), (6, 0), (0, -6), (0, 6), (-4, -4), (4, 4), (-4, 4), (4, -4)):
            if k % 2 == 0 or abs(x) != abs(y):
                l.add(COLOURS[k], 1, x, y, z)
    levels.append(l)
    # 10. A cage of steel edges round a core of bricks.
    l = Level()
    for x in (-9, 9):
        for y in (-7, 7):
            for z in (11, 17, 23):
                l.add("steel", 2, x, y, z, 0)
    for x in (-3, 3):
        for y in (-3, 3):
            for z in (14, 20):
                l.add("yellow", 2, x, y, z)
    levels.append(l)
    # 11. Floors: three levels of a building seen through the front.
    l = Level()
    for y in (-8, 0, 8):
        for x in range(-12, 13, 8):
            for z in (10, 20, 29):
                if (x // 8 + z) % 2 == 0 or y == 0:
                    l.add("violet" if y else "cyan", 2, x, y, min(z, 29))
    levels.append(l)
    # 12. The deep end: everything far away, and strong.
    l = Level()
    for x in range(-12, 13, 4):
        for y in range(-8, 9, 4):
            if (x + y) % 8 == 0:
                l.add(COLOURS[(x // 4 + 3) % 6], 2, x, y, 29, 4)
    levels.append(l)
    return levels


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "data/levels"
    for name, levels in (("gentle", gentle()), ("depths", depths())):
        with open("%s/%s.b3d" % (folder, name), "w") as out:
            out.write("\n".join(level.text() for level in levels))
        print(name, len(levels), "levels,", sum(len(l.bricks) for l in levels), "bricks")


if __name__ == "__main__":
    main()
