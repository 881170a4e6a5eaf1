"""Rock, ice and sand. A motif is `motif(dice, height, tone)` and stands on the origin, lit from the right."""
from art import *

from .skies import fork, glowing
from .stage import FOOT, HALF, halo, joined, spread, undulation


def floor(colours, height=0):
    return rect(-HALF, -height, 2 * HALF, height + FOOT, colours.base)


def hills(dice, height, swing, colours, waves=(2, 5, 9), crest=7):
    """Rolling land with a lit crest."""
    level = undulation(dice, waves)

    def band(colour, dx, dy):
        top = [(x, dy - height - swing * level(x + dx)) for x in range(-HALF, HALF + 1, 10)]
        return path(top + [(HALF, FOOT), (-HALF, FOOT)], colour)

    return band(colours.lit, 0, 0) + band(colours.base, crest * 2, crest)


def peak(dice, height, colours, slope=1.1, snow=None):
    def flank(side):
        width = height * slope * dice.uniform(0.8, 1.2)
        return [(side * width * (share + dice.uniform(-0.09, 0.09)), -height * (1 - share + dice.uniform(-0.06, 0.06)))
                for share in (0.2, 0.38, 0.6, 0.8)] + [(side * width * 1.1, 10)]

    top, left, right = (0, -height), flank(-1), flank(1)
    outline = [*reversed(left), top, *right]
    spine = [(height * dice.uniform(-0.04, 0.2) * (1 if i % 2 else -0.3), -height * (1 - i / 4)) for i in range(1, 5)]
    faces = path([top, *right, *reversed(spine)], colours.lit)
    faces += path([right[1], (right[1][0] * 0.7, 0), (right[3][0], 0)], colours.base, opacity=0.6)
    faces += path([left[1], (left[1][0] * 0.45, -height * 0.2), (left[2][0], 0), left[4], left[3], left[2]], colours.dark,
                  opacity=0.45)
    if snow:
        hem = [(height * slope * (i / 8 - 0.5), -height * (0.6 + 0.11 * (i % 2) + dice.uniform(-0.05, 0.05))) for i in range(9)]
        faces += path([(-height, -height), *hem, (height, -height)], snow, opacity=0.55)
    return path(outline, colours.base) + clip(faces, outline)


def boulder(dice, height, colours, stretch=1.5):
    width = height * stretch * dice.uniform(0.8, 1.3)
    top, shoulder = (width * dice.uniform(-0.1, 0.25), -height), (width * 0.7, -height * dice.uniform(0.4, 0.75))
    outline = [(-width, 30), (-width, 0), (-width * 0.7, -height * dice.uniform(0.4, 0.7)), (-width * 0.3, -height * 0.85),
               top, shoulder, (width, 0), (width, 30)]
    return path(outline, colours.base) + path([top, shoulder, (width, 0), (width * 0.45, 0), (width * 0.3, -height * 0.5)],
                                              colours.lit)


def spike(dice, height, colours):
    """A stalagmite; hung, a stalactite."""
    width, lean = height * dice.uniform(0.14, 0.24), height * dice.uniform(-0.06, 0.06)
    right = [(lean, -height), (width * 0.3, -height * 0.62), (width * 0.5, -height * 0.3), (width * 1.3, 5)]
    return (path([(-width * 1.3, 5), (-width * 0.55, -height * 0.35), (-width * 0.35, -height * 0.55), *right], colours.base)
            + path([*right, (width * 0.3, 5)], colours.lit))


def mesa(dice, height, colours, girth=0.5):
    width = height * girth * dice.uniform(0.7, 1.4)

    def wall(side):
        ledge = dice.uniform(0.55, 0.8)
        return [(side * width * 0.7, -height), (side * width * 0.76, -height * ledge), (side * width * 0.92, -height * (ledge - 0.03)),
                (side * width, -height * 0.3), (side * (width + height * 0.5), 10)]

    outline = [*reversed(wall(-1)), *wall(1)]
    faces = path([(width * 0.3, -height), (width * 0.42, -height * 0.35), (width * 0.8, 10), (width * 4, 10), (width * 2, -height)], colours.lit)
    faces += joined(rect(-width * 3, -height * (0.55 + level), width * 6, dice.uniform(2, height * 0.05), colours.dark, opacity=0.3)
                    for level in spread(dice, 7, 0.42))
    return path(outline, colours.base) + clip(faces, outline)


def stone_arch(dice, height, colours):
    outer = "M-120 5L-104 -40L-98 -74L-66 -96L-10 -103L50 -96L88 -78L100 -38L124 5H62L66 -30L52 -66L10 -82L-38 -76L-60 -48L-56 5Z"
    faces = path("M-70 -110H130V5H92L84 -40L72 -76L40 -90L-10 -96Z", colours.lit)
    faces += joined(rect(-130, -50 + y, 260, dice.uniform(1, 4), colours.dark, opacity=0.3) for y in spread(dice, 8, 46))
    return move(path(outer, colours.base) + clip(faces, outer), scale=height / 100)


def karst(dice, height, colours):
    """A round-headed limestone tower with scrub on its ledges."""
    w = height * dice.uniform(0.17, 0.26)
    outline = (f"M{-w * 1.7} 10C{-w * 0.8} {-height * 0.2} {-w * 1.1} {-height * 0.6} {-w * 0.7} {-height * 0.85}"
               f"C{-w * 0.5} {-height * 1.05} {w * 0.5} {-height * 1.05} {w * 0.65} {-height * 0.8}"
               f"C{w * 1.2} {-height * 0.62} {w * 0.8} {-height * 0.25} {w * 1.8} 10Z")
    scrub = joined(ellipse(dice.uniform(-w, w) * 0.7, -height * dice.uniform(0.4, 0.98), w * 0.3, w * 0.09, colours.dark, opacity=0.5)
                   for _ in range(8))
    return path(outline, colours.lit) + clip(move(path(outline, colours.base), -w * 0.35, 4) + scrub, outline)


def volcano(dice, height, colours):
    w, rim = height * 1.5, height * 0.17
    outline = (f"M{-w} 10Q{-w * 0.35} {-height * 0.35} {-rim} {-height}l{rim * 0.6} {rim * 0.16}l{rim * 0.6} {-rim * 0.08}"
               f"L{rim} {-height * 0.97}Q{w * 0.35} {-height * 0.35} {w} 10Z")
    faces = path([*fork(dice, (rim * 0.4, -height), (w * 0.25, 10), 14, 5), (w, 10), (w, -height)], colours.lit)
    faces += halo(0, -height, height * 0.7, colours.glow, 0.55)
    faces += joined(glowing(fork(dice, (share * rim, -height), (share * w * 0.5, -height * dice.uniform(0, 0.45)), height * 0.035),
                            colours.glow, height * 0.011) for share in (-0.8, -0.2, 0.35, 0.8))
    return halo(0, -height, height * 0.55, colours.glow, 0.8) + path(outline, colours.base) + clip(faces, outline)


def basalt(dice, height, colours, columns=7):
    """A stand of six-sided columns, tallest in the middle."""
    body, w = "", 12 + height * 0.06
    for i in range(columns):
        offset = i - (columns - 1) / 2
        x, top = offset * w, -height * (1 - abs(offset) / columns * 1.6) * dice.uniform(0.75, 1)
        body += path([(x - w / 2, 30), (x - w / 2, top + 4), (x, top), (x + w / 2 + 0.5, top + 4), (x + w / 2 + 0.5, 30)], colours.base)
        body += path([(x + w * 0.15, 30), (x + w * 0.15, top + 8), (x - w / 2, top + 4), (x, top), (x + w / 2, top + 4), (x + w / 2, 30)], colours.lit)
    return body


def shard(dice, height, colours):
    w = height * dice.uniform(0.09, 0.14)
    tip, neck = (w * 0.1, -height), -height + w * 1.7
    return (path([(-w * 0.7, 20), (-w, neck), tip, (w, neck + w * 0.3), (w * 0.7, 20)], colours.base)
            + path([(w * 0.25, 20), (w * 0.35, neck + w * 0.5), tip, (w, neck + w * 0.3), (w * 0.7, 20)], colours.lit)
            + path([(-w * 0.7, 20), (-w, neck), tip, (-w * 0.4, neck + w * 0.4), (-w * 0.3, 20)], colours.dark, opacity=0.6)
            + line([(w * 0.28, -height * 0.2), (w * 0.35, neck + w * 0.5), tip], colours.glow, 1.6, opacity=0.7))


def crystals(dice, height, colours):
    fan = ((-48, 0.4), (44, 0.46), (-24, 0.7), (22, 0.62), (0, 1))
    return halo(0, -height * 0.3, height * 0.7, colours.glow, 0.22) + joined(
        move(shard(dice, height * share, colours), angle * height / 400, 0, angle + dice.uniform(-8, 8)) for angle, share in fan)


def isle(dice, width, colours):
    """A rock that floats, with its flat top on the origin."""
    keel = [(width * (i / 8 - 0.5), width * (0.6 - abs(i - 4) * 0.14) * dice.uniform(0.65, 1.1) * (0.75 if i % 2 else 1)) for i in range(9)]
    return (path([(-width / 2, 0), *keel, (width / 2, 0)], colours.base)
            + path([(width * 0.1, 0), *keel[4:], (width / 2, 0)], colours.lit, opacity=0.7)
            + rect(-width * 0.52, -width * 0.02, width * 1.04, width * 0.055, colours.lit, rx=width * 0.025))


def chunk(dice, radius, colours):
    """A tumbling rock."""
    rim = [polar(0, 0, radius * dice.uniform(0.7, 1.1), 360 * i / 7) for i in range(7)]
    return path(rim, colours.base) + path([*rim[:4], (radius * 0.1, -radius * 0.1)], colours.lit)


def fall(dice, height, colours, width=26):
    """Water or molten metal that pours down to the origin."""
    threads = joined(line([(x, -height * dice.uniform(0.5, 0.98)), (x, -height * dice.uniform(0, 0.45))], WHITE, 1.6, opacity=0.35)
                     for x in spread(dice, 4, width * 0.4))
    return (halo(0, -height * 0.4, width * 4, colours.glow, 0.3, height / width / 5)
            + rect(-width / 2, -height, width, height + 10, colours.glow, opacity=0.75) + threads
            + halo(0, -6, width * 3, light(colours.glow), 0.7, 0.5))


def ribs(dice, height, colours, count=7):
    """What is left of a giant: a spine on a cage of ribs."""
    body, spine = "", []
    for i in range(count):
        x, tall = (i - count / 2) * height * 0.3, height * (1 - ((i - count * 0.35) / count) ** 2 * 1.7)
        rib = f"M{x} {-tall}Q{x + tall * 0.62} {-tall * 0.7} {x + tall * 0.2} 10Q{x + tall * 0.42} {-tall * 0.62} {x - 14} {-tall + 16}Z"
        body += move(path(rib, colours.dark), -tall * 0.1, 0) + path(rib, colours.lit)
        body += path([(x - 12, -tall), (x - 14, -tall - height * 0.14), (x + 12, -tall)], colours.lit)
        spine.append((x, -tall + 4))
    spine.append((spine[-1][0] + height * 0.5, 10))
    return body + line(spine, colours.base, height * 0.07) + joined(circle(x, y, height * 0.05, colours.lit) for x, y in spine)


def skull(dice, height, colours):
    bone = "M70 6L78 -44L52 -80L4 -84L-30 -60L-104 -40L-122 -14L-108 -12L-100 6L-90 -14L-78 4L-68 -16L-54 4L-44 -16L-26 6Z"
    horn = "M36 -76Q70 -130 132 -126Q88 -108 70 -54Z"
    holes = path("M-8 -52L26 -64L34 -42L12 -34Z", colours.dark) + path("M-98 -32L-78 -38L-80 -28Z", colours.dark)
    return move(path(horn, colours.base) + path(bone, colours.lit) + path("M70 6L78 -44L44 -22L-26 6Z", colours.base) + holes, scale=height / 100)


def hive(dice, height, colours):
    """A mound of stacked combs with lit mouths."""
    body = ""
    for level in range(8):
        radius, x, y = height * 0.24 * (1 - level / 9), dice.uniform(-3, 3), -height * level / 8
        body += ellipse(x, y, radius, height * 0.09, colours.lit) + ellipse(x - radius * 0.12, y + 2, radius * 0.88, height * 0.08, colours.base)
        body += ellipse(x + dice.uniform(-0.5, 0.5) * radius, y, height * 0.016, height * 0.022, colours.glow, opacity=0.8)
    return body
