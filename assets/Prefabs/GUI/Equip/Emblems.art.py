"""The emblems: one crest each, shown as a card picture, its base, worn, on a hero's card, in a fight and as an item."""
from art import *
from UI.glyphs import glyph, stamped

FOLDER = "Prefabs/GUI/Equip/Emblem"
EMBLEMS = (
    ("#ff7a2b", "Fire", star(64, 64, 60, 46, 8)),
    ("#8fa8d8", "Shield", regular(64, 64, 58, 8, 22.5)),
    ("#ff3b5c", "Fight", regular(64, 67, 60, 5)),
    ("#ffd83b", "Target", star(64, 64, 62, 44, 4)),
    ("#4fd6b0", "Heart", "M64 7L113 22V66Q112 102 64 121Q16 102 15 66V22Z"),
    ("#a56bff", "Magic", star(64, 64, 61, 45, 6)),
    ("#5dd6ff", "Frost", regular(64, 64, 59, 6)),
    ("#8fe63a", "Refresh", star(64, 64, 59, 51, 14)),
)


def crest(colour, name, shape):
    return (cel(shape, colour, 6) + outlined(disc(64, 64, 35), radial(shade(colour, 0.5), shade(colour, 0.9)), 4)
            + stamped(neon(glyph(name), colour, 7), 64, 64, 54))


def halo(colour):
    return circle(64, 64, 64, radial((0.45, colour, 0.8), (1, colour, 0)))


for index, (colour, name, shape) in enumerate(EMBLEMS):
    body = crest(colour, name, shape)
    base = halo(colour) + circle(64, 64, 56, PANEL_BOTTOM, stroke=colour, stroke_width=2, opacity=0.8)
    worn = halo(colour) + path(star(64, 64, 64, 30, 12), light(colour), opacity=0.7) + move(body, 12.8, 12.8, scale=0.8)
    # The fight tints this one in its owner's colour.
    in_fight = glow(outlined(shape, WHITE, 6, WHITE, fill_opacity=0.25) + stamped(line(glyph(name), WHITE, 11), 64, 64, 60), 3)
    sprite(f"{FOLDER}/FormEmblem/{index}", body, 128, 128, scale=2)
    sprite(f"{FOLDER}/FormEmblem/Base_{index}", base, 128, 128, scale=1.5)
    sprite(f"{FOLDER}/FormEmblem/Active/{index}", worn, 128, 128, scale=2.5)
    sprite(f"{FOLDER}/FormHero/{index}", body, 128, 128)
    sprite(f"{FOLDER}/Ingame/{index}", move(in_fight, 7.7, 7.7, scale=0.88), 128, 128)
    sprite(f"Prefabs/GUI2/ItemIcons/emblem_{index}", body, 128, 128, scale=2)
