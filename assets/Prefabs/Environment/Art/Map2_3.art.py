"""ODIN III: a lightless trench, where the reef and the jellyfish glow."""
from scenery import *

GLOW, PINK = "#8fb8ff", "#f08aff"
stage = Stage("Map2_3", haze="#5a3cb0")
dice = stage.dice
far, middle, near = tone("#2c2070", "#9a88f0", GLOW, 0.14), tone("#22185a", "#9a78f0", PINK), tone("#140e38", "#7a68d8", "#6ff0e8")


def nautilus(dice, height, colours):
    """A great coiled shell."""
    chambers = [(*polar(0, -46, 34 * 0.9 ** i, 130 - i * 26), 27 * 0.9 ** i) for i in range(26)]
    whorl = joined(circle(x, y, r, colours.base, stroke=colours.lit, stroke_width=1.2) for x, y, r in reversed(chambers))
    x, y, r = chambers[0]
    return move(whorl + halo(x, y, r * 1.8, colours.glow, 0.5) + ellipse(x + 3, y, r * 0.66, r * 0.84, radial(colours.glow, colours.dark)), scale=height / 100)


stage.sky(["#0a0828", "#150f48", "#281c70", "#4a34a0"], nebula(dice, ["#4a3cc8", "#7a3cc0"], (-600, -300), (600, -200)) + faded(stars(dice, 120, 0), 0.5)
          + faded(joined(move(jellyfish(dice, dice.uniform(25, 60), far), x, dice.uniform(-500, -170)) for x in spread(dice, 14, SKY_HALF)), 0.5))
stage.far(placed(dice, [(-640, 520), (-470, 330), (560, 440), (720, 560), (-900, 300)], karst, far) + row(dice, 12, (90, 190), coral, far) + hills(dice, 26, 16, far), 580, (170, 0.55))
stage.middle(placed(dice, [(0, 190)], nautilus, middle) + placed(dice, [(-450, 210), (440, 170), (800, 240), (-760, 140)], sponges, middle)
             + row(dice, 9, (90, 200), lure, middle._replace(glow=GLOW)) + hills(dice, 18, 10, middle), 300, (80, 0.3))
stage.near(row(dice, 8, (44, 86), coral, near) + row(dice, 5, (34, 60), sponges, near) + row(dice, 12, (12, 30), boulder, near) + floor(near, 4), 110)
stage.ground(["#281c60", "#0a0720"], "#a890ff", sand_ripples(dice, "#5a48b8") + strewn(dice, 40, lambda: halo(0, 0, 9, dice.choice((PINK, near.glow)), 0.7, 0.5)))
stage.front(placed(dice, [(-20, 90), (70, 56)], sponges, Tone("#07051a", "#0e0a2c", INK, "#4a3ca8")))
stage.piece("Jellyfish", jellyfish(dice, 150, middle), 95, 115)
stage.piece("Flyer", flock(fish, "#5ad0d8"), 110, 60)
