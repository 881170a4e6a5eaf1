"""The star systems, the markers of the node map, and the pre-fight screen's dial."""
from art import *

AMBER, AZURE = "#ffd24d", "#5df2ff"
SYSTEMS = [("#ffd76a", ["#4aa0e8", "#e890b8"]),
           ("#ff6a2b", ["#ffb45c", "#c8402c", "#8fe63a"]),
           ("#8fdcff", ["#e8f4ff", "#2098a8", "#6a50d8", "#e8a0b8"]),
           ("#c08aff", ["#e0404c", "#f0985c", "#ffe070", "#48a878", "#a898d8"])]


def sun(colour, flares=128):
    corona = circle(0, 0, 160, radial((0.45, colour, 0.7), (1, colour, 0))) + path(star(0, 0, flares, 92, 14), colour, opacity=0.7)
    return corona + cel(disc(0, 0, 86), colour, 6, 12) + circle(-14, -16, 60, radial((0, WHITE, 0.8), (1, WHITE, 0)))


def system(star_colour, worlds):
    orbits = behind = in_front = ""
    for i, colour in enumerate(worlds):
        reach = 150 + 170 * (i + 1) / len(worlds)
        x, y = polar(0, 0, reach, 40 + 137 * i)
        orbits += ellipse(0, 0, reach, reach * 0.46, stroke=light(star_colour), stroke_width=3, opacity=0.5)
        world = cel(disc(x, y * 0.46, 22 + 5 * (i % 3)), colour)
        behind, in_front = (behind + world, in_front) if y < 0 else (behind, in_front + world)
    return move(orbits + behind + sun(star_colour) + in_front, 360, 240, rotate=-12)


for index, (star_colour, worlds) in enumerate(SYSTEMS):
    sprite(f"Prefabs/GUI2/Chapter/Chapter_{index + 1}", system(star_colour, worlds), 720, 480)

# A lord's star cools, and its flares sink, as its planets fall.
for stage in range(6):
    eyes = outlined("M-58 -20L-12 4L-44 14Z", WHITE, 5) + outlined("M58 -20L12 4L44 14Z", WHITE, 5)
    sprite(f"Prefabs/GUI/Galaxy/PlanetIcons/Boss_{stage}", move(sun(mix("#ff8a1f", "#8a4fd8", stage / 5), 146 - 8 * stage) + eyes, 160, 160), 320, 320, scale=1.25)

pin = cel("M55 142L18 76A44 44 0 1 1 92 76Z", AZURE) + outlined(star(55, 54, 27, 12), WHITE, 4)
sprite("Prefabs/GUI/Galaxy/Icon_Standing", pin, 110, 150)

corner = line("M-108 -68V-108H-68", INK, 16) + line("M-108 -68V-108H-68", AMBER, 8)
sprite("Prefabs/GUI/Galaxy/Icon_Selected", "".join(move(corner, 125, 125, rotate=90 * i) for i in range(4)), 250, 250)

wedges = "".join(outlined([(0, 0)] + [polar(0, 0, 176, angle) for angle in range(start, start + 29, 4)], colour, 6)
                 for start, colour in ((-42, "#5fc84a"), (-14, AMBER), (14, "#f0405a")))
sprite("Prefabs/GUI/Galaxy/Image_Dial", move(wedges, 160, 190), 320, 230)
sprite("Prefabs/GUI/Galaxy/Image_Needle", outlined("M16 6L24 160H8Z", WHITE, 5) + outlined(disc(16, 164, 12), WHITE, 5), 32, 180)
