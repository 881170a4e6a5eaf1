"""NYX: the deck of a fortress that orbits a black hole."""
from scenery import *

FIRE_RING, TRIM = "#ffc8f0", "#c08aff"
stage = Stage("Map3_0", haze="#6a3cb8")
dice = stage.dice
far, middle, near = tone("#30205f", "#b08af0", TRIM, 0.18), tone("#1d1440", "#9a78e8", TRIM), tone("#110c2a", "#7a68c8", "#ff5a8a")


def black_hole():
    def disk():
        return ellipse(0, 0, 360, 34, radial((0.25, FIRE_RING, 0.9), (0.42, "#d07ae8", 0.75), (0.66, "#9048d8", 0.45), (1, "#6a3cd8", 0)))

    lensed = circle(0, 0, 150, radial((0.56, FIRE_RING, 1), (0.61, "#d07ae8", 0.7), (0.78, "#9048d8", 0.3), (1, "#6a3cd8", 0)))
    return halo(0, 0, 420, "#7a3cd8", 0.6) + disk() + lensed + circle(0, 0, 85, "#05030f") + clip(disk(), "M-100 10Q0 20 100 10V60H-100Z")


stage.sky(["#07051a", "#100a30", "#201450", "#4a2888"], stars(dice, 260, -40) + move(black_hole(), 0, -290, -11))
stage.far(row(dice, 14, (80, 190), bastion, far) + row(dice, 3, (80, 110), dish, far) + floor(far, 22), 200, (130, 0.5))
stage.middle(truss((-HALF, -52), (HALF, -52), 20, middle.base) + placed(dice, [(-480, 380), (470, 330), (-780, 240), (820, 280)], bastion, middle) + floor(middle, 20), 390, (80, 0.3))
parapet = joined(path([(x - 96, 10), (x - 80, -30), (x + 80, -30), (x + 96, 10)], near.base) + rect(x - 80, -32, 160, 3, near.lit) + lamp(x, -16, 2.5, near.glow) for x in range(-900, HALF, 200))
stage.near(parapet + floor(near, 8), 50, (30, 0.1))
stage.ground(["#261a50", "#09061a"], TRIM, paving(dice, "#07051a", TRIM, 200, -0.8, staggered=False) + floor_lights(52, TRIM, 400) + warning_band(4, "#ff5a8a"))
stage.front(placed(dice, [(0, 96)], bastion, tone("#07051a", "#3a2878", "#6a48b8")) + placed(dice, [(80, 36)], crate, tone("#07051a", "#3a2878", near.glow)))
stage.piece("Shuttle", ship(tone("#443a7c", "#e0d0ff", "#ff8ad8")), 170, 50, scale=1.4)
