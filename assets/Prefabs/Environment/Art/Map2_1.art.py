"""ODIN I: a frozen lake among snowy pines, under the aurora."""
from scenery import *

SNOW = "#cfe4ff"
stage = Stage("Map2_1", haze="#6f9cd8")
dice = stage.dice
far, middle, near = tone("#3c5a9c", SNOW), tone("#24407a", SNOW), tone("#14244e", "#8fb8f0", "#ffd08a")
drift = Tone("#6488c4", "#b0ccf4", None, None)


def cabin(dice, height, colours):
    roof = path("M-72 -44L-10 -100L66 -44L58 -36L-10 -84L-62 -36Z", drift.lit)
    panes = halo(-8, -30, 70, colours.glow, 0.45) + joined(rect(x, -42, 11, 18, colours.glow) for x in (-34, -21, 14))
    return move(rect(22, -96, 13, 36, colours.base) + path("M-56 6V-44L-10 -88L52 -44V6Z", colours.base) + roof + panes, scale=height / 100)


stage.sky(["#0a1234", "#14285c", "#285090", "#78a8d8"], stars(dice, 220) + aurora(dice, -300, 170, "#6fffc8", "#8f6fff") + faded(aurora(dice, -190, 110, "#6fe8ff", "#6fffc8"), 0.45))
stage.far(row(dice, 8, (130, 240), peak, far, snow=SNOW) + floor(far, 20), 250, (140, 0.6))
stage.middle(row(dice, 46, (60, 135), pine, middle, y=-14) + hills(dice, 16, 9, drift), 160, (90, 0.35))
pines = [(-900, 250), (-600, 230), (-500, 340), (-410, 190), (440, 260), (540, 370), (650, 200), (860, 170)]
stage.near(placed(dice, pines, pine, near, snow="#8fb0e4") + placed(dice, [(20, 84)], cabin, near) + hills(dice, 8, 6, drift, (4, 9), 3), 380)
stage.ground(["#4f7cc0", "#101c48"], "#e0f0ff", puddles(dice, "#8fffe0", 14) + cracks(dice, "#d8ecff", 24) + scuffs(dice, "#c0dcff", 50, 0.2))
stage.front(placed(dice, [(-40, 112), (30, 78)], pine, tone("#0a1230", SNOW), snow="#2c4684"))
