"""The pictures that a player can wear: each hero's head in a medallion."""
from art import *
from Figures.Art.sitters import SITTERS, Sitting

SIZE = 160
FACE = disc(SIZE / 2, SIZE / 2, SIZE / 2 - 7)

for hero in SITTERS:
    sitting = Sitting(hero)
    colour = sitting.sitter.colour
    ground = path(FACE, radial(light(colour, 0.1), shade(colour, 0.8), centre=(0.5, 0.35), radius=0.7))
    rim = outlined(FACE, "none", 13) + outlined(FACE, "none", 6, gradient(GOLD_LIGHT, GOLD, GOLD_DARK))
    sprite(f"Prefabs/GUI2/UserAvatars/{hero}", ground + clip(sitting.close(SIZE, SIZE, 92, 0.5), FACE) + rim, SIZE, SIZE)
