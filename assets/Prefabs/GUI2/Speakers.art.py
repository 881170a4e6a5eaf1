"""The busts of the heroes who speak in the tutorials."""
from art import *
from Figures.Art.sitters import Sitting

SIZE = 400
PIXELS = 288
"""A bust's side in the atlas: a dialog draws it at most 240 canvas units wide, and the seven still fit one row."""

for hero in ("Goku", "GreenArrow", "GokuMaster", "GokuMasterDark", "Hulk", "Vivi", "Blood1"):
    fade = define("mask", rect(0, 0, SIZE, SIZE, radial((0.8, WHITE, 1), (1, WHITE, 0))))
    bust = group(Sitting(hero).close(SIZE, SIZE, 155, 0.42), mask=fade)
    sprite(f"Prefabs/GUI2/Speakers/{hero}", bust, SIZE, SIZE, scale=PIXELS / SIZE)
