"""The crimson horned flame knight."""
from Figures.Art.inking import *

RED, DEEP, SUIT, GILT, EMBER = "#ea432c", "#a3202f", "#35213f", "#ffb838", "#ffc23e"


def head():
    visor = flat("-24,-29 -13,-23 9,-31 7,-20 -8,-13 -10,-1 -15,-1 -17,-14 -24,-18", VOID)
    cheek = flat("-8,-13 7,-20 11,-12 -3,-2 -10,4", DEEP) + stroke("-3,-9 -3,-4") + stroke("1,-11 1,-7")
    return (cloth(limb(10, 17, 17, 19), SUIT).at(2, -4)
            + plate(strand("-12,-36 ~-31,-44 -25,-69", 11, 8, 0), shade(IVORY, 0.18))
            + plate("10,-24 21,-22 27,-2 10,-3", DEEP)
            + plate("-20,-30 ~-16,-46 1,-45 ~19,-43 19,-24 15,-7 2,0 -13,6 -21,-8 -23,-20", RED, cheek, visor)
            + plate("-24,-32 -17,-31 -13,-46 -7,-32 11,-37 9,-30 -13,-22 -24,-28", GILT)
            + plate(strand("9,-31 ~31,-42 19,-76", 13, 10, 0), IVORY, stroke("13,-42 23,-36", width=1), stroke("17,-50 28,-47", width=1))
            + ball(11, -26, 6.5, GILT)
            + lamp("-9,-20 5,-26 4,-21 -7,-16.5", EMBER) + lamp("-21.5,-24 -16,-21 -16.5,-17.5 -21.5,-20", EMBER))


def torso():
    belly = cloth("-19,-34 19,-36 ~12,-14 14,4 ~0,12 -14,4 ~-13,-14", SUIT)
    bands = joined(plate(placed("-16,-6 -5,-3 13,-7 12,1 -5,6 -15,1", 0, y, 0, size), DEEP) for y, size in ((-8, .92), (-17, 1.05)))
    chest = plate("-20,-60 -6,-56 16,-62 ~30,-54 24,-36 14,-23 -7,-16 -22,-26 ~-34,-42", RED,
                  stroke("-8,-56 ~-12,-36 -7,-16"), flat("-26,-30 -7,-23 22,-34 20,-20 -7,-12", DEEP, .7),
                  trim("1,-31 15,-37", EMBER, 1.2))
    collar = plate("-19,-65 -7,-58 15,-68 19,-59 -7,-50 -22,-58", GILT)
    return (belly + bands + chest + collar + plate("-10,-51 -1,-39 -9,-26 -18,-39", GILT)
            + halo(-10, -39, 17, FIRE) + lamp("-10,-46 -5,-39 -9.5,-31 -14.5,-39", FIRE))


def pelvis():
    return (cloth("-15,-8 15,-8 18,8 0,16 -16,8", SUIT)
            + cloth("-14,0 3,0 2,28 -7,38 -15,27", DEEP, stroke("-13,25 -7,33 1,25", GILT, 2))
            + plate("3,-4 17,-7 27,16 11,21", RED, stroke("11,18 26,13", GILT, 3))
            + plate("-17,-11 -6,-8 16,-12 18,-4 -6,1 -18,-3", GILT) + plate("-7,-12 0,-4 -7,6 -14,-4", RED)
            + lamp(oval(-7, -4, 2), EMBER))


def shoulder():
    return (plate(strand("6,-10 ~20,-14 25,-30", 12, 8, 0), IVORY)
            + plate("-10,4 20,0 23,13 ~8,21 -7,15", DEEP)
            + plate("-14,2 ~-14,-17 3,-17 ~20,-15 25,4 ~8,13 -12,9", RED, stroke("-13,8 ~8,12 25,3", GILT, 5.5),
                    stroke("-13,5 ~8,9 24,0", width=1)))


def forearm():
    return (plate("4,14 6,-2 19,-13 15,12", GILT)
            + plate("-9,-2 ~0,-9 10,-3 ~15,10 10,31 -10,31 ~-14,10", RED, trim("-1,7 -1,21", EMBER))
            + plate("-11,26 11,26 12,34 -12,34", GILT))


def shin():
    return (plate("-11,2 11,0 ~19,16 9,44 10,52 -10,52 -9,42 ~-14,20", RED, stroke("-5,12 -4,50", width=1), trim("3,17 2,34", EMBER))
            + plate("-15,-17 -2,-9 8,-2 3,9 -8,15 -16,3", GILT, stroke("-15,-17 -8,2 -8,15", width=1)))


def foot():
    return plate("-9,-4 9,-4 12,11 -29,11 ~-27,3 -13,0", RED, flat("-30,8 13,8 13,12 -30,12", SUIT)) + plate("-30,11 ~-27,2 -16,0 -13,11", GILT)


def cape():
    shape = "-22,-10 4,-12 ~44,4 ~70,48 112,72 ~92,80 76,76 ~82,96 94,112 ~68,110 52,98 ~50,116 52,130 ~14,112 ~-10,60"
    folds = (flat("0,0 ~30,50 76,76 ~40,66 10,24", VOID, .45) + flat("-8,4 ~12,66 52,98 ~14,84 -6,30", VOID, .45)
             + flat("4,-10 ~44,6 ~68,50 112,72 ~66,62 ~36,18", RED))
    return cloth(shape, "#b8222f", folds, stroke("112,72 ~92,80 76,76 ~82,96 94,112 ~68,110 52,98 ~50,116 52,130", GILT, 6))


def wing():
    shape = ("0,4 ~6,-46 44,-74 ~84,-100 132,-112 ~112,-92 106,-76 ~128,-76 150,-66 ~120,-58 106,-44 ~124,-36 136,-18 "
             "~106,-24 86,-16 ~96,-2 98,18 ~76,2 56,6 ~56,20 48,34 ~34,12")
    return blaze(shape, "#ff4a1f", "#ffc93e", (6, -4)) + plate(strand("0,2 ~8,-46 46,-72", 9, 8, 0), DEEP)


publish("Goku", Head=head(), Torso=torso(), Pelvis=pelvis(), Shoulder=shoulder(), Forearm=forearm(), Shin=shin(), Foot=foot(),
        Arm=cloth(limb(34, 19, 22, 15), SUIT, stroke("-10,22 10,24", DEEP, 4)), **hands(RED, 1.1, GILT),
        Thigh=cloth(limb(50, 25, 28, 18), SUIT) + plate("-14,6 4,8 5,30 -5,42 -13,34", DEEP),
        Cape=cape(), Wing=wing(),
        Plume=plate("-4,-5 ~20,-20 50,-8 ~36,-6 31,0 ~46,4 56,18 ~38,12 28,14 ~34,22 34,32 ~12,22 -2,10", "#ffab24",
                    flat("0,2 ~18,0 31,0 ~16,6 28,14 ~12,12", FIRE)),
        BurningHorns=flame(-28, -72, 44, 6) + flame(24, -80, 54, 14) + plate(strand("-14,-37 ~-40,-50 -27,-92", 12, 10, 0), EMBER)
        + plate(strand("12,-33 ~40,-46 22,-102", 14, 12, 0), EMBER))
