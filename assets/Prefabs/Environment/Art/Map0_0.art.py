"""TERRA: a storm spire that feeds the planet's grid."""
from scenery import *

SPARK = "#ffe98a"
stage = Stage("Map0_0", haze="#6f86d8")
dice = stage.dice
far, middle, near = tone("#3f4f9c", "#c8d8ff", SPARK), tone("#272e6c", "#9fb4ff", SPARK), tone("#171a44", "#8f9fe8", SPARK)


def spire():
    """Its horns cradle the core, which the template hangs 330 above the ground line."""
    horn = "M30 -230Q118 -270 100 -370L62 -440Q84 -310 0 -272Z"
    legs = path("M0 -270H34L48 -130Q80 -40 190 10H112Q60 -70 0 -84Z", middle.base) + line("M34 -268L48 -130Q80 -40 190 10", middle.lit, 6)
    collars = joined(rect(-w, y, 2 * w, 10, middle.lit, rx=5) for w, y in ((60, -236), (54, -204), (62, -170), (72, -134)))
    return (halo(0, -330, 230, "#9fb8ff", 0.5) + mirrored(legs + path(horn, middle.base) + line("M100 -370Q118 -270 30 -230", middle.lit, 4))
            + collars + glowing([(0, -96), (0, -268)], SPARK, 2.5))


storm = joined(hung(cloud_bank(dice, 0, size, tone(colour, "#8fa0f0", contrast=0.16), SKY_HALF), y)
               for y, size, colour in ((-290, 34, "#323c84"), (-370, 44, "#242a66"), (-460, 56, "#171a46")))
stage.sky(["#171a46", "#2f3a84", "#5468b8", "#a8bcf0"], storm)
masts = range(-875, HALF, 250)
wires = joined(cable((x, -level), (x + 250, -level), 26, far.base, 1.5) for x in masts for level in (136, 164))
stage.far(row(dice, 8, (70, 140), peak, tone("#5668b4", "#c8d8ff"), slope=1.8) + wires + placed(dice, [(x, 200) for x in masts], pylon, far)
          + hills(dice, 30, 14, far), 220)
feeds = mirrored(cable((60, -200), (470, -150), 50, middle.base, 3) + cable((470, -150), (860, -120), 40, middle.base, 3))
stage.middle(feeds + spire() + placed(dice, [(-470, 190), (470, 190), (-860, 150), (860, 150)], coil, middle)
             + row(dice, 14, (24, 50), boulder, middle) + floor(middle, 14), 570, (90, 0.3))
stage.near(railing(30, near) + placed(dice, [(-640, 90), (-130, 64), (130, 64), (640, 90)], coil, near) + row(dice, 5, (26, 42), crate, near), 130)
stage.ground(["#2c3270", "#0e0f2c"], "#b8c8ff", paving(dice, "#10123a", "#b8c8ff", 200) + puddles(dice, "#8fa8ff"))
stage.front(placed(dice, [(-40, 60), (70, 40)], boulder, tone("#0a0b22", "#4a58a8")))
stage.piece("Bolt", glowing(fork(dice, (10, -170), (-10, 170), 20, 12), "#c8d8ff", 2.5) + glowing(fork(dice, (4, -60), (60, 70), 10, 6), "#c8d8ff", 1.2), 80, 170)
