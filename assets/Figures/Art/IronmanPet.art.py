"""The alchemist's one-eyed puffball."""
from Figures.Art.inking import *

FLESH, CAP = "#ecdfb8", "#8a45c9"


def puffball():
    cap = plate("-28,-6 ~-26,-32 0,-32 ~28,-32 29,-4 ~0,-18", CAP, *(flat(oval(x, y, 4), shade(TOXIC, .6)) for x, y in points("-14,-20 0,-24 14,-19")))
    eye = plate(oval(-9, 3, 10, 10.5), WHITE, flat(oval(-12, 3, 6), "#4fae2a"), flat(oval(-13, 3, 3), INK), flat(oval(-15, 0, 1.6), WHITE))
    return ball(0, 0, 25, FLESH, *(flat(oval(x, y, 1.8), shade(FLESH)) for x, y in points("10,4 15,11 6,15"))) + eye + cap


publish("IronmanPet", Body=puffball(), Spot=halo(0, 0, 11, TOXIC) + lamp(oval(0, 0, 4), TOXIC),
        Roots=joined(plate(strand(root, 7, 5, 0), FLESH) for root in ("-8,0 ~-12,12 -5,22", "1,0 ~0,18 10,28", "9,0 ~12,10 21,14")),
        Star=halo(0, 0, 62, TOXIC) + plate(star(0, 0, 52, 25, 7), CAP, lamp(star(0, 0, 40, 21, 7), TOXIC)))
