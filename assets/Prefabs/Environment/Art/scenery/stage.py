"""How a map declares its layers. Scenery is drawn with x = 0 at the map's centre and y = 0 on the ground line, at 100
to the world unit; y grows downward, so everything that stands has a negative y."""
import math
from collections import namedtuple

from art import *

FOLDER = "Prefabs/Environment/Art/"
HALF = 1000
"""A layer runs from -HALF to HALF and then repeats."""
FOOT = 150
"""How far a layer reaches below the ground line, which shows when the camera climbs."""
CEILING = 760
GROUND_DEPTH = 200
SKY_HALF, SKY_TOP = 800, 700

Tone = namedtuple("Tone", "base lit dark glow")


def tone(base, sun, glow=None, contrast=0.24):
    """The colours of one layer: its own, its sunny and its shaded faces, and its lamps."""
    return Tone(base, mix(base, sun, contrast), mix(base, INK, contrast), glow or sun)


def joined(parts):
    return "".join(parts)


def halo(x, y, radius, colour, opacity=0.5, squash=1):
    fill = radial((0, colour, opacity), (0.35, colour, opacity * 0.45), (0.7, colour, opacity * 0.1), (1, colour, 0))
    return ellipse(x, y, radius, radius * squash, fill)


def lamp(x, y, radius, colour):
    return halo(x, y, radius * 5, colour, 0.55) + circle(x, y, radius, light(colour, 0.3))


def faded(body, opacity):
    return group(body, opacity=opacity)


def hung(body, y):
    """Turns what stands on the ground line into what hangs from the height y."""
    return move(body, 0, y, scale=(1, -1))


def spread(dice, count, half=HALF, jitter=0.35):
    """Uneven places that cover the width, in no order."""
    places = [((i + 0.5 + dice.uniform(-jitter, jitter)) / count * 2 - 1) * half for i in range(count)]
    dice.shuffle(places)
    return places


def row(dice, count, heights, motif, colours, y=0, **options):
    """So many of `motif(dice, height, colours)`, spread over the width."""
    return joined(move(motif(dice, dice.uniform(*heights), colours, **options), x, y) for x in spread(dice, count))


def placed(dice, spots, motif, colours, **options):
    """One motif at each (x, height) or (x, height, y)."""
    return joined(move(motif(dice, height, colours, **options), x, *y) for x, height, *y in spots)


def undulation(dice, waves):
    """A smooth function of x within -1..1 that repeats with the layer."""
    parts = [(count, dice.uniform(0, math.tau), 1 / (index + 1)) for index, count in enumerate(waves)]
    total = sum(weight for _, _, weight in parts)
    return lambda x: sum(weight * math.sin(math.pi * count * x / HALF + phase) for count, phase, weight in parts) / total


class Stage:
    """Declares the sprites that Parts/Map.yaml expects of the map `name`."""

    def __init__(self, name, haze):
        self.folder, self.haze, self.dice = f"{FOLDER}{name}/", haze, seeded(name)

    def sky(self, colours, body=""):
        """`colours` run from overhead to the ground line."""
        height = SKY_TOP + FOOT + 40
        wash = rect(-SKY_HALF, -SKY_TOP, 2 * SKY_HALF, height, colours[-1])
        wash += rect(-SKY_HALF, -SKY_TOP, 2 * SKY_HALF, SKY_TOP - 480, colours[0])
        wash += rect(-SKY_HALF, -520, 2 * SKY_HALF, 520, gradient(*colours))
        self._declare("Sky", wash + body, SKY_HALF, SKY_TOP, height - SKY_TOP, 1, apart=True)

    def far(self, body, top, mist=(170, 0.6)):
        self._layer("Far", body, top, mist, 0.75)

    def middle(self, body, top, mist=(120, 0.4)):
        self._layer("Middle", body, top, mist, 0.9)

    def near(self, body, top, mist=(50, 0.14)):
        self._layer("Near", body, top, mist, 1)

    def ground(self, colours, edge, detail=""):
        """`colours` run from the ground line toward the viewer, and `edge` lights the line."""
        body = rect(-HALF, 0, 2 * HALF, GROUND_DEPTH, gradient(*colours))
        body += clip(self._repeated(detail), f"M{-HALF} 0H{HALF}V{GROUND_DEPTH}H{-HALF}Z")
        body += rect(-HALF, 0, 2 * HALF, GROUND_DEPTH, gradient((0.25, colours[-1], 0), (1, colours[-1], 0.8)))
        body += rect(-HALF, 0, 2 * HALF, 26, gradient((edge, 0.26), (edge, 0))) + rect(-HALF, 0, 2 * HALF, 3, edge)
        self._declare("Ground", body, HALF, 0, GROUND_DEPTH, 1)

    def front(self, body):
        """A clump that passes in front of the fighters' feet: within 200 of x = 0, and under 120 tall."""
        self._declare("Front", body, 220, 130, 30, 0.8)

    def piece(self, name, bodies, half_width, half_height, scale=1):
        """A moving thing, drawn around the origin; a list makes a sheet. The moving things share pages of their own:
        a flock drawn far off would have the device keep the map's large pages with their smaller versions."""
        def boxed(body):
            return move(body, half_width, half_height)

        if isinstance(bodies, str):
            sprite(self.folder + name, boxed(bodies), 2 * half_width, 2 * half_height, scale=scale, page="Pieces")
        else:
            sheet(self.folder + name, [boxed(body) for body in bodies], 2 * half_width, 2 * half_height, scale=scale,
                  page="Pieces")

    def _layer(self, name, body, top, mist, scale):
        height, density = mist
        veil = rect(-HALF, -height, 2 * HALF, height + FOOT,
                    gradient((0, self.haze, 0), (height / (height + FOOT), self.haze, density), (1, self.haze, density)))
        self._declare(name, self._repeated(body) + veil, HALF, top, FOOT, scale)

    @staticmethod
    def _repeated(body):
        copies = joined(f'<use xlink:href="#tile" x="{x}"/>' for x in (-2 * HALF, 0, 2 * HALF))
        return element("defs", group(body, id="tile")) + copies

    def _declare(self, name, body, half, top, foot, scale, apart=False):
        sprite(self.folder + name, move(body, half, top), 2 * half, top + foot, pivot=(0.5, foot / (top + foot)),
               scale=scale, apart=apart)
