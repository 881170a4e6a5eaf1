"""The scorpion queen's wasp."""
from Figures.Art.inking import *

YELLOW, CHITIN = "#e8d23a", "#173d3c"


def wasp():
    abdomen = plate(strand("6,2 ~34,22 -6,32", 8, 24, 22, 6), YELLOW, *(stroke(band, CHITIN, 4.5) for band in ("4,14 28,0", "6,19 34,24", "6,20 14,42")))
    feelers = rod("-20,-14 ~-24,-28 -35,-27", CHITIN, 1) + rod("-8,4 -15,13 -21,12", CHITIN, 1.6)
    return (plate(strand("-4,32 -32,27", 6, 0), TOXIC) + abdomen + feelers + ball(-1, -3, 12, "#2c8a5c")
            + plate("-10,-12 ~-22,-22 -28,-8 -27,5 ~-10,4", YELLOW) + lamp(oval(-20, -7, 3.6, 5.6, 20), TOXIC))


publish("KrobelusPet", Body=wasp(),
        Wing=joined(flat(oval(*polar(0, 0, 22, turn), 8, 22, turn), "#d8ffe8", .5) for turn in (14, 32, 50)) + stroke(ring(*polar(0, 0, 22, 32), 8, 22, 32), WHITE, 1),
        Crest=halo(-14, -20, 30, TOXIC) + joined(shard(-18, -13, 24 - abs(turn - 10) * .2, 8, turn, TOXIC) for turn in (-22, 42, 10)))
