"""TERRA I: a marsh of giant mushrooms in a golden dawn."""
from scenery import *

SUN, SPORE = "#ffeeb0", "#d8ff7a"
stage = Stage("Map0_1", haze="#d8c878")
dice = stage.dice
far, middle, near = tone("#8a9a5c", SUN, SUN), tone("#486448", SUN, SPORE), tone("#22382e", "#a8c070", SPORE)

stage.sky(["#1f4448", "#4f7a62", "#a8b070", "#f8dc90"], sun(30, -170, 58, "#fffbe0", "#ffe08a") + streaks(dice, 9, (170, 420), SUN, 0.14))
stage.far(row(dice, 13, (110, 270), mushroom, far) + hills(dice, 30, 16, far), 300, (230, 0.62))
caps = [(-880, 330), (-470, 440), (-330, 210), (-90, 110), (400, 370), (560, 200), (760, 480)]
stage.middle(placed(dice, caps, mushroom, middle) + row(dice, 18, (22, 40), bush, middle) + floor(middle, 12), 540, (130, 0.4))
stage.near(row(dice, 12, (36, 92), mushroom, tone("#4a3038", "#f09a6a", SPORE)) + row(dice, 36, (24, 56), tuft, near) + hills(dice, 10, 7, near, crest=2), 110)
stage.ground(["#35482c", "#0e1816"], "#d8d078", puddles(dice, "#d8d890", 24) + scuffs(dice, "#70883c", 50) + pebbles(dice, near, 30))
shadow = tone("#0b1412", "#3a5838", "#6f9a3a")
stage.front(placed(dice, [(-50, 88), (30, 56)], mushroom, shadow) + placed(dice, [(-100, 70), (0, 60), (80, 80)], tuft, shadow))
stage.piece("Flyer", flock(bird, "#4f6a48"), 110, 60)
