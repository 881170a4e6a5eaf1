"""The white-and-gold elder knight."""
from Figures.Art.inking import *

PEARL, GILT, SASH, SUIT, EMBER = "#f7f2ea", "#f5b52e", "#d8382c", "#5a3040", "#ffc23e"


def head():
    beard = plate("-23,-16 -12,-12 8,-19 ~12,4 -2,18 ~-10,30 -12,46 ~-26,22 -25,0", PEARL, stroke("-13,-6 -13,36", width=1), stroke("-3,-6 ~-2,8 -8,22", width=1), stroke("-20,-4 -19,14", width=1))
    whiskers = plate(strand("-14,-13 ~-30,-14 -32,6", 6, 5, 0), GILT) + plate(strand("-12,-13 ~8,-14 10,10", 7, 6, 0), GILT)
    antlers = joined(plate(strand(curve, 9, 7, 0), GILT) for curve in ("10,-24 ~26,-24 38,-34", "8,-32 ~26,-38 34,-56"))
    return (plate("8,-24 20,-24 28,2 8,0", PEARL, stroke("8,-2 28,0", GILT, 5)) + antlers
            + plate("-20,-30 ~-16,-48 1,-47 ~19,-44 19,-24 14,-6 -21,-8 -23,-20", PEARL, flat("-24,-29 -13,-24 9,-30 7,-19 -13,-13 -24,-18", VOID))
            + beard + whiskers + plate("-25,-34 -19,-32 -21,-46 -15,-41 -12,-64 -6,-42 2,-48 -1,-34 13,-37 10,-29 -13,-23 -24,-28", GILT) + lamp(regular(-12, -34, 3.6, 4), FIRE)
            + lamp("-9,-21 4,-25 3,-21 -8,-18", EMBER) + lamp("-21.5,-24 -16,-21.5 -16.5,-18.5 -21.5,-20.5", EMBER))


def torso():
    scales = (stroke(arc(x + (4 if y % 2 else 0), y, 4, 90, 270), shade(GILT, .4), 1) for y in (-25, -18, -11, -4) for x in range(-20, 20, 8))
    return (plate("-21,-34 21,-36 ~15,-14 17,6 -17,6 ~-15,-14", GILT, *scales)
            + plate("-24,-62 -6,-58 20,-64 ~34,-54 27,-36 16,-24 -7,-18 -24,-27 ~-37,-44", PEARL, stroke("-30,-32 -24,-27 -7,-18 16,-24 27,-36", GILT, 6), trim("4,-36 ~12,-36 17,-44", FIRE, 1.3)))


def pelvis():
    return (cloth("-17,-6 17,-6 20,10 0,18 -18,10", SUIT) + plate("-16,-4 -6,0 -12,42 -28,34", PEARL, stroke("-12,41 -28,33", GILT, 7))
            + cloth("-14,0 3,0 4,54 -5,66 -15,54", SASH, stroke("-14,52 -5,62 4,52", GILT, 2.5), trim(ring(-5, 36, 4), EMBER, 1))
            + plate("3,-2 18,-6 34,36 10,44", PEARL, stroke("10,43 34,35", GILT, 7), stroke("6,18 26,12", GILT, 1.5))
            + cloth("-19,-12 -6,-9 18,-13 20,-2 -6,2 -20,-2", SASH) + ball(-6, -4, 7.5, GILT, lamp(oval(-6, -4, 3.4), FIRE)))


def dragon_head(colour, horn):
    """Looks toward +x."""
    teeth = joined(plate(placed("-2.4,0 2.4,0 0,6", x, 3), WHITE) for x in (17, 23, 29))
    return (plate(strand("0,-10 ~-6,-22 -18,-28", 8, 6, 0), horn) + plate("-6,6 12,8 28,15 24,20 ~4,22 -8,14", shade(colour, .2)) + teeth
            + plate("-14,4 ~-14,-16 2,-15 12,-14 17,-8 27,-8 31,-13 36,-8 34,3 12,4 ~2,16 -12,12", colour, stroke("-6,-2 ~-4,6 4,6", width=1))
            + plate(strand("6,-12 ~4,-24 -4,-33", 7, 5, 0), horn) + flat("4,-10 15,-6 7,-3", VOID) + lamp("6,-8 12,-6 8,-4.6", FIRE))


def burning_ring(radius, tongues):
    fire = joined(flame(*polar(0, 0, radius, turn), 27, turn + 14) for turn in range(0, 360, 360 // tongues))
    return fire + rod(ring(0, 0, radius), GILT, 5) + trim(ring(0, 0, radius), EMBER, 1.2)


def fire_dragon():
    neck = "0,0 ~44,-4 38,-40 ~28,-74 52,-88"
    mane = joined(flame(x, y, 30, -40) for x, y in points(neck)[8::3])
    return mane + plate(strand(neck, 8, 20, 19, 17), FIRE, trim(neck, "#ffe27a", 3.4)) + dragon_head("#ff9a2b", "#fff0b0").at(58, -92, 6, 1.2)


publish("GokuMaster", Head=head(), Torso=torso(), Pelvis=pelvis(), Shoulder=dragon_head(GILT, PEARL), FireDragon=fire_dragon(), **hands(PEARL, 1.08, GILT),
        Ring=halo(0, 0, 70, EMBER, .4) + burning_ring(54, 12), OuterRings=burning_ring(96, 18) + rod(ring(0, 0, 80), GILT, 3),
        Train=cloth("-12,0 14,-4 ~34,36 62,84 ~40,82 32,94 ~14,86 -2,94 ~-10,40", PEARL, flat("-12,0 0,0 ~8,50 20,92 -6,96", SASH), stroke("62,84 ~40,82 32,94 ~14,86 -2,94", GILT, 8)),
        Arm=cloth(limb(35, 20, 23, 17), SASH),
        Forearm=plate("-9,-2 ~0,-9 9,-4 18,-10 ~17,12 11,33 -11,33 ~-14,10", PEARL, trim("0,6 ~6,12 0,15 ~-5,18 0,23", FIRE, 1.2)) + plate("-13,26 13,26 12,35 -12,35", GILT),
        Thigh=cloth(limb(50, 27, 31, 21), SUIT),
        Shin=plate("-12,2 12,0 ~19,16 10,42 13,52 -12,52 -10,42 ~-14,20", PEARL, stroke("-13,48 14,48", GILT, 7), trim("1,20 1,36", FIRE)) + plate("-14,-16 -6,-8 2,-13 8,0 -5,16 -15,4", GILT),
        Foot=plate("-10,-4 10,-4 13,11 -26,11 ~-34,8 -34,-2 ~-26,4 -13,0", GILT))
