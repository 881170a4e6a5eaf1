"""ODIN IV: a bamboo grove in blossom, below limestone towers."""
from scenery import *

SUN = "#fff0e8"
stage = Stage("Map2_4", haze="#ecc0c8")
dice = stage.dice
far, middle, near = tone("#9a88a8", SUN), tone("#5c5878", "#f0d0d8", "#ffd8a0"), tone("#26403f", "#b8d8a0", "#ffc880")
blossom = Tone("#c8688c", "#f0a0b8", None, None)

stage.sky(["#5a5488", "#9878a0", "#dca0b0", "#ffe0d0"], world(60, -290, 86, SUN, "#f8d0d0", "#c898ac", craters(dice, 60, -290, 86, "#d8a0b4")) + streaks(dice, 10, (170, 380), SUN, 0.3))
stage.far(faded(row(dice, 12, (150, 270), karst, far), 0.5) + row(dice, 10, (130, 310), karst, far) + floor(far, 10), 320, (200, 0.8))
bridge = path("M-110 0Q0 -104 110 0H70Q0 -62 -70 0Z", middle.base) + line("M-104 -22Q0 -122 104 -22", middle.lit, 3) + joined(rect(x - 1.5, -72 + x * x / 216, 3, 22, middle.lit) for x in range(-96, 97, 24))
stage.middle(bridge + placed(dice, [(860, 230)], pagoda, middle) + placed(dice, [(-340, 250), (330, 210), (-760, 220), (640, 170)], tree, middle, leaves=blossom)
             + row(dice, 12, (16, 30), bush, middle) + floor(middle, 6), 310, (100, 0.45))
canes = [(x + dice.uniform(-10, 10), dice.uniform(720, 740)) for x in (-960, -900, -640, -585, -530, -480, -440, 450, 500, 545, 610, 680, 930)]
stage.near(placed(dice, canes, bamboo, near) + placed(dice, [(-130, 74), (130, 74), (800, 90)], lantern, tone("#3c3c54", SUN, "#ffc880")) + row(dice, 24, (20, 44), tuft, near) + floor(near, 4), CEILING)
stage.ground(["#585068", "#181424"], "#f8d0d0", paving(dice, "#241c34", SUN) + strewn(dice, 130, lambda: ellipse(0, 0, 4, 1.5, blossom.lit, opacity=0.7)))
stage.front(placed(dice, [(-30, 100), (60, 70)], tuft, tone("#0e1418", "#38584a")))
stage.piece("Flyer", flock(bird, SUN), 110, 60)
