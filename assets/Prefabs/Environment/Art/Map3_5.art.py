"""NYX V: a dead moon's craters and standing stones, under its shattered twin."""
from scenery import *

PALE, RUNE = "#e8dcff", "#8ff0ff"
stage = Stage("Map3_5", haze="#8878b8")
dice = stage.dice
far, middle, near = tone("#4c4478", PALE), tone("#302a58", PALE, RUNE, 0.2), tone("#1c183c", "#9888d0", RUNE)
GATE = (0, -135)


def shattered_moon(x, y, radius):
    wound = fork(dice, (x + 20, y - radius - 5), (x + 44, y + radius + 5), 26, 8)
    whole = path(disc(x, y, radius), gradient(PALE, "#6858a0", end=(1, 1))) + clip(craters(dice, x, y, radius, "#443878", 24), disc(x, y, radius))
    left, right = ([*wound, (x + side, y + radius + 5), (x + side, y - radius - 5)] for side in (-200, 200))
    rubble = joined(move(chunk(dice, dice.uniform(3, 20) * (1.1 - far_out), tone("#8878b8", PALE)), x + 150 + far_out * 420, y + far_out * 90 + dice.uniform(-70, 70))
                    for far_out in (dice.random() ** 1.6 for _ in range(46)))
    return halo(x + 40, y, radius * 2.4, "#a880e0", 0.55) + clip(whole, left) + move(clip(whole, right), 34, 10) + rubble


def crater_rim(dice, height, colours):
    w = height * 3
    return (path(f"M{-w * 1.6} 10Q{-w * 1.1} {-height * 0.3} {-w} {-height}H{w}Q{w * 1.1} {-height * 0.3} {w * 1.6} 10Z", colours.base)
            + ellipse(0, -height, w, height * 0.22, colours.lit) + ellipse(w * 0.05, -height * 0.98, w * 0.9, height * 0.15, colours.dark))


stage.sky(["#060518", "#100c30", "#241a50", "#5c4890"], nebula(dice, ["#2c6ab0", "#8a48c0"], (-750, -130), (700, -520)) + stars(dice, 320, 0) + shattered_moon(-260, -340, 108))
stage.far(row(dice, 9, (70, 190), spike, far) + row(dice, 6, (36, 70), crater_rim, far) + floor(far, 16), 200, (110, 0.5))
ring = halo(*GATE, 120, RUNE, 0.4) + circle(*GATE, 118, stroke=middle.base, stroke_width=26, stroke_dasharray="86 6.7") + circle(*GATE, 130, stroke=middle.lit, stroke_width=3, stroke_dasharray="95 7.1")
stones = [(-420, 240), (-540, 150), (430, 270), (560, 130, -110), (-760, 120, -170), (820, 200)]
stage.middle(ring + block(0, -28, 170, 20, middle) + placed(dice, stones, monolith, middle) + hills(dice, 14, 7, middle), 300, (70, 0.3))
stage.near(row(dice, 14, (14, 40), boulder, near) + row(dice, 3, (60, 90), monolith, near) + floor(near, 4), 110)
stage.ground(["#443c70", "#100c26"], PALE, potholes(dice, tone("#342c5c", PALE, contrast=0.2)) + pebbles(dice, middle))
stage.front(placed(dice, [(-40, 56), (70, 34)], boulder, tone("#09071a", "#443878")))
stage.piece("Runes", circle(0, 0, 94, stroke=RUNE, stroke_width=6, stroke_dasharray="3 7 14 5.5", opacity=0.7) + path(regular(0, 0, 84, 3), stroke=RUNE, stroke_width=1.5, opacity=0.5)
            + circle(0, 0, 42, stroke=RUNE, stroke_width=1.5, opacity=0.5), 100, 100)
stage.piece("Rock", chunk(dice, 30, middle), 36, 36)
