"""TERRA II: a mountain range at dusk, under a ringed planet."""
from scenery import *

SUN = "#ffb08a"
stage = Stage("Map0_2", haze="#f08a7e")
dice = stage.dice
far, middle, near = tone("#96487f", SUN), tone("#55286c", SUN), tone("#2d1a52", "#b8608a")

planet = world(100, -258, 117, "#ffd9b8", "#c9598f", "#6d2c78", belts(dice, 100, -258, 117, "#ffe9d0"))
stage.sky(["#150f40", "#3b1c6e", "#a83c7c", "#ffa564"],
          stars(dice) + ringed(planet, 100, -258, 220, "#ffd9c8") + world(-330, -370, 17, "#ffe6d8", "#a874b8", "#2c1860")
          + streaks(dice, 7, (130, 230), SUN, 0.2))
stage.far(row(dice, 10, (130, 235), peak, far, slope=1.25) + floor(far, 30), 250, (190, 0.6))
stage.middle(row(dice, 11, (85, 175), peak, middle, slope=0.85) + hills(dice, 40, 14, middle, crest=0), 190, (130, 0.45))
stage.near(row(dice, 20, (22, 62), boulder, near, stretch=1.9) + floor(near, 8), 70, (40, 0.08))
stage.ground(["#3a2158", "#120c28"], "#e88f86", scuffs(dice, "#8a4a86"))
stage.front(placed(dice, [(-70, 46), (30, 78), (120, 34)], boulder, tone("#0f0a22", "#5a3070"), stretch=1.1))
stage.piece("Flyer", flock(bird, "#3c1c5c"), 110, 60)
