"""The training hall: an orbital deck whose windows look down on a blue world."""
from scenery import *

LIGHT = "#6fe3ff"
stage = Stage("Training", haze="#4a8fd8")
dice = stage.dice
far, middle, near = tone("#2f4f94", "#bfe6ff", LIGHT), tone("#1f2a5e", "#7fa8f0", LIGHT), tone("#181c48", "#7f86d8", GOLD)


def hall():
    """A wall of six-sided windows between lit ribs."""
    bays = range(-HALF, HALF + 1, 500)
    panes = joined(outline_of([(x - 190, -46), (x - 228, -100), (x - 228, -470), (x - 150, -580), (x + 150, -580), (x + 228, -470), (x + 228, -100), (x + 190, -46)]) for x in bays)
    wall = path(f"M{-HALF - 250} {FOOT}V{-CEILING}H{HALF + 250}V{FOOT}Z" + panes, middle.base, fill_rule="evenodd")
    strips = joined(glowing([(x + 250, -130), (x + 250, -440)], LIGHT, 2.5) + lamp(x + 250, -520, 4, LIGHT) + rect(x - 90, -612, 180, 5, LIGHT, opacity=0.7) for x in bays)
    return wall + path(panes, stroke=middle.lit, stroke_width=7) + strips


def dummy(dice, height, colours):
    post = block(0, -84, 15, 94, colours) + line("M-24 -66L0 -60L24 -68M0 -42L22 -36", colours.lit, 5) + circle(0, -92, 10, colours.lit)
    return move(post + rect(-7, -94, 12, 3, colours.glow) + rect(-7.5, -54, 15, 3, colours.glow) + block(0, -8, 40, 18, colours), scale=height / 100)


def rack(dice, height, colours):
    staves = joined(line([(x, 0), (x + 4, -height)], colours.lit, 3) + path(star(x + 4, -height, 11, 4, 2), colours.lit) for x in range(-36, 37, 18))
    return staves + line(f"M-50 10V{-height * 0.6}H50V10M-50 -16H50", colours.base, 7)


globe = disc(160, 760, 960)
weather = joined(ellipse(x, dice.uniform(-190, 0), dice.uniform(50, 150), dice.uniform(4, 12), dice.choice((WHITE, WHITE, "#58c8a0")), opacity=0.25) for x in spread(dice, 46, 800))
air = circle(160, 760, 1040, radial((0.9, LIGHT, 0.75), (0.94, "#3f7fe8", 0.3), (1, "#3f7fe8", 0)))
stage.sky(["#080a26", "#0f1848", "#1b3474"], nebula(dice, ["#3b4fc0", "#7a4fd0"], (-700, -250), (500, -560)) + stars(dice, 240, -60)
          + air + path(globe, gradient((0, "#8fd8ff", 1), (0.03, "#3f8fe0", 1), (0.12, "#24509f", 1))) + clip(weather, globe)
          + world(-150, -350, 30, "#e8f0ff", "#7f96d8", "#141e54", craters(dice, -150, -350, 30, "#2a3a80")))
stage.far(truss((-HALF, -70), (HALF, -70), 20, far.base) + row(dice, 6, (120, 200), tower, far, lit=0.25)
          + row(dice, 3, (110, 150), dish, far) + floor(far, 24), 230, (130, 0.45))
stage.middle(hall(), CEILING, (70, 0.16))
stage.near(placed(dice, [(-420, 112), (455, 112), (540, 96), (-860, 104)], dummy, near) + placed(dice, [(-130, 100), (800, 100)], rack, near)
           + placed(dice, [(-620, 44), (-560, 28), (130, 34), (960, 40)], crate, near) + floor(near, 10), 130, (30, 0.1))
stage.ground(["#27336e", "#0d0f2a"], LIGHT, paving(dice, "#5f9fe8", LIGHT, 100, 0.7, staggered=False) + floor_lights(90, LIGHT, 500))
stage.front(placed(dice, [(-50, 52), (46, 34)], crate, tone("#0a0b20", "#3a4488", LIGHT)))
stage.piece("Flyer", ship(far), 170, 50, scale=0.6)
stage.piece("Target", joined(circle(0, 0, r, stroke=LIGHT, stroke_width=w, stroke_dasharray=dashes) for r, w, dashes in ((56, 3, "66 22"), (42, 7, "6 10.5"), (26, 2, None)))
            + circle(0, 0, 7, LIGHT), 62, 62)
