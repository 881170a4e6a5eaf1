"""The small one-eyed sentry robot: a round hull on piston limbs, striped like a warning sign."""
from Figures.Art.inking import *

HULL, JOINT, AMBER, PLATE = "#9aa4c4", "#33334a", "#ffb02e", "#6f7aa0"


def head():
    visor = plate("-31,-30 ~-32,-10 -20,-8 10,-8 ~16,-19 12,-30", JOINT, flat("-29,-27 8,-27 9,-23 -30,-23", light(JOINT, 0.25)))
    return (rod("12,-40 22,-62", JOINT, 2.4) + lamp(oval(22.5, -64, 3.6), AMBER) + rod("0,6 0,-6", JOINT, 12)
            + plate("-26,-2 ~-32,-46 0,-48 ~30,-46 26,-2 ~0,6", HULL, stroke("-4,-47 ~-8,-24 -4,-3", width=1.1),
                    flat("-27,-6 26,-6 24,2 -24,2", PLATE))
            + visor + ball(-12, -19, 9.5, JOINT, lamp(oval(-13, -19, 6), AMBER))
            + plate(oval(20, -22, 7, 9), PLATE, lamp(oval(20, -22, 2), AMBER)) + rivets("-20,-38 -6,-42 8,-42 20,-36"))


def torso():
    stripes = joined(stroke(f"{x},-12 {x + 9},-24", JOINT, 4.5) for x in (-20, -10, 0, 10))
    return (rod("0,4 0,-12", JOINT, 14)
            + plate("-24,-44 ~-28,-26 -18,-8 18,-8 ~28,-26 24,-44", HULL, flat("-28,-24 28,-24 28,-10 -28,-10", AMBER), stripes,
                    stroke("-26,-24 26,-24", width=1.2))
            + plate("-12,-42 12,-42 10,-30 -10,-30", PLATE, lamp("-6,-39 6,-39 5,-33 -5,-33", AMBER)) + rivets("-19,-40 19,-40"))


def pelvis():
    return (plate("-20,-8 20,-8 17,8 -17,8", JOINT)
            + plate("-22,-6 -2,-6 -4,18 -18,16", HULL, stroke("-20,10 -5,12", AMBER, 3))
            + plate("2,-6 22,-6 18,16 4,18", PLATE))


def shoulder():
    return (ball(0, 0, 9, JOINT)
            + plate("-14,4 ~-16,-14 0,-15 ~16,-14 15,4 ~0,10", HULL, stroke("-15,0 ~0,6 15,0", AMBER, 4), rivets("-8,-8 8,-8")))


def forearm():
    return (ball(0, 0, 7, AMBER)
            + plate("-9,2 ~-11,12 -10,24 10,24 ~11,12 9,2", HULL, flat("-12,14 12,14 12,19 -12,19", AMBER),
                    stroke("-11,16 11,16", JOINT, 1.2))
            + plate("-10,22 10,22 11,28 -11,28", JOINT))


def thigh():
    return rod("0,0 0,46", JOINT, 11) + plate(limb(24, 22, 24, 18), PLATE, stroke("-8,6 -8,20", width=1)).at(0, 6) + ball(0, 0, 8, JOINT)


def shin():
    return (plate("-10,4 10,4 ~12,26 20,50 -20,50 ~-12,26", HULL, flat("-20,40 20,40 20,44 -20,44", AMBER), stroke("-3,10 -5,38", width=1))
            + ball(0, 0, 11, AMBER, lamp(oval(0, 0, 3), WHITE)))


publish("Minion", **hands(JOINT, 1, AMBER), Head=head(), Torso=torso(), Pelvis=pelvis(), Shoulder=shoulder(),
        Arm=rod("0,0 0,24", JOINT, 9) + plate("-6,8 6,8 6,16 -6,16", PLATE), Forearm=forearm(), Thigh=thigh(), Shin=shin(),
        Foot=plate("-16,-3 18,-3 22,11 -36,11 ~-34,-3", JOINT, flat("-37,7 22,7 22,12 -37,12", PLATE)) + plate("-37,11 ~-34,0 -24,-2 -22,11", AMBER))
