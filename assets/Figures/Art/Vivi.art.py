"""The blade skater in a fox mask."""
from Figures.Art.inking import *

SNOW, SUIT, SCARF, MARK, BLADE = "#f6f8ff", "#39348f", "#56d4f5", "#f0456e", "#c8f4ff"


def head():
    def ear(x, turn, colour):
        return plate(placed("-8,2 ~-8,-14 0,-28 ~9,-14 9,2", x, -34, turn), colour, flat(placed("-4,0 0,-19 4,0", x, -34, turn), MARK))

    hair = cloth("-8,-38 ~20,-46 21,-22 27,-6 16,-10 13,0 4,-10", "#232058")
    mask = plate("-18,-28 ~-14,-41 0,-40 ~11,-37 11,-24 16,-15 7,-13 ~-4,-1 -18,-4 -33,-11 ~-32,-15 -22,-19", SNOW,
                 stroke("-30,-9 ~-16,-5 -8,-11", MARK, 1.3), flat("-12,-38 -8,-33 -12,-27 -15,-33", MARK),
                 flat("-13,-19 ~-6,-29 9,-31 ~4,-17", MARK), stroke("0,-14 8,-17", MARK))
    return (cloth(limb(10, 10, 10, 12), SUIT).at(1, -6) + ear(-11, -14, shade(SNOW, .18)) + hair + ear(6, 16, SNOW) + mask
            + flat(oval(-31.5, -12, 2.8, 2.2), INK) + flat("-11,-20 ~-5,-26 5,-27.5 ~1,-19", INK) + trim("-7,-21.5 1,-24.5", ICE, 1.2))


def torso():
    return (cloth("-14,-52 14,-54 ~12,-26 8,-12 11,6 ~0,11 -11,6 -8,-12 ~-14,-28", SUIT)
            + cloth("-15,-54 13,-56 ~19,-42 10,-16 -9,-15 ~-12,-26 -17,-32 ~-23,-42", SNOW, stroke("8,-54 ~-2,-36 -12,-26", SUIT, 3.5))
            + cloth("-11,-20 11,-21 10,-6 -10,-5", SUIT, stroke("-11,-12 11,-13", MARK, 2.4)))


def tail():
    return blaze("0,0 ~-10,-30 ~-30,-66 -12,-96 ~-8,-88 -4,-88 ~-4,-112 16,-130 ~12,-108 22,-92 ~24,-98 27,-102 ~36,-60 ~10,-28", "#4cc4f5", "#e8fcff", (6, -96))


def skate():
    return (plate("12,7 14,11 -24,11 ~-38,10 -37,-3 ~-32,6 -22,7", BLADE) + rod("3,3 3,7", STEEL, 2) + rod("-14,3 -14,7", STEEL, 2)
            + plate("-5,-8 6,-8 7,3 -22,4 ~-22,-2 -8,-3", SNOW) + trim("-24,10 11,10", ICE, 1))


publish("Vivi", Head=head(), Torso=torso(), Foot=skate(), Tail=tail(), **hands(SUIT, .76, SNOW),
        Collar=cloth("-15,-66 ~0,-60 15,-68 ~22,-60 17,-52 ~0,-44 -17,-53 ~-21,-60", SCARF, stroke("-16,-59 ~0,-52 18,-61", shade(SCARF), 1.2)),
        Scarf=cloth("-2,-6 ~26,-16 54,-2 ~82,10 108,0 ~132,-8 158,4 146,10 156,22 ~132,10 110,18 ~80,28 50,13 ~24,0 0,7", SCARF,
                    flat("0,3 ~26,-6 52,8 ~82,22 110,12 110,30 0,30", shade(SCARF), .5), stroke("128,-8 126,22", SNOW, 4), stroke("137,-8 135,22", SNOW, 2.5)),
        Pelvis=cloth("-12,-8 12,-8 15,8 0,15 -13,8", SUIT)
        + cloth("-11,-9 11,-10 ~22,0 32,14 21,13 17,23 8,16 0,23 -7,15 -16,19 -17,11 -24,10 ~-16,0", SNOW, stroke("32,14 21,13 17,23 8,16 0,23 -7,15 -16,19 -17,11 -24,10", SCARF, 6)),
        Shoulder=cloth("-8,0 ~-6,-9 2,-8 ~11,-6 12,8 ~2,12 -8,8", SNOW), Arm=cloth(limb(32, 10, 11, 8), SUIT),
        Forearm=cloth("-5,-2 ~0,-7 5,-2 ~10,14 17,31 ~4,26 -8,29", SNOW, stroke("17,30 ~4,25 -8,28", SCARF, 6)) ,
        Thigh=cloth(limb(50, 18, 21, 11), SUIT),
        Shin=plate("-8,-8 0,-3 7,-5 ~12,16 5,46 -5,46 ~-8,20", SNOW, stroke("-7,14 0,18 -6,23 0,28 -5,33 0,38", MARK, 1.2), stroke("-9,-5 0,0 8,-2", SCARF, 5)),
        IceBlade=halo(4, 66, 40, ICE, .4) + crystal("2,8 13,2 15,40 9,78 -4,112 0,66", BLADE, trim("8,14 8,50 2,90", ICE, 1.2), peak=(8, 44)))
