"""Coins, gems and the other valuables that item icons are made of, each drawn in a 128 x 128 box."""
from art import *

DIAMOND = "#4fd8ff"


def at(body, x, y, size, rotate=0):
    """A 128 x 128 drawing, centred on a point and resized."""
    return move(move(body, -64, -64), x, y, rotate, size / 128)


def sparkle(x, y, size=12):
    return path(star(x, y, size, size * 0.22, 4), WHITE)


def faceted(outline, colour, *facets):
    """A cut stone; each facet is (shape, tone), from -1 for the darkest to 1 for the lightest."""
    faces = "".join(path(shape, light(colour, tone) if tone > 0 else shade(colour, -tone)) for shape, tone in facets)
    return path(outline, colour) + faces + outlined(outline, "none", 6)


def coin():
    face = circle(64, 64, 38, "#f59a1b", stroke="#b8560f", stroke_width=4)
    mark = star(64, 66, 28, 13)
    return cel(disc(64, 64, 53), "#ffc933", 6, 7, face + move(path(mark, "#b8560f"), 2, 3) + path(mark, "#fff0a6")) + sparkle(32, 30)


def gem(colour=DIAMOND):
    return faceted("M34 20H94L119 52L64 114L9 52Z", colour, ("M34 20L43 52H9Z", 0.5), ("M64 20L85 52H43Z", 0.75),
                   ("M94 20L119 52H85Z", 0.2), ("M85 52H119L64 114Z", -0.4), ("M43 52H85L64 114Z", 0.25),
                   ("M9 52H43L64 114Z", -0.12)) + sparkle(36, 30)


def shard(colour):
    return faceted("M72 7L101 44L90 96L54 121L27 86L36 36Z", colour, ("M72 7L62 48L36 36Z", 0.7), ("M72 7L101 44L62 48Z", 0.35),
                   ("M36 36L62 48L58 92L27 86Z", 0.2), ("M101 44L90 96L54 121L58 92Z", -0.4),
                   ("M27 86L58 92L54 121Z", -0.18)) + sparkle(62, 48, 15)


def medal():
    ribbon = cel("M28 8H56L72 52H48Z", "#5a6bff") + cel("M100 8H72L56 52H80Z", "#8d7bff")
    mark = star(64, 80, 24, 11)
    return ribbon + cel(star(64, 78, 44, 37, 12), "#ff5d8f", 6, 6, circle(64, 78, 28, "#a3205c")) + path(mark, "#ffe9f2")


def banknotes():
    note = cel("M10 38H118V94H10Z", "#5fd469", 6, 6, rect(21, 48, 86, 36, stroke="#1c7a44", stroke_width=3) + circle(64, 66, 19, "#1c7a44"))
    return at(note, 62, 56, 116, -22) + at(note + text("¥", 63, 78, 34, "#eaffd8"), 65, 74, 120, -6)


def laurel():
    leaf = cel("M0 0Q-13 -13 0 -29Q13 -13 0 0Z", "#ffc933", 4, 3)
    branch = "".join(move(leaf, *polar(64, 62, 44, bearing), bearing + 72) for bearing in range(300, 180, -23))
    shield = cel("M64 22L92 32V62Q92 86 64 100Q36 86 36 62V32Z", "#f0405a", 6)
    return mirrored(branch, 64) + shield + outlined("M48 72L45 46L57 55L64 40L71 55L83 46L80 72Z", GOLD_LIGHT, 3)


CURRENCIES = {"gold": coin(), "diamond": gem(), "rep": medal(), "money": banknotes(), "frag_destiny": shard("#c07bff"),
              "glory": laurel()}


def icon(name, body, scale=2):
    sprite(f"Prefabs/GUI2/ItemIcons/{name}", body, 128, 128, scale=scale)
