"""The legless moth seer."""
from Figures.Art.inking import *

ROBE, WING, DUSK, FUR, MOON = "#4b2f96", "#8d62dc", "#271a55", "#e6dcff", "#ffd98a"
FORE_WING = "0,0 ~20,-62 70,-88 ~104,-102 124,-92 ~112,-74 116,-60 ~102,-50 104,-36 ~88,-28 86,-14 ~44,8 4,8"
HIND_WING = "0,0 ~50,-10 80,6 ~92,24 78,42 ~70,56 74,72 ~80,92 94,102 ~66,100 56,68 ~22,56 0,12"
ROBE_HEM = "-15,-6 15,-6 ~30,30 30,58 ~32,80 52,98 ~30,96 20,80 ~18,96 26,110 ~4,100 -2,78 -8,90 ~-28,50 -20,20"


def eye(x, y, size, lit):
    iris = halo(x, y, size * 2.2, "#f0c8ff", .9) + lamp(oval(x, y, size * .7), "#ff8af0") if lit else flat(oval(x, y, size * .62), "#ff8ad8")
    return (flat(placed("-16,0 ~0,-20 16,0 ~0,20", x, y, -28, size / 9), MOON) + flat(placed("-13,0 ~0,-16 13,0 ~0,16", x, y, -28, size / 9), VOID)
            + iris + flat(oval(x, y, size * .18, size * .5), VOID))


def wings(lit):
    def wing(shape, colour, vein_ends, spot):
        veins = (stroke([(0, 2), end], DUSK, 1.2) for end in points(vein_ends))
        edge = points(shape) + points(shape)[:1]
        return cloth(shape, colour, *veins, stroke(edge, DUSK, 15), stroke(edge, FUR, 5), eye(*spot, lit))

    return wing(HIND_WING, shade(WING, .15), "80,14 74,46 50,62", (52, 24, 10)) + wing(FORE_WING, WING, "110,-90 116,-60 104,-36 80,-12", (72, -52, 14))


def antenna():
    barbs = (stroke([(x, y), (x + side * 12 - 2, y + side * 7 - 7)], shade(MOON, .5), .9) for x, y in points("0,0 ~2,-34 28,-52")[2:] for side in (-1, 1))
    return plate(strand("0,0 ~2,-34 28,-52", 2, 4, 15, 16, 11, 0), MOON, *barbs, stroke("0,0 ~2,-34 28,-52", shade(MOON, .6), 1.2))


def head():
    mask = plate("-19,-28 ~-8,-40 6,-29 ~8,-10 -10,2 ~-22,-10", "#f3ecff", flat(oval(-2, -19, 6.5, 4.6, -30), VOID), flat(oval(-17, -19, 3.4, 4.6, -20), VOID))
    return (cloth("-22,-26 ~-18,-46 2,-44 ~24,-40 21,-14 16,2 -14,2", DUSK) + mask + lamp(oval(-2, -19, 4, 2.4, -30), DARK) + lamp(oval(-17, -19, 1.6, 2.4, -20), DARK)
            + lamp("-10,-34 -7.5,-29.5 -10,-25 -12.5,-29.5", "#ff8ad8"))


def torso():
    ruff = [(x * 1.0, -56 + y * .56) for x, y in star(0, 0, 32, 24, 13)]
    return (cloth("-18,-54 18,-54 ~16,-24 12,-10 15,8 -15,8 -12,-10 ~-20,-28", ROBE, flat("-11,-50 2,-50 -1,10 -9,10", DUSK), stroke("-11,-50 -9,10", MOON), stroke("2,-50 -1,10", MOON))
            + cloth(ruff, FUR) + plate("-10,-38 ~-20,-26 -7,-19 ~2,-18 4,-27 ~-4,-21 -9,-27 ~-12,-32", MOON))


def smoke():
    chance = seeded("starry smoke")
    shape = "-16,-8 16,-8 ~34,20 52,30 ~44,38 36,38 ~52,70 86,78 ~64,92 44,82 ~48,104 66,114 ~24,116 8,88 ~2,98 6,108 ~-22,90 -20,62 ~-30,66 -36,76 ~-36,30"
    stars = (flat(star(chance.uniform(-22, 44), chance.uniform(6, 96), size, size * .3, 4), WHITE) for size in (2, 3, 5, 2, 4, 2, 3) * 3)
    return halo(10, 50, 70, DARK, .5) + plate(shape, "#1c1048", halo(14, 70, 56, "#d05aff", .8), *stars, trim(points(shape)[2:], DARK, 2))


publish("Dark1", Head=head(), Torso=torso(), Antenna=antenna(), Wings=wings(False), LitWings=wings(True), Smoke=smoke(), **hands(FUR, .74, claws=FUR),
        Pelvis=cloth("-15,-12 14,-13 16,-2 -4,5 -16,-2", MOON) + lamp(regular(-5, -4, 3.6, 4), DARK),
        Robe=cloth(ROBE_HEM, ROBE, flat("-9,-6 -1,-6 ~6,40 -2,78 -8,90 ~-16,40", DUSK), stroke("-1,-6 ~6,40 -2,78", MOON), stroke("-9,-6 ~-16,40 -8,90", MOON),
                   flat("10,10 ~22,50 20,80 ~12,50", VOID, .4), stroke("52,98 ~30,96 20,80 ~18,96 26,110 ~4,100 -2,78", WING, 7)),
        Shoulder=cloth(star(1, 0, 12, 9, 8), FUR), Arm=cloth(limb(33, 13, 14, 13), ROBE),
        Forearm=cloth("-7,-2 ~0,-9 7,-2 ~14,16 30,38 ~10,28 -9,32", ROBE, stroke("30,37 ~10,27 -9,31", MOON, 5)))
