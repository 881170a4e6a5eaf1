"""The blue crystal knight with antlers."""
from Figures.Art.inking import *

BLUE, PALE, NAVY, SNOW = "#3a8ff0", "#aeeeff", "#22306e", "#eef8ff"


def antler(colour):
    tines = ("5,-10 ~-6,-18 -8,-32", "14,-21 ~9,-34 12,-48", "13,-20 ~28,-17 38,-23", "24,-31 ~36,-32 46,-41")
    return joined(plate(strand(tine, 7, 5, 0), colour) for tine in tines) + plate(strand("0,0 ~6,-17 20,-27 ~32,-38 31,-62", 9, 8, 6, 0), colour)


def head():
    visor = flat("-25,-27 -14,-21 8,-28 5,-18 -14,-12 -25,-18", VOID)
    return (cloth(limb(10, 16, 16, 18), NAVY).at(2, -4) + antler(shade(PALE, .2)).at(-10, -36, -8, (-.72, .86))
            + shard(12, -18, 26, 12, 98, BLUE)
            + crystal("-20,-34 -8,-45 10,-43 19,-27 14,-7 -2,1 -16,8 -23,-12", BLUE, visor, peak=(-11, -24))
            + crystal("-23,-17 -14,-12 5,-18 2,-5 -16,9", PALE, peak=(-14, -6))
            + antler(PALE).at(8, -35, 4, .92) + shard(-14, -25, 26, 9, -4, PALE)
            + lamp("-10,-19 4,-24 2,-19.5 -10,-15.5", ICE) + lamp("-22,-23 -17,-19.5 -17,-16.5 -22,-19.5", ICE))


def torso():
    fur = "-27,-58 -22,-68 -12,-62 4,-66 14,-76 19,-68 30,-70 27,-60 32,-54 20,-53 16,-46 6,-51 -6,-44 -12,-52 -24,-49"
    return (cloth("-18,-34 18,-36 ~11,-14 13,4 ~0,12 -13,4 ~-12,-14", NAVY)
            + crystal("-14,-16 12,-18 9,-4 -5,3 -13,-4", shade(BLUE, .15))
            + crystal("-22,-58 18,-60 27,-44 15,-22 -7,-10 -23,-25 -30,-42", BLUE, peak=(-10, -36))
            + cloth(fur, SNOW) + halo(-10, -33, 17, ICE)
            + joined(trim([polar(-10, -33, 8, turn), polar(-10, -33, 8, turn + 180)], ICE, 1.4) for turn in (0, 60, 120)))


def pelvis():
    return (cloth("-15,-8 15,-8 17,8 0,16 -16,8", NAVY) + crystal("-18,-5 -8,-2 -13,30 -23,14", shade(BLUE, .2))
            + crystal("4,-4 17,-7 28,12 24,34 8,16", BLUE) + crystal("-13,-2 4,-2 5,18 -6,42 -14,18", PALE)
            + crystal("-17,-10 -5,-7 16,-11 17,-3 -5,3 -18,-3", NAVY) + lamp(regular(-5, -3, 4.5, 4), ICE))


def spires():
    spots = ((4, 10, 86, 24, 84), (-14, 0, 92, 26, -32), (6, 4, 122, 30, 56), (0, 0, 140, 34, 27))
    return halo(20, -30, 90, ICE, .4) + joined(shard(*spot, "#7fdcff") for spot in spots) + shard(8, 14, 58, 18, 112, PALE)


publish("GreenArrow", Head=head(), Torso=torso(), Pelvis=pelvis(), Spires=spires(), **hands(BLUE, 1.02, PALE),
        Shoulder=shard(4, -4, 30, 12, 22, PALE) + shard(10, 0, 32, 12, 66, PALE) + crystal("-13,-2 -5,-14 12,-13 23,4 14,19 -8,12", BLUE),
        Arm=cloth(limb(34, 17, 20, 14), NAVY),
        Forearm=shard(5, 20, 38, 13, 20, PALE) + crystal("-8,-5 8,-5 13,12 9,33 -9,33 -13,12", BLUE, trim("0,10 0,25", ICE)),
        Thigh=cloth(limb(50, 23, 26, 17), NAVY) + crystal("-13,8 5,12 6,30 -4,44 -13,32", shade(BLUE, .15)),
        Shin=shard(5, 40, 28, 11, 36, PALE) + crystal("-10,0 10,0 15,18 8,52 -9,52 -13,22", BLUE, trim("0,20 0,40", ICE))
        + crystal("-17,-22 -1,-8 6,2 -6,17 -15,4", PALE),
        Foot=crystal("-9,-4 8,-4 12,11 -32,11 -18,1", BLUE, peak=(-8, 4)),
        Tabard=cloth("-10,0 10,-4 ~24,30 44,62 28,58 26,80 14,64 2,76 ~-6,40", "#2a55b8",
                     stroke("44,62 28,58 26,80 14,64 2,76", PALE, 6), flat("0,0 14,64 2,76 -8,30", VOID, .3)),
        Crown=halo(0, -62, 52, ICE, .5) + joined(shard(*polar(-1, -24, 16, turn), 74 - abs(turn) * .5, 15, turn, "#d8f8ff")
                                                 for turn in (-62, 62, -40, 40, -19, 19, 0)))
