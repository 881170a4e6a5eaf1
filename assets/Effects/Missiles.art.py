"""What the heroes throw. Each flies toward +x, and is drawn about its centre."""
from art import *

BLACK = "#150c2e"


def missile(name, body, width, height):
    sprite(f"Effects/Missiles/{name}", move(body, width / 2, height / 2), width, height, scale=1.5)


def frames(name, bodies, width, height):
    sheet(f"Effects/Missiles/{name}", [move(body, width / 2, height / 2) for body in bodies], width, height, scale=1.5)


def around(body, count):
    return "".join(move(body, rotate=360 * i / count) for i in range(count))


def both_sides(body):
    return body + move(body, scale=(1, -1))


def comet(outer, middle, lick):
    tail = f"M26 -21Q0 -30 -30 {-20 + lick}L-14 -12Q-40 -10 -60 {lick}Q-38 10 -16 12L-36 {21 + lick}Q0 30 26 21A21 21 0 0 0 26 -21Z"
    return glow(path(tail, outer), 3) + move(path(tail, middle), 9, scale=0.68) + circle(26, 0, 10, WHITE)


def orb(radius, *stops):
    return circle(0, 0, radius, radial(*stops, centre=(0.42, 0.4), radius=0.6))


frames("Fireball", [comet("#ff5a1f", "#ffc83b", lick) for lick in (-5, 0, 5, 0)], 132, 72)
frames("Pearl", [comet(GOLD, "#fff3c4", lick) + circle(26, 0, 15, WHITE, stroke=GOLD_DARK, stroke_width=2.5) for lick in (-5, 5)], 132, 72)
missile("Sun", glow(path(star(0, 0, 92, 64, 14), "#ff5a1f") + path(star(0, 0, 80, 58, 14, 12), GOLD), 4)
        + orb(60, WHITE, "#fff0a0", GOLD), 200, 200)
missile("Coal", cel([(-24, -8), (-10, -25), (16, -21), (27, 3), (10, 24), (-17, 19)], "#4a3038", 4, 5,
                    neon("M-16 -8L-2 0L14 -12M-2 0L2 16M-2 0L-14 12", FIRE, 3)), 64, 64)
missile("Slag", glow(path("M-44 0Q-10 -24 16 -22A22 22 0 0 1 16 22Q-10 24 -44 0Z", "#ff5a1f"), 3) + ellipse(12, 0, 19, 13, "#ffe08a")
        + circle(-6, 7, 4, "#5a2418") + circle(4, -14, 3.5, "#5a2418"), 100, 64)
missile("FireRing", glow(around(path("M-14 -62Q-4 -80 10 -92Q6 -76 16 -62Z", FIRE), 12) + circle(0, 0, 58, stroke=GOLD, stroke_width=14), 4)
        + circle(0, 0, 58, stroke=WHITE, stroke_width=4), 200, 200)

SICKLE = "M-26 -56Q64 0 -26 56Q20 0 -26 -56Z"
missile("Sickle", glow(path(SICKLE, BLOOD), 3) + move(path(SICKLE, "#ffe1e6"), 3, scale=0.7), 72, 128)
missile("Cross", "".join(move(glow(path(SICKLE, BLOOD), 3) + move(path(SICKLE, WHITE), 3, scale=0.7), rotate=turn, scale=(1, 1.4))
                         for turn in (-38, 38)), 150, 160)
frames("Bat", [both_sides(outlined([(10, 0), (16, -span * 0.6), (-8, -span), (-10, -span * 0.6), (-24, -span * 0.5), (-12, 0)], "#c4203f", 3))
               + outlined("M-20 0Q0 -13 18 -7L26 -13L28 0L26 13L18 7Q0 13 -20 0Z", "#5a0f26", 3) + both_sides(circle(20, -3.5, 2, "#ffe08a"))
               for span in (42, 28, 14, 28)], 72, 96)
missile("Scythe", circle(0, 0, 96, radial((0.5, BLOOD, 0), (0.92, BLOOD, 0.55), (1, BLOOD, 0)))
        + outlined([(-5, -72), (5, -72), (5, 84), (-5, 84)], "#3a2440", 4)
        + cel("M-12 -86Q62 -96 90 -16Q50 -62 -12 -58Z", "#e8d8e4", 4, 5) + neon("M4 -62Q52 -62 84 -24", BLOOD, 2.5), 200, 200)

missile("Spore", glow(path(star(0, 0, 27, 21, 9), TOXIC), 3) + orb(19, "#f2ffd0", TOXIC, "#3f9a2a")
        + circle(-6, 5, 3, "#2f7a24") + circle(7, -3, 2.5, "#2f7a24"), 72, 72)
missile("Flask", cel("M-13 -62H13V-32A46 46 0 1 1 -13 -32Z", "#cfeee0", 5, 6,
                     path("M-50 2Q-24 -10 0 2T50 2V70H-50Z", gradient("#c6ff5c", "#3f9a2a")) + circle(-12, 26, 6, "#eaffc0") + circle(14, 16, 4, "#eaffc0"))
        + cel([(-17, -76), (17, -76), (13, -56), (-13, -56)], "#a8703f", 4, 3), 160, 160)
missile("Mushroom", cel("M-30 -10H8V10H-30Q-36 0 -30 -10Z", "#f0e4c4", 4, 3)
        + cel("M0 -30Q36 -24 36 0Q36 24 0 30Q6 0 0 -30Z", "#6fc62a", 4, 4, circle(20, -8, 5, "#f2ffd0") + circle(14, 13, 4, "#f2ffd0")), 84, 72)
missile("Sting", glow(path([(-50, 0), (-22, -9), (54, 0), (-22, 9)], TOXIC), 3) + path([(-36, 0), (-20, -4), (44, 0), (-20, 4)], WHITE), 120, 36)
missile("TailSting", "".join(cel(disc(-150 + 54 * i, 10 - 4 * i, 36, 42 - 4 * i), "#4d3a78", 5, 7) for i in range(4))
        + cel("M26 -6Q60 -52 108 -28Q150 -18 188 30Q140 8 112 18Q62 42 26 -6Z", "#6fc62a", 5, 7) + neon("M60 -12Q104 -18 160 12", TOXIC, 3), 390, 120)

missile("Icicle", outlined([(-48, 0), (-30, -12), (56, 0), (-30, 12)], "#4fb8f0", 3) + path([(-45, 0), (-30, -10), (50, 0)], "#e6fdff"), 120, 36)
missile("Hailstone", cel([(-66, -14), (-34, -62), (26, -68), (68, -22), (58, 40), (4, 70), (-50, 48)], "#6fd0f8", 5, 10,
                         path([(-34, -62), (26, -68), (12, -14), (-66, -14)], "#e6fdff", opacity=0.8)
                         + line([(68, -22), (12, -14), (4, 70)], "#2a7fe0", 3) + line([(12, -14), (-50, 48)], "#2a7fe0", 3)), 150, 150)
missile("SnowStar", outlined(star(0, 0, 31, 11, 6), "#bff8ff", 3) + circle(0, 0, 5, "#2a7fe0"), 72, 72)
missile("Harpoon", outlined([(-62, -4), (22, -4), (22, 4), (-62, 4)], "#3f78b8", 3)
        + cel([(8, -19), (66, 0), (8, 19), (22, 0)], "#bff8ff", 3, 3), 140, 48)

frames("Moth", [glow(both_sides(path(f"M4 0Q34 {-span} 6 {-span}Q-8 {-span * 0.7} -3 -4Q-14 {-span * 0.8} -28 {-span * 0.45}Q-24 -4 -6 0Z", DARK)), 3)
                + ellipse(0, 0, 15, 4.5, WHITE) + both_sides(circle(9, -span * 0.68, 3.5, WHITE)) for span in (36, 24, 12, 24)], 80, 88)
missile("Rift", glow(path("M0 -118Q62 0 0 118Q-62 0 0 -118Z", DARK), 6) + path("M0 -104Q46 0 0 104Q-46 0 0 -104Z", BLACK, stroke="#eadcff", stroke_width=3)
        + circle(4, -22, 2, WHITE) + circle(-7, 18, 2.5, WHITE) + circle(6, 46, 1.5, WHITE), 100, 260)
BLADE = glow(line([(-46, 0), (-18, -12), (54, 0), (-18, 12), (-46, 0)], DARK, 4), 2) + path([(-44, 0), (-18, -10), (48, 0), (-18, 10)], BLACK) + line([(-30, 0), (30, 0)], "#eadcff", 2)
missile("Blade", BLADE, 124, 40)
missile("BlackSun", glow(circle(0, 0, 58, DARK), 6) + circle(0, 0, 53, BLACK, stroke="#eadcff", stroke_width=3)
        + around(neon("M-34 -74A82 82 0 0 1 40 -71", DARK, 5), 4), 200, 200)
missile("BladeWheel", around(move(BLADE, 0, -98, rotate=-50, scale=0.7), 10), 270, 270)

missile("Quill", glow(path("M-50 0L-58 -13L-30 -11L-34 -17Q20 -16 56 0Q20 16 -34 17L-30 11L-58 13Z", ELECTRIC), 2) + line([(-46, 0), (46, 0)], WHITE, 4), 130, 48)
missile("Kite", line("M-34 0Q-46 -14 -54 0T-74 0", ELECTRIC, 4) + outlined([(52, 0), (18, -36), (-36, 0), (18, 36)], "#3a55c8", 4)
        + path([(48, 0), (18, -32), (18, 0)], ELECTRIC) + path([(-30, 0), (18, 32), (18, 0)], ELECTRIC), 160, 84)
frames("Coil", [glow(path(star(0, 0, 30, 22, 7, turn), stroke=ELECTRIC, stroke_width=6, stroke_linejoin="round"), 3)
                + circle(0, 0, 24, stroke=WHITE, stroke_width=3) for turn in (0, 17, 34)], 84, 84)
