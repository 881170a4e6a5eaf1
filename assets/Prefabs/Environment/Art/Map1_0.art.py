"""PYRO: the lava works, where the sentries are cast."""
from scenery import *

MELT = "#ff9a30"
stage = Stage("Map1_0", haze="#d8481f")
dice = stage.dice
far, middle, near = tone("#62201f", MELT, MELT, 0.16), tone("#34141c", "#e8683a", MELT), tone("#1d0d16", "#b04a34", MELT)


def ladle(x):
    bucket = path("M-44 -36H44L34 40Q0 54 -34 40Z", middle.base) + rect(-48, -42, 96, 10, middle.lit) + ellipse(0, -42, 42, 7, MELT) + circle(0, 0, 9, middle.lit)
    return move(move(fall(dice, 268, middle, 15), 62) + chain((0, -420), (0, -290), 0, middle, 8) + move(bucket, 0, -268, 56), x)


smog = joined(hung(cloud_bank(dice, 0, size, tone(colour, "#e8582a", contrast=0.15), SKY_HALF), y) for y, size, colour in ((-300, 40, "#4a161c"), (-410, 52, "#2a0e18")))
stage.sky(["#2a0e18", "#5a1a1c", "#a8321c", "#f87a2a"], smog)
stage.far(row(dice, 14, (140, 290), chimney, far) + row(dice, 6, (90, 140), tank, far) + row(dice, 8, (50, 90), workshop, far) + floor(far, 10), 360)
gantry = truss((-HALF, -430), (HALF, -430), 40, middle.base, 4) + joined(truss((x, -410), (x, 10), 36, middle.base, 3.5) for x in (-640, 640))
stage.middle(gantry + ladle(-90) + ladle(800) + placed(dice, [(-450, 290), (430, 250), (-880, 220)], furnace, middle)
             + pipeline(dice, -44, 16, middle) + floor(middle, 14), 470, (90, 0.4))
stage.near(rect(-HALF, -14, 2 * HALF, 30, gradient((MELT, 0), (MELT, 0.9))) + railing(36, near) + row(dice, 6, (30, 56), crate, near) + floor(near, 2), 70, (30, 0.1))
grates = joined(halo(x, 60, 110, MELT, 0.3, 0.25) + joined(rect(x + dx, 54, 7, 12, MELT, opacity=0.7) for dx in range(-56, 56, 14)) for x in range(-HALF, HALF, 500))
stage.ground(["#3c1c22", "#120810"], "#ffa050", paving(dice, "#0e060c", "#ff8a50", 250, 0.5, staggered=False) + warning_band(6, MELT) + grates)
stage.front(move(cog(84, tone("#0d060c", "#70301f")), 0, 10) + move(cog(46, tone("#0d060c", "#70301f"), 9), 118, 8))
stage.piece("Cog", cog(100, middle), 102, 102)
