"""What hangs in a sky: stars, worlds, clouds and lights."""
import math

from art import *

from .stage import SKY_HALF, SKY_TOP, faded, halo, joined, spread, undulation


def stars(dice, count=170, lowest=-160):
    body = ""
    for _ in range(count):
        x, y = dice.uniform(-SKY_HALF, SKY_HALF), dice.uniform(-SKY_TOP, lowest)
        opacity = dice.uniform(0.3, 1) * min(1, (lowest - y) / 200)
        bright = dice.random() < 0.05
        body += path(star(x, y, 6, 1, 4), WHITE, opacity=opacity) if bright else circle(
            x, y, dice.uniform(0.6, 1.4), WHITE, opacity=opacity)
    return body


def sun(x, y, radius, core, colour):
    return (halo(x, y, radius * 5, colour, 0.6) + circle(x, y, radius * 1.35, core, opacity=0.14)
            + circle(x, y, radius, gradient(core, mix(core, colour, 0.5))))


def world(x, y, radius, top, middle, bottom, detail=""):
    """A planet lit from above that sinks into the sky's own colour."""
    ball = disc(x, y, radius)
    night = path(ball, gradient((0.3, bottom, 0), (1, bottom, 0.92)))
    return halo(x, y, radius * 1.9, middle, 0.75) + path(ball, gradient(top, middle, bottom)) + clip(detail, ball) + night


def craters(dice, x, y, radius, colour, count=16):
    spots = [(*polar(x, y, radius * math.sqrt(dice.random()), dice.uniform(0, 360)), radius * dice.uniform(0.04, 0.17))
             for _ in range(count)]
    return faded(joined(circle(*spot, colour) for spot in spots), 0.3)


def belts(dice, x, y, radius, colour, tilt=-14):
    bands = joined(line(f"M{-radius} {level}Q0 {level + radius * 0.25} {radius} {level}", colour,
                        radius * dice.uniform(0.03, 0.13), opacity=0.22) for level in spread(dice, 9, radius))
    return move(bands, x, y, tilt)


def ringed(planet, x, y, radius, colour, tilt=-14, width=7):
    def half(sweep):
        arcs = joined(path(f"M{-r} 0A{r} {r * 0.16} 0 0 {sweep} {r} 0", stroke=colour, stroke_width=w, opacity=o)
                      for r, w, o in ((radius, width, 0.45), (radius * 0.88, width * 0.35, 0.3)))
        return move(arcs, x, y, tilt)

    return half(1) + planet + half(0)


def nebula(dice, colours, start, end, size=190):
    body = ""
    for step in range(16):
        x, y = (a + (b - a) * step / 15 + dice.uniform(-50, 50) for a, b in zip(start, end))
        body += halo(x, y, size * dice.uniform(0.6, 1.3), dice.choice(colours), 0.3, 0.6)
    return body


def cloud(dice, width, colours):
    """A flat-bottomed heap with a lit crown."""
    puffs = [(share * width / 2, width * dice.uniform(0.09, 0.15) * (1.25 - abs(share)))
             for share in (-0.8, -0.58, -0.32, -0.05, 0.25, 0.52, 0.78)]

    def heap(colour, drop):
        return joined(ellipse(x + drop * 0.5, drop - r * 0.1, r * 1.5, r, colour) for x, r in puffs)

    return clip(heap(colours.lit, 0) + heap(colours.base, width * 0.022), f"M{-width} {-width}H{width}V2H{-width}Z")


def cloud_bank(dice, y, size, colours, half=1000):
    """An unbroken sea of cloud whose top lies near y."""
    swell = undulation(dice, (2, 5))
    puffs = [(x, y + size * (1 + swell(x)), size * dice.uniform(0.7, 1.5)) for x in spread(dice, int(1.5 * half / size), half)]
    crowns = joined(ellipse(x, top, r * 1.5, r, colours.lit) for x, top, r in puffs)
    bodies = joined(ellipse(x - r * 0.14, top + r * 0.2, r * 1.5, r, colours.base) for x, top, r in puffs)
    core = [(x, top) for x, top, _ in sorted(puffs)]
    return crowns + bodies + path([(-half, y + size * 1.8), *core, (half, y + size * 1.8), (half, y + 500), (-half, y + 500)], colours.base)


def streaks(dice, count, heights, colour, opacity=0.25):
    """Long, thin clouds."""
    body = ""
    for x in spread(dice, count, SKY_HALF):
        y, reach, thickness = -dice.uniform(*heights), dice.uniform(90, 240), dice.uniform(8, 20)
        body += path(f"M{x - reach} {y}Q{x - reach / 4} {y - thickness * 2} {x + reach} {y}Q{x} {y + thickness / 2} "
                     f"{x - reach} {y}Z", colour, opacity=opacity)
    return body


def aurora(dice, y, height, low, high):
    hem, flicker = undulation(dice, (2, 5, 9)), undulation(dice, (11, 29, 53))
    fill = gradient((0, high, 0), (0.55, high, 0.25), (0.93, low, 0.6), (1, low, 0))
    return joined(rect(x, y + 80 * hem(x) - (tall := height * (1 + 0.4 * flicker(x))), 4, tall, fill,
                       opacity=0.7 + 0.3 * flicker(x + 300)) for x in range(-SKY_HALF, SKY_HALF, 4))


def rays(dice, x, y, colour, count=7, fan=40, opacity=0.2):
    """Light that falls from (x, y)."""
    fill = gradient((colour, opacity), (colour, 0))
    return joined(move(path([(-6, 0), (6, 0), (width := dice.uniform(25, 80), 900), (-width, 900)], fill), x, y, angle)
                  for angle in spread(dice, count, fan))


def fork(dice, start, end, roughness=22, steps=9):
    """The points of a lightning bolt or a crack."""
    inner = [[a + (b - a) * step / steps + dice.uniform(-roughness, roughness) for a, b in zip(start, end)]
             for step in range(1, steps)]
    return [start, *inner, end]


def glowing(shape, colour, width):
    """A bright line in a soft sleeve; far cheaper to bake than a blur."""
    return (line(shape, colour, width * 5, opacity=0.1) + line(shape, colour, width * 2.6, opacity=0.2)
            + line(shape, light(colour, 0.25), width))
