"""What grows. A motif is `motif(dice, height, tone)` and stands on the origin, lit from the right."""
import math

from art import *

from .stage import halo, joined, lamp, spread


def leaf(length, width, colour, bend=0):
    """Points up from the origin."""
    return path(f"M0 0Q{-width + bend * 0.2:.1f} {-length * 0.6:.1f} {bend:.1f} {-length:.1f}Q{width + bend * 0.2:.1f} {-length * 0.5:.1f} 0 0Z", colour)


def tuft(dice, height, colours, blades=9):
    return joined(move(leaf(height * dice.uniform(0.55, 1), height * 0.08, dice.choice(colours[:2]), share * height * 0.4),
                       share * height * 0.22, 4, share * 16) for share in spread(dice, blades, 1))


def pine(dice, height, colours, snow=None):
    body = rect(-height * 0.02, -height * 0.2, height * 0.04, height * 0.2 + 20, colours.dark)
    for tier in range(5):
        w, base = height * (0.24 - tier * 0.04), -height * (0.1 + tier * 0.16)
        tip = (0, base - height * (0.32 - tier * 0.015))
        body += path([(-w, base), tip, (w, base), (w * 0.45, base - w * 0.14), (0, base + w * 0.06), (-w * 0.5, base - w * 0.14)], colours.base)
        body += path([tip, (w, base), (w * 0.5, base - w * 0.36), (w * 0.2, base - w * 0.3), (-w * 0.15, base - w * 0.62)], snow or colours.lit)
    return body


def mushroom(dice, height, colours):
    lean, cap = dice.uniform(-16, 16), dice.uniform(36, 52)
    stem = f"M-11 6Q{-2 - lean * 0.3} -40 {lean - 5} -82H{lean + 5}Q{6 - lean * 0.3} -40 12 6Z"
    dome = f"M{-cap} 0C{-cap * 0.8} -30 {cap * 0.8} -30 {cap} 0Q0 -5 {-cap} 0Z"
    gills = ellipse(0, 0, cap * 0.97, 6, colours.dark) + joined(line([(x * 0.2, 4), (x, 0)], colours.glow, 0.5, opacity=0.7) for x in spread(dice, 16, cap * 0.92, 0))
    spots = joined(ellipse(x, -dice.uniform(6, 17), dice.uniform(2, 5), 2, colours.glow, opacity=0.4) for x in spread(dice, 7, cap * 0.8))
    head = halo(0, 6, cap, colours.glow, 0.28, 0.5) + gills + path(dome, colours.lit) + clip(move(path(dome, colours.base), -5, 3) + spots, dome)
    skirt = path(f"M{lean * 0.65 - 4} -66h9l5 8q-9 4 -19 0Z", colours.lit)
    return move(path(stem, colours.lit) + clip(move(path(stem, colours.base), -3), stem) + skirt + move(head, lean, -80, lean * 0.6), scale=height / 100)


def boughs(dice, length, width, colour, depth, twist=34):
    """The branching strokes of a tree or a coral, and their tips."""
    strokes, tips = [], []

    def grow(x, y, angle, reach, thickness, left):
        end, bend = polar(x, y, reach, angle), polar(x, y, reach / 2, angle + dice.uniform(-28, 28))
        strokes.append(line(f"M{x:.1f} {y:.1f}Q{bend[0]:.1f} {bend[1]:.1f} {end[0]:.1f} {end[1]:.1f}", colour, thickness))
        if not left:
            return tips.append(end)
        for side in (-1, 1):
            grow(*end, angle + side * twist * dice.uniform(0.4, 1.3), reach * dice.uniform(0.58, 0.8), thickness * 0.62, left - 1)

    grow(0, 10, dice.uniform(-10, 10), length, width, depth)
    return joined(strokes), tips


def dead_tree(dice, height, colours):
    roots = path(f"M{-height * 0.11} 10Q{-height * 0.02} 0 0 {-height * 0.2}Q{height * 0.02} 0 {height * 0.11} 10Z", colours.base)
    return roots + boughs(dice, height * 0.38, height * 0.065, colours.base, 5, 38)[0]


def crown(dice, x, y, radius, colours):
    puffs = [(x + dx, y + dice.uniform(-0.25, 0.25) * radius, radius * dice.uniform(0.4, 0.6)) for dx in spread(dice, 4, radius)]
    return (joined(ellipse(px, py, r * 1.3, r, colours.lit) for px, py, r in puffs)
            + joined(ellipse(px - r * 0.15, py + r * 0.25, r * 1.25, r * 0.9, colours.base) for px, py, r in puffs))


def tree(dice, height, colours, leaves=None):
    wood, tips = boughs(dice, height * 0.4, height * 0.06, colours.dark, 3, 36)
    return wood + joined(crown(dice, x, y, height * 0.15, leaves or colours) for x, y in tips)


def bush(dice, height, colours):
    return crown(dice, 0, -height * 0.3, height * 1.2, colours)


def frond(length, colour, bend):
    """A feathered leaf that arches from the origin."""
    body = ""
    for step in range(1, 13):
        share = step / 12
        x, y, size = bend * length * share * share, -length * (share - 0.35 * abs(bend) * share ** 3), length * 0.24 * math.sin(0.4 + share * 2.5)
        body += joined(move(leaf(size, size * 0.26, colour), x, y, bend * share * 90 + side * 62) for side in (-1, 1))
    return body


def fern(dice, height, colours):
    return joined(move(frond(height * dice.uniform(0.8, 1.1), colours[i % 2], bend), rotate=bend * 34)
                  for i, bend in enumerate((-0.9, 0.9, -0.5, 0.45, 0.05)))


def palm(dice, height, colours):
    lean = height * dice.uniform(-0.25, 0.25)
    fronds = joined(move(frond(height * 0.3, colours[angle > 0], math.copysign(0.7, angle)), lean, -height * 0.8, angle)
                    for angle in (-95, -55, -15, 15, 55, 95))
    return line(f"M0 10Q0 {-height * 0.5} {lean} {-height * 0.8}", colours.base, height * 0.035) + fronds


def vine(dice, height, colours):
    """A leafy strand: kelp as it stands, a creeper when hung."""
    phase, size = dice.uniform(0, 6), 22 + height * 0.04
    points = [(11 * math.sin(phase + y / 45), -y) for y in range(0, int(height), 15)]
    leaves = joined(move(leaf(size * dice.uniform(0.7, 1.2), size * 0.3, colours[i % 2], 5), x, y, 42 if i % 2 else -42)
                    for i, (x, y) in enumerate(points))
    return line(points, colours.base, 3.5) + leaves


def bamboo(dice, height, colours):
    w, body = 4 + height * 0.014, ""
    for y in range(20, -int(height), -62):
        body += rect(-w / 2, y - 60, w, 60, colours.base, rx=2) + rect(w * 0.15, y - 58, w * 0.3, 56, colours.lit)
        body += rect(-w * 0.65, y - 63, w * 1.3, 4, colours.dark, rx=2)
        if y < -height * 0.35 and dice.random() < 0.8:
            side = dice.choice((-1, 1))
            body += line([(0, y), (side * 30, y - 18)], colours.base, 1.6)
            body += joined(move(leaf(dice.uniform(34, 54), 8, dice.choice(colours[:2])), side * 28, y - 17, side * angle) for angle in (55, 90, 125, 155))
    return move(body, rotate=dice.uniform(-5, 5))


def coral(dice, height, colours):
    arms, tips = boughs(dice, height * 0.33, height * 0.11, colours.lit, 4, 32)
    return arms + joined(circle(x, y, height * 0.016, colours.glow, opacity=0.8) for x, y in tips)


def sponges(dice, height, colours):
    body = ""
    for angle, share in ((-20, 0.6), (22, 0.7), (-7, 1), (9, 0.5)):
        tall, w = height * share * dice.uniform(0.85, 1.1), height * 0.1
        tube = f"M{-w * 0.5} 20Q{-w * 1.3} {-tall * 0.6} {-w} {-tall}H{w}Q{w * 1.3} {-tall * 0.6} {w * 0.5} 20Z"
        mouth = halo(0, -tall, w * 3, colours.glow, 0.3) + ellipse(0, -tall, w, w * 0.35, colours.lit) + ellipse(0, -tall, w * 0.7, w * 0.2, colours.glow)
        body += move(path(tube, colours.lit) + clip(move(path(tube, colours.base), -w * 0.5), tube) + mouth, angle * height / 130, 0, angle)
    return body


def lure(dice, height, colours):
    """A stalk that bows under a glowing bulb."""
    reach = height * dice.choice((-0.3, 0.3))
    stalk = f"M0 10C{-reach * 0.6} {-height * 0.6} {reach * 0.3} {-height * 1.3} {reach} {-height * 0.8}"
    return line(stalk, colours.lit, 2 + height * 0.012) + lamp(reach, -height * 0.78, 3 + height * 0.02, colours.glow)
