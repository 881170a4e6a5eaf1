"""The fight's bars, pads, charge display and floating words. White pieces are for tinting."""
from art import *
from UI.glyphs import glyph, stamped

CORAL, SKY, VIOLET, PALE = "#ff7a55", "#5db4ff", "#c98bff", "#b8c4ff"
LEAN = 0.3


def blade(width, height, inset=0):
    """A bar that is square where it meets the portrait and cut on the slant at its far end."""
    return [(inset, inset), (width - inset * 1.3, inset), (width - height * LEAN - inset * 0.7, height - inset),
            (inset, height - inset)]


def track(name, width, height):
    body = outlined(blade(width, height, 3), INK, 6) + outlined(blade(width, height, 3), "none", 2.5, EDGE)
    sprite(f"Match/Bar/{name}Track", body, width, height)


def fill(name, width, height, top, bottom):
    shape = blade(width, height)
    gloss = clip(rect(0, height * 0.1, width, height * 0.22, WHITE, opacity=0.3), shape)
    sprite(f"Match/Bar/{name}", path(shape, gradient(top, bottom)) + gloss, width, height)


for name, width, height, top, bottom in (("Health", 670, 48, "#b9ff7a", "#35c24a"), ("Mana", 500, 30, "#8fe2ff", "#2b7bf0"),
                                         ("Ulti", 340, 24, GOLD_LIGHT, GOLD_DARK)):
    track(name, width, height)
    fill(name, width - 14, height - 12, top, bottom)
    fill(f"{name}White", width - 14, height - 12, WHITE, "#d8d8d8")
sprite("Match/Bar/UltiGlow", blur(move(path(blade(326, 12), GOLD), 16, 14), 6) + move(path(blade(326, 12), "#fff3c4"), 16, 14), 358, 40)

hexagon = regular(80, 80, 74, 6)
sprite("Match/PortraitBack", path(hexagon, gradient(PANEL_TOP, PANEL_BOTTOM)), 160, 160)
sprite("Match/PortraitRim", outlined(hexagon, "none", 11) + outlined(hexagon, "none", 5, WHITE), 160, 160)
sprite("Match/Pip", outlined(regular(16, 16, 12, 4), WHITE, 4), 32, 32, scale=1.5)

ICONS = {
    "Melee": (GOLD, glyph("Fight")),
    "Rush": (GOLD, "M46 26L51 20H84L90 26V54L80 66V80H55V66L39 51V41L46 37ZM60 20V38M75 20V38M46 37V45H68M8 32H30M4 50H24M12 68H38"),
    "throw": (CORAL, disc(72, 24, 9) + disc(80, 52, 9) + disc(68, 78, 9) + "M14 40L52 29M10 52H60M14 63L49 73"),
    "kame": (CORAL, disc(24, 50, 14) + "M44 40L90 25M48 50H92M44 60L90 75"),
    "bomb": (CORAL, disc(50, 64, 23) + "M30 10V32M50 6V28M70 10V32M38 62Q40 53 49 52"),
    "disc": (CORAL, disc(50, 50, 40, 17) + disc(50, 50, 15, 5)),
    "ulti": (ELECTRIC, outline_of(star(50, 54, 44, 19))),
    "shield": (SKY, disc(50, 50, 10) + "M33 28Q17 50 33 72M67 28Q83 50 67 72M21 14Q-5 50 21 86M79 14Q105 50 79 86"),
    "Block": (PALE, "M50 12L82 23V50Q82 75 50 90Q18 75 18 50V23Z"),
    "Arrow": (PALE, "M36 18L68 50L36 82"),
}
for name, (colour, shape) in ICONS.items():
    body = stamped(neon(shape, colour, 4.4), 64, 64, 100)
    sprite(f"Match/Icon/{name}", body, 128, 128, scale=1.25)
    if name.islower():
        sprite(f"Prefabs/GUI/SkillTypes/{name}", move(body, scale=0.625), 80, 80, scale=1.5)
SKILL_KINDS = ("throw", "kame", "bomb", "ulti", "shield")
"""The kind of each of a hero's five skills, by slot; the menus show a skill by its kind in its hero's class colour."""
for kind in SKILL_KINDS:
    for index, colour in enumerate(CLASS_COLOURS.values()):
        sprite(f"UI/Skill/{kind}{index}", stamped(neon(ICONS[kind][1], colour, 4.4), 64, 64, 100), 128, 128, scale=1.25)

plate = circle(100, 100, 94, radial((PANEL_TOP, 0.55), (PANEL_BOTTOM, 0.85)))
rim = circle(100, 100, 94, stroke=INK, stroke_width=11, opacity=0.7) + circle(100, 100, 94, stroke=WHITE, stroke_width=5.5)
sprite("Match/Pad/Plate", plate, 200, 200)
sprite("Match/Pad/Rim", rim, 200, 200)
# The bar's cooldowns are a fifth of a pad's size and the charge's plate under half: drawn from the pad's pieces,
# they would have the device keep the whole atlas with its smaller versions.
sprite("Match/Cooldown/Plate", plate, 200, 200, scale=0.24)
sprite("Match/Cooldown/Rim", rim, 200, 200, scale=0.24)
sprite("Match/Charge/Plate", plate, 200, 200, scale=0.6)
sprite("Match/Charge/Rim", rim, 200, 200, scale=0.6)
for name in ("Rush", "shield"):
    sprite(f"Match/Cooldown/{name}", stamped(neon(ICONS[name][1], ICONS[name][0], 4.4), 64, 64, 100), 128, 128, scale=0.45)
# A flat disc, drawn from the true form's button down to the small buttons' waits: no finer than the largest.
sprite("Match/Pad/Disc", circle(100, 100, 92, WHITE), 200, 200, scale=0.8)
sprite("Match/Pad/Press", circle(100, 100, 94, radial((WHITE, 0.1), (0.7, WHITE, 0.35), (WHITE, 0.85))), 200, 200)
sprite("Match/Pad/Base", circle(145, 145, 140, radial((PANEL_BOTTOM, 0.55), (PANEL_BOTTOM, 0.3)), stroke=EDGE, stroke_width=3,
                                stroke_opacity=0.7), 290, 290)
# No finer than the pads' keys are drawn, so that the atlas needs no smaller versions.
sprite("Match/Pad/Key", rect(2, 2, 32, 32, gradient(PANEL_TOP, PANEL_BOTTOM), rx=8, stroke=EDGE, stroke_width=2.5), 36, 36,
       border=12, scale=1.25)

sprite("Match/Charge/Cell", outlined([(14, 3), (77, 3), (66, 33), (3, 33)], gradient(WHITE, "#c4c4c4"), 4), 80, 36,
       border=(18, 0, 18, 0), scale=1.5)
for tier, (word, colour) in enumerate((("蓄力", SKY), ("强化", GOLD), ("极限", BLOOD))):
    sprite(f"Match/Charge/Label{tier}", text(word, 50, 38, 38, light(colour, 0.35), stroke=INK, stroke_width=7), 100, 50, scale=1.5)


def arc(radius, start, end):
    return [polar(110, 110, radius, start + (end - start) * step / 24) for step in range(25)]


def inked(shape, width, colour=WHITE):
    return line(shape, INK, width + 5) + line(shape, colour, width)


ticks = "".join(outline_of([polar(110, 110, 34, turn), polar(110, 110, 62, turn)], closed=False) for turn in range(0, 360, 90))
# The aim's marks are drawn as finely as a texel to a pixel, and the floating words shrink away to nothing: each on
# pages of their own, so that neither sets how finely or with how many smaller versions the rest is kept.
sprite("Match/Aim/Sight", inked(disc(110, 110, 50) + ticks, 3.5), 220, 220, page="Aim")
marks = [arc(80, 166 - 54 * i, 122 - 54 * i) for i in range(3)]
sprite("Match/Aim/Backing", group(*(inked(mark, 10, PANEL_TOP) for mark in marks), opacity=0.75), 220, 220, page="Aim")
for index, mark in enumerate(marks):
    sprite(f"Match/Aim/Mark{index}", inked(mark, 10), 220, 220, page="Aim")
sprite("Match/Aim/Fill", inked(disc(110, 110, 80), 10), 220, 220, page="Aim")

for name, word, colour, tips in (("Crit", "暴击", GOLD, 9), ("Frozen", "冻结", ICE, 6), ("Fear", "恐惧", VIOLET, 12), ("Miss", "未命中", "#d5d2ee", 0)):
    burst = outlined(star(0, 0, 68, 42, tips, 8), gradient(colour, shade(colour, 0.25)), 5) if tips else ""
    body = move(burst, 100, 70, scale=(1.35, 0.9)) + text(word, 98, 91, 58 if tips else 46, WHITE if tips else colour, stroke=INK, stroke_width=9)
    sprite(f"Match/Float/{name}", body, 200, 140, units=160, scale=1.5, page="Float")
