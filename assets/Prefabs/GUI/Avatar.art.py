"""The fighters' heads, cut to a hexagon."""
from art import *
from Figures.Art.inking import shard
from Figures.Art.sitters import SITTERS, Sitting

SIZE = 160


def avatar(name, colour, picture):
    shape = regular(SIZE / 2, SIZE / 2, SIZE / 2, 6)
    ground = path(shape, radial(shade(colour, 0.4), shade(colour, 0.92), radius=0.6))
    sprite(f"Prefabs/GUI/Avatar/{name}", ground + clip(picture, shape), SIZE, SIZE, scale=1.25)


def portal():
    whirl = "".join(line([polar(0, 0, 3 + step * 2.2, start + step * 11) for step in range(20)], "#3a0618", 5) for start in range(0, 360, 72))
    stones = "".join(shard(*polar(0, 0, 40, turn), 24 + turn % 60 / 3, 28, turn, "#3b3550").inked().paint for turn in range(0, 360, 30))
    return move(circle(0, 0, 46, radial("#ffe0a8", BLOOD, "#8a0f2c")) + whirl + stones, SIZE / 2, SIZE / 2)


for hero, sitter in SITTERS.items():
    avatar(hero, sitter.colour, Sitting(hero).close(SIZE, SIZE, 92, 0.5))
avatar("HellPortal", BLOOD, portal())
