"""What takes part in a fight on the boss maps. Unlike scenery, it has the fighters' outline."""
from scenery import *

STEEL, IRON, LASER = "#6a64a8", "#4a3c50", "#ff3b5c"


def piece(name, body, width, height, **options):
    sprite(f"{FOLDER}Hazards/{name}", body, width, height, scale=1.5, **options)


def box(x, y, width, height):
    return [(x, y), (x + width, y), (x + width, y + height), (x, y + height)]


claws = joined(move(cel("M-13 -22L-9 -44L0 -52L9 -44L13 -22L0 -30Z", STEEL, 4, 4), rotate=angle) for angle in (0, 120, 240))
piece("Cage", move(circle(0, 0, 31, stroke=INK, stroke_width=8) + circle(0, 0, 31, stroke=light(STEEL), stroke_width=3) + claws, 58, 58), 116, 116)
piece("Orb", halo(60, 60, 60, ELECTRIC, 0.8) + circle(60, 60, 22, radial(WHITE, light(ELECTRIC), "#ffb52b")), 120, 120)
piece("Reach", circle(128, 128, 126, radial((0.6, ELECTRIC, 0), (1, ELECTRIC, 0.22))) + circle(128, 128, 125, stroke=ELECTRIC, stroke_width=1.6, stroke_dasharray="10 6"), 256, 256)

rails = mirrored(cel("M7 -40V-200L17 -186L24 -110V-40Z", STEEL, 4, 4))
coils = joined(cel(box(-29, y, 58, 11), shade(STEEL), 3, 3) + rect(-8, y + 3, 16, 5, light(LASER, 0.3)) for y in (-146, -118, -90))
breech = cel("M-30 -64H30L42 -30V46L24 70H-24L-42 46V-30Z", STEEL, detail=joined(rect(-20, y, 40, 4, INK) for y in (38, 48, 58)))
piece("Barrel", move(neon("M0 -60V-180", LASER, 3) + rails + coils + breech + outlined(disc(0, 0, 22), shade(STEEL, 0.7), 4) + lamp(0, 0, 9, LASER), 206, 56, -90), 284, 112, pivot=(206 / 284, 0.5))
mast = truss((80, 70), (80, 520), 44, INK, 7) + truss((80, 70), (80, 520), 44, shade(STEEL), 3)
piece("Pylon", mast + cel("M50 10H110L128 70L112 92H48L32 70Z", shade(STEEL, 0.3)) + cel("M6 556L44 496H116L154 556Z", shade(STEEL, 0.3)) + neon("M56 526H104", LASER, 3), 160, 560, pivot=(0.5, 1 - 10 / 560))
for name, colour, width in (("LaserTrack", LASER, 2), ("LaserFire", WHITE, 5)):
    piece(name, rect(0, 0, 32, 24, gradient((LASER, 0), (LASER, 0.12 * width), (LASER, 0))) + rect(0, 12 - width / 2, 32, width, colour), 32, 24, pivot=(0, 0.5))

combs = joined(path(regular(x * 36 + y % 2 * 18, y * 31, 19, 6), stroke=WHITE, stroke_width=2) for x in range(-5, 5) for y in range(-5, 6))
rim = element("mask", circle(0, 0, 146, radial((0.55, "#000000", 1), (1, "#a0a0a0", 1))), id="rim")
piece("Bubble", move(rim + circle(0, 0, 146, radial((0.6, WHITE, 0.03), (0.93, WHITE, 0.25), (1, WHITE, 0.8))) + group(combs, mask="url(#rim)"), 150, 150), 300, 300)

door = "M46 226V96Q100 36 154 96V226Z"
shell = cel("M8 228L22 84L58 30H142L178 84L192 228Z", IRON, detail=joined(circle(x, y, 3, INK) for x in (32, 168) for y in (110, 150, 190)))
piece("Mould", cel(box(78, 4, 44, 30), IRON) + shell + outlined(door, gradient("#2a0c14", "#a8321c", "#ffb040")) + lamp(100, 48, 6, FIRE), 200, 232, pivot=(0.5, 0.02))

# A gun sight around the railgun's view: heavy brackets at the corners and ticks toward the middle of each side.
sight = rect(7, 7, 386, 240, stroke=INK, stroke_width=11, rx=6) + rect(7, 7, 386, 240, stroke=shade(LASER, 0.2), stroke_width=4, rx=6)
brackets = joined(move(line("M-46 0H0V30", INK, 14) + line("M-46 0H0V30", LASER, 7) + line("M-42 -1.5H-1.5V26", light(LASER, 0.6), 2.5), x, y, scale=(-sx, sy))
                  for x, y, sx, sy in ((7, 7, 1, 1), (393, 7, -1, 1), (7, 247, 1, -1), (393, 247, -1, -1)))
ticks = joined(line(tick, INK, 9) + line(tick, LASER, 4) for tick in ("M200 3V22", "M200 232V251", "M3 127H22", "M378 127H397"))
piece("InsetFrame", sight + brackets + ticks, 400, 254)
