"""The hooded reaper."""
from Figures.Art.inking import *

ROBE, LINING, BONE, WRAP = "#5a4668", "#d41f45", "#e9e0d2", "#352846"


def head():
    opening = "-27,-31 ~-8,-36 4,-22 ~8,-6 -10,4 ~-22,-6 -22,-20"
    return (cloth("-33,-30 ~-18,-52 6,-50 ~26,-52 44,-38 ~30,-40 24,-32 ~28,-10 20,4 -12,9 ~-27,-4 -25,-22", ROBE, stroke("8,-42 ~18,-28 14,-6", VOID, 1.4))
            + cloth(placed(opening, 2, 3, 0, 1.16), LINING) + flat(opening, "#07040f") + halo(-10, -17, 17, BLOOD, .45)
            + lamp("-9,-16 1,-22 -1,-15 -6,-13.5", BLOOD) + lamp("-20,-21 -14,-16 -16,-13.5 -19.5,-15.5", BLOOD))


def torso():
    ribs = joined(rod(f"{-6 - wide},{y - 3} ~-8,{y + 3} -6,{y - 2} ~-2,{y + 4} {wide - 2},{y - 4}", BONE, 2.2) for y, wide in ((-36, 13), (-28, 11), (-20, 8)))
    mantle = "-22,-66 ~0,-60 20,-70 ~32,-58 30,-40 22,-46 16,-34 9,-45 -6,-40 -16,-46 -24,-36 ~-30,-54"
    return (cloth("-21,-58 21,-58 ~18,-24 12,-8 14,8 -14,8 -12,-8 ~-22,-28", WRAP, halo(-5, -28, 22, BLOOD, .8)) + ribs + cloth(mantle, ROBE)
            + plate("-9,-56 ~-18,-46 -7,-40 ~1,-40 2,-48 ~-4,-43 -8,-48", BLOOD))


def blade():
    return plate("8,-10 ~-46,-36 ~-92,-4 -104,40 ~-76,2 -44,2 -38,8 -34,1 ~-14,0 6,10", "#cfd0e6",
                 flat("10,-12 ~-46,-38 ~-92,-6 -104,40 ~-84,-8 ~-40,-16 8,0", LINING), trim("-100,33 ~-76,0 -46,0", BLOOD))


def scythe(doubled):
    second = blade().at(4, -112, 0, (-.8, .8)) if doubled else Art()
    return (plate(strand("2,56 4,80", 8, 0), BONE) + rod("2,58 ~-4,-30 4,-116", "#5a3a4a", 5) + joined(stroke(f"-3,{y} 3,{y + 2}", BONE, 2) for y in (-22, -17, 17, 22))
            + second + plate(strand("4,-116 ~10,-128 20,-134", 9, 0), BONE) + blade().at(2, -112) + ball(4, -112, 8, BONE) + lamp(oval(4, -112, 3.6), BLOOD))


def moon():
    craters = (flat(oval(x, y, size), "#b3102f", .55) for x, y, size in ((-30, -22, 11), (22, -36, 7), (38, 4, 12), (-42, 16, 6), (4, -46, 4)))
    return halo(0, 0, 100, BLOOD, .8) + Art(circle(0, 0, 62, radial("#ff9a8a", BLOOD, "#d81840", centre=(.35, .3), radius=.8))) + joined(craters)


def streamer():
    return cloth(strand("0,0 ~26,26 56,18 ~88,8 108,24 ~124,38 146,32", 16, 17, 12, 8, 0), ROBE, trim("0,6 ~26,32 56,24 ~88,12 108,27 ~124,40 146,33", BLOOD, 2))


CLOAK = "-14,-8 10,-10 ~40,20 ~52,70 84,108 66,102 70,128 52,110 48,140 34,116 24,142 16,112 4,128 ~-8,60"
SKIRT = "-16,-6 16,-6 ~30,30 40,80 28,68 24,88 14,66 6,82 0,40 -8,72 -15,58 -26,76 ~-26,30"

publish("Blood1", Head=head(), Torso=torso(), Weapon=scythe(False), TwinScythe=scythe(True), Moon=moon(), Streamer=streamer(), **hands(BONE, .88, claws=BONE),
        Cloak=cloth(CLOAK, ROBE, flat("-14,0 ~20,50 34,116 24,142 4,128 -14,60", LINING), flat("6,0 ~34,50 52,110 ~26,60", VOID, .5)),
        Skirt=cloth(SKIRT, ROBE, flat("-6,0 4,0 6,82 -8,72", LINING), flat("10,6 28,68 24,88 14,40", VOID, .4)),
        Pelvis=cloth("-15,-12 15,-13 17,-2 -4,3 -16,-2", LINING) + rod("-14,-2 ~2,18 18,0", STEEL, 1.6),
        Shoulder=cloth("-11,-2 ~-6,-14 6,-11 ~18,-8 24,16 14,11 11,24 3,13 -5,20 -8,10", ROBE) + plate(strand("4,-8 ~14,-12 17,-26", 8, 0), BONE),
        Arm=cloth(limb(37, 14, 15, 14), ROBE),
        Forearm=plate(limb(14, 6, 6, 6), BONE).at(0, 22) + cloth("-7,-2 ~0,-9 7,-2 ~14,14 28,36 16,29 14,40 6,27 -1,32 -9,25", ROBE, stroke("28,36 16,29 14,40 6,27 -1,32 -9,25", LINING, 5)),
        Thigh=cloth(limb(50, 19, 19, 13), WRAP),
        Shin=cloth(limb(50, 13, 15, 9), WRAP, *(stroke(f"-9,{y} 9,{y + 5}", "#8d84a0", 2.4) for y in (20, 29, 38))),
        Foot=plate("-6,-4 6,-4 8,11 -30,11 ~-18,2", WRAP))
