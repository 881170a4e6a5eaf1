"""The lantern-headed automaton."""
from Figures.Art.inking import *

COPPER, PATINA, CHINA, IRON = "#d9793a", "#2f5f78", "#f2eee2", "#2a2b45"


def head():
    glass = "-21,-42 19,-42 14,-8 -16,-8"
    eyes = flat("-7,-30 3,-33 2,-21 -6,-21", IRON) + flat("-18,-32 -13,-30 -13,-21 -16,-21", IRON)
    return (rod("0,6 0,-4", IRON, 8) + halo(-1, -26, 40, ELECTRIC, .5) + plate(glass, ELECTRIC, lamp(glass, ELECTRIC), eyes)
            + rod("9,-42 7,-8", PATINA, 2) + rod("-21,-42 -16,-8", PATINA, 2) + rod("19,-42 14,-8", PATINA, 2)
            + plate("-20,-10 18,-10 11,0 -13,0", PATINA) + rod(ring(-1, -69, 5.5), BRASS, 2.4)
            + plate("-30,-39 ~-12,-48 -6,-63 4,-63 ~10,-48 28,-39", PATINA, stroke("-30,-40 28,-40", BRASS, 5)))


def winding(y, radius, colour=COPPER):
    return rod(f"{-radius},{y - 2} ~0,{y + 6} {radius},{y - 3}", colour, 5.4)


def torso():
    coil = joined(winding(y, 10 - y * .24) for y in range(2, -52, -7))
    return (plate("-20,-56 20,-56 8,6 -8,6", IRON) + coil + plate(oval(0, -58, 30, 10), PATINA, stroke("-30,-56 ~0,-44 30,-56", BRASS, 3))
            + ball(-7, -36, 9.5, BRASS, lamp(oval(-7, -36, 6), ELECTRIC), flat("-6,-41 -10.5,-35 -7.5,-35 -8,-31 -3.5,-37 -6.5,-37", IRON)))


def insulator(count, radius):
    """A stack of china discs that stands on the origin."""
    return (joined(plate(oval(0, -index * 7, radius - index * 2.2, 4.6), CHINA) for index in range(count)) + ball(0, -count * 7 - 1, 4.4, COPPER))


def lightning_rod():
    prongs = rod("-13,-128 -13,-112 ~-13,-100 0,-100 ~13,-100 13,-112 13,-128", COPPER, 3)
    return (rod("0,74 0,-112", IRON, 4) + ball(0, 76, 4.5, COPPER) + insulator(3, 10).at(0, -68) + prongs + plate("0,-152 5,-118 0,-106 -5,-118", BRASS)
            + trim("-13,-128 -7,-134 -4,-126 3,-135 7,-127 13,-130", ELECTRIC, 1.3))


def floating_rings(start, end):
    """The part of each ring between two bearings, so that they can pass both behind the body and before it.

    A ring is a copper band with a seam of current: the far half shows its dark inside, the near half its lit face."""
    far = start < 0

    def part(y, radius):
        depth = 6 + radius * .09
        top = placed(arc(0, 0, radius, start, end), 0, y, -5, (1, .22))
        bottom = placed(arc(0, 0, radius, end, start), 0, y + depth, -5, (1, .22))
        seam = placed(arc(0, 0, radius, start + 8, end - 8), 0, y + depth * .5, -5, (1, .22))
        if far:
            return plate(top + bottom, shade(COPPER, .45), stroke(seam, shade(COPPER, .7), 1.2))
        studs = joined(lamp(oval(*point, 1.8), ELECTRIC) for point in seam[2::4])
        return plate(top + bottom, COPPER, trim(seam, ELECTRIC, 1.1)) + studs

    return joined(part(y, radius) for y, radius in ((46, 66), (16, 58), (-14, 49), (-140, 38), (-160, 28), (-178, 18)))


def beacon():
    def ray(spread, colour, opacity):
        fade = gradient((colour, 0), (colour, opacity), start=(0, 0), end=(1, 0))
        return Art(path(f"M0 -6L-150 -{spread}V{spread}L0 6Z", fade), "", points(f"-150,-{spread} 0,{spread}"))

    rays = ray(44, ELECTRIC, .55) + ray(16, WHITE, .9)
    return rays + rays.flipped() + halo(0, 0, 60, ELECTRIC, .7) + halo(0, 0, 26, WHITE, .95)


publish("Zeus", Head=head(), Torso=torso(), Weapon=lightning_rod(), Beacon=beacon(), RingsBehind=floating_rings(-90, 90), RingsBefore=floating_rings(90, 270),
        **hands(BRASS, .92, IRON), Pelvis=plate("-12,-8 12,-8 ~22,2 27,22 ~0,30 -26,22 ~-22,2", PATINA, stroke("-27,20 ~0,28 28,20", BRASS, 6), trim("-15,8 -8,4 -5,13 3,5 7,13 15,8", ELECTRIC, 1.2)),
        Shoulder=insulator(4, 16).at(5, -6, 32) + ball(0, 0, 10, IRON), Arm=rod("0,0 0,36", IRON, 7),
        Forearm=ball(0, 0, 7, BRASS) + plate("-6,4 6,4 9,36 -9,36", PATINA) + joined(winding(y, 8.5) for y in (28, 21, 14)),
        Thigh=rod("0,0 0,50", IRON, 9) + insulator(3, 11).at(0, 22, 180),
        Shin=plate("-6,4 6,4 ~7,34 14,52 -14,52 ~-7,34", PATINA, stroke("-15,49 15,49", BRASS, 5), trim("0,16 0,36", ELECTRIC, 1.2)) + ball(0, 0, 8.5, BRASS),
        Foot=plate("-10,-1 10,-1 17,11 -27,11 ~-24,1", IRON, flat("-28,0 -16,0 -15,12 -28,12", COPPER)))
