"""The orchid mantis duellist."""
from Figures.Art.inking import *

SHELL, PINK, WINE, JOINT = "#ffe3e4", "#f4678c", "#a3174a", "#47142f"


def head():
    jaws = plate(strand("-19,-6 ~-25,2 -17,8", 5, 4, 0), WINE) + plate(strand("-9,-5 ~-6,4 -14,9", 6, 4, 0), WINE)
    return (plate(limb(16, 10, 10, 13), JOINT).at(2, -12) + plate("-17,-36 ~-28,-52 -32,-42 ~-34,-28 -24,-20", WINE, lamp("-30,-42 -23,-31 -25,-24 -31,-31", BLOOD))
            + jaws + plate("-25,-34 ~-8,-44 14,-38 ~14,-20 -3,-9 -15,1 -22,-10", SHELL, flat("-14,-42 -5,-42 -14,-16", PINK), stroke("-21,-11 -14,-8 -5,-11"))
            + plate("-6,-23 ~-2,-42 24,-52 ~26,-28 8,-19 ~-1,-17", WINE, lamp("-2,-24 ~4,-36 20,-45 ~18,-28 6,-22", BLOOD), stroke("7,-33 6,-25", INK, 2.4)))


def torso():
    rings = joined(plate(placed("-9,-7 9,-8 7,3 -2,7 -8,3", 0, y, 0, size), PINK) for y, size in ((0, .9), (-10, .95), (-20, 1.1)))
    return (rings + plate("-8,-62 12,-66 ~28,-84 30,-78 ~30,-62 20,-52", PINK)
            + plate("-20,-60 -4,-57 16,-63 ~25,-50 14,-36 ~6,-28 -4,-16 ~-12,-28 -20,-38 ~-28,-50", SHELL,
                    flat("-22,-44 -6,-34 20,-48 14,-30 -4,-12 -20,-30", PINK), trim("-17,-52 -6,-42 9,-53", BLOOD)))


def sickle(colour, edge):
    teeth = joined(plate(placed("0,-4 -10,-3 0,5", x, y, turn), WINE) for x, y, turn in ((-3, 17, 0), (-5, 28, 14), (-10, 39, 28)))
    return (teeth + plate("-6,-2 7,-4 ~20,26 4,50 ~-10,68 -36,72 ~-14,56 -7,38 ~-1,18", colour, trim("8,4 ~16,28 2,48 ~-10,63 -28,69", edge, 1.5))
            + ball(0, 0, 7, PINK))


def abdomen():
    body = strand("0,0 ~34,26 62,-8", 14, 30, 28, 18, 0)
    return plate(body, SHELL, *(stroke(band, PINK, 5) for band in ("18,-8 6,24", "29,-6 26,30", "37,-8 48,26", "45,-12 62,12")))


def wing_case():
    return plate("-3,-3 ~30,4 ~48,44 52,86 ~14,64 ~-4,30", PINK, flat("0,0 ~30,30 52,86 ~14,64 ~-4,30", WINE), stroke("0,0 ~30,30 52,86"))


def open_wings():
    veil = blaze("0,0 ~30,-66 82,-92 ~92,-70 88,-58 ~112,-50 114,-30 ~104,-20 98,-14 ~108,6 98,22 ~86,22 78,20 ~76,40 60,46 ~24,30", BLOOD, "#ffb3c6")
    veins = joined(stroke([(0, 0), end], WINE, 1.2) for end in points("88,-58 98,-14 78,20"))
    return veil + veins + wing_case().at(0, 0, -118, 1.15).inked()


publish("Hulk", Head=head(), Torso=torso(), Fist=sickle(SHELL, BLOOD), Palm=sickle(SHELL, BLOOD).at(0, 0, -25),
        Pelvis=plate("-8,-10 8,-10 ~20,-2 15,10 -2,20 -15,8 ~-16,-2", SHELL, flat("-16,4 -2,12 18,4 14,24 -12,24", PINK)),
        Shoulder=plate("-8,2 ~-8,-10 4,-10 27,-19 ~22,0 12,8 ~0,13", SHELL, flat("10,-14 30,-22 16,10", PINK)),
        Arm=plate(limb(36, 10, 12, 8), JOINT),
        Forearm=joined(plate(placed("0,-4 -11,4 0,5", -6, y), WINE) for y in (8, 17, 26))
        + plate("-5,-4 4,-6 12,-16 ~17,12 6,36 -5,36 ~-11,14", SHELL, flat("5,-8 16,-20 16,38 2,38 ~10,12", PINK)),
        Thigh=plate("2,4 ~28,14 ~22,38 3,46", PINK) + plate(limb(50, 15, 20, 9), SHELL, flat("-12,38 12,32 12,58 -12,58", PINK)),
        Shin=joined(plate(placed("0,-3 11,-6 0,5", 3, y), WINE) for y in (16, 27, 38)) + plate(limb(50, 10, 11, 6), WINE)
        + plate("-13,-15 4,-4 5,6 -3,18 -9,4", SHELL),
        Foot=plate(strand("0,1 ~10,2 14,11", 7, 5, 1), WINE) + plate("-4,-3 4,-2 3,8 -10,7 -28,11 ~-20,-1", SHELL),
        Antenna=plate(strand("0,0 ~-4,-34 16,-44 ~30,-50 44,-44", 3.4, 2.4, 2, 1), PINK), Abdomen=abdomen(), WingCase=wing_case(),
        OpenWings=open_wings(), GreatSickle=halo(0, 60, 56, BLOOD, .4) + sickle(BLOOD, "#ffd0da").at(scale=(1.5, 1.75)))
