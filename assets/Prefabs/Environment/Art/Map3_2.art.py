"""NYX II: temples on floating rocks, above a golden sea of cloud."""
from scenery import *

SUN = "#fff0c8"
stage = Stage("Map3_2", haze="#ffc890")
dice = stage.dice
far, middle, near = tone("#b87878", SUN, SUN), tone("#7a4458", "#ffc080", "#ffe08a"), tone("#5c2434", "#ff9a58", "#ffd070")


def shrine(dice, width, colours):
    spring = move(fall(dice, width * 0.8, colours._replace(glow="#ffe8d0"), width * 0.03), width * 0.3, width * 0.82)
    return (isle(dice, width, colours) + faded(spring, 0.6) + pagoda(dice, width * 0.62, colours, dice.choice((2, 3, 4)))
            + move(tree(dice, width * 0.26, colours, tone("#d8683c", SUN)), -width * 0.33, -width * 0.03))


stage.sky(["#4a3878", "#a05878", "#f0905c", "#ffe0a0"], sun(0, -150, 66, WHITE, "#ffe08a") + streaks(dice, 8, (220, 430), "#ffc8a0", 0.25))
stage.far(placed(dice, [(-170, 90, -330), (190, 120, -290), (-620, 130, -200), (680, 100, -380), (930, 140, -190)], shrine, far)
          + cloud_bank(dice, -100, 26, Tone("#f0ac88", "#ffe8b8", None, None)), 460, (70, 0.4))
stage.middle(placed(dice, [(-440, 240, -230), (470, 200, -190), (-860, 170, -330)], shrine, middle) + cloud_bank(dice, -66, 30, Tone("#d8887c", "#ffcc98", None, None)), 460, (30, 0.2))
posts = joined(block(x, -44, 11, 54, near) + circle(x, -48, 6, near.lit) for x in range(-950, HALF, 100))
stage.near(railing(30, near, 20) + posts + placed(dice, [(0, 170), (HALF, 170)], gateway, near) + placed(dice, [(-520, 96), (520, 96)], lantern, near), 190, (30, 0.1))
stage.ground(["#8a4c48", "#281224"], "#ffe0a0", paving(dice, "#3a1828", SUN, 200) + rect(-HALF, 12, 2 * HALF, 2, GOLD, opacity=0.6))
stage.front(placed(dice, [(0, 104)], lantern, tone("#180a18", "#6a2c30", "#e8903c")))
stage.piece("Flyer", flock(bird, SUN), 110, 60)
