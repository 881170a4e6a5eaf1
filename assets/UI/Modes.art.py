"""The posters of the fight menu, and the shade that covers a locked one."""
from art import *
from Figures.Art.sitters import Sitting

WIDTH, HEIGHT, LEAN = 640, 780, 100
FRAME = [(LEAN + 8, 8), (WIDTH - 8, 8), (WIDTH - LEAN - 8, HEIGHT - 8), (8, HEIGHT - 8)]
# The picture ends here, and the title's band begins.
HORIZON = 560


def sky(*tones):
    chance = seeded(tones)
    stars = (circle(chance.uniform(0, WIDTH), chance.uniform(0, HORIZON), chance.uniform(0.8, 2.4), WHITE,
                    opacity=chance.uniform(0.3, 1)) for _ in range(90))
    return rect(0, 0, WIDTH, HEIGHT, gradient(*tones)) + "".join(stars)


def light_pool(x, y, radius, colour, opacity=0.8):
    return circle(x, y, radius, radial((colour, opacity), (colour, 0)))


def rays(x, y, colour):
    wedges = ([(x, y), polar(x, y, 700, turn), polar(x, y, 700, turn + 11)] for turn in range(0, 360, 24))
    return "".join(path(wedge, colour, opacity=0.16) for wedge in wedges)


def planet(x, y, radius, colour):
    bands = "".join(rect(-radius, radius * place, 2 * radius, radius * depth, light(colour, 0.3), opacity=0.5)
                    for place, depth in ((-0.6, 0.14), (-0.25, 0.24), (0.25, 0.1), (0.5, 0.16)))
    return cel(disc(x, y, radius), colour, 6, radius / 6, move(bands, x, y, -16))


def ring(x, y, arc, colour):
    return move(line(arc, INK, 28) + line(arc, colour, 17) + line(arc, light(colour), 5), x, y, -16)


def hero(hero_id, x, y, size, facing=1):
    return move(move(Sitting(hero_id).whole(size, size, 335), -size / 2, -size / 2), x, y, scale=(facing, 1))


def galaxy():
    route = line("M130 520Q150 330 250 140T560 110", GOLD_LIGHT, 5, stroke_dasharray="2 16")
    return (sky("#141050", "#2a3fa8", "#2fb7d8") + light_pool(390, 270, 340, ICE, 0.55) + route
            + planet(215, 130, 44, DARK) + planet(550, 96, 28, TOXIC)
            + ring(390, 280, "M-225 0A225 50 0 0 1 225 0", GOLD) + planet(390, 280, 145, "#3f8cff")
            + ring(390, 280, "M-225 0A225 50 0 0 0 225 0", GOLD)
            + cel(disc(250, 1010, 620, 500), "#3a2f8f", 6, 16) + hero("Goku", 235, 375, 400))


def versus():
    crack = [(400, 0), (335, 190), (385, 215), (300, 400), (345, 420), (270, 640)]
    return (sky("#3a0a30", "#c22a3c", "#ff8a2b")
            + path(crack + [(WIDTH, 640), (WIDTH, 0)], gradient("#10164f", "#2a55c8", "#5df2ff"))
            + rays(335, 290, WHITE) + neon(outline_of(crack, closed=False), GOLD_LIGHT, 7)
            + hero("Hulk", 165, 370, 500) + hero("Vivi", 480, 370, 500, facing=-1)
            + text("VS", 350, 175, 150, gradient(GOLD_LIGHT, GOLD, GOLD_DARK), stroke=INK, stroke_width=16))


def trophy():
    handle = "M-88 -120C-190 -135 -175 5 -55 20"
    return (mirrored(line(handle, INK, 32) + line(handle, GOLD, 19))
            + cel("M-22 50H22L34 135H-34Z", GOLD_DARK, 6) + cel("M-80 130H80L98 190H-98Z", "#6a5cd0", 6)
            + cel("M-108 -160H108C108 -20 70 55 0 70C-70 55 -108 -20 -108 -160Z", GOLD, 7, 16)
            + cel("M-120 -182H120V-152H-120Z", GOLD_LIGHT, 6, 5) + cel(star(0, -62, 58, 25), WHITE, 5, 5))


def arena():
    arches = "".join(f"M{x} 560V470a26 26 0 0 1 52 0V560Z" for x in range(10, WIDTH, 78))
    stands = outlined("M-10 370Q330 440 650 370V640H-10Z", "#3b2a80", 6) + path(arches, "#1a1148")
    return (sky("#1d0c48", "#6b2fb5", "#e06bd0") + rays(335, 270, GOLD_LIGHT) + stands
            + light_pool(335, 280, 300, GOLD) + move(trophy(), 330, 330, scale=1.12))


def poster(picture, accent):
    band = rect(0, HORIZON - 70, WIDTH, HEIGHT, gradient((0, PANEL_BOTTOM, 0), (0.14, PANEL_BOTTOM, 0.95), (1, PANEL_BOTTOM, 1)))
    stripe = rect(0, HEIGHT - 26, WIDTH, 26, accent)
    return clip(picture + band + stripe, FRAME) + outlined(FRAME, "none", 12) + outlined(FRAME, "none", 5, accent)


sprite("UI/Mode/Galaxy", poster(galaxy(), GOLD), WIDTH, HEIGHT)
sprite("UI/Mode/Versus", poster(versus(), BLOOD), WIDTH, HEIGHT)
sprite("UI/Mode/Arena", poster(arena(), DARK), WIDTH, HEIGHT)
sprite("UI/Mode/Shade", path(FRAME, gradient((INK, 0.7), (INK, 0.7), (INK, 0.3))), WIDTH, HEIGHT, scale=0.5)
