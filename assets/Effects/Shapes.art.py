"""The white shapes that effects tint. Whatever has a direction points along +x; strips for ribbons tile along x."""
import math

from art import *

CLEAR = (WHITE, 0)


def shape(name, body, width=128, height=128, **options):
    sprite(f"Effects/{name}", body, width, height, **options)


def jagged(rng, width, height, steps):
    inner = [(width * i / steps + rng.uniform(-6, 6), height / 2 + rng.uniform(-0.36, 0.36) * height) for i in range(1, steps)]
    return [(0, height / 2), *inner, (width, height / 2)]


def spikes(rng, count, size):
    middle = size / 2
    points = []
    for i in range(count):
        bearing = 360 * i / count + rng.uniform(-7, 7)
        points += [polar(middle, middle, middle * rng.uniform(0.55, 0.98), bearing),
                   polar(middle, middle, middle * 0.2, bearing + 180 / count)]
    return points


def snowflake(size, width):
    arm = size * 0.44
    branch = line([(0, 0), (0, -arm)], WHITE, width) + "".join(
        line([(-reach, -at - reach), (0, -at), (reach, -at - reach)], WHITE, width * 0.75)
        for at, reach in ((arm * 0.4, arm * 0.24), (arm * 0.7, arm * 0.17)))
    return "".join(move(branch, size / 2, size / 2, rotate=60 * i) for i in range(6))


def wavy_band(phase, reach, waves):
    """A band whose two edges lick outward, the same at both ends."""
    def edge(x, shift):
        turn = 2 * math.pi * x / 256
        return reach * (0.8 + 0.13 * math.sin(waves * turn + phase + shift) + 0.07 * math.sin((waves + 3) * turn - 2 * phase))

    columns = range(-8, 265, 4)
    return [(x, 64 - edge(x, 0)) for x in columns] + [(x, 64 + edge(x, 2)) for x in reversed(columns)]


shape("Glow", circle(64, 64, 64, radial((0, WHITE, 1), (0.3, WHITE, 0.55), (0.65, WHITE, 0.13), (1, WHITE, 0))), soft=True)
shape("Disc", circle(64, 64, 64, radial((0, WHITE, 1), (0.86, WHITE, 1), (1, WHITE, 0))))
shape("Ring", circle(128, 128, 128, radial((0.55, WHITE, 0), (0.86, WHITE, 0.45), (0.9, WHITE, 1), (0.96, WHITE, 1), (1, WHITE, 0))), 256, 256)
shape("Spark", path("M2 32L92 20Q126 32 92 44Z", WHITE), 128, 64)
shape("Twinkle", circle(64, 64, 34, radial(WHITE, CLEAR)) + path(star(64, 64, 62, 11, 4), WHITE))
shape("Square", rect(8, 8, 48, 48, WHITE), 64, 64)
shape("Shard", path([(2, 32), (48, 8), (126, 32), (40, 56)], "#c4c4d8") + path([(2, 32), (48, 8), (126, 32)], WHITE), 128, 64)
shape("Rock", path([(8, 26), (26, 6), (52, 14), (58, 40), (34, 58), (12, 48)], "#9a9aae") + path([(8, 26), (26, 6), (52, 14), (32, 32)], WHITE), 64, 64)
shape("Drop", path("M2 32Q46 10 66 10A22 22 0 0 1 66 54Q46 54 2 32Z", WHITE), 92, 64)
shape("Bubble", circle(32, 32, 27, radial((0.5, WHITE, 0.1), (1, WHITE, 0.5)), stroke=WHITE, stroke_width=4) + ellipse(22, 21, 7, 5, WHITE), 64, 64)
shape("Flake", snowflake(128, 8))
shape("Flame", path("M64 4C70 36 108 50 104 86C101 112 82 124 64 124C44 124 24 110 24 86C24 70 36 62 38 44C48 52 50 56 52 62C50 40 54 22 64 4Z",
                    gradient((WHITE, 0.75), WHITE)))
shape("Crescent", path("M70 4C300 40 300 216 70 252C210 196 210 60 70 4Z", gradient((WHITE, 0.3), WHITE, end=(1, 0))), 256, 256)
shape("Smoke", "".join(circle(x, y, r, fill) for x, y, r, fill in (
    (40, 76, 32, "#c9c9da"), (86, 78, 34, "#c9c9da"), (64, 90, 28, "#c9c9da"), (52, 50, 30, WHITE), (82, 54, 26, WHITE), (36, 68, 22, WHITE))))
shape("Eye", path("M4 40Q64 -22 124 40Q64 102 4 40Z", stroke=WHITE, stroke_width=7, stroke_linejoin="round")
      + circle(64, 40, 22, stroke=WHITE, stroke_width=6) + ellipse(64, 40, 6, 18, WHITE), 128, 80)
shape("Rays", "".join(path([(128, 128), polar(128, 128, 126, 30 * i - 5), polar(128, 128, 126, 30 * i + 5)], WHITE) for i in range(12))
      .join(('<g mask="%s">' % define("mask", circle(128, 128, 128, radial(WHITE, CLEAR))), "</g>")), 256, 256)
sheet("Effects/Burst", [path(spikes(seeded(f"burst{i}"), 11, 256), WHITE) for i in range(3)], 256, 256)
sheet("Effects/Bolt", [glow(line(jagged(seeded(f"bolt{i}"), 256, 96, 8), WHITE, 7), 5) for i in range(4)], 256, 96)

shape("Streak", rect(0, 0, 32, 64, gradient(CLEAR, (0.3, WHITE, 0.5), (0.5, WHITE, 1), (0.7, WHITE, 0.5), CLEAR)), 32, 64)
shape("Core", rect(0, 0, 32, 64, gradient((0, WHITE, 0), (0.16, WHITE, 1), (0.84, WHITE, 1), (1, WHITE, 0))), 32, 64)
sheet("Effects/Torrent", [path(wavy_band(math.pi * i / 2, 62, 2), WHITE, opacity=0.5) + path(wavy_band(math.pi * i / 2 + 1, 46, 3), WHITE)
                          for i in range(4)], 256, 128)
shape("Helix", "".join(line([(x, 64 + side * 52 * math.sin(2 * math.pi * x / 256)) for x in range(-8, 265, 4)], WHITE, 9) for side in (1, -1)), 256, 128)

ICE_BLOCK = [(34, 276), (10, 170), (30, 64), (70, 30), (96, 52), (122, 6), (168, 58), (192, 160), (170, 276)]
sprite("Effects/IceBlock",
       path(ICE_BLOCK, gradient((light(ICE, 0.7), 0.62), (ICE, 0.42)), stroke=light(ICE, 0.8), stroke_width=4, stroke_linejoin="round")
       + path([(30, 64), (70, 30), (62, 150), (34, 276), (10, 170)], WHITE, opacity=0.3)
       + path([(122, 6), (168, 58), (192, 160), (170, 276), (140, 130)], "#2a7fe0", opacity=0.3)
       + line([(96, 52), (112, 170), (84, 276)], WHITE, 2, opacity=0.6), 200, 280)
sprite("Effects/Notice", outlined([(8, 6), (36, 6), (29, 46), (15, 46)], GOLD) + outlined(disc(22, 61, 8), GOLD), 44, 76)
shape("BombMark", rect(0, 0, 50, 760, gradient(CLEAR, (WHITE, 0.22), end=(1, 0))) + rect(47, 0, 3, 760, gradient(CLEAR, WHITE))
      + path("M0 744Q70 744 70 760Q70 776 0 776", stroke=WHITE, stroke_width=6), 76, 780, pivot=(0, 0.025), scale=0.5)

# A plate of light seen from a little above, for a height's rung under a fighter: outline, base, shade and a highlight.
RUNG = [(6, 32), (46, 8), (210, 8), (250, 32), (210, 56), (46, 56)]
shape("Rung", glow(path(RUNG, gradient(WHITE, "#b8b8cc"), stroke="#0b0a1a", stroke_width=6, stroke_linejoin="round"), 3)
      + line([(52, 17), (204, 17)], WHITE, 4, opacity=0.9) + line([(40, 46), (216, 46)], "#8a8aa0", 3), 256, 64)
