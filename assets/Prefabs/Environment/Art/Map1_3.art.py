"""PYRO III: a canyon of arches and mesas, with windmills and kites in its endless wind."""
import math

from scenery import *

SUN = "#ffe8c0"
stage = Stage("Map1_3", haze="#f8c8a0")
dice = stage.dice
far, middle, near = tone("#c08488", SUN), tone("#a0523f", "#ffc880", contrast=0.3), tone("#5c2c30", "#f09a5a")
MILLS = ((-430, 250), (415, 290), (820, 220))


def kite(beat):
    tail = [(x, 34 + x * 0.25 + 7 * math.sin(x / 14 - beat * math.tau)) for x in range(0, 100, 6)]
    sail = path("M0 -36L24 -10L0 34L-24 -10Z", "#f8e8c8") + path("M0 -36L24 -10H0ZM0 34L-24 -10H0Z", "#e86a48")
    return line("M0 -6Q-30 70 -110 110", SUN, 0.8, opacity=0.6) + line(tail, "#e86a48", 2.5) + sail


stage.sky(["#2a5aa0", "#5a8cc8", "#b8b8d0", "#ffd0a0"], faded(world(230, -330, 90, "#f0f4ff", "#9fb8e0", "#6f98cc", craters(dice, 230, -330, 90, "#6080b8")), 0.6)
          + cloud_bank(dice, -170, 34, Tone("#ecc8bc", "#fff0dc", None, None), SKY_HALF))
stage.far(row(dice, 9, (90, 190), mesa, far, girth=0.6) + row(dice, 6, (130, 210), mesa, far, girth=0.08) + floor(far, 24), 220)
masts = joined(path([(x - 7, 0), (x - 2.5, -height), (x + 2.5, -height), (x + 7, 0)], "#e8c8b0") for x, height in MILLS)
stage.middle(masts + placed(dice, [(0, 175)], stone_arch, middle) + placed(dice, [(-440, 120), (430, 140), (820, 90), (-800, 260)], mesa, middle) + floor(middle, 16), 300, (90, 0.35))
stage.near(row(dice, 13, (18, 50), boulder, near) + row(dice, 10, (30, 56), tuft, tone("#4a4a34", "#c8c070")) + floor(near, 5), 70)
stage.ground(["#8a4a38", "#2a1420"], "#ffd098", cracks(dice, "#3a1820", 40) + scuffs(dice, "#d88a50", 60) + pebbles(dice, near, 36))
shadow = tone("#180c16", "#6a3028")
stage.front(placed(dice, [(-40, 64)], boulder, shadow) + placed(dice, [(70, 90)], tuft, shadow))
stage.piece("Sails", joined(move(path("M-2 0L-7 -24L0 -92L4 -20Z", "#f8e4d0"), rotate=angle) for angle in (0, 120, 240)) + circle(0, 0, 6, "#e86a48"), 94, 94)
stage.piece("Kite", frames(kite), 112, 112)
