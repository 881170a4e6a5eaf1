"""The star systems, the markers of the node map, and the pre-fight screen's dial."""
from art import *

AMBER, AZURE = "#ffd24d", "#5df2ff"
SYSTEMS = [("#ffd76a", ["#4aa0e8", "#e890b8"]),
           ("#ff6a2b", ["#ffb45c", "#c8402c", "#8fe63a"]),
           ("#8fdcff", ["#e8f4ff", "#2098a8", "#6a50d8", "#e8a0b8"]),
           ("#c08aff", ["#e0404c", "#f0985c", "#ffe070", "#48a878", "#a898d8"])]


def corona(colour, heat, tongues, reach):
    """Broad flares that curl the way the star turns, hotter toward their roots."""
    def flares(size):
        shape = ""
        for i in range(tongues):
            angle, length = 360 * i / tongues, reach * size * (0.75 + 0.25 * (i % 2))
            root_a, root_b = polar(0, 0, 78, angle - 15), polar(0, 0, 78, angle + 15)
            bend_a, bend_b = polar(0, 0, 80 + length * 0.5, angle - 4), polar(0, 0, 80 + length * 0.45, angle + 16)
            tip = polar(0, 0, 80 + length, angle + 20)
            shape += (f"M{root_a[0]:.1f} {root_a[1]:.1f}Q{bend_a[0]:.1f} {bend_a[1]:.1f} {tip[0]:.1f} {tip[1]:.1f}"
                      f"Q{bend_b[0]:.1f} {bend_b[1]:.1f} {root_b[0]:.1f} {root_b[1]:.1f}Z")
        return shape

    return (circle(0, 0, 90 + reach, radial((0.5, colour, 0.8), (1, colour, 0))) + outlined(flares(1), colour, 5, shade(colour, 0.45))
            + path(flares(0.62), mix(colour, heat, 0.6)) + path(flares(0.3), light(heat, 0.4)))


def sun(colour):
    return corona(colour, WHITE, 14, 62) + cel(disc(0, 0, 86), colour, 6, 12) + circle(-14, -16, 60, radial((0, WHITE, 0.8), (1, WHITE, 0)))


def planet(x, y, radius, colour, index):
    """A small world with weather bands, a night side and, on every third, a ring."""
    ball = disc(x, y, radius)
    bands = "".join(line(f"M{x - radius} {y + offset}Q{x} {y + offset + radius * 0.25} {x + radius} {y + offset}", shade(colour, 0.2), radius * 0.18)
                    for offset in (-radius * 0.45, radius * 0.1, radius * 0.55))
    night = path(f"M{x + radius * 0.2} {y - radius}A{radius} {radius} 0 0 1 {x + radius * 0.2} {y + radius}A{radius * 0.7} {radius} 0 0 0 {x + radius * 0.2} {y - radius}Z",
                 INK, opacity=0.35)
    air = circle(x, y, radius * 1.5, radial((0.6, light(colour), 0.45), (1, light(colour), 0)))
    body = air + cel(ball, colour, 5, radius * 0.3, bands + night)
    if index % 3 == 1:
        back, front = (move(line(arc, INK, 9) + line(arc, light(colour, 0.6), 4), x, y, -20) for arc in
                       (f"M{-radius * 1.7} 0A{radius * 1.7} {radius * 0.5} 0 0 1 {radius * 1.7} 0", f"M{-radius * 1.7} 0A{radius * 1.7} {radius * 0.5} 0 0 0 {radius * 1.7} 0"))
        body = back + body + front
    return body


def system(star_colour, worlds):
    orbits = behind = in_front = ""
    for i, colour in enumerate(worlds):
        reach = 150 + 170 * (i + 1) / len(worlds)
        x, y = polar(0, 0, reach, 40 + 137 * i)
        orbits += ellipse(0, 0, reach, reach * 0.46, stroke=light(star_colour), stroke_width=3, opacity=0.5)
        world = planet(x, y * 0.46, 24 + 6 * (i % 3), colour, i)
        behind, in_front = (behind + world, in_front) if y < 0 else (behind, in_front + world)
    return move(orbits + behind + sun(star_colour) + in_front, 360, 240, rotate=-12)


for index, (star_colour, worlds) in enumerate(SYSTEMS):
    sprite(f"Prefabs/GUI2/Chapter/Chapter_{index + 1}", system(star_colour, worlds), 720, 480)

# A lord's star cools, and its flares sink, as its planets fall.
def lord(colour, heat, tongues, reach):
    hot = light(heat, 0.5)
    spots = "".join(circle(x, y, r, shade(colour, 0.28), opacity=0.55) for x, y, r in ((-44, 42, 10), (40, 50, 7), (54, -40, 9), (-20, 64, 6)))
    crown = cel("M-58 -62L-70 -128L-36 -86L-18 -142L0 -92L18 -142L36 -86L70 -128L58 -62Q0 -84 -58 -62Z", "#3a2a5e", 6, 8,
                path("M-18 -112L0 -96L18 -112L12 -88H-12Z", hot))
    brows = outlined("M-72 -30L-6 -6L-8 8L-70 -12Z", INK, 3) + outlined("M72 -30L6 -6L8 8L70 -12Z", INK, 3)
    eyes = "".join(blur(path(eye, heat), 6) + outlined(eye, radial(WHITE, hot, heat, radius=0.7), 3) for eye in ("M-60 -6L-16 10L-50 18Z", "M60 -6L16 10L50 18Z"))
    maw = "M-46 38Q0 76 46 38Q30 66 0 70Q-30 66 -46 38Z"
    fangs = "".join(path(f"M{x - 7} {y}L{x} {y + 14}L{x + 7} {y}Z", WHITE, stroke=INK, stroke_width=2.5) for x, y in ((-26, 48), (-9, 54), (9, 54), (26, 48)))
    face = brows + eyes + blur(path(maw, heat), 6) + outlined(maw, shade(heat, 0.3), 5) + path("M-30 52Q0 70 30 52Q0 62 -30 52Z", hot) + fangs
    glint = circle(-26, -30, 46, radial((0, WHITE, 0.7), (1, WHITE, 0)))
    return corona(colour, heat, tongues, reach) + crown + cel(disc(0, 0, 86), colour, 6, 14, spots + glint) + face


for stage in range(6):
    colour = mix("#ff8a1f", "#8a4fd8", stage / 5)
    sprite(f"Prefabs/GUI/Galaxy/PlanetIcons/Boss_{stage}", move(lord(colour, mix("#ffe23b", "#ff5ad8", stage / 5), 14 - stage, 56 - 6 * stage), 160, 172),
           320, 320, scale=1.25)

pin = cel("M55 142L18 76A44 44 0 1 1 92 76Z", AZURE) + outlined(star(55, 54, 27, 12), WHITE, 4)
sprite("Prefabs/GUI/Galaxy/Icon_Standing", pin, 110, 150)

corner = line("M-108 -68V-108H-68", INK, 16) + line("M-108 -68V-108H-68", AMBER, 8)
# Drawn as finely as a texel to a pixel as it springs in: on a page of its own, so that it alone is kept so.
sprite("Prefabs/GUI/Galaxy/Icon_Selected", "".join(move(corner, 125, 125, rotate=90 * i) for i in range(4)), 250, 250,
       apart=True)

wedges = "".join(outlined([(0, 0)] + [polar(0, 0, 176, angle) for angle in range(start, start + 29, 4)], colour, 6)
                 for start, colour in ((-42, "#5fc84a"), (-14, AMBER), (14, "#f0405a")))
sprite("Prefabs/GUI/Galaxy/Image_Dial", move(wedges, 160, 190), 320, 230)
sprite("Prefabs/GUI/Galaxy/Image_Needle", outlined("M16 6L24 160H8Z", WHITE, 5) + outlined(disc(16, 164, 12), WHITE, 5), 32, 180)
