"""Each planet as seen from orbit, in the colours of its map."""
from scenery import *

SIZE, RADIUS = 256, 88
BALL = disc(0, 0, RADIUS)


def lands(dice, colour, count=6, size=23):
    def coast(x, y):
        return [polar(x, y, size * dice.uniform(0.55, 1.2), angle) for angle in range(0, 360, 36)]

    return joined(outlined(coast(*polar(0, 0, dice.uniform(20, 80), 360 * i / count)), colour, 9, colour) for i in range(count))


def stripes(dice, colour):
    return move(joined(line(f"M-100 {y}q50 {dice.uniform(8, 26)} 100 12t100 -12", colour, dice.uniform(6, 17)) for y in spread(dice, 6, 90)), rotate=-14)


def veins(dice, colour):
    return joined(glowing(fork(dice, polar(0, 0, 20, angle), polar(0, 0, 100, angle + 40), 11, 5), colour, 3.5) for angle in range(0, 360, 60))


def pits(dice, colour):
    spots = [(*polar(0, 0, dice.uniform(18, 78), angle), dice.uniform(8, 20)) for angle in range(0, 360, 40)]
    return joined(circle(x, y + 2, r + 1, light(colour, 0.4)) + circle(x, y, r, colour) for x, y, r in spots)


def grid(dice, colour):
    lines = joined(line(f"M-90 {y}Q0 {y + 24} 90 {y}", colour, 2, opacity=0.6) for y in range(-70, 70, 30))
    lines += joined(ellipse(0, 0, r, RADIUS, stroke=colour, stroke_width=2, opacity=0.6) for r in (24, 62))
    return lines + joined(lamp(*polar(0, 0, dice.uniform(10, 80), angle), 3, colour) for angle in range(0, 360, 30))


def facets(dice, colour):
    inner, outer = regular(-8, -8, 42, 6, 10), regular(0, 0, 104, 6, 40)
    return joined(path([inner[i], outer[i], inner[(i + 1) % 6]], colour, opacity=0.3 + 0.1 * i) for i in range(6)) + path(inner, colour, opacity=0.7)


def caps(dice, colour):
    return lands(dice, colour, 5, 18) + joined(path([(-90, side * 90), *fork(dice, (-90, side * 44), (90, side * 50), 11, 10), (90, side * 90)], colour) for side in (-1, 1))


def whirl(dice, colour):
    return joined(move(line("M0 -6C30 -14 44 30 4 52S-80 50 -96 0", colour, 11), 10, -6, angle) for angle in (0, 120, 240))


def crowned(motif, colour, glow, height, angles):
    """Landmarks so large that they break the planet's outline."""
    def draw(dice):
        return joined(move(motif(dice, height, tone(colour, WHITE, glow, 0.35)), *polar(0, 0, RADIUS - 5, angle), angle) for angle in angles)

    return draw


def moon(colour):
    return lambda dice: cel(disc(92, -84, 20), colour, 5, 5)


PLANETS = {
    "0_0": ("#4a5fc8", whirl, "#c8d8ff", crowned(coil, "#8f9fe8", ELECTRIC, 40, (-40, 0, 40)), None),
    "0_1": ("#c8b860", lands, "#5f8a48", crowned(mushroom, "#c86a48", WHITE, 40, (-50, -12, 40)), None),
    "0_2": ("#c9598f", stripes, "#ffb08a", None, "#ffd9c8"),
    "1_0": ("#5a2024", grid, "#ff9a30", crowned(chimney, "#7a3830", FIRE, 34, (-46, -14, 18, 50)), None),
    "1_1": ("#4a2440", veins, "#ff8a2a", crowned(volcano, "#6a3450", FIRE, 32, (-30, 100)), None),
    "1_2": ("#d8c868", stripes, "#98a048", crowned(spike, "#e8e0b0", WHITE, 38, (-44, -26, -8, 10)), None),
    "1_3": ("#f0a868", lands, "#b0583c", moon("#b8d0f0"), None),
    "2_0": ("#2078c0", whirl, "#6fd0f0", None, "#a8f0ff"),
    "2_1": ("#5f8ad8", caps, "#e8f4ff", crowned(pine, "#4a78b0", WHITE, 40, (-34, -16, 30)), None),
    "2_2": ("#2098a8", facets, "#9ffff4", crowned(crystals, "#58d8d8", WHITE, 42, (-40, 50, 200)), None),
    "2_3": ("#3c2c98", whirl, "#9a70f0", crowned(lure, "#9a88f0", "#6ff0e8", 34, (-50, 10, 60)), None),
    "2_4": ("#e8a0b8", lands, "#5f8878", moon("#fff0e8"), None),
    "3_0": ("#1d1440", grid, "#c08aff", crowned(bastion, "#5a44a0", DARK, 40, range(0, 360, 60)), "#ff9ae8"),
    "3_1": ("#e0404c", pits, "#981c38", crowned(steeple, "#7a2444", GOLD, 44, (-22, -8, 8)), None),
    "3_2": ("#f0985c", stripes, "#ffe8b8", crowned(pagoda, "#b85048", GOLD, 42, (0,)), GOLD_LIGHT),
    "3_3": ("#2c4458", grid, "#ffe070", moon("#5fe8ff"), "#ffe070"),
    "3_4": ("#48a878", lands, "#1c6048", crowned(ziggurat, "#88a880", TOXIC, 40, (-20,)), None),
    "3_5": ("#a898d8", pits, "#6858a0", lambda dice: joined(move(chunk(dice, r, tone("#a898d8", WHITE)), *polar(0, 0, 108, a)) for r, a in ((16, 40), (10, 62), (7, 80), (9, 20))), None),
}

for name, (colour, surface, marks, landmarks, ring) in PLANETS.items():
    dice = seeded(name)
    # Lit from the upper left: a soft dusk band, then the night side, with the sky's light on its rim.
    dusk = path(BALL + disc(-12, -10, RADIUS - 4), INK, fill_rule="evenodd", opacity=0.18)
    night = path(BALL + disc(-24, -22, RADIUS + 2), INK, fill_rule="evenodd", opacity=0.38)
    rim = line("M62 -30A80 80 0 0 1 -28 78", light(marks, 0.3), 5, opacity=0.6)
    sheen = circle(-34, -38, 60, radial((0, WHITE, 0.5), (0.6, WHITE, 0.12), (1, WHITE, 0)))
    shine = line("M-70 -24A74 74 0 0 1 -30 -68", WHITE, 6, opacity=0.6) + circle(-58, -62, 5, WHITE, opacity=0.7)
    base = circle(0, 0, RADIUS, radial((0, light(colour, 0.25), 1), (0.7, colour, 1), (1, shade(colour, 0.25), 1), centre=(0.35, 0.3), radius=0.8))
    body = base + clip(surface(dice, marks) + dusk + night + sheen + rim, BALL) + shine + outlined(BALL, "none", 6)
    if landmarks:
        body = landmarks(dice) + body
    if ring:
        back, front = (move(line(arc, INK, 14) + line(arc, ring, 7), rotate=-18) for arc in ("M-120 0A120 28 0 0 1 120 0", "M-120 0A120 28 0 0 0 120 0"))
        body = back + body + front
    air = circle(0, 0, 116, radial((0.74, marks, 0.5), (1, marks, 0)))
    sprite(f"Prefabs/GUI/Galaxy/PlanetIcons/{name}", move(air + body, SIZE / 2, SIZE / 2), SIZE, SIZE)
