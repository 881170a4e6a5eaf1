"""The pads, links and markers of a planet's node map."""
from art import *

FOLDER = "Prefabs/GUI/Galaxy/"
SIZE = 200
CENTRE = SIZE / 2
BLUE = "#4db8ff"
GREEN = "#5fe87a"
STEEL = "#4a4790"


def hexagon(radius):
    return regular(CENTRE, CENTRE, radius, 6)


def pad(colour, radius=72, behind="", inside=""):
    """A steel hexagon with a lit well in the middle."""
    well = hexagon(radius - 17)
    return (blur(path(hexagon(radius + 6), colour, opacity=0.55), 8) + behind + cel(hexagon(radius), STEEL, 6)
            + outlined(well, radial(shade(colour, 0.35), shade(colour, 0.88), centre=(0.5, 0.7), radius=0.7), 4)
            + neon(outline_of(hexagon(radius - 22)), colour, 2.2) + inside)


horns = mirrored(cel("M62 58Q26 52 20 12Q44 34 84 34Z", GOLD, 5, 5) + cel("M40 112L8 104L38 78Z", GOLD, 5, 4), CENTRE)
crest = cel([(82, 30), (100, 4), (118, 30), (100, 42)], GOLD, 5, 4)
tick = cel([(66, 102), (79, 89), (94, 104), (123, 73), (136, 86), (94, 130)], GREEN, 4, 4)

sprite(FOLDER + "Icon_NodeBlue", pad(BLUE, 64), SIZE, SIZE)
sprite(FOLDER + "Icon_NodeRed", pad(BLOOD), SIZE, SIZE)
sprite(FOLDER + "Icon_Boss", pad(FIRE, 76, behind=horns, inside=crest), SIZE, SIZE, scale=1.5)
sprite(FOLDER + "Icon_Pass", pad(GREEN, 64, inside=tick), SIZE, SIZE)

# An item, a boon and a trap look the same until the player steps on them.
sprite(FOLDER + "Icon_ItemTrap", blur(circle(40, 40, 20, ICE, opacity=0.7), 8)
       + text("?", 37, 64, 70, WHITE, stroke=INK, stroke_width=9), 80, 80)

sprite(FOLDER + "Icon_NextNode", glow(line(outline_of(regular(110, 110, 92, 6)), GOLD_LIGHT, 6,
                                           stroke_dasharray="46 46", stroke_dashoffset=23), 5), 220, 220)

sprite(FOLDER + "Image_NodePlate", outlined([(14, 3), (93, 3), (82, 45), (3, 45)], gradient(PANEL_TOP, PANEL_BOTTOM), 3, EDGE),
       96, 48, border=(20, 6, 20, 6))


def link(name, colour, core):
    """Stretches along x between its two ends."""
    body = (rect(0, 0, 64, 32, gradient((colour, 0), (colour, 0.4), (colour, 0))) + rect(0, 8, 64, 16, INK)
            + rect(0, 11, 64, 10, colour) + rect(0, 14, 64, 3, core))
    sprite(FOLDER + name, body, 64, 32, border=(8, 0, 8, 0))


link("Image_LineNodeAvailable", EDGE, light(EDGE, 0.7))
link("Image_LineNodePast", GOLD, WHITE)
link("Image_LineNodeFinished", shade(GREEN, 0.3), light(GREEN))

sprite(FOLDER + "Image_LineArrow", outlined([(6, 5), (20, 5), (35, 22), (20, 39), (6, 39), (20, 22)], light(EDGE, 0.7), 4), 40, 44)
