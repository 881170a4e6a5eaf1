"""The pointing hand, and the portal of the first fight."""
from art import *
from Figures.Art.inking import shard

GLOVE = "#f4f1ff"
STONE = "#4a4266"


def hand():
    """Its fingertip is at (44, 10)."""
    glove = ("M30 24 Q30 8 44 8 Q58 8 58 24 L58 62 Q72 54 80 68 Q94 62 101 76 Q120 72 122 94 L120 122 Q118 142 106 152 "
             "L48 152 Q34 138 10 106 Q2 90 16 86 Q24 86 30 98 Z")
    knuckles = "".join(line(crease, INK, 4) for crease in ("M58 62 L58 86", "M80 68 L80 88", "M101 76 L101 92"))
    return cel(glove, GLOVE, detail=knuckles) + cel("M42 148 L112 148 L110 174 L44 174 Z", "#ffb52b", depth=4)


def whirl():
    arms = "".join(line([polar(0, 0, 5 + step * 4.6, start + step * 12) for step in range(24)], "#3a0618", 10)
                   for start in range(0, 360, 72))
    return move(circle(0, 0, 120, radial("#ffe0a8", BLOOD, "#6a0a24")) + arms, 128, 128)


def arch():
    stones = "".join(shard(*polar(0, 0, 104, turn), 52 + turn % 48 / 1.6, 58, turn, STONE).inked().paint
                     for turn in range(0, 360, 24))
    return move(stones + neon(disc(0, 0, 106), BLOOD, 5), 200, 200)


sprite("Tutorial/Hand", hand(), 130, 180)
sprite("Tutorial/PortalWhirl", whirl(), 256, 256, scale=1.5)
sprite("Tutorial/PortalArch", arch(), 400, 400, scale=1.5)
