"""The busts of the heroes who speak in the tutorials."""
from art import *
from Figures.Art.sitters import Sitting

SIZE = 400
SHOWN = 240
"""The largest that a dialog draws a bust, in pixels of the full-size canvas: the bake makes it no larger."""

for hero in ("Goku", "GreenArrow", "GokuMaster", "GokuMasterDark", "Hulk", "Vivi", "Blood1"):
    fade = define("mask", rect(0, 0, SIZE, SIZE, radial((0.8, WHITE, 1), (1, WHITE, 0))))
    sprite(f"Prefabs/GUI2/Speakers/{hero}", group(Sitting(hero).close(SIZE, SIZE, 155, 0.42), mask=fade), SIZE, SIZE, scale=SHOWN / SIZE)
