"""NYX III: a rooftop of the city that never sleeps, in the rain."""
from scenery import *

AMBER, CYAN, PINK = "#ffe070", "#5fe8ff", "#ff6ab8"
stage = Stage("Map3_3", haze="#8a8458")
dice = stage.dice
far, middle, near = tone("#2c3c50", "#c8c888", AMBER, 0.12), tone("#18243a", "#7fa8b0", AMBER, 0.16), tone("#0e1426", "#6f88a0", CYAN)
TRACK = -120

searchlights = joined(move(hung(rays(dice, 0, 0, AMBER, 1, 1, 0.3), 0), x, 0, angle) for x, angle in ((-330, 18), (90, -14), (420, 24)))
stage.sky(["#0a1024", "#14283c", "#3c5450", "#b8a050"], searchlights + streaks(dice, 14, (260, 480), "#5a7068", 0.25)
          + row(dice, 30, (120, 280), tower, tone("#44564f", AMBER, contrast=0.05), lit=0.06))
stage.far(row(dice, 19, (130, 330), tower, far, lit=0.3) + floor(far, 30), 370, (190, 0.5))
viaduct = rect(-HALF, TRACK, 2 * HALF, 12, middle.base) + rect(-HALF, TRACK + 4, 2 * HALF, 1.5, CYAN, opacity=0.7) + joined(block(x, TRACK + 12, 14, 130, middle) for x in range(-875, HALF, 250))
boards = joined(move(sign(dice, height, middle._replace(glow=colour)), x) for x, height, colour in ((-405, 330, PINK), (400, 290, CYAN), (760, 250, PINK), (-770, 280, AMBER)))
stage.middle(placed(dice, [(-480, 520), (-590, 330), (480, 440), (840, 560), (-850, 400), (620, 260)], tower, middle) + boards + viaduct + floor(middle, 16), 600, (100, 0.3))
stage.near(railing(34, near) + placed(dice, [(-560, 130), (720, 110)], tank, near) + placed(dice, [(90, 70), (-900, 80)], dish, near) + row(dice, 7, (26, 46), crate, near) + floor(near, 8), 140)
stage.ground(["#222c40", "#080b18"], AMBER, paving(dice, "#060912", CYAN, 250) + puddles(dice, AMBER, 9) + puddles(dice, PINK, 5) + puddles(dice, CYAN, 6))
stage.front(placed(dice, [(-30, 56), (70, 36)], crate, tone("#060812", "#2c3c54", PINK)))
cars = joined(rect(x, -13, 106, 25, "#50627a", rx=9) + joined(rect(x + dx, -7, 13, 8, AMBER, rx=2) for dx in range(11, 92, 18)) for x in (-220, -110, 0, 110))
stage.piece("Train", halo(-220, 2, 30, AMBER, 0.8) + cars, 252, 32)
