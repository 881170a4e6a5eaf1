"""The storm dancer with kite wings."""
from Figures.Art.inking import *

TEAL, PAPER, YELLOW, SUIT, CORAL = "#17a5a8", "#fff6dc", "#ffd22e", "#1d2a52", "#ff6a4a"


def head():
    crest = joined(plate(strand(feather, 6, 11, 0), colour) for feather, colour in
                   (("8,-22 ~26,-20 38,-12", TEAL), ("6,-30 ~28,-34 46,-30", PAPER), ("0,-36 ~20,-50 44,-52", TEAL)))
    return (cloth(limb(12, 10, 10, 12), SUIT).at(1, -6) + crest
            + plate("-16,-24 10,-24 ~10,-6 -2,-1 -11,1 ~-17,-8", "#d99a6c", stroke("-13,-6 ~-9,-4.5 -6,-7", "#7a1f2c"))
            + plate("-18,-28 ~-12,-43 3,-41 ~18,-38 16,-20 9,-4 2,-15 -16,-16", TEAL, flat("-14,-28 9,-32 4,-19 -14,-18", VOID))
            + plate("-8,-35 ~-30,-38 -47,-14 ~-30,-20 -14,-16 ~-8,-24", YELLOW, stroke("-43,-17 ~-28,-26 -12,-23", width=1))
            + lamp("-6,-24 7,-29 3,-22 -5,-21", ELECTRIC))


def torso():
    return (cloth("-14,-52 14,-54 ~12,-26 8,-12 11,6 ~0,11 -11,6 -8,-12 ~-14,-28", SUIT)
            + plate("-15,-56 -3,-51 13,-58 ~20,-46 11,-32 -4,-19 -16,-32 ~-23,-42", PAPER, flat("-22,-38 -4,-28 16,-42 14,-28 -4,-15 -20,-28", TEAL))
            + plate("-9,-61 8,-62 10,-56 -3,-49 -11,-55", YELLOW) + lamp("-4,-48 -11,-38 -7,-38 -9,-30 -1,-41 -5,-41", ELECTRIC))


def pelvis():
    def petal(x, turn, colour):
        return crystal(placed("0,0 9,14 0,36 -9,14", x, -6, turn), colour, peak=polar(x, -6, -14, turn))

    return (cloth("-12,-8 12,-8 15,8 0,15 -13,8", SUIT) + petal(8, -48, TEAL) + petal(-8, 34, TEAL) + petal(5, -18, PAPER) + petal(-4, 6, YELLOW)
            + cloth("-13,-11 ~0,-7 12,-12 13,-4 ~0,1 -14,-3", CORAL))


def kite():
    """Its tail is at the origin and it points up."""
    top, left, right, cross = (0, -112), (-30, -72), (30, -72), (0, -72)
    panels = flat([top, left, cross], YELLOW) + flat([top, right, cross], TEAL) + flat([(0, 0), left, cross], TEAL) + flat([(0, 0), right, cross], shade(PAPER, .12))
    return (plate([(0, 0), left, top, right], PAPER, panels) + rod("0,0 0,-117", PAPER, 1.6) + rod("-34,-72 34,-72", PAPER, 1.6)
            + plate(regular(*cross, 10, 4), SUIT) + lamp(regular(*cross, 5, 4), ELECTRIC))


def ribbon():
    bows = joined(plate(placed("-6,-7 0,-1 6,-7 5,7 0,1 -5,7", x, y, turn), YELLOW) for x, y, turn in ((36, 28, 100), (66, 40, 130), (92, 66, 110)))
    return cloth(strand("0,0 ~14,28 40,29 ~62,28 72,48 ~84,70 116,66", 6, 6, 5, 1), CORAL) + bows


def storm_frame():
    chance = seeded("storm frame")
    tips = [polar(0, 0, 104, turn) for turn in range(0, 360, 60)]
    bolts = Art()
    for start, end in zip(tips, tips[1:] + tips[:1]):
        kinks = [between(start, end, step / 6) for step in range(1, 6)]
        bolts += trim([start, *((x + chance.uniform(-7, 7), y + chance.uniform(-7, 7)) for x, y in kinks), end], ELECTRIC, 2.2)
    return halo(0, 0, 112, ELECTRIC, .35) + bolts + joined(kite().at(0, 0, turn, (.66, .92)) for turn in range(0, 360, 60))


publish("Frieza", Head=head(), Torso=torso(), Pelvis=pelvis(), Kite=kite(), Ribbon=ribbon(), StormFrame=storm_frame(), **hands(PAPER, .76, YELLOW),
        Shoulder=crystal("-8,0 0,-9 21,-8 8,10", YELLOW), Arm=plate(limb(32, 11, 12, 9), "#d99a6c", stroke("-8,17 8,17", YELLOW, 3.5)),
        Forearm=plate(strand("3,26 ~16,16 18,-4", 6, 10, 0), PAPER) + plate(limb(30, 10, 14, 9), TEAL, stroke("-8,27 8,27", YELLOW, 4)),
        Thigh=cloth(limb(50, 18, 21, 11), SUIT, trim("1,14 -3,26 3,26 -1,40", ELECTRIC, 1.1)),
        Shin=plate(strand("2,46 ~16,42 21,26", 5, 8, 0), YELLOW) + plate("-9,-12 0,-3 7,-2 ~12,16 4,52 -4,52 ~-9,20", PAPER, flat("-12,10 -2,20 12,8 12,54 -12,54", TEAL)),
        Foot=plate("-5,-3 5,-3 7,11 2,11 0,7 -8,11 -25,11 ~-16,4", YELLOW))
