"""ODIN: the sea floor, where a galleon lies among kelp and anchor chains."""
from scenery import *

LIGHT = "#a8f0ff"
stage = Stage("Map2_0", haze="#2a86b8")
dice = stage.dice
far, middle, near = tone("#1a5c94", LIGHT, contrast=0.12), tone("#123a68", "#6fc8e8", "#ffe08a"), tone("#0c2448", "#4fa8c8", "#ff9ab0")

glitter = joined(ellipse(x, dice.uniform(-560, -410), dice.uniform(30, 90), 4, LIGHT, opacity=0.2) for x in spread(dice, 70, SKY_HALF))
stage.sky(["#48b0d8", "#2680b8", "#185c98", "#1c6aa0"], halo(120, -560, 480, LIGHT, 0.7) + glitter + rays(dice, 160, -760, LIGHT, 11, 42, 0.3))
stage.far(placed(dice, [(-420, 190), (700, 150)], stone_arch, far) + row(dice, 9, (110, 260), karst, far) + row(dice, 14, (100, 220), vine, far) + hills(dice, 30, 16, far), 290, (200, 0.6))
stage.middle(placed(dice, [(40, 270, -14)], wreck, middle) + chain((-520, -170), (-800, -760), 60, middle, 13) + placed(dice, [(-470, 180, -4)], anchor, middle)
             + placed(dice, [(450, 330), (490, 240), (560, 400), (820, 300), (-880, 280), (-690, 210)], vine, tone("#12586a", "#6fe8b8")) + hills(dice, 20, 12, middle), CEILING, (100, 0.35))
stage.near(row(dice, 9, (50, 100), coral, tone("#3a3468", "#f08ab0", "#ffc0d0", 0.3)) + row(dice, 14, (16, 42), boulder, near) + floor(near, 5), 120)
stage.ground(["#22608a", "#081630"], "#8fe0f0", sand_ripples(dice, "#7fd8f0", 120) + pebbles(dice, near, 40))
shadow = Tone("#050e22", "#081830", INK, "#2a6a9a")
stage.front(placed(dice, [(-30, 100), (60, 66)], coral, shadow) + placed(dice, [(-90, 34)], boulder, shadow))
stage.piece("Flyer", flock(fish, "#8fd8f0"), 110, 60)
stage.piece("Whale", whale(far), 152, 66)
