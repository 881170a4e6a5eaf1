"""PYRO I: basalt fields under an erupting volcano."""
from scenery import *

LAVA = "#ff8a2a"
stage = Stage("Map1_1", haze="#c85a48")
dice = stage.dice
far, middle, near = tone("#4a2440", "#ff8a60", LAVA, 0.18), tone("#2e1a34", "#e8785a", LAVA), tone("#1a1024", "#b05a50", LAVA)

stage.sky(["#1a1030", "#3f1c44", "#8f3448", "#f08a4a"],
          stars(dice, 70, -300) + world(-390, -350, 52, "#ffc8a0", "#a84a58", "#34183e", craters(dice, -390, -350, 52, "#5a1c38")) + streaks(dice, 12, (150, 400), "#2a1430", 0.35))
ash = tone("#3a1c3a", "#ff7a40", contrast=0.22)
billows = [(20 + step * step * 5 + dice.uniform(-22, 22), -290 - step * 26 + dice.uniform(-10, 10), 26 + step * 7) for step in range(10)]
plume = joined(circle(x, y, r, ash.lit) + circle(x + 3, y - r * 0.14, r * 0.95, ash.base) for x, y, r in reversed(billows))
stage.far(plume + placed(dice, [(-560, 150), (620, 180), (-900, 110), (10, 275)], volcano, far) + floor(far, 10), 640, (130, 0.55))
river = rect(-HALF, -34, 2 * HALF, 34, gradient((LAVA, 0), (LAVA, 1)))
stage.middle(placed(dice, [(-480, 220), (-640, 130), (470, 170), (800, 250), (-880, 160)], basalt, middle) + placed(dice, [(-452, 130), (772, 160)], fall, middle, width=13)
             + river + row(dice, 16, (14, 34), boulder, middle) + floor(middle, 4), 270, (80, 0.2))
stage.near(row(dice, 11, (30, 84), basalt, near, columns=5) + floor(near, 4), 100)
stage.ground(["#34202e", "#100a18"], "#ff9a50", cracks(dice, LAVA, 30, hot=True) + pebbles(dice, middle))
stage.front(placed(dice, [(0, 92), (96, 50)], basalt, tone("#0c0814", "#6a3038")))
