"""The hero cards' backs and frames by rarity, and the class icons."""
from art import *
from UI.glyphs import CLASS_GLYPHS, glyph, stamped
from UI.plates import chamfered

RARITIES = {"Common": "#8fa3c8", "Uncommon": "#4fd66a", "Rare": "#4aa3ff", "Legendary": "#ffb52b"}
WIDTH, HEIGHT, COLUMN_HEIGHT, CUT = 240, 320, 560, 24


def back(colour, height):
    shape, x, y = chamfered(WIDTH, height, CUT, 3), WIDTH / 2, height * 0.4
    rays = "".join(path([(x, y), polar(x, y, height, a - 6), polar(x, y, height, a + 6)], WHITE, opacity=0.06)
                   for a in range(0, 360, 30))
    light_and_rays = circle(x, y, 150, radial((light(colour, 0.3), 0.65), (colour, 0))) + rays
    foot = rect(0, height * 0.55, WIDTH, height * 0.45, gradient((INK, 0), (INK, 0.75)))
    return path(shape, gradient(shade(colour, 0.45), shade(colour, 0.8))) + clip(light_and_rays + foot, shape)


def frame(colour, height):
    shape = chamfered(WIDTH, height, CUT, 5)
    bracket = "M6 52V26L26 6H52"
    corners = line(bracket, INK, 12) + line(bracket, light(colour, 0.6), 7)
    return (outlined(shape, "none", 10) + outlined(shape, "none", 5, gradient(light(colour), colour, shade(colour, 0.2)))
            + corners + move(corners, WIDTH, height, 180))


for rarity, colour in RARITIES.items():
    sprite(f"Prefabs/GUI2/HeroRare/{rarity}", back(colour, HEIGHT), WIDTH, HEIGHT, border=28)
    sprite(f"Prefabs/GUI2/HeroRare/{rarity}Frame", frame(colour, HEIGHT), WIDTH, HEIGHT, border=60)
    sprite(f"Prefabs/GUI2/HeroRare/QL_{rarity}", back(colour, COLUMN_HEIGHT) + frame(colour, COLUMN_HEIGHT), WIDTH,
           COLUMN_HEIGHT, border=60)

sprite("Prefabs/GUI2/TopPrizesBase", back(DARK, HEIGHT) + frame(DARK, HEIGHT), WIDTH, HEIGHT, border=60)

for index, (colour, name) in enumerate(zip(CLASS_COLOURS.values(), CLASS_GLYPHS)):
    mark = path(glyph(name), light(colour, 0.3)) + line(glyph(name), light(colour, 0.6), 8 if name == "Frost" else 4)
    sprite(f"Prefabs/GUI2/HeroClass/{index}",
           outlined(regular(48, 48, 42, 6), INK, 11) + outlined(regular(48, 48, 42, 6), radial(shade(colour, 0.5), shade(colour, 0.9)), 4, colour)
           + stamped(mark, 48, 48, 58), 96, 96, scale=1.5)
