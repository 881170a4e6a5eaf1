"""What passes by, heading left and drawn around the origin. A function of `beat` (0..1) makes one frame."""
import math

from art import *

from .stage import halo, joined, lamp

BEATS = 6
FORMATION = ((-70, 0, 1), (-28, -20, 0.8), (-16, 18, 0.9), (26, -34, 0.65), (40, 8, 0.75), (78, 28, 0.6))


def frames(draw):
    return [draw(i / BEATS) for i in range(BEATS)]


def flock(creature, colour):
    """Fits 110 by 60 each way."""
    return frames(lambda beat: joined(move(creature(math.sin(math.tau * (beat + i * 0.37)), colour), x, y, scale=size)
                                      for i, (x, y, size) in enumerate(FORMATION)))


def bird(flap, colour):
    return mirrored(path(f"M-1 3Q7 {-3 - 5 * flap:.1f} 19 {-11 * flap:.1f}Q8 {-8 - 6 * flap:.1f} -1 -1Z", colour))


def bat(flap, colour):
    wing = path("M0 -2L9 -9L22 -4Q16 -3 16 3Q11 -1 8 5Q4 1 0 5Z", colour)
    return mirrored(move(wing, rotate=-32 * flap) + path("M0 -4L3 -9V4L0 7Z", colour))


def fish(flap, colour):
    return path(f"M-15 0Q-4 -10 9 -1L{17 + 2 * flap:.1f} -7L{14 + 2 * flap:.1f} 0L{17 + 2 * flap:.1f} 7L9 1Q-4 9 -15 0Z", colour)


def wasp(flap, colour):
    wing = move(ellipse(0, -9, 3.5, 9, colour, opacity=0.5), rotate=25 + 25 * flap)
    return wing + circle(-8, 0, 3, colour) + ellipse(-1, 0, 5, 3.5, colour) + path("M3 0Q16 -2 14 13Q4 10 3 0Z", colour)


def whale(colours):
    body = "M-150 -6Q-140 -40 -70 -38Q30 -36 110 -4L146 -26Q140 -4 128 2Q142 8 148 26L108 8Q20 36 -60 32Q-140 28 -150 -6Z"
    return path(body, colours.lit) + clip(move(path(body, colours.base), 0, 6), body) + path("M-60 22Q-44 58 -6 62Q-26 44 -28 24Z", colours.base)


def jellyfish(dice, height, colours):
    arms = joined(line(f"M{x} 0q{dice.uniform(-12, 12):.1f} 18 0 34t0 {dice.uniform(14, 40):.1f}", colours.glow, dice.choice((0.6, 0.6, 2)), opacity=0.4) for x in range(-18, 19, 6))
    bell = path("M-27 0C-30 -36 30 -36 27 0q-7 5 -13.5 0q-7 5 -13.5 0q-7 5 -13.5 0q-7 5 -13.5 0Z", gradient((colours.glow, 0.6), (colours.lit, 0.35)))
    return move(halo(0, -8, 60, colours.glow, 0.28) + arms + bell + ellipse(0, -11, 11, 7, colours.glow, opacity=0.5), rotate=dice.uniform(-14, 14), scale=height / 100)


def ship(colours):
    """Fits 170 by 50 each way."""
    exhaust = path("M62 -8L165 0L62 8Z", gradient((colours.glow, 0.9), (colours.glow, 0), end=(1, 0))) + halo(66, 0, 34, colours.glow, 0.8)
    hull = path("M-110 6L-72 -14L10 -18L44 -44H60L52 -14L66 -10V12L20 18L40 36H22L-20 18H-84Z", colours.base)
    return exhaust + hull + path("M-110 6L-72 -14L10 -18L52 -14L40 -4L-60 -2Z", colours.lit) + path("M-86 -2L-70 -11H-44L-50 -3Z", colours.glow) + joined(lamp(x, 8, 1.4, colours.glow) for x in (-40, -20, 0, 20))
