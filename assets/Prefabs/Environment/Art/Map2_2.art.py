"""ODIN II: a cavern of glowing crystal."""
from scenery import *

GLOW = "#9ffff4"
stage = Stage("Map2_2", haze="#2aa0a8")
dice = stage.dice
far, middle, near = tone("#186478", GLOW, contrast=0.14), tone("#103c54", "#58c8d0"), tone("#0a2236", "#3f98a8")
aqua, rose = tone("#2a8ca0", GLOW, contrast=0.34), tone("#5f5cb0", "#f0c8ff", contrast=0.34)

giants = joined(move(shard(dice, height, tone("#1c7484", GLOW, contrast=0.16)), x, 40, angle) for x, height, angle in ((-620, 620, 32), (-190, 400, -24), (560, 640, -28), (150, 330, 30), (0, 430, 3)))
# Far back, where the cavern opens, a geode as tall as a tower glows through the haze.
geode = (halo(40, -200, 420, GLOW, 0.42) + ellipse(40, -170, 90, 120, radial((0, WHITE, 0.6), (0.5, GLOW, 0.35), (1, GLOW, 0)))
         + faded(joined(move(shard(dice, height, tone("#3aa8b0", WHITE, contrast=0.3)), 40 + dx, -60, angle)
                        for dx, height, angle in ((-40, 130, -22), (44, 150, 20), (0, 190, 2), (-74, 90, -40), (80, 100, 42))), 0.7))
stage.sky(["#04121c", "#082a3a", "#0e4a58", "#22808a"], geode + faded(giants, 0.6))
pillars = joined(move(spike(dice, 330, far) + hung(spike(dice, 520, far), -660), x) for x in (-830, -400, 420, 760))
stage.far(pillars + hung(row(dice, 20, (220, 330), spike, far) + hills(dice, 150, 24, far), -640) + row(dice, 16, (50, 140), spike, far) + floor(far, 20), CEILING, (170, 0.55))
roof = row(dice, 15, (200, 330), spike, middle) + placed(dice, [(-130, 140, -160), (560, 160, -160), (-700, 130, -160)], crystals, aqua) + hills(dice, 180, 24, middle)
stage.middle(hung(roof, -680) + placed(dice, [(-470, 240), (800, 200), (70, 100)], crystals, aqua) + placed(dice, [(460, 200), (-820, 150), (-80, 66)], crystals, rose)
             + row(dice, 16, (20, 44), boulder, middle) + floor(middle, 10)
             + joined(lamp(x, y, 5, GLOW) for x, y in ((-470, -230), (800, -190), (70, -96), (460, -190), (-820, -140))), CEILING, (90, 0.3))
stage.near(row(dice, 7, (34, 66), crystals, aqua) + row(dice, 4, (30, 50), crystals, rose) + row(dice, 18, (14, 34), boulder, near) + floor(near, 4), 90)
stage.ground(["#164a5c", "#06121f"], GLOW, puddles(dice, GLOW, 12) + cracks(dice, "#48d8d0", 16, hot=True) + pebbles(dice, middle))
stage.front(placed(dice, [(0, 104)], crystals, Tone("#061420", "#0c2c3c", "#040a14", "#2a8a98")))
