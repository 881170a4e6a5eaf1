"""NYX IV: stepped temples that the jungle has taken back."""
from scenery import *

SUN, VENOM = "#d8ffb8", "#b8ff5a"
stage = Stage("Map3_4", haze="#58b088")
dice = stage.dice
far, middle, near = tone("#2f7868", SUN, VENOM, 0.18), tone("#184c44", "#8fd880", VENOM), tone("#0c2a2a", "#58a860", VENOM)
stone = tone("#38584f", SUN, VENOM, 0.2)

stage.sky(["#0c3440", "#1c6060", "#4a9c78", "#c0e8a0"], world(-190, -320, 64, "#f0ffe0", "#8fd0a0", "#2c7468", belts(dice, -190, -320, 64, "#2c7468")) + rays(dice, 300, -720, SUN, 7, 34, 0.2))
cliffs = placed(dice, [(-560, 210), (600, 240)], mesa, far) + placed(dice, [(-530, 208), (570, 238)], fall, far._replace(glow="#b8f0d8"), width=24)
stage.far(cliffs + placed(dice, [(10, 250, -20), (950, 160, -20)], ziggurat, far) + row(dice, 14, (80, 150), palm, far) + row(dice, 24, (28, 48), bush, far) + floor(far, 20), 300, (150, 0.55))
canopy = hung(row(dice, 15, (250, 420), vine, middle), -690) + joined(crown(dice, x, dice.uniform(-600, -500), 110, middle) for x in spread(dice, 13)) + rect(-HALF, -CEILING, 2 * HALF, 190, middle.base)
trunks = joined(path(f"M{x - 70} 10Q{x - 14} -50 {x - 22} -600H{x + 22}Q{x + 14} -50 {x + 76} 10Z", middle.base) + line(f"M{x + 19} -520Q{x + 14} -60 {x + 66} 0", middle.lit, 5) for x in (-560, 640))
stage.middle(trunks + canopy + placed(dice, [(-420, 170), (430, 130)], idol, stone) + placed(dice, [(-800, 170), (-880, 110), (540, 150), (850, 190)], column, stone)
             + row(dice, 18, (18, 34), bush, middle) + floor(middle, 8), CEILING, (90, 0.3))
stage.near(row(dice, 15, (44, 90), fern, near) + row(dice, 5, (20, 36), boulder, stone) + floor(near, 4), 110)
stage.ground(["#2a4a3c", "#081414"], "#a8e888", paving(dice, "#081814", SUN) + puddles(dice, "#58b048", 26))
stage.front(placed(dice, [(-30, 108), (70, 70)], fern, tone("#05100f", "#1c4830")))
stage.piece("Flyer", flock(bird, "#e8886a"), 110, 60)
