"""PYRO II: sulphur dunes with the bones of giants and the wasps' hives, under twin suns."""
from scenery import *

SUN = "#fff6c0"
stage = Stage("Map1_2", haze="#e8dc88")
dice = stage.dice
far, middle, near = tone("#b8a858", SUN, SUN), tone("#8a7438", SUN, "#e8ff6a"), tone("#54422a", "#e8d070", "#d0ff50")
bone = Tone("#a89c68", "#dcd4a0", "#7a6c40", SUN)

stage.sky(["#2a6468", "#5f9a7c", "#b8c878", "#f8eca0"], sun(-70, -330, 44, WHITE, SUN) + sun(60, -262, 20, "#fff0d0", "#ffb870") + streaks(dice, 8, (130, 300), SUN, 0.2))
stage.far(row(dice, 7, (110, 220), hive, far) + hills(dice, 72, 40, far, (3, 4, 7), 12), 240, (150, 0.55))
stage.middle(placed(dice, [(-60, 215, -20), (880, 130, -20)], ribs, bone) + placed(dice, [(-420, 120, -24)], skull, bone)
             + placed(dice, [(470, 330), (560, 210), (-700, 270)], hive, middle) + hills(dice, 34, 22, middle, (3, 5), 10), 350, (100, 0.3))
stage.near(row(dice, 7, (50, 100), dead_tree, near) + row(dice, 9, (18, 50), spike, bone) + hills(dice, 12, 10, near, (4, 7), 4), 130)
stage.ground(["#7a6430", "#261c18"], "#f8e890", sand_ripples(dice, "#d8c060") + pebbles(dice, near, 26))
stage.front(placed(dice, [(20, 84, 6)], ribs, Tone("#140e10", "#221a16", "#0e0a0c", SUN), count=5))
stage.piece("Flyer", flock(wasp, "#4a4020"), 110, 60)
