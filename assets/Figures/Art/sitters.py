"""How each hero poses for pictures, and the framing that all pictures share."""
from collections import namedtuple

from art import *

from Figures.Art.posing import PosedFigure, stance

WIDE, UPRIGHT, LOW = ((-36, 34), (15, 18)), ((-14, 10), (8, 7)), ((-52, 56), (22, 25))

# `zoom` is below 1 for a head that needs room; `rise` lifts the middle of the picture above the face.
Sitter = namedtuple("Sitter", "colour pose zoom rise", defaults=(1, 4))
SITTERS = {
    "Goku": Sitter(FIRE, stance(*WIDE, ((22, -100), (-52, -78)))),
    "Hulk": Sitter(BLOOD, stance(*LOW, ((0, -110), (-78, -70)), spine=16, head=-14)),
    "Ironman": Sitter(TOXIC, stance(*WIDE, ((10, -70), (-62, -50)), spine=12, head=-14, open_hands="R"), 0.8, 10),
    "Frieza": Sitter(ELECTRIC, stance(*UPRIGHT, ((48, -30), (-70, -45)), spine=-4, head=4, open_hands="LR")),
    "GreenArrow": Sitter(ICE, stance(*WIDE, ((30, -70), (-68, -30)), open_hands="R"), 0.92, 10),
    "Thor": Sitter(FIRE, stance(*WIDE, ((24, -55), (-34, -70)), spine=3), 0.95, -2),
    "Vivi": Sitter(ICE, stance(*LOW, ((62, -20), (-62, -70)), spine=18, head=-16, open_hands="LR")),
    "Krobelus": Sitter(TOXIC, stance(*UPRIGHT, ((42, -85), (-42, -75)), spine=-4, head=4, open_hands="R"), 0.95, 8),
    "Dark1": Sitter(DARK, stance(*UPRIGHT, ((28, -50), (-50, -55)), spine=2, open_hands="LR"), 0.95, 8),
    "Blood1": Sitter(BLOOD, stance(*WIDE, ((26, -45), (-30, -76)), spine=8, open_hands="L")),
    "Ice1": Sitter(ICE, stance(*WIDE, ((22, -70), (-42, -55)), spine=4), 0.88, 2),
    "Zeus": Sitter(ELECTRIC, stance(*UPRIGHT, ((28, -60), (-34, -42)), spine=0, head=0, open_hands="L"), 0.92, 8),
    "GokuMaster": Sitter(FIRE, stance(*WIDE, ((34, -100), (-58, -62)), spine=0, head=0, open_hands="R"), 0.9, 2),
    "GokuMasterDark": Sitter(DARK, stance(*WIDE, ((26, -30), (-44, -85)), spine=4, head=2, open_hands="L"), 0.95),
}


class Sitting:
    """One hero in its pose, to be framed in several ways."""

    def __init__(self, hero, true_form=False):
        self.sitter = SITTERS[hero]
        self.figure = PosedFigure(hero, self.sitter.pose, true_form)

    def close(self, width, height, span, face_at):
        """`span` units of the figure fill the height, and the face is `face_at` of the way down."""
        scale = height / span * self.sitter.zoom
        x, y = self.figure.places["mount_face"]
        return move(self.figure.svg, width / 2 - (x - 13) * scale, height * face_at - (y - self.sitter.rise) * scale, scale=scale)

    def whole(self, width, height, span):
        """Every hero is drawn to the same scale, standing near the lower edge."""
        return move(self.figure.svg, width * 0.52, height * 0.96, scale=height / span)
