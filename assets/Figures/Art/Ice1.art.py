"""The deep-sea diver with an anchor."""
from Figures.Art.inking import *

CANVAS, RUBBER, LEAD, TANK, FROST = "#3f86a8", "#22384f", "#7f8ca8", "#e8643c", "#bdf2ff"


def head():
    glass = (plate(oval(-10, -24, 14.5, 17), RUBBER, lamp(oval(-10, -24, 12, 14.5), "#22b8e8"), flat(oval(-15, -24, 2, 3.6), RUBBER), flat(oval(-5, -24, 2.4, 3.8), RUBBER),
                   stroke("-19,-30 ~-16,-36 -11,-36", WHITE, 2)))
    return (rod("4,-50 4,-58", BRASS, 6) + rod("-3,-59 11,-59", TANK, 3) + ball(1, -23, 30, BRASS, stroke("12,-52 ~26,-26 14,6", width=1.1))
            + plate(oval(-10, -24, 20, 22.5), light(BRASS, .2)) + glass + rivets(oval(-10, -24, 17.3, 19.8)[::5], BRASS, 1.3) + ball(24, -22, 6, LEAD)
            + crystal("-14,-49 -2,-56 14,-52 24,-42 19,-36 15,-44 9,-38 5,-48 -3,-47", FROST))


def torso():
    return (cloth("-34,-60 34,-62 ~46,-30 32,4 ~0,16 -32,4 ~-48,-28", CANVAS, stroke("-22,-40 -20,10", RUBBER, 6), stroke("12,-40 12,10", RUBBER, 6), stroke("24,-20 ~30,-16 36,-20", width=1))
            + plate("-34,-68 30,-70 ~40,-56 28,-46 ~-4,-30 -32,-44 ~-42,-56", BRASS, rivets("-29,-50 -18,-44 -5,-42 9,-44 22,-50", BRASS, 2))
            + ball(-5, -22, 10, LEAD, lamp(oval(-5, -22, 6.4), ICE), stroke("-5,-22 -1,-27")))


def tanks():
    def tank(colour):
        return rod("0,-14 0,-24", BRASS, 5) + plate(limb(54, 27, 25, 27), colour, stroke("-16,8 16,8", RUBBER, 5), stroke("-16,44 16,44", RUBBER, 5))

    return rod("28,-34 ~22,-66 -22,-40", RUBBER, 6) + tank(shade(TANK, .2)).at(30, -10, 8) + tank(TANK).at(10, -14, 4)


def anchor(colour=LEAD):
    """Held by the shank, flukes up."""
    flukes = plate("-40,-62 -40,-38 -22,-52", colour)
    return (rod(ring(0, 30, 7), colour, 4) + plate("-5,24 5,24 6,-76 -6,-76", colour) + rod("-17,-16 17,-16", BRASS, 6)
            + plate("0,-92 ~10,-82 22,-77 ~36,-68 39,-50 31,-52 ~24,-68 0,-70 ~-24,-68 -31,-52 -39,-50 ~-36,-68 -22,-77 ~-10,-82", colour, trim("-27,-66 ~-18,-75 0,-78 ~18,-75 27,-66", ICE, 1.2))
            + flukes + flukes.flipped())


def chain():
    links = points("0,0 ~2,30 14,52")
    return joined(rod(ring(x, y, 3.4 if index % 2 else .8, 5.6, -index * 4), LEAD, 1.8) for index, (x, y) in enumerate(links[::2] + [(19, 60)]))


def frozen_anchor():
    spots = ((-26, -68, 30, 15, -48), (26, -68, 30, 15, 48), (-13, -76, 30, 14, -22), (13, -76, 30, 14, 22), (0, -76, 40, 17, 0), (2, -40, 20, 10, 50), (-2, -32, 18, 9, -50))
    return (halo(0, -66, 66, ICE, .45) + joined(shard(*spot, FROST) for spot in spots) + anchor("#86c8ee")).at(scale=1.5)


publish("Ice1", Head=head(), Torso=torso(), Tanks=tanks(), Weapon=anchor(), FrozenAnchor=frozen_anchor(), Chain=chain(), **hands(RUBBER, 1.4, LEAD),
        Iceberg=joined(shard(*spot, FROST) for spot in ((26, 30, 66, 26, 104), (4, -4, 84, 30, -4), (26, 12, 92, 32, 68), (16, 0, 116, 40, 30))),
        Pelvis=cloth("-30,-8 30,-8 30,14 0,26 -30,14", CANVAS) + plate("-35,-10 ~0,-4 35,-11 35,2 ~0,10 -35,3", RUBBER)
        + joined(plate(placed("-7,-8 7,-8 7,9 -7,9", x, y), LEAD) for x, y in ((-25, -2), (-4, 1), (18, -1))),
        Shoulder=ball(2, 0, 17, CANVAS, stroke("-16,8 ~2,18 20,6", BRASS, 7)),
        Arm=cloth(limb(37, 25, 27, 22), CANVAS, stroke("-14,24 ~0,29 14,24", width=1.1), stroke("-14,31 ~0,36 14,31", width=1.1)),
        Forearm=cloth(limb(32, 22, 29, 22), CANVAS, flat("-4,6 9,7 8,19 -5,18", TANK)) + plate("-15,26 15,26 14,38 -14,38", BRASS, rivets("-8,32 0,32 8,32", BRASS)),
        Thigh=cloth(limb(50, 36, 39, 29), CANVAS, stroke("-20,32 ~0,39 20,32", width=1.1)),
        Shin=cloth(limb(40, 29, 33, 26), CANVAS) + plate("-18,24 18,24 16,52 -16,52", RUBBER, stroke("-19,27 19,27", BRASS, 7)) + plate(oval(-7, 1, 11, 13), RUBBER),
        Foot=plate("-16,-6 17,-6 20,11 -36,11 ~-38,-6", RUBBER, flat("-38,-8 -20,-8 -18,12 -38,12", BRASS), flat("-40,6 22,6 22,12 -40,12", LEAD)))
