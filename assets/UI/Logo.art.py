"""The game's mark: a winged vane in a ring of the six classes, over the name."""
from art import *

WIDTH, HEIGHT = 1120, 740
X, Y = WIDTH / 2, 236
METAL = gradient(GOLD_LIGHT, GOLD, GOLD_DARK)


def wing():
    feathers = (((430, 268), (250, 350), (296, 380), (470, 336)), ((412, 206), (140, 252), (196, 304), (440, 282)),
                ((424, 136), (36, 116), (104, 202), (420, 220)))
    blades = "".join(cel(list(feather), tone, 9, 9) for feather, tone in zip(feathers, ("#4a43ad", "#625bd0", "#8078ea")))
    return blades + neon([(128, 150), (380, 166)], ICE, 4)


def seal():
    gems = "".join(blur(circle(*polar(X, Y, 196, 60 * i), 34, colour), 14)
                   + cel(regular(*polar(X, Y, 196, 60 * i), 30, 6), colour, 7, 5)
                   for i, colour in enumerate((FIRE, ELECTRIC, DARK, BLOOD, TOXIC, ICE)))
    return (outlined(regular(X, Y, 200, 6), METAL, 12) + outlined(regular(X, Y, 172, 6), gradient(PANEL_TOP, PANEL_BOTTOM), 7)
            + circle(X, Y, 150, radial((FIRE, 0.55), (FIRE, 0))) + gems)


def vane():
    half = [(X, Y + 128), (X - 108, Y - 78), (X - 48, Y - 58), (X, Y + 38)]
    spike = [(X, Y - 138), (X + 27, Y - 56), (X, Y + 2), (X - 27, Y - 56)]
    other = [(2 * X - x, y) for x, y in half]
    return cel(half, GOLD, 9, 8) + cel(other, FIRE, 9, 8) + cel(spike, "#fff3d0", 8, 5)


def name():
    def lettering(fill, drop, rim, width):
        return text("BRAWLVANE", X, 662 + drop, 226, fill, stroke=rim, stroke_width=width, letter_spacing=6)

    return lettering(INK, 14, INK, 36) + lettering(INK, 0, INK, 36) + lettering(GOLD_DARK, 6, "#8a2a12", 10) + lettering(METAL, 0, GOLD_LIGHT, 3)


sprite("UI/Logo", move(mirrored(wing(), X) + seal() + vane() + name(), 0, 36), WIDTH, HEIGHT, scale=1.25)
