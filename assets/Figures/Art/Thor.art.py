"""The iron giant with a furnace in his belly."""
from Figures.Art.inking import *

IRON, SOOT, RUST, HEAT = "#687089", "#33334a", "#c2602f", "#ffb02e"
DOOR = "-42,-14 -42,-42 ~-40,-62 -18,-62 ~6,-62 8,-42 8,-12 ~-16,-7"


def head():
    return (rod("4,-26 4,-36", BRASS, 4) + plate("-16,2 -16,-14 ~-14,-29 0,-29 ~15,-29 16,-14 16,2", IRON, flat("-18,-19 7,-20 6,-10 -18,-10", VOID))
            + lamp("-6,-14 3,-18 3,-12 -6,-12", HEAT) + lamp("-15,-17 -10,-14 -10,-12 -15,-12", HEAT) + rivets("-8,-23 0,-24 8,-23", radius=1.2)
            + plate("-21,-9 -14,-6 -10,-9 -5,-6 0,-9 10,-7 11,5 -19,6", RUST, rivets("-13,1 -4,1 5,1")))


def torso():
    barrel = "-44,-84 ~-6,-104 40,-88 ~62,-60 50,-20 ~42,8 0,12 ~-42,10 -52,-20 ~-62,-58"
    yoke = flat("-62,-70 ~-10,-62 62,-76 62,-110 -62,-110", RUST) + stroke("-62,-70 ~-10,-62 62,-76")
    bars = joined(rod(f"{x},-56 {x},-14", SOOT, 3.4) for x in (-30, -18, -6))
    fire = flat(DOOR, "#8a1c14") + flame(-28, -12, 40, -6) + flame(-6, -12, 44, 8) + flame(-17, -10, 52)
    return (plate(barrel, IRON, yoke, rivets("-46,-75 -32,-73 -16,-72 0,-73 16,-74 32,-77 46,-80", radius=2), stroke("24,-68 ~32,-30 22,10"),
                  rivets("32,-56 34,-42 34,-28 32,-14", radius=1.8))
            + plate(placed(DOOR, 4, 8, 0, 1.22), SOOT) + plate(DOOR, SOOT, fire, bars) + halo(-17, -30, 44, FIRE, .35)
            + plate("-52,-42 -43,-42 -43,-26 -52,-26", BRASS))


def chimney(height):
    top = -height
    return (plate(f"-11,0 -11,{top} 11,{top} 11,0", SOOT, stroke(f"-12,{top + 26} 12,{top + 26}", RUST, 6))
            + plate(f"-12,{top + 8} -17,{top - 8} 17,{top - 8} 12,{top + 8}", IRON) + lamp(oval(0, top - 8, 13, 2), FIRE))


def open_furnace():
    door = plate("-44,-58 -72,-68 ~-80,-40 -72,-4 -44,-14", SOOT, *(trim(f"{x},-56 {x},-16", FIRE, 2) for x in (-54, -65)))
    seams = joined(trim(seam, HEAT, 2.2) for seam in ("-52,-69 ~-10,-62 52,-75", "24,-68 ~32,-30 24,4", "8,-40 18,-46 28,-42", "-18,-64 -12,-78 -18,-90"))
    return door + seams + halo(-17, -36, 66, HEAT, .7) + lamp(DOOR, HEAT) + flame(-20, -16, 62, -16, FIRE, "#fff3b0")


publish("Thor", Head=head(), Torso=torso(), OpenFurnace=open_furnace(), **hands(SOOT, 1.75, RUST),
        Chimneys=chimney(66).at(-22, 0, 4) + chimney(52).at(12, 2, 16), Jets=flame(-17, -78, 84, 4) + flame(29, -60, 76, 16),
        Pelvis=plate("-38,-10 38,-10 36,14 10,26 -14,26 -36,14", SOOT) + plate("-26,0 6,0 2,34 -22,34", RUST, rivets("-17,27 -3,27", radius=2.2)),
        Shoulder=plate("-22,8 ~-24,-24 2,-24 ~30,-22 32,10 ~6,22", IRON, stroke("-22,7 ~6,20 32,9", RUST, 11), rivets("-14,8 -2,12 11,12 24,9", radius=2)),
        Arm=plate(limb(42, 26, 26, 22), SOOT, *(stroke(f"-16,{y} 16,{y}") for y in (22, 28, 34))),
        Forearm=ball(0, 0, 14, RUST) + plate("-16,4 16,4 ~26,22 22,44 -22,44 ~-26,22", IRON, flat("-11,14 9,14 9,31 -11,31", VOID),
                                             *(trim(f"{x},17 {x},28", FIRE, 1.8) for x in (-7, -1, 5)))
        + plate("-24,37 24,37 23,47 -23,47", RUST, rivets("-16,42 -5,42 6,42 17,42")),
        Thigh=plate(limb(50, 38, 38, 30), SOOT, *(stroke(f"-22,{y} 22,{y}") for y in (22, 30, 38))),
        Shin=plate("-19,2 19,2 27,50 -25,50", IRON, stroke("-26,42 28,42", RUST, 9), rivets("-16,42 0,42 17,42", radius=2.2)) + ball(-5, 0, 16, RUST, rivets("-5,0", radius=4)),
        Foot=plate("-22,-6 24,-6 28,11 -44,11 ~-44,-6", SOOT, stroke("-28,-4 -28,11")))
