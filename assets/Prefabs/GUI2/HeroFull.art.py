"""The heroes' pictures in the menus; docs/rig.md lists them."""
from art import *
from Figures.Art.sitters import SITTERS, Sitting
from UI.plates import chamfered


def card(picture, width, height):
    return clip(picture, chamfered(width, height, width / 10, 6)), width, height


def badge(sitting):
    shape, colour = chamfered(160, 160, 26, 8), sitting.sitter.colour
    return (path(shape, radial(shade(colour, 0.25), shade(colour, 0.85), radius=0.7)) + clip(sitting.close(160, 160, 105, 0.46), shape)
            + outlined(shape, "none", 10) + outlined(shape, "none", 4, colour))


def column(sitting):
    """The whole hero on a backdrop of its colour, at a scale at which even the widest fits the width, standing clear
    of the lowest fifth, where cards put their captions."""
    shape, colour = chamfered(240, 560, 24, 6), sitting.sitter.colour
    floor = element("ellipse", cx=125, cy=448, rx=96, ry=14, fill=shade(colour, 0.2), opacity=0.45)
    return (path(shape, radial(shade(colour, 0.45), shade(colour, 0.9), radius=0.8)) + clip(floor + sitting.whole(240, 466, 466), shape)
            + outlined(shape, "none", 4, colour)), 240, 560


for hero in SITTERS:
    plain, true = Sitting(hero), Sitting(hero, true_form=True)
    pictures = [
        (plain.whole(640, 640, 335), 640, 640),
        card(plain.close(240, 320, 175, 0.36), 240, 320),
        card(plain.close(360, 480, 215, 0.32), 360, 480),
        (badge(plain), 160, 160),
        (plain.close(200, 200, 125, 0.42), 200, 200),
        (plain.close(160, 160, 88, 0.5), 160, 160),
        column(plain),
        card(true.close(240, 320, 205, 0.42), 240, 320),
    ]
    for index, picture in enumerate(pictures):
        sprite(f"Prefabs/GUI2/HeroFull/{hero}#{index}", *picture, scale=1.25 if index in (1, 7) else 1)
    sprite(f"Prefabs/GUI2/HeroFull/FormLanding/{hero}", *card(plain.close(300, 400, 195, 0.34), 300, 400))
