"""The menus' full-screen backdrops. They stay dark and quiet, since everything else is read against them."""
from art import *

WIDTH, HEIGHT = 1920, 1080


def cover(fill):
    return rect(0, 0, WIDTH, HEIGHT, fill)


def haze(x, y, radius_x, radius_y, colour, opacity):
    return ellipse(x, y, radius_x, radius_y, radial((0, colour, opacity), (0.5, colour, opacity * 0.38), (1, colour, 0)))


def stars(seed, count, depth):
    dice = seeded(seed)
    dust = "".join(circle(dice.uniform(0, WIDTH), dice.uniform(0, depth), dice.uniform(0.7, 2.1), WHITE,
                          opacity=dice.uniform(0.15, 0.85)) for _ in range(count))
    return dust + "".join(path(star(dice.uniform(0, WIDTH), dice.uniform(0, depth), dice.uniform(6, 12), 1.5, 4), "#e6e0ff",
                               opacity=0.8) for _ in range(count // 30))


def ringed_planet(x, y, radius, tones):
    globe = disc(x, y, radius)
    bands = "".join(rect(x - 2 * radius, y + radius * top, 4 * radius, radius * thick, WHITE, opacity=0.07)
                    for top, thick in ((-0.68, 0.1), (-0.42, 0.2), (-0.05, 0.07), (0.2, 0.14)))

    def ring(sweep):
        arcs = (line(f"M{-radius * size} 0A{radius * size} {radius * size * 0.2} 0 0 {sweep} {radius * size} 0", tones[0],
                     radius * thick, opacity=0.4, stroke_linecap="butt") for size, thick in ((1.7, 0.055), (1.88, 0.018)))
        return move("".join(arcs), x, y, -14)

    return (haze(x, y, radius * 2, radius * 2, tones[1], 0.5) + ring(1) + path(globe, gradient(*tones))
            + clip(group(bands, transform=f"rotate(-14 {x} {y})"), globe) + ring(0))


def mountains(seed, base, tallest, spacing, colour, lit):
    dice, peaks = seeded(seed), []
    for x in range(-spacing, WIDTH + spacing, spacing):
        x, rise = x + dice.uniform(-0.4, 0.4) * spacing, tallest * dice.uniform(0.4, 1)
        reach, top = rise * dice.uniform(0.9, 1.4) + spacing * 0.3, (x, base - rise)
        right = [(x + reach * 0.38, base - rise * dice.uniform(0.5, 0.7)), (x + reach, base)]
        left = [(x - reach, base), (x - reach * 0.42, base - rise * dice.uniform(0.42, 0.68))]
        crease = [(x + reach * 0.25, base), (x - reach * 0.04, base - rise * 0.35), (x + reach * 0.1, base - rise * 0.6)]
        peaks.append(path([*left, top, *right], colour) + path([top, *right, *crease], lit))
    dice.shuffle(peaks)
    return "".join(peaks)


def vignette():
    return cover(radial((0.55, INK, 0), (1, INK, 0.6), radius=0.75))


def dusk():
    ground, dice = 868, seeded("ripples")

    def mist(top, opacity):
        return rect(0, top, WIDTH, ground - top, gradient(("#e0707c", 0), ("#e0707c", opacity)))

    ripples = "".join(ellipse(dice.uniform(0, WIDTH), dice.uniform(ground + 20, HEIGHT), dice.uniform(30, 90), 2, "#b06aa0",
                              opacity=dice.uniform(0.08, 0.24)) for _ in range(70))
    return (rect(0, 0, WIDTH, ground, gradient("#0f0b30", "#2b1659", "#7c2c6c", "#d97460")) + stars("dusk", 240, 520)
            + ringed_planet(1130, 400, 215, ("#e8b79e", "#a8477e", "#4a2068"))
            + mountains("far", ground, 400, 260, "#552a6b", "#753a74") + mist(520, 0.5)
            + mountains("middle", ground, 270, 230, "#35205a", "#502a66") + mist(660, 0.3)
            + mountains("near", ground, 120, 170, "#1d1340", "#2d1a50")
            + rect(0, ground, WIDTH, HEIGHT - ground, gradient("#2f1b4c", "#0e0a22")) + ripples
            + haze(1130, ground + 30, 520, 46, "#ff9d7a", 0.28) + rect(0, ground - 2, WIDTH, 4, "#e08a7c", opacity=0.7) + vignette())


def star_field():
    clouds = ((380, 780, 820, 480, "#6a2fb5", 0.5), (1500, 260, 760, 420, "#1f63c4", 0.42), (1000, 560, 640, 260, "#c2408f", 0.24))
    return (cover(gradient("#090822", "#151140")) + "".join(haze(*cloud) for cloud in clouds) + stars("field", 620, HEIGHT)
            + group(ringed_planet(1700, 880, 110, ("#7fb6e8", "#33409c", "#120f38")), opacity=0.8)
            + moon(230, 270, 38) + vignette())


def moon(x, y, radius):
    """A small moon lit from the upper left, pitted, with the nebula's light on its dark rim."""
    dice, globe = seeded("moon"), disc(x, y, radius)
    pits = "".join(circle(x + dice.uniform(-0.6, 0.5) * radius, y + dice.uniform(-0.6, 0.5) * radius, radius * dice.uniform(0.1, 0.22),
                          "#4a3378", opacity=0.55) for _ in range(6))
    rim = line(f"M{x + radius * 0.7} {y - radius * 0.7}A{radius} {radius} 0 0 1 {x - radius * 0.7} {y + radius * 0.7}", "#c2408f", 2.5, opacity=0.6)
    return (haze(x, y, radius * 2.2, radius * 2.2, "#9a72c8", 0.2) + path(globe, gradient("#b08ae0", "#2a1e5a", end=(1, 1)))
            + clip(pits + rim, globe))


def hall():
    floor, middle = 800, WIDTH / 2
    window = regular(middle, 430, 350, 6, 30)
    view = cover(gradient("#0d0b30", "#40237c")) + haze(middle, 620, 460, 300, "#c2408f", 0.4) + stars("window", 420, floor)

    def pillar(x, width, foot, tone):
        shaft = [(x + 70, 0), (x + 70 + width, 0), (x + width, foot), (x, foot)]
        side = [(x + 70 + width, 0), (x + 92 + width, 0), (x + width + 22, foot - 12), (x + width, foot)]
        trim = line([(x + width / 2 + 52, 200), (x + width / 2 + 12, foot - 130)], "#6fc9ff", 4, opacity=0.5)
        return path(side, light(tone, 0.08)) + path(shaft, gradient(shade(tone, 0.5), tone, "#12102f")) + glow(trim, 8)

    pillars = pillar(430, 80, floor + 14, "#27245e") + pillar(210, 110, floor + 60, "#211f54") + pillar(-70, 160, floor + 130, "#1a1846")
    grid = "".join(line([(middle + 130 * i, floor), (middle + 420 * i, HEIGHT)], EDGE, 2) for i in range(-8, 9))
    grid += "".join(rect(0, floor + drop, WIDTH, 2, EDGE) for drop in (0, 28, 72, 136, 226))
    return (cover(gradient("#0e0c2c", "#211d58")) + haze(middle, 440, 760, 560, "#5a4bd0", 0.35) + clip(view, window)
            + outlined(window, "none", 26, "#17153f") + path(window, stroke=EDGE, stroke_width=3, opacity=0.55)
            + path(regular(middle, 430, 392, 6, 30), stroke=EDGE, stroke_width=2, opacity=0.2)
            + rect(0, floor, WIDTH, HEIGHT - floor, gradient("#272362", "#0c0a24")) + group(grid, opacity=0.16)
            + haze(middle, floor + 70, 620, 90, "#8a6bff", 0.3) + mirrored(pillars, middle) + vignette())


for name, draw in (("Dusk", dusk), ("Stars", star_field), ("Hall", hall)):
    sprite(f"UI/Backdrop/{name}", draw(), WIDTH, HEIGHT)
