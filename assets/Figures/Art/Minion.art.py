"""The small one-eyed sentry robot."""
from Figures.Art.inking import *

HULL, JOINT, AMBER = "#9aa4c4", "#33334a", "#ffb02e"

publish("Minion", **hands(JOINT, 1, AMBER),
        Head=rod("10,-36 17,-56", JOINT, 2) + lamp(oval(17, -58, 3.4), AMBER)
        + plate("-26,-4 ~-30,-42 0,-42 ~28,-42 24,-4 ~0,4", HULL, stroke("-30,-19 28,-21", JOINT, 13)) + ball(-12, -20, 12, JOINT, lamp(oval(-13, -20, 7), AMBER)),
        Torso=rod("0,4 0,-12", JOINT, 14) + plate("-22,-40 22,-40 17,-8 -17,-8", HULL, *(stroke(f"{x},-8 {x + 8},-20", AMBER, 4) for x in (-18, -8, 2, 12))),
        Pelvis=plate("-22,-8 22,-8 14,18 -14,18", HULL), Shoulder=ball(0, 0, 10, AMBER), Arm=rod("0,0 0,24", JOINT, 7),
        Forearm=plate(limb(20, 13, 18, 17), HULL), Thigh=rod("0,0 0,50", JOINT, 12),
        Shin=plate("-11,2 11,2 18,52 -18,52", HULL) + ball(0, 0, 12, AMBER), Foot=plate("-16,-3 18,-3 20,11 -34,11 ~-32,-3", JOINT))
