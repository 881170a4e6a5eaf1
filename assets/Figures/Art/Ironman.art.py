"""The stooped alchemist under a mushroom cap."""
from Figures.Art.inking import *

CAP, GILL, SKIN, SHAWL, SKIRT, LEATHER, HAIR = "#8a45c9", "#d9c39a", "#ecd9b0", "#3f9e58", "#4a3566", "#8a5530", "#eceaf6"


def flask(colour):
    return (plate("-2.5,-13 2.5,-13 2.5,-4 -2.5,-4", "#cfeee8") + plate("-3,-17 3,-17 2.5,-12 -2.5,-12", LEATHER)
            + ball(0, 0, 7.5, "#cfeee8", lamp("-6,-1 6,-1 ~6,6 0,6.5 ~-6,6", colour)))


def toadstool(colour=CAP):
    return plate(strand("0,0 ~2,-8 0,-15", 7, 5, 5), GILL) + plate("-12,-13 ~-10,-27 0,-27 ~10,-27 12,-13 ~0,-10", colour, lamp(oval(-3, -20, 2.6), TOXIC))


def gills(width, depth, colour):
    ribs = (stroke([(0, 4), polar(0, 0, 120, turn)], shade(colour, .55), 1) for turn in (*range(68, 112, 6), *range(250, 294, 6), 125, 235))
    return plate(oval(0, 0, width, depth), colour, *ribs)


def dome(width, height):
    spots = ((-.55, -.38, 9), (-.08, -.72, 10), (.3, -.36, 11), (.7, -.26, 6), (-.2, -.26, 5), (.42, -.8, 6), (-.84, -.14, 4))
    shape = placed("-100,4 ~-96,-34 -58,-62 ~-34,-104 6,-100 ~46,-98 62,-58 ~98,-30 100,6 ~60,-10 0,-12 ~-60,-12", scale=(width / 100, height / 100))
    return plate(shape, CAP, *(lamp(oval(x * width, y * height, size, size * .66, x * 40), TOXIC) for x, y, size in spots))


def head():
    face = plate("-20,-34 14,-34 ~18,-10 4,-2 ~-8,4 -19,3 ~-22,-2 -18,-6 ~-23,-18", SKIN, flat("-24,-36 18,-36 18,-25 -24,-28", VOID, .35),
                 stroke("-17,-6 ~-8,-2 -1,-9"), stroke("2,-13 ~4,-9 2,-5", width=1), flat("-11,-4.6 -8,-5 -9,-1.5", WHITE))
    goggles = stroke("0,-22 15,-24", LEATHER, 4) + joined(plate(oval(x, -22, wide, 7.4), BRASS) + lamp(oval(x, -22, wide - 2.6, 4.6), TOXIC)
                                                          for x, wide in ((-20, 5.4), (-4, 7.4)))
    return (cloth("4,-34 22,-34 ~30,-18 22,-8 ~14,-2 8,-10", HAIR) + face + goggles + plate("-12,-20 ~-24,-18 -32,-7 ~-22,-8 -12,-10 ~-8,-14", SKIN))


def torso():
    fringe = "-22,-42 ~-4,-38 2,-50 ~26,-60 33,-34 30,-18 24,-24 19,-12 13,-20 5,-9 0,-18 -10,-8 -13,-19 -22,-14 ~-28,-30"
    return (cloth("-20,-36 24,-40 ~28,-10 20,6 ~0,12 -19,6 ~-26,-14", SKIRT)
            + cloth(fringe, SHAWL, stroke("-24,-24 ~0,-18 32,-32", "#d9f27a", 2.2)) + ball(-14, -31, 4.5, BRASS))


def pelvis():
    hem = "-28,-12 28,-12 ~48,20 50,54 36,50 28,62 12,54 -2,64 -16,54 -30,61 -36,50 -47,52 ~-46,16"
    return (cloth(hem, SKIRT, flat("14,0 24,0 36,50 28,62", VOID, .3), flat("26,24 40,22 42,36 28,38", SHAWL))
            + cloth("-24,-4 4,-2 ~8,24 6,44 ~-14,52 -34,42 ~-32,16", GILL) + plate("-30,-14 ~0,-8 30,-14 32,-3 ~0,4 -32,-3", LEATHER)
            + flask(TOXIC).at(-22, 18, 8, 1.4) + flask("#ff7ad9").at(2, 20, -4, 1.25) + flask(ICE).at(25, 15, -16, 1.2))


def basket():
    weave = [stroke(f"-4,{y} 44,{y}", shade(LEATHER, .4), 1.2) for y in (-2, 6, 14, 22)] + [stroke(f"{x},-10 {x},34", shade(LEATHER, .4), 1) for x in (12, 22, 32)]
    return (toadstool("#e8873a").at(34, -8, 30) + flask(TOXIC).at(20, -13, 8, 1.2)
            + plate("0,-8 42,-8 ~42,22 34,32 6,32", "#c08a4a", *weave) + rod("-1,-8 43,-8", LEATHER, 4))


def parasol():
    drips = joined(lamp(oval(x, y, 2.4), TOXIC) for x, y in points("-74,24 -56,36 60,30 80,20 72,44 -84,42"))
    return halo(0, 4, 84, TOXIC, .45) + gills(90, 19, "#c4ff6a") + dome(94, 50).at(0, -7) + drips


publish("Ironman", Head=head(), Torso=torso(), Pelvis=pelvis(), Basket=basket(), **hands(SKIN, .85),
        Gills=gills(56, 11, GILL), Cap=dome(60, 46), Parasol=parasol(),
        Sprouts=toadstool(TOXIC).at(8, 0, 55, .9) + toadstool().at(2, -4, 18, 1.2),
        Braid=joined(cloth(oval(x, y, size, size * 1.3, -20), HAIR) for x, y, size in ((12, 34, 3), (10, 25, 4.5), (6, 15, 5.5), (2, 5, 6))),
        Shoulder=cloth("-10,-2 ~0,-13 12,-4 16,12 8,9 3,16 -3,9 -11,12", SHAWL), Arm=cloth(limb(26, 14, 15, 13), SKIRT),
        Forearm=plate(limb(12, 7, 7, 7), SKIN).at(0, 16) + cloth("-7,-3 ~0,-9 7,-3 16,24 ~2,19 -10,21", SKIRT, stroke("16,23 ~2,18 -10,20", SHAWL, 6)),
        Thigh=cloth(limb(50, 24, 24, 17), SKIRT),
        Shin=cloth(limb(50, 17, 17, 13), SHAWL, *(stroke(f"-10,{y} 10,{y}", "#d9f27a", 5) for y in (10, 22, 34))),
        Foot=plate("-11,-12 12,-12 14,11 -26,11 ~-44,8 -42,-10 ~-32,0 -12,-2", LEATHER, stroke("-12,-10 13,-10", GILL, 6)))
