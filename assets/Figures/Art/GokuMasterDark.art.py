"""The black machine replica of the elder knight."""
from Figures.Art.inking import *

BLACK, GUN, CORE = "#221e40", "#6a6698", "#120f24"


def head():
    beard = crystal("-22,-15 -12,-11 7,-17 4,6 -4,12 -12,36 -22,8", GUN, *(stroke(f"{x},-6 {x},{y}", CORE, 1.8) for x, y in ((-17, 8), (-11, 16), (-4, 6))), peak=(-12, 0))
    return (rod("2,4 2,-6", CORE, 12) + crystal("8,-34 36,-58 20,-24", GUN) + crystal("10,-24 38,-30 16,-12", BLACK)
            + crystal("-21,-32 -10,-47 10,-45 20,-26 15,-4 -20,-8 -24,-20", BLACK, flat("-25,-27 -13,-22 12,-29 11,-21 -13,-15 -25,-20", "#07040f"), peak=(-11, -30))
            + beard + crystal("-17,-30 -14,-64 -6,-31 -12,-25", GUN) + trim("-22,-23 -13,-18.5 8,-24.5", DARK, 2.2))


def torso():
    pistons = rod("-12,-26 -9,4", GUN, 3) + rod("13,-26 9,4", GUN, 3) + joined(plate(placed("-7,-4 7,-4 5,4 -5,4", 0, y), CORE, trim(f"-2,{y} 2,{y}", DARK, 1.2)) for y in (2, -7, -16))
    return (pistons + crystal("-25,-62 -6,-57 21,-65 32,-48 16,-24 -7,-15 -23,-26 -33,-46", BLACK, trim("4,-36 16,-40 22,-52", DARK, 1.3), peak=(-9, -40))
            + plate(regular(-6, -33, 10, 6), GUN) + lamp(regular(-6, -33, 5.4, 6), DARK))


def feather(length):
    """A loose blade that points up from the origin."""
    return crystal(f"0,0 -7,-14 -6,{-length * .7} 4,{-length} 8,{-length * .42} 4,{-length * .36} 6,-12", BLACK,
                   trim(f"-5,-14 -4.4,{-length * .7} 3,{4 - length}", DARK, 3.2), peak=(1, -length * .5))


def fan(blades, gap):
    return joined(feather(length).at(*polar(0, 0, gap, turn), turn) for turn, length in blades)


def halo_shards(radius, spans):
    return joined(plate(strand(arc(0, 0, radius, start, end), 2, 8, 8, 7), GUN, trim(arc(0, 0, radius, start + 6, end - 3), DARK, 1.2)) for start, end in spans)


publish("GokuMasterDark", Head=head(), Torso=torso(), **hands(BLACK, 1.02, GUN, GUN),
        Wing=fan(((132, 58), (110, 76), (88, 92), (66, 104), (45, 96)), 34), Wheel=fan([(turn, 78 if turn % 40 else 60) for turn in range(0, 360, 20)], 56),
        Halo=halo_shards(42, ((-120, -44), (-30, 14), (48, 124))) + shard(*polar(0, 0, 46, 30), 14, 7, 50, GUN),
        Core=halo(0, 0, 46, DARK, .9) + lamp(regular(0, 0, 13, 6), DARK) + halo_shards(26, ((0, 70), (120, 190), (240, 310))),
        Pelvis=plate("-14,-8 14,-8 16,8 0,16 -15,8", CORE) + crystal("-15,-4 -8,0 -16,36 -26,18", BLACK) + crystal("5,-3 17,-7 30,20 30,48 10,22", BLACK, trim("14,4 24,26", DARK, 1.2))
        + crystal("-12,-2 3,-2 2,26 -5,50 -12,26", GUN) + crystal("-17,-11 -5,-7 16,-12 17,-3 -5,3 -18,-3", BLACK) + lamp(regular(-5, -3, 3, 4), DARK),
        Shoulder=crystal("0,-10 -6,-32 12,-12", GUN) + crystal("-6,6 30,12 20,20 -4,17", GUN)
        + crystal("-13,2 -8,-14 12,-16 38,-6 35,3 12,4 0,14", BLACK, trim("8,-9 18,-5", DARK, 1.6)),
        Arm=rod("0,0 0,35", CORE, 11) + rod("5,10 4,30", GUN, 2.4),
        Forearm=ball(0, 0, 8, GUN) + crystal("-9,4 6,3 21,-14 14,18 9,35 -9,35 -12,16", BLACK, trim("0,11 0,27", DARK)),
        Thigh=rod("0,0 0,50", CORE, 12) + crystal("-12,0 11,0 14,18 7,40 -8,42 -14,20", BLACK),
        Shin=crystal("-9,4 9,4 20,14 8,40 10,52 -10,52 -12,22", BLACK, trim("0,18 0,40", DARK)) + ball(0, 0, 8, CORE) + crystal("-15,-20 -1,-6 2,4 -7,16 -14,3", GUN),
        Foot=crystal("-8,-3 8,-3 18,11 -32,11 -16,1", BLACK, peak=(-6, 4)))
