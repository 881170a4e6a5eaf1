"""What was built. A motif is `motif(dice, height, tone)` and stands on the origin, lit from the right."""
from art import *

from .skies import glowing
from .stage import HALF, halo, joined, lamp, spread


def block(x, top, width, height, colours):
    """Centred on x, with a lit right side."""
    return rect(x - width / 2, top, width, height, colours.base) + rect(x + width * 0.24, top, width * 0.26, height, colours.lit)


def windows(dice, half_width, top, bottom, colour, share=0.35, step=13):
    return joined(rect(x, y, step * 0.5, step * 0.36, colour, opacity=round(dice.uniform(0.25, 0.8), 2))
                  for y in range(int(top), int(bottom), step) for x in range(-int(half_width), int(half_width) - 4, step)
                  if dice.random() < share)


def truss(start, end, width, colour, gauge=2.5):
    """A lattice girder between two points."""
    (x0, y0), (x1, y1) = start, end
    length = ((x1 - x0) ** 2 + (y1 - y0) ** 2) ** 0.5
    nx, ny, bays = (y0 - y1) / length * width / 2, (x1 - x0) / length * width / 2, max(2, round(length / width))
    lacing = [(x0 + (x1 - x0) * i / bays + nx * (-1) ** i, y0 + (y1 - y0) * i / bays + ny * (-1) ** i) for i in range(bays + 1)]
    chords = joined(line([(x0 + nx * side, y0 + ny * side), (x1 + nx * side, y1 + ny * side)], colour, gauge * 1.6) for side in (-1, 1))
    return chords + line(lacing, colour, gauge)


def cable(start, end, sag, colour, width=2, **attributes):
    (x0, y0), (x1, y1) = start, end
    return line(f"M{x0} {y0}Q{(x0 + x1) / 2} {(y0 + y1) / 2 + 2 * sag} {x1} {y1}", colour, width, **attributes)


def chain(start, end, sag, colours, size=12):
    return (cable(start, end, sag, colours.base, size * 0.4)
            + cable(start, end, sag, colours.lit, size, stroke_dasharray=f"{size * 0.8} {size * 1.7}"))


def railing(height, colours, gap=50):
    posts = joined(rect(x - 2, -height, 4, height + 10, colours.base) for x in range(-HALF, HALF, gap))
    return posts + rect(-HALF, -height * 0.55, 2 * HALF, 2.5, colours.base) + rect(-HALF, -height - 3, 2 * HALF, 5, colours.lit)


def tower(dice, height, colours, lit=0.35):
    w = dice.uniform(44, 70) + height * 0.08
    body = block(0, -height * 0.82, w, height, colours) + block(0, -height * 0.92, w * 0.66, height * 0.11, colours)
    roof = dice.randrange(3)
    if roof == 0:
        body += line([(0, -height * 0.92), (0, -height * 1.05)], colours.base, 3) + lamp(0, -height * 1.05, 1.8, colours.glow)
    elif roof == 1:
        body += path([(-w * 0.33, -height * 0.915), (w * 0.33, -height), (w * 0.33, -height * 0.915)], colours.lit)
    return body + windows(dice, w / 2 - 6, -height * 0.78, 0, colours.glow, lit)


def sign(dice, height, colours):
    """A lit board of made-up glyphs on a pole."""
    glyphs = joined(line([(dice.choice((-8, 0, 8)), y + dice.choice((0, 8, 16))) for _ in range(5)], colours.glow, 2.2)
                    for y in range(-int(height) + 10, -int(height) + 84, 26))
    return (rect(-3, -height, 6, height + 20, colours.base) + halo(0, -height + 45, 95, colours.glow, 0.3)
            + rect(-18, -height, 36, 90, colours.dark, rx=4, stroke=colours.glow, stroke_width=2) + glyphs)


def pylon(dice, height, colours):
    w = height * 0.13
    lacing = [((-1) ** i * w * (1 - i / 11), -height * i / 11) for i in range(11)]
    body = line([(-w, 10), (0, -height), (w, 10)], colours.base, 4) + line(lacing, colours.base, 2) + line([(-x, y) for x, y in lacing], colours.base, 2)
    for level, reach in ((0.68, 1.7), (0.82, 1.2)):
        body += path([(-w * reach, -height * level), (0, -height * (level + 0.04)), (w * reach, -height * level)], colours.base)
    return body + lamp(0, -height, 2.5, colours.glow)


def coil(dice, height, colours):
    body = path("M-20 8L-12 -16H12L20 8Z", colours.base) + block(0, -84, 9, 70, colours)
    body += joined(rect(-w, y, 2 * w, 4.5, colours.lit, rx=2.2) for w, y in ((15, -28), (13, -38), (11, -48), (9, -58), (7, -68)))
    return move(body + ellipse(0, -84, 18, 6, colours.lit) + lamp(0, -93, 5, colours.glow), scale=height / 100)


def chimney(dice, height, colours):
    w = 9 + height * 0.035
    shaft = [(-w * 1.5, 10), (-w, -height), (w, -height), (w * 1.5, 10)]
    bands = rect(w * 0.4, -height, w * 2, height + 10, colours.lit) + joined(rect(-w * 2, -height * s, w * 4, 7, colours.dark) for s in (0.9, 0.78, 0.4))
    return halo(0, -height - 4, w * 3.5, colours.glow, 0.6) + path(shaft, colours.base) + clip(bands, shaft) + rect(-w - 3, -height - 3, 2 * w + 6, 8, colours.lit)


def workshop(dice, height, colours):
    """A hall with a saw-tooth roof."""
    teeth = [point for i in range(4) for point in ((i * 50 - 100, -height), (i * 50 - 50, -height - 28))]
    panes = joined(rect(x, -height * 0.75, 12, height * 0.3, colours.glow, opacity=dice.uniform(0.15, 0.7)) for x in range(-86, 90, 23))
    return path([(-100, 10), *teeth, (100, 10)], colours.base) + panes


def tank(dice, height, colours):
    r = height * 0.36
    legs = line([(-r, 10), (-r * 0.7, -r * 1.5), (r, 10), (r * 0.7, -r * 1.5), (-r, 10)], colours.base, 3 + height * 0.015)
    ball = disc(0, r - height, r)
    return legs + path(ball, colours.lit) + clip(circle(-r * 0.22, r * 1.12 - height, r, colours.base) + rect(-r, r - height, 2 * r, 4, colours.dark), ball)


def furnace(dice, height, colours):
    shell = "M-42 6L-34 -40L-22 -58V-82L-12 -92H12L22 -82V-58L34 -40L42 6Z"
    plates = path("M10 -92H50V6H24L20 -40L12 -58Z", colours.lit) + joined(rect(-50, y, 100, 1.6, colours.dark) for y in (-80, -58, -40))
    mouth = halo(0, -12, 44, colours.glow, 0.6) + path("M-14 4V-18Q0 -36 14 -18V4Z", colours.glow) + joined(rect(x, -30, 1.8, 36, colours.dark) for x in (-8, -1, 6))
    flues = line("M-20 -74H-48Q-56 -74 -56 -66V6M20 -66H42Q50 -66 50 -58V6", colours.base, 7)
    vents = joined(rect(x, -52, 3, 7, colours.glow, opacity=0.8) for x in range(-14, 14, 6))
    return move(flues + block(0, -104, 14, 14, colours) + path(shell, colours.base) + clip(plates, shell) + mouth + vents, scale=height / 100)


def pipeline(dice, y, width, colours):
    body = joined(rect(x - 5, y, 10, 20 - y, colours.dark) + rect(x - 7, y - width * 0.65, 14, width * 1.3, colours.lit, rx=2) for x in spread(dice, 9))
    return rect(-HALF, y - width / 2, 2 * HALF, width, colours.base) + rect(-HALF, y - width * 0.34, 2 * HALF, width * 0.16, colours.lit) + body


def cog(radius, colours, teeth=12):
    rim = [polar(0, 0, radius * reach, (i + turn) * 360 / teeth) for i in range(teeth) for turn, reach in ((0, 0.84), (0.12, 1), (0.42, 1), (0.54, 0.84))]
    spokes = joined(line([(0, 0), polar(0, 0, radius * 0.68, angle)], colours.base, radius * 0.14) for angle in range(0, 360, 60))
    return path(outline_of(rim) + disc(0, 0, radius * 0.62), colours.base, fill_rule="evenodd") + spokes + circle(0, 0, radius * 0.2, colours.lit)


def eave(width, y, colours):
    roof = f"M{-width} {y - width * 0.16}Q{-width * 0.55} {y} {-width * 0.3} {y - width * 0.36}H{width * 0.3}Q{width * 0.55} {y} {width} {y - width * 0.16}"
    return path(f"{roof}Q{width * 0.85} {y + 2} {width * 0.6} {y + 2}H{-width * 0.6}Q{-width * 0.85} {y + 2} {-width} {y - width * 0.16}Z", colours.dark) + line(roof, colours.lit, 1.2)


def pagoda(dice, height, colours, storeys=4):
    body, step = line([(0, 0), (0, -100)], colours.dark, 1.6), 80 / storeys
    for storey in range(storeys):
        w, y = step * 1.7 * (1 - 0.5 * storey / storeys), -storey * step
        body += block(0, y - step, w * 1.05, step + 1, colours) + joined(rect(x * w - 1.5, y - step * 0.75, 3, step * 0.36, colours.glow, opacity=0.8) for x in (-0.28, 0, 0.28))
    body += joined(eave(step * 1.7 * (1 - 0.5 * storey / storeys), -(storey + 1) * step, colours) for storey in range(storeys))
    return move(body, scale=height / 100)


def gateway(dice, height, colours):
    """A roofed gate of three bays."""
    posts = joined(block(x, -tall, 6, tall + 10, colours) for x, tall in ((-62, 56), (-28, 82), (28, 82), (62, 56)))
    beams = rect(-32, -76, 64, 9, colours.base) + rect(-66, -52, 40, 6, colours.base) + rect(26, -52, 40, 6, colours.base)
    roofs = move(eave(30, -56, colours), -48) + move(eave(30, -56, colours), 48) + eave(50, -81, colours)
    return move(posts + beams + roofs + rect(-9, -75, 18, 7, colours.glow, opacity=0.7), scale=height / 100)


def lantern(dice, height, colours):
    body = path("M-18 8L-8 -8V-46H8V-8L18 8Z", colours.base) + rect(-17, -52, 34, 7, colours.lit) + halo(0, -64, 60, colours.glow, 0.5)
    body += rect(-12, -76, 24, 24, colours.base) + rect(-7, -72, 14, 16, colours.glow) + eave(30, -77, colours) + circle(0, -92, 5, colours.lit)
    return move(body, scale=height / 100)


def column(dice, height, colours, whole=None):
    w = 13 + height * 0.035
    whole = dice.random() < 0.5 if whole is None else whole
    shaft = [(-w, 0), (-w, -height), (-w * 0.2, -height - (0 if whole else 18)), (w * 0.3, -height), (w, -height + (0 if whole else 16)), (w, 0)]
    flutes = rect(w * 0.4, -height - 20, w, height + 20, colours.lit) + joined(rect(x * w, -height - 20, 2, height + 20, colours.dark, opacity=0.6) for x in (-0.55, -0.1, 0.35))
    return path(shaft, colours.base) + clip(flutes, shaft) + block(0, -12, w * 2.8, 32, colours) + (block(0, -height - 10, w * 2.9, 13, colours) if whole else "")


def lancet(x, base, width, height):
    return f"M{x - width} {base}V{base - height * 0.6}Q{x - width} {base - height * 0.86} {x} {base - height}Q{x + width} {base - height * 0.86} {x + width} {base - height * 0.6}V{base}Z"


def arcade(dice, height, colours, bays=3):
    """A broken wall of pointed arches."""
    bay = height * 0.46
    half = bay * bays / 2
    top = [(half * (i / 6 - 1), -height * (dice.uniform(0.9, 1.06) if 1 < i < 11 else dice.uniform(0.72, 0.88))) for i in range(13)]
    openings = joined(lancet((i + 0.5) * bay - half, 10, bay * 0.32, height * 0.74) for i in range(bays))
    wall = outline_of([(-half - 26, 10), *top, (half + 26, 10)])
    return path(wall + openings, colours.base, fill_rule="evenodd") + path(openings, stroke=colours.lit, stroke_width=4)


def steeple(dice, height, colours):
    w = height * 0.075
    body = block(0, -height * 0.6, 2 * w, height * 0.6 + 10, colours)
    body += joined(path([(x - r, -height * 0.59), (x, -height * tip), (x + r, -height * 0.59)], colours.base) for x, r, tip in ((0, w * 0.85, 1), (-w, w * 0.3, 0.74), (w, w * 0.3, 0.74)))
    return body + joined(path(lancet(0, -height * level, w * 0.28, height * 0.12), colours.glow, opacity=0.7) for level in (0.42, 0.22))


def headstone(dice, height, colours):
    w = height * 0.36
    slab = lancet(0, 14, w, height + 14) if dice.random() < 0.5 else f"M{-w} 14V{w - height}A{w} {w} 0 0 1 {w} {w - height}V14Z"
    words = joined(rect(-w * 0.5, -height * level, w * 0.8, 2, colours.dark) for level in (0.6, 0.48, 0.36))
    return move(path(slab, colours.lit) + clip(move(path(slab, colours.base), -4, 2), slab) + words, rotate=dice.uniform(-12, 12))


def ziggurat(dice, height, colours):
    body = ""
    for step in range(6):
        w, y = 92 - step * 13, -step * 13
        body += path([(-w, y + 1), (4 - w, y - 13), (w - 4, y - 13), (w, y + 1)], colours.base) + rect(3 - w, y - 13, 2 * w - 6, 2.2, colours.lit)
    stairs = path("M-19 0L-9 -78H9L19 0Z", colours.lit) + joined(rect(-9 - (78 + y) / 7.8, y, 18 + (78 + y) / 3.9, 0.9, colours.base) for y in range(-75, 0, 4))
    shrine = block(0, -96, 30, 18, colours) + rect(-19, -100, 38, 5, colours.lit) + halo(0, -86, 26, colours.glow, 0.6) + rect(-4, -91, 8, 13, colours.glow)
    return move(body + stairs + shrine, scale=height / 100)


def idol(dice, height, colours):
    """A great stone head, half sunk."""
    head = "M-34 14L-38 -62L-46 -66V-84L-30 -82L-24 -100L-8 -90L0 -104L8 -90L24 -100L30 -82L46 -84V-66L38 -62L34 14Z"
    face = rect(18, -110, 40, 130, colours.lit) + rect(-46, -68, 92, 4, colours.dark) + path("M-4 -56H4L10 -28H-10Z", colours.lit) + rect(-16, -18, 32, 6, colours.dark)
    eyes = mirrored(path("M9 -54H29L25 -44H11Z", colours.dark) + lamp(18, -49, 2.6, colours.glow))
    return move(path(head, colours.base) + clip(face, head) + eyes, rotate=dice.uniform(-9, 9), scale=height / 100)


def monolith(dice, height, colours):
    w = height * 0.11
    runes = joined(line([(dice.choice((-0.5, -0.2, 0.1)) * w, -height * level + dice.choice((0, 0.4, 0.8)) * w) for _ in range(4)], colours.glow, 1 + height * 0.004, opacity=0.8)
                   for level in (0.78, 0.64, 0.5, 0.36))
    return move(path([(-w, 20), (-w * 0.8, -height * 0.92), (w * 0.3, -height), (w * 0.8, -height * 0.9), (w, 20)], colours.base)
                + path([(w * 0.3, -height), (w * 0.8, -height * 0.9), (w, 20), (w * 0.4, 20)], colours.lit) + runes, rotate=dice.uniform(-8, 8))


def dish(dice, height, colours):
    bowl = path("M-40 -10Q0 30 40 -10Z", colours.base) + ellipse(0, -10, 40, 7, colours.lit) + line("M-26 -10L0 -42L26 -10", colours.base, 1.6) + lamp(0, -42, 2, colours.glow)
    return move(path("M-20 8L-6 -56H6L20 8Z", colours.base) + move(bowl, 0, -62, dice.choice((-35, 30))), scale=height / 100)


def bastion(dice, height, colours):
    """An armoured fin of a space fortress."""
    w, side = height * dice.uniform(0.16, 0.24), dice.choice((-1, 1))
    outline = [(-w * 1.6, 10), (-w, -height * 0.25), (-w, -height * 0.6), (-w * 0.3, -height * 0.72), (-w * 0.3, -height), (w * 0.2, -height * 0.9), (w * 0.7, -height * 0.45), (w * 1.5, -height * 0.2), (w * 1.5, 10)]
    plates = path([(-w * 0.3, -height), (w * 2, -height), (w * 2, 10), (w * 0.7, 10), (w * 0.2, -height * 0.4)], colours.lit)
    trim = glowing([(-w * 0.55, -height * 0.1), (-w * 0.55, -height * 0.55), (-w * 0.05, -height * 0.66)], colours.glow, 1.6)
    return move(path(outline, colours.base) + clip(plates + windows(dice, w * 1.4, -height * 0.2, 0, colours.glow, 0.3), outline) + trim, scale=(side, 1))


def crate(dice, height, colours):
    w = height * dice.uniform(1.2, 1.9)
    slats = joined(rect(x, -height + 6, 2.5, height - 8, colours.dark) for x in range(int(8 - w / 2), int(w / 2 - 4), 10))
    return block(0, -height, w, height + 30, colours) + slats + rect(-w / 2, -height, w, 3, colours.lit) + rect(5 - w / 2, 8 - height, 10, 3, colours.glow)


def wreck(dice, height, colours):
    hull = "M-130 -46L-96 -34H10L18 -24L26 -34H62V-48H112L104 -6L88 16H-70Q-108 0 -130 -46Z"
    planks = joined(line(f"M-130 {y - 12}Q-60 {y + 4} 120 {y}", colours.dark, 0.7) for y in (-24, -16, -8, 0, 8)) + line("M-130 -45L-96 -33H10M26 -33H62V-47H112", colours.lit, 5)
    ports = joined(lamp(x, -19, 1.8, colours.glow) for x in (-72, -50, -28, -6, 44)) + joined(rect(x, -41, 6, 9, colours.glow, opacity=0.6) for x in (72, 83, 94))
    masts = line("M-52 -34V-112M-78 -96L-26 -100M-82 -66L-22 -68M36 -34V-92M14 -78L58 -82M-122 -44L-160 -62", colours.base, 3)
    rigging = line("M-158 -61L-52 -110L36 -90L100 -48M-52 -104L-86 -34M-52 -104L-16 -34", colours.base, 0.6)
    sails = path("M-76 -96L-28 -100Q-22 -84 -30 -72L-38 -82L-46 -70L-54 -84L-64 -74L-68 -86L-78 -78ZM16 -78L56 -82Q60 -66 54 -52L46 -64L36 -56L30 -68L18 -60Z", colours.lit)
    return move(rigging + sails + masts + path(hull, colours.base) + clip(planks, hull) + ports, rotate=9, scale=height / 100)


def anchor(dice, height, colours):
    def iron(colour):
        return (line("M0 -84V0M-22 -72H22M-38 -30Q-30 0 0 0Q30 0 38 -30", colour, 8) + circle(0, -93, 9, stroke=colour, stroke_width=5)
                + mirrored(path("M42 -46L48 -22L26 -28Z", colour)))

    return move(move(iron(colours.lit), 1.5, -1) + iron(colours.base), rotate=-20, scale=height / 100)
