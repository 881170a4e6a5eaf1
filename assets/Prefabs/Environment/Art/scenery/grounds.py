"""The markings of the ground. They lie between y = 0 and GROUND_DEPTH, and grow toward the viewer."""
from art import *

from .skies import glowing
from .stage import GROUND_DEPTH, HALF, halo, joined, spread


def strewn(dice, count, draw):
    """`draw()` at so many places, flattened and sized by distance."""
    depths = [dice.random() for _ in range(count)]
    return joined(move(draw(), x, 10 + depth * 150, scale=0.5 + depth) for x, depth in zip(spread(dice, count), sorted(depths)))


def scuffs(dice, colour, count=110, opacity=0.3):
    return strewn(dice, count, lambda: path([(0, 0), (w := dice.uniform(24, 70), 0), (w - 8, 3), (-10, 3)], colour, opacity=opacity))


def pebbles(dice, colours, count=60):
    return strewn(dice, count, lambda: ellipse(0, 0, r := dice.uniform(4, 11), r * 0.42, colours.lit) + ellipse(-1, 1.5, r, r * 0.36, colours.base))


def sand_ripples(dice, colour, count=90):
    return strewn(dice, count, lambda: path(f"M0 0q{(w := dice.uniform(20, 45))} -9 {2 * w} -1t{2 * w} -2q{-w} 11 {-2 * w} 4t{-2 * w} -1Z", colour, opacity=0.28))


def puddles(dice, colour, count=16):
    return strewn(dice, count, lambda: ellipse(0, 0, r := dice.uniform(35, 80), r * 0.11, colour, opacity=0.22)
                  + ellipse(r * 0.5, 5, r * 0.6, r * 0.07, colour, opacity=0.16) + line([(-r * 0.5, -1), (0, -1)], light(colour), 1.2, opacity=0.4))


def cracks(dice, colour, count=26, hot=False):
    def draw():
        points = [(x * 22 + dice.uniform(-7, 7), dice.uniform(-7, 7)) for x in range(6)]
        shape = outline_of(points, False) + outline_of([points[2], (60, 13), (88, 17)], False)
        return group(glowing(shape, colour, 1.5), opacity=0.7) if hot else line(shape, colour, 1.4, opacity=0.35)

    return strewn(dice, count, draw)


def potholes(dice, colours, count=24):
    return strewn(dice, count, lambda: ellipse(0, 0, r := dice.uniform(14, 46), r * 0.2, colours.lit)
                  + ellipse(0, -0.5, r * 0.85, r * 0.14, colours.dark))


def paving(dice, joint, sheen, width=125, slant=1.3, staggered=True):
    """Slabs in courses; `width` must divide the layer's."""
    body, levels = "", (0, 14, 36, 68, 114, GROUND_DEPTH)
    for course, (top, bottom) in enumerate(zip(levels, levels[1:])):
        for x in range(-HALF, HALF, width):
            x += width / 2 * (course % 2) * staggered
            slab = [(x - top * slant, top), (x + width - top * slant, top), (x + width - bottom * slant, bottom), (x - bottom * slant, bottom)]
            body += path(slab, sheen, fill_opacity=round(dice.uniform(0, 0.1), 3), stroke=joint, stroke_width=1.2 + course * 0.3, stroke_opacity=0.45)
    return body


def warning_band(y, colour):
    return joined(path([(x, y), (x + 20, y), (x + 10, y + 9), (x - 10, y + 9)], colour, opacity=0.4) for x in range(-HALF, HALF, 40))


def floor_lights(y, colour, gap=250):
    return joined(halo(x, y, 70, colour, 0.35, 0.2) + rect(x - 24, y - 2, 48, 4, colour, rx=2) for x in range(-HALF, HALF, gap))
