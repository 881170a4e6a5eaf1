"""The scorpion queen."""
from Figures.Art.inking import *

CHITIN, DARK_CHITIN, GILT, SKIN, SILK = "#2c8a5c", "#173d3c", "#e8c04a", "#d8e8b8", "#6a2a78"


def pincer(colour):
    """Hangs from the origin, open at its lower end."""
    return (plate("-3,22 ~-22,30 -14,58 -7,66 ~-10,48 -5,44 -8,40 0,34", GILT)
            + plate("-8,-4 8,-4 ~26,14 22,42 ~18,66 0,78 ~8,62 4,56 8,52 3,46 5,38 ~-4,36 -13,28 ~-18,10", colour, trim("8,8 ~18,28 13,52", TOXIC)))


def head():
    face = plate("-17,-30 10,-30 ~11,-8 -2,-2 -11,2 ~-18,-8", SKIN, flat("-14,-7 -10,-8.5 -5,-7 -10,-4", SILK), stroke("-12,-17 -13.5,-12 -11,-11.5", width=.9),
                 flat("-9,-19 ~-3,-26 8,-26 ~3,-16", INK), flat("-14,-19 -19,-24 -19,-18", INK), trim("-5,-20.5 2,-22.5", TOXIC, 1.3))
    return (plate(limb(14, 9, 9, 11), SKIN).at(0, -8) + cloth("0,-38 ~26,-42 24,-16 ~24,-2 32,8 ~12,8 4,-10", SILK)
            + pincer(DARK_CHITIN).at(-10, -34, 156, (.42, .5)) + face
            + plate("-20,-27 ~-16,-43 0,-42 ~16,-40 15,-22 8,-6 6,-27 -4,-29 -12,-22", CHITIN, stroke("-20,-27 -12,-22 -4,-29 6,-27 8,-6", GILT, 4))
            + pincer(CHITIN).at(6, -35, 202, (-.48, .56)) + plate("-12,-50 -7,-32 -12,-25 -17,-32", GILT) + lamp(regular(-12, -32, 3, 4), TOXIC))


def torso():
    collar = plate("-4,-56 ~8,-70 14,-88 20,-74 34,-82 30,-68 42,-68 ~30,-56 16,-50", DARK_CHITIN, stroke("14,-88 20,-74 34,-82 30,-68 42,-68", GILT, 4))
    bands = joined(plate(placed("-10,-7 -3,-4 10,-8 9,3 -3,8 -9,3", 0, y, 0, size), DARK_CHITIN) for y, size in ((0, 1.1), (-10, .95), (-20, 1.05), (-30, 1.25)))
    return (collar + bands + plate("-13,-58 -3,-55 14,-61 ~22,-48 13,-34 -4,-24 -17,-33 ~-27,-42 -18,-51", CHITIN, stroke("-21,-38 ~-10,-32 -6,-44 ~2,-32 18,-42", GILT, 2))
            + plate("-12,-63 9,-65 12,-58 -5,-47 -14,-57", GILT) + lamp(regular(-5, -53, 3.6, 4), TOXIC))


def pelvis():
    return (cloth("-13,-8 13,-8 16,8 0,15 -14,8", DARK_CHITIN) + cloth("-11,0 2,0 ~4,30 0,50 -6,62 -12,50", SILK, stroke("-12,48 -6,58 0,48", GILT, 2.4))
            + joined(plate(placed("-7,-6 8,-8 ~18,4 19,20 ~4,18 -4,8", x, y, 0, size), colour) for x, y, size, colour in ((12, 20, .9, DARK_CHITIN), (10, 9, 1, CHITIN), (7, -2, 1.05, CHITIN)))
            + plate("-9,-8 ~-20,0 -22,16 ~-12,12 -8,2", CHITIN) + plate("-13,-10 -4,-6 12,-11 12,-5 -4,4 -14,-4", GILT))


def tail():
    spine = points("0,0 ~74,4 82,-72 ~88,-150 26,-160")
    segments = Art()
    for index in range(0, 18, 2):
        (x, y), (next_x, next_y) = spine[index], spine[index + 2]
        length, half = math.dist((x, y), (next_x, next_y)) + 4, 12.5 - index * .27
        shape = f"-2,{-half * .6} ~{length * .5},{-half * 1.2} {length},{-half} {length + 2},{half * 1.35} ~{length * .5},{half * 1.05} -2,{half * .6}"
        segment = plate(shape, CHITIN, stroke(f"{length - 1},-20 {length + 1},20", GILT, 4))
        segments = segment.at(x, y, math.degrees(math.atan2(next_y - y, next_x - x))) + segments
    sting = plate(strand("14,-160 ~-10,-164 -20,-140", 13, 7, 0), GILT) + plate(oval(24, -159, 17, 13, 8), DARK_CHITIN, lamp(oval(23, -160, 9, 6, 8), TOXIC))
    return sting + segments + lamp("-21,-136 ~-17,-129 -21,-128 ~-25,-129", TOXIC)


publish("Krobelus", Head=head(), Torso=torso(), Pelvis=pelvis(), Tail=tail(), Pincer=pincer(CHITIN).at(0, 8, 0, 1.12), **hands(DARK_CHITIN, .8, GILT, GILT),
        Shoulder=plate("-9,3 ~-9,-11 4,-10 ~16,-10 26,-22 ~26,2 12,11 ~0,13", CHITIN, stroke("-9,4 ~0,13 12,11 ~26,2 26,-22", GILT, 4)),
        Arm=plate(limb(35, 11, 12, 9), SKIN, stroke("-8,20 8,20", GILT, 3)),
        Forearm=plate("-6,0 3,-4 12,-14 ~15,12 6,34 -6,34 ~-10,14", CHITIN, stroke("-8,31 8,31", GILT, 5), trim("2,6 1,20", TOXIC, 1.2)),
        Thigh=plate(limb(50, 19, 22, 12), DARK_CHITIN, stroke("-12,24 0,30 12,22", CHITIN, 2), stroke("-12,34 0,40 12,32", CHITIN, 2)),
        Shin=plate("-7,0 7,-2 ~13,14 14,28 7,25 4,52 -4,52 ~-10,20", CHITIN, trim("0,18 0,38", TOXIC, 1.2)) + plate("-13,-20 3,-4 4,4 -4,14 -10,3", GILT),
        Foot=plate("-5,-4 5,-4 8,11 4,11 0,5 -8,11 -27,11 ~-16,2", DARK_CHITIN, flat("-28,2 -15,2 -13,12 -28,12", GILT)))
