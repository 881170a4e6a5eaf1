"""NYX I: a ruined abbey and its graves under a blood moon."""
from scenery import *

MOON = "#ff6a6a"
stage = Stage("Map3_1", haze="#a02c48")
dice = stage.dice
far, middle, near = tone("#48142f", MOON, "#ffb080", 0.14), tone("#280e26", "#d84a5a", "#ff8a6a"), tone("#16091a", "#a83c50", "#ff8a6a")

stage.sky(["#12061a", "#2c0a24", "#5c142e", "#b03444"], stars(dice, 90, -260) + world(0, -265, 175, "#ffb8a0", "#e0404c", "#6a1630", craters(dice, 0, -265, 175, "#8a1830", 26))
          + streaks(dice, 11, (150, 420), "#240a22", 0.55))
nave = path("M-120 0V-110L-96 -140H-40L0 -190L40 -140H96L120 -110V0Z", far.base) + circle(0, -132, 15, far.glow, opacity=0.6) + path(star(0, -132, 16, 3, 8), far.base)
stage.far(nave + placed(dice, [(-62, 290), (62, 250), (-130, 180), (134, 190), (-620, 200), (-570, 140), (700, 220)], steeple, far)
          + row(dice, 9, (70, 120), dead_tree, far) + hills(dice, 34, 14, far), 300, (130, 0.55))
stage.middle(placed(dice, [(-480, 230), (820, 190)], arcade, middle) + placed(dice, [(440, 380), (-850, 300)], dead_tree, middle) + placed(dice, [(320, 120), (600, 160)], column, middle)
             + row(dice, 22, (22, 40), headstone, middle, y=-12) + hills(dice, 14, 8, middle), 480, (80, 0.35))
fence = joined(move(line([(0, 0), (0, -54)], near.base, 3) + path(star(0, -56, 8, 3, 2), near.base), x, 0, dice.uniform(-5, 5)) for x in range(-HALF, HALF, 16) if x % 500 < 250)
rails = joined(rect(x, y, 246, 3, near.base) for x in range(-HALF, HALF, 500) for y in (-42, -14))
stage.near(fence + rails + row(dice, 9, (36, 64), headstone, near) + floor(near, 4), 80)
stage.ground(["#381428", "#0e0612"], "#f06a70", paving(dice, "#0e0612", MOON, 100) + puddles(dice, "#f0404c", 12))
shadow = tone("#0a040e", "#58182c")
stage.front(placed(dice, [(-30, 84)], headstone, shadow) + placed(dice, [(40, 60), (-90, 50)], tuft, shadow))
stage.piece("Flyer", flock(bat, "#16061a"), 110, 60)
