"""The manner in which figures are drawn. Figures face left, lit from the front; a piece's joint is its origin.

A shape is a list of points or a text such as "0,0 ~5,-8 10,0", where ~ marks a point that the outline curves toward.
"""
import math

from art import *

CONTOUR, SEAM = 5.6, 1.5
PIXELS_PER_UNIT = 3
RIM_LIGHT = "#b9a8ff"
STEEL, IVORY, BRASS, VOID = "#aab4d4", "#ffe9c4", "#f0a93a", "#140f26"


class Art:
    """Paint, the heavy contour that goes under a whole piece, and the points that bound both. Joined with +."""

    def __init__(self, paint="", contour="", extent=()):
        self.paint, self.contour, self.extent = paint, contour, list(extent)

    def __add__(self, other):
        return Art(self.paint + other.paint, self.contour + other.contour, self.extent + other.extent)

    def at(self, x=0, y=0, turn=0, scale=1):
        """Scaled, turned clockwise, then shifted."""
        return Art(move(self.paint, x, y, turn, scale), move(self.contour, x, y, turn, scale),
                   placed(self.extent, x, y, turn, scale))

    def flipped(self, x=0):
        return self.at(2 * x, scale=(-1, 1))

    def inked(self):
        """With its own contour, which then also shows over what lies under it."""
        return Art(self.contour + self.paint, "", self.extent)


def joined(parts):
    return sum(parts, Art())


def placed(shape, x=0, y=0, turn=0, scale=1):
    wide, tall = scale if isinstance(scale, tuple) else (scale, scale)
    cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
    return [(x + a * wide * cos - b * tall * sin, y + a * wide * sin + b * tall * cos) for a, b in points(shape)]


def between(start, end, share=0.5):
    return start[0] + (end[0] - start[0]) * share, start[1] + (end[1] - start[1]) * share


def points(shape):
    if not isinstance(shape, str):
        return shape
    nodes = [(word[0] == "~", tuple(map(float, word.lstrip("~").split(",")))) for word in shape.split()]
    found = []
    for index, (curved, point) in enumerate(nodes):
        if not curved:
            found.append(point)
            continue
        start, end = (between(point, other) if also else other
                      for also, other in (nodes[index - 1], nodes[(index + 1) % len(nodes)]))
        found += [between(between(start, point, step / 10), between(point, end, step / 10), step / 10)
                  for step in range(1, 11 if nodes[(index + 1) % len(nodes)][0] else 10)]
    return found


def grown(shape, margin):
    return [(x + dx, y + dy) for x, y in shape for dx in (-margin, margin) for dy in (-margin, margin)]


def oval(x, y, radius, radius_y=None, turn=0):
    return placed(regular(0, 0, 1, 40), x, y, turn, (radius, radius_y or radius))


def strand(curve, *widths):
    """A horn, a tail or a ribbon: the widths are spread evenly along the curve."""
    spine = points(curve)
    if len(spine) == 2:
        spine = [between(*spine, step / 12) for step in range(13)]
    left, right = [], []
    for index, (x, y) in enumerate(spine):
        before, after = spine[max(index - 1, 0)], spine[min(index + 1, len(spine) - 1)]
        place = index / (len(spine) - 1) * (len(widths) - 1)
        low = min(int(place), len(widths) - 2)
        half = (widths[low] + (widths[low + 1] - widths[low]) * (place - low)) / 2 / math.dist(before, after)
        dx, dy = (after[1] - before[1]) * half, (before[0] - after[0]) * half
        left.append((x + dx, y + dy))
        right.append((x - dx, y - dy))
    return left + right[::-1]


def limb(length, top, middle, bottom):
    """A hanging limb of these widths, round at both joints."""
    a, b, c = top / 2, middle / 2, bottom / 2
    return points(f"{-a},0 ~{-a},{-a} 0,{-a} ~{a},{-a} {a},0 ~{b * 1.15},{length * .4} {c},{length} ~{c},{length + c} "
                  f"0,{length + c} ~{-c},{length + c} {-c},{length} ~{-b * 1.15},{length * .4}")


def thickness(shape):
    edges = list(zip(shape, shape[1:] + shape[:1]))
    return 2 * abs(sum(a[0] * b[1] - b[0] * a[1] for a, b in edges)) / sum(math.dist(*edge) for edge in edges)


def solid(shape, paint, details):
    inside = clip(paint + joined(details).paint, shape)
    return Art(inside + outlined(shape, "none", SEAM), outlined(shape, INK, CONTOUR), grown(shape, CONTOUR / 2))


def plate(shape, colour, *details, gloss=0.45):
    """A solid with base tone, highlight, shade and rim light. The details are clipped to it."""
    shape = points(shape)
    depth = min(thickness(shape) * 0.24, 11)
    edge = min(1 + depth * 0.3, 3.4)
    base = gradient(light(colour, 0.1), colour, shade(colour, 0.14))
    lit = path(shape, light(colour, gloss)) + path(placed(shape, edge, edge), base)
    shadow = path(shape, mix(shade(colour), RIM_LIGHT, 0.3)) + path(placed(shape, -min(2, depth * 0.5)), shade(colour))
    return solid(shape, shadow + clip(lit, placed(shape, -depth, -depth * 0.6)), details)


def cloth(shape, colour, *details):
    return plate(shape, colour, *details, gloss=0.16)


def ball(x, y, radius, colour, *details):
    return plate(oval(x, y, radius), colour, flat(oval(x - radius * .35, y - radius * .42, radius * .26, radius * .15, -40),
                                                  light(colour, 0.8)), *details)


def crystal(shape, colour, *details, peak=None):
    """Facets that meet at the peak, each toned by the way it faces."""
    shape = points(shape)
    peak = peak or tuple(sum(axis) / len(shape) for axis in zip(*shape))
    facets = ""
    for start, end in zip(shape, shape[1:] + shape[:1]):
        normal = math.atan2(end[0] - start[0], start[1] - end[1])
        middle = between(start, end)
        outward = (middle[0] - peak[0]) * math.cos(normal) + (middle[1] - peak[1]) * math.sin(normal)
        facing = math.cos(normal - math.radians(-140)) * math.copysign(1, outward)
        tone = light(colour, facing * 0.55) if facing > 0 else shade(colour, -facing * 0.42)
        facets += outlined([start, end, peak], tone, 0.5, light(tone, 0.25))
    return solid(shape, facets, details)


def shard(x, y, length, width, turn, colour):
    """A pointed crystal that stands on (x, y)."""
    half = width / 2
    shape = [(-half * .6, 0), (-half, -length * .66), (0, -length), (half, -length * .6), (half * .6, 0)]
    return crystal(placed(shape, x, y, turn), colour, peak=polar(x, y, length * .62, turn))


def flat(shape, colour, opacity=1):
    return Art(path(points(shape), colour, opacity=opacity), "", points(shape))


def stroke(curve, colour=INK, width=SEAM, opacity=1):
    return Art(line(points(curve), colour, width, opacity=opacity), "", grown(points(curve), width))


def rod(curve, colour, width):
    """A pipe, a staff or a wire."""
    curve = points(curve)
    paint = (line(curve, INK, width + 2 * SEAM) + line(curve, shade(colour, 0.3), width)
             + line(placed(curve, -width * .14, -width * .14), light(colour, 0.15), width * .55))
    return Art(paint, line(curve, INK, width + CONTOUR), grown(curve, width + CONTOUR))


def ring(x, y, radius, radius_y=None, turn=0):
    """A closed curve, for strokes, rods and trim."""
    shape = oval(x, y, radius, radius_y, turn)
    return shape + shape[:2]


def arc(x, y, radius, start, end):
    return [polar(x, y, radius, start + (end - start) * step / 20) for step in range(21)]


def trim(curve, colour, width=1.6):
    """A glowing line."""
    curve = points(curve)
    halo = "".join(line(curve, colour, width * spread, opacity=opacity) for spread, opacity in ((4.4, .14), (3, .28), (1.7, 1)))
    return Art(halo + line(curve, light(colour, 0.85), width * .75), "", grown(curve, width * 2.4))


def halo(x, y, radius, colour, opacity=0.6):
    return Art(circle(x, y, radius, radial(*((colour, opacity * share) for share in (1, .7, .34, .1, 0)))), "",
               grown([(x, y)], radius))


def lamp(shape, colour):
    """A glowing shape: an eye, a gem, a window."""
    shape = points(shape)
    spill = outlined(shape, colour, 6, colour, opacity=0.18) + outlined(shape, colour, 3.2, colour, opacity=0.35)
    return Art(spill + outlined(shape, radial(WHITE, light(colour, 0.7), light(colour, 0.15), radius=0.62), 1, colour), "",
               grown(shape, 3))


def blaze(shape, colour, heart, root=(0, 0)):
    """Fire or other energy: unshaded bands that grow hotter toward the root, in a glow in place of ink."""
    shape = points(shape)
    bands = "".join(path([between(root, point, size) for point in shape], tone)
                    for size, tone in ((1, colour), (.78, mix(colour, heart, .55)), (.56, heart), (.32, light(heart, .7))))
    aura = outlined(shape, colour, 12, colour, opacity=0.14) + outlined(shape, colour, 7, colour, opacity=0.25)
    return Art(clip(bands, shape), aura + outlined(shape, "none", 3.4, shade(colour, 0.55)), grown(shape, 6))


def flame(x, y, height, turn=0, colour="#ff5a1f", heart="#ffd23e"):
    tongue = "0,8 ~-26,4 ~-26,-24 -17,-52 ~-14,-40 -8,-38 ~-14,-70 8,-100 ~2,-70 14,-52 ~20,-56 21,-68 ~34,-30 ~24,4"
    return blaze(placed(tongue, x, y, turn, height / 100), colour, heart, (x, y))


def rivets(places, colour=STEEL, radius=1.5):
    return joined(Art(circle(x, y, radius, light(colour, 0.3), stroke=INK, stroke_width=0.9)) for x, y in points(places))


def hands(colour, size=1, knuckles=None, claws=None):
    """The Fist and the Palm of a gloved hand."""
    def shaped(shape):
        return placed(shape, scale=size)

    fingers = joined(stroke(shaped(f"{x},13 {x},21"), width=1.1) for x in (-4.5, 0.5, 5.5))
    fist = plate(shaped("-7,-3 7,-3 11,8 ~12,20 6,21 -6,21 ~-11,19 -10,8"), colour, fingers)
    fist += plate(shaped("-9,8 11,8 11.5,13 -9,13"), knuckles or light(colour, 0.15))
    fist += plate(shaped("-6,0 ~-14,3 -13,12 ~-11,17 -7,15 ~-6,8 -3,6"), colour)
    tip = 0.5 if claws else 3.6 * size
    palm = joined(plate(strand(shaped(finger), 5.4 * size, 5 * size, tip), claws or colour) for finger in
                  ("7,9 ~12,15 13,23", "3,11 ~6,19 5,28", "-1,11 ~-1,20 -3,29", "-5,10 ~-8,18 -10,25", "-5,3 ~-13,5 -17,12"))
    return {"Fist": fist, "Palm": palm + plate(shaped("-6,-3 6,-3 10,11 ~0,17 -8,12"), colour)}


def publish(figure, **pieces):
    """Declares each piece as the sprite Figures/<figure>/<name>, cut to its bounds, with the pivot at its origin."""
    for name, art in pieces.items():
        xs, ys = zip(*art.extent)
        left, top = math.floor(min(xs)) - 1, math.floor(min(ys)) - 1
        width, height = math.ceil(max(xs)) + 1 - left, math.ceil(max(ys)) + 1 - top
        sprite(f"Figures/{figure}/{name}", move(art.contour + art.paint, -left, -top), width, height,
               pivot=(-left / width, 1 + top / height), scale=PIXELS_PER_UNIT)
