"""The set pieces of the ultimates, the linked bombs and the wall. Whatever has a direction points along +x."""
import math

from art import *

NIGHT = "#0d0620"
STEEL = "#4d6fa8"
FROST = "#d6fbff"
COPPER = "#c9793a"


# Each set piece keeps to atlas pages of its own, so that a fight holds and makes only those of the heroes in it.
PAGES = {"Sigil": "charge", "DragonHead": "dragons", "DragonBody": "dragons", "Crescent": "blood moon",
         "RedMoon": "blood moon", "Anchor": "anchor", "Chain": "anchor", "IceCrown": "anchor", "IceWall": "ice wall",
         "Corona": "eclipse", "BlackMoon": "eclipse", "MothWings": "eclipse", "Hive": "swarm", "Comb": "swarm",
         "Wasp": "swarm", "Ball": "lightning", "BallCage": "lightning", "Pylon": "lightning", "Link": "lightning"}


def piece(name, bodies, width, height, **options):
    """One sprite, or a sheet for a list, drawn about its centre."""
    options = {"scale": 1.5, "page": PAGES[name], **options}
    if isinstance(bodies, str):
        sprite(f"Effects/Ultimates/{name}", move(bodies, width / 2, height / 2), width, height, **options)
    else:
        sheet(f"Effects/Ultimates/{name}", [move(body, width / 2, height / 2) for body in bodies], width, height, **options)


def around(body, count, turn=0):
    return "".join(move(body, rotate=turn + 360 * i / count) for i in range(count))


def ring(radius, colour, width, **attributes):
    return circle(0, 0, radius, stroke=colour, stroke_width=width, **attributes)


def crystal(x, base, width, height, lean=0):
    """A spire of ice that stands on y = base."""
    tip, shoulder = (x + lean, base - height), base - height * 0.74
    left, right, ridge = (x - width / 2 + lean * 0.7, shoulder), (x + width / 2 + lean * 0.7, shoulder + height * 0.06), (x + lean * 0.7, shoulder + 9)
    outline = [(x - width * 0.42, base), left, tip, right, (x + width * 0.42, base)]
    return (path(outline, gradient(FROST, "#6fd0f8", "#2a6fd0")) + path([outline[0], left, tip, ridge, (x - width * 0.08, base)], WHITE, opacity=0.42)
            + path([tip, right, ridge], "#2a7fe0", opacity=0.3) + outlined(outline, "none", 4, "#10204e"))


def forked(rng, length, reach, steps):
    return [(length * (i / steps - 0.5), 0 if i in (0, steps) else rng.uniform(-reach, reach)) for i in range(steps + 1)]


piece("Sigil", ring(150, WHITE, 4) + ring(141, WHITE, 1.5) + ring(112, WHITE, 2.5) + ring(62, WHITE, 2, stroke_dasharray="14 8")
      + around(line([(-7, -120), (0, -134), (7, -120)], WHITE, 2.5), 12) + around(circle(0, -127, 3, WHITE), 12, 15)
      + "".join(path(regular(0, 0, 112, 4, turn), stroke=WHITE, stroke_width=2) for turn in (0, 45)), 312, 312, scale=2)


# The twin dragons.
def dragon_head(gape):
    mane = "".join(move(outlined("M0 -17Q-44 -26 -84 -4Q-58 -4 -50 4Q-66 8 -72 18Q-34 26 0 17Z", colour, 3.5), -28, 4, rotate=turn, scale=size)
                   for turn, size, colour in ((42, 0.85, "#e8351a"), (-38, 0.8, "#e8351a"), (16, 1, FIRE), (-12, 0.95, FIRE)))
    horn = cel("M-14 -26Q-40 -44 -58 -50L-60 -70L-70 -54Q-86 -60 -104 -76Q-84 -34 -34 -12Z", "#fff3c4", 3.5, 3)
    fangs = lambda xs, y, drop: "".join(outlined([(x - 5, y), (x, y + drop), (x + 5, y)], WHITE, 2) for x in xs)
    jaw = move(fangs((52, 70, 88), 2, -13) + cel("M-8 -4L98 0Q100 14 82 17L60 30L54 20Q10 34 -12 16Z", GOLD_DARK, 4, 4), -18, 12, rotate=gape)
    skull = cel("M-46 -4Q-40 -38 -2 -38L16 -44L20 -28Q50 -22 72 -26Q84 -38 96 -26Q106 -10 96 6L20 10Q0 34 -36 26Z", GOLD, 4, 6,
                line("M-30 -8Q-20 4 -28 16M-16 -4Q-6 6 -12 18", GOLD_DARK, 3))
    eye = outlined("M0 -24L28 -15Q12 -6 2 -12Z", WHITE, 3) + circle(14, -15, 3.5, "#e8351a") + circle(86, -19, 3, INK)
    throat = glow(circle(40, 18, 15, WHITE), 7)
    whisker = neon("M84 -6Q60 -2 44 -34T-6 -62", GOLD_LIGHT, 1.8)
    return mane + move(horn, 18, -2) + throat + jaw + fangs((44, 62, 84), 7, 15) + skull + horn + eye + whisker


piece("DragonHead", [dragon_head(gape) for gape in (20, 28, 34, 28)], 240, 180, pivot=(0.36, 0.5))
FINS = "".join(outlined(f"M{x} {side * 24}Q{x + 16} {side * 44} {x + 46} {side * 47}Q{x + 34} {side * 36} {x + 40} {side * 24}Z", "#e8351a", 3)
               for x in (-96, -48, 0, 48) for side in (1, -1))
SCALES = "".join(line(f"M{x} {y - 8}q15 8 0 16", GOLD_DARK, 2.5) for row, y in enumerate((-16, 0, 16)) for x in range(-72 + 12 * (row % 2), 72, 24))
piece("DragonBody", FINS + rect(-60, -27, 120, 54, gradient(FIRE, GOLD, "#fff3c4", GOLD, FIRE), stroke=INK, stroke_width=4) + SCALES, 96, 100)

# The blood moon.
REAP = "M-70 -150C110 -120 110 120 -70 150C36 84 36 -84 -70 -150Z"
piece("Crescent", blur(path(REAP, BLOOD, stroke=BLOOD, stroke_width=12), 8) + path(REAP, gradient("#4a0f26", "#c4203f", BLOOD, end=(1, 0)))
      + clip("".join(circle(x, y, r, "#5a0f26", opacity=0.5) for x, y, r in ((24, -44, 11), (30, 16, 8), (14, 66, 13), (0, -90, 7))), REAP)
      + path("M-70 -150C110 -120 110 120 -70 150C88 110 88 -110 -70 -150Z", "#fff0f2"), 200, 340, scale=2.5)
CRATERS = ((-44, -38, 26), (36, -62, 14), (52, 18, 30), (-22, 56, 18), (-74, 24, 11), (4, -4, 9))
piece("RedMoon", circle(0, 0, 150, radial((0.7, BLOOD, 0.6), (1, BLOOD, 0))) + circle(0, 0, 116, radial("#ff8a7a", "#e0243f", "#7a0f2a", centre=(0.38, 0.34), radius=0.7))
      + "".join(circle(x, y, r, "#7a0f2a", opacity=0.38) for x, y, r in CRATERS) + ring(116, "#ffc4c4", 2), 300, 300, scale=2)

# The anchor.
FLUKE = cel("M66 0Q62 -44 16 -62L24 -74L-22 -72L0 -34L6 -46Q40 -32 42 0Z", STEEL, 4, 5)
piece("Anchor", ring(13, INK, 13, transform="translate(-72 0)") + ring(13, "#d8b25a", 6, transform="translate(-72 0)")
      + cel([(-48, -34), (-36, -34), (-36, 34), (-48, 34)], "#d8b25a", 4, 3) + cel([(-60, -8), (56, -11), (56, 11), (-60, 8)], STEEL, 4, 4)
      + FLUKE + move(FLUKE, scale=(1, -1))
      + "".join(move(crystal(0, 0, width, height), x, y, rotate=turn) for x, y, turn, width, height in (
          (44, -26, 48, 17, 36), (44, 26, 132, 17, 36), (48, 0, 90, 26, 48))) + neon("M-28 0H36", ICE, 2.5), 200, 170, scale=2)
LINK = rect(-25, -14, 50, 28, rx=14, stroke=INK, stroke_width=12) + rect(-25, -14, 50, 28, rx=14, stroke="#9fdcf8", stroke_width=6)
piece("Chain", LINK + "".join(rect(x - 22, -5, 44, 10, FROST, rx=5, stroke=INK, stroke_width=3.5) for x in (-36, 36)), 72, 44)
piece("IceCrown", "".join(crystal(x, 120, width, height, lean) for x, width, height, lean in (
    (-96, 40, 96, -58), (100, 42, 110, 54), (-56, 52, 170, -44), (58, 50, 156, 46), (0, 66, 236, 4), (-34, 34, 80, -14), (36, 36, 70, 16))), 340, 248, pivot=(0.5, 0.02))
piece("IceWall", "".join(crystal(x, 340, width, height, lean) for x, width, height, lean in (
    (22, 64, 560, 14), (-24, 62, 470, -16), (0, 78, 672, -4), (30, 56, 330, 20), (-30, 54, 240, -22), (4, 58, 170, 6), (48, 36, 96, 28), (-50, 34, 76, -26))),
      190, 690, pivot=(0.5, 0.01))

# The eclipse.
def corona(seed):
    rng = seeded(seed)
    tongues = "".join(move(path(f"M-15 -92Q{rng.uniform(-16, 16):.0f} -116 {rng.uniform(-18, 18):.0f} {-rng.uniform(124, 168):.0f}Q10 -116 15 -92Z", DARK), rotate=i * 360 / 22)
                      for i in range(22))
    return glow(tongues, 5) + blur(ring(100, "#eadcff", 14), 5)


piece("Corona", corona("corona"), 360, 360)
piece("BlackMoon", circle(0, 0, 98, radial((0.7, NIGHT, 1), (1, "#2a1260", 1)), stroke=WHITE, stroke_width=2.5)
      + glow(path(star(66, -72, 30, 5, 4), WHITE), 3), 220, 220, scale=2)
WING = (path("M14 -8Q70 -150 236 -140Q250 -60 190 -14Q90 6 14 2Z", gradient((NIGHT, 0.85), ("#6a35d8", 0.8), end=(1, 0)), stroke=DARK, stroke_width=3)
        + path("M14 8Q110 0 176 30Q186 96 128 128Q124 148 112 156Q50 100 14 8Z", gradient((NIGHT, 0.85), ("#6a35d8", 0.8), end=(1, 1)), stroke=DARK, stroke_width=3)
        + line("M30 -8Q110 -110 226 -130M30 -4Q130 -30 208 -40M30 14Q90 40 120 126", "#c9a8ff", 1.5, opacity=0.6)
        + "".join(move(neon("M-30 0Q0 -24 30 0Q0 24 -30 0Z", DARK, 2.5) + ellipse(0, 0, 4, 11, WHITE), x, y, rotate=turn, scale=size)
                  for x, y, turn, size in ((176, -84, -24, 1.1), (134, 58, 30, 0.75))))
piece("MothWings", mirrored(WING), 510, 320)

# The swarm.
TIERS = ((-52, 26), (52, 24), (-30, 46), (32, 46), (0, 58))
piece("Hive", "".join(cel(disc(0, y, radius, 21), "#d9b93a", 4, 6) for y, radius in TIERS)
      + "".join(glow(path(regular(x, y, size, 6, 30), "#eaffc0", stroke=TOXIC, stroke_width=3), 3) for x, y, size in ((0, 4, 13), (-28, -4, 7), (29, -2, 8), (-12, -33, 6), (14, 35, 6))), 130, 160)
piece("Comb", "".join(path(regular(x, y, 30, 6), WHITE, fill_opacity=0.14, stroke=WHITE, stroke_width=3)
                      for x, y in [(0, 0)] + [polar(0, 0, 56, 30 + 60 * i) for i in range(6)] + [polar(0, 0, 97, 60 * i) for i in range(6)]), 260, 260)


def wasp(beat):
    """Sting first, as it dives."""
    wing = path("M0 0Q-50 -18 -58 -62Q-14 -58 0 0Z", "#eaffc0", fill_opacity=0.65, stroke=TOXIC, stroke_width=2.5)
    wings = move(wing, -26, -6, rotate=beat) + move(wing, -26, -4, rotate=beat - 38, scale=0.75)
    belly = "M-12 0Q0 -25 26 -20Q48 -14 56 0Q48 14 26 20Q0 25 -12 0Z"
    half = wings + line("M-26 8L-12 24L4 28M-66 6Q-74 20 -86 18", INK, 3)
    return (half + move(half, scale=(1, -1)) + glow(path([(50, -6), (92, 0), (50, 6)], "#eaffc0", stroke=TOXIC, stroke_width=2), 2)
            + cel(belly, "#c6e63a", 4, 4, "".join(line(f"M{x} -26q8 26 0 52", "#23163f", 7) for x in (4, 21, 38)))
            + cel(disc(-26, 0, 18, 15), "#4d3a78", 4, 4) + cel(disc(-54, 0, 13, 15), "#c6e63a", 4, 3)
            + "".join(ellipse(-56, y, 7, 4.5, BLOOD, stroke=INK, stroke_width=2) for y in (-9, 9)))


piece("Wasp", [wasp(beat) for beat in (24, -4)], 196, 170)

# Ball lightning.
def ball(seed):
    rng = seeded(seed)
    arcs = "".join(move(move(neon(forked(rng, 44, 8, 4), ELECTRIC, 2), 36), rotate=rng.uniform(0, 72) + 72 * i) for i in range(5))
    return circle(0, 0, 34, radial(WHITE, (0.45, WHITE, 1), (0.7, ELECTRIC, 1), (1, GOLD, 0.5))) + arcs


piece("Ball", [ball(f"ball{i}") for i in range(4)], 130, 130)
piece("BallCage", "".join(ellipse(0, 0, 42, 17, stroke=colour, stroke_width=width, transform=f"rotate({turn})")
                          for turn in (0, 60, 120) for colour, width in ((INK, 6), (COPPER, 3))), 96, 96, scale=2)
PRONG = cel([(0, -72), (12, -46), (7, -30), (-7, -30), (-12, -46)], COPPER, 3, 3) + line([(-13, -38), (13, -38)], INK, 7) + line([(-12, -38), (12, -38)], "#e8ecff", 3)
piece("Pylon", ring(33, INK, 9) + ring(33, COPPER, 4.5) + around(PRONG, 4), 150, 150, scale=2)
piece("Link", [neon(forked(seeded(f"link{i}"), 168, 17, 9), ELECTRIC, 3) + line(forked(seeded(f"wisp{i}"), 168, 22, 7), "#7fb0ff", 2) for i in range(4)],
      168, 60, pivot=(0, 0.5))
