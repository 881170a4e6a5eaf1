"""The things that items look like, each drawn in a 128 x 128 box. A tier counts from 1."""
from art import *
from treasure import at, shard, sparkle
from UI.glyphs import gear, glyph, stamped, symbol

STEEL = "#b9c0e6"
GLASS = "#cfe6ff"
TIER_COLOURS = ("#9fb2d6", "#5fd469", "#4aa3ff", "#b274ff", "#ffb52b", "#ff4d6a")
FLASKS = ("M52 24H76V44L88 56V108Q88 118 78 118H50Q40 118 40 108V56L52 44Z",
          "M53 24H75V50L101 103Q106 118 90 118H38Q22 118 27 103L53 50Z",
          "M53 24H75V41Q105 51 105 81Q103 119 64 119Q25 119 23 81Q23 51 53 41Z",
          "M52 24H76V36L110 52V92L86 119H42L18 92V52L52 36Z")


def aura(colour, opacity=0.7):
    return circle(64, 64, 64, radial((0.3, colour, opacity), (1, colour, 0)))


def solid(name, colour=WHITE):
    """A closed glyph, filled."""
    return outlined(glyph(name), colour, 9)


def potion(colour, tier, mark=""):
    flask = FLASKS[min(tier, len(FLASKS)) - 1]
    liquid = clip(cel(flask, colour, 0, 8), "M0 66Q32 56 64 64T128 62V128H0Z")
    collar = GOLD if tier >= 3 else STEEL
    return (cel(flask, GLASS, 6, 6, liquid) + cel("M54 7H74L72 22H56Z", "#c98a4b", 5, 4) + cel("M46 20H82V32H46Z", collar, 5, 4)
            + stamped(mark, 64, 90, 38) + line("M58 40V50", WHITE, 4))


def medical_case(colour, tier):
    top = 48 - 8 * tier
    handle = f"M46 {top}V{top - 16}H82V{top}"
    body = f"M{22 - 6 * tier} {top}H{106 + 6 * tier}V104L{96 + 6 * tier} 114H{32 - 6 * tier}L{22 - 6 * tier} 104Z"
    return line(handle, INK, 14) + line(handle, STEEL, 5) + cel(body, colour, 6, 8) + stamped(symbol("Plus", width=20), 64, top / 2 + 57, 58)


def fountain(colour):
    jet = "M64 70Q62 12 40 16Q24 22 24 48"
    return (aura(colour) + mirrored(line(jet, INK, 16), 64) + mirrored(line(jet, light(colour, 0.3), 7), 64)
            + cel("M52 90H76L80 108L98 112V120H30V112L48 108Z", GOLD, 5, 4) + cel("M12 64H116Q108 98 64 98Q20 98 12 64Z", GOLD, 6)
            + stamped(outlined(glyph("Heart"), colour, 10), 64, 81, 30))


def feather(colour):
    vane = "M112 10Q116 44 96 64L84 64L90 72Q78 88 62 92L54 88L54 96Q42 100 32 96Q24 72 40 52L46 60L48 42Q72 14 112 10Z"
    return cel(vane, colour, 6) + line("M16 116Q50 66 92 32", INK, 10) + line("M16 116Q50 66 92 32", light(colour, 0.7), 3.5)


def horn():
    bands = line("M48 66L42 110M72 54L84 100", BLOOD, 7)
    return (cel("M8 66Q58 92 74 26L118 66Q78 124 8 82Z", GOLD, 6, 7, bands)
            + move(outlined(disc(0, 0, 33, 12), "#7a3a2a", 6), 96, 45, 42))


def grail():
    return (aura(GOLD) + path(star(64, 34, 34, 12, 8), "#fff3b0") + cel("M57 78H71V102L92 112V120H36V112L57 102Z", GOLD, 5, 4)
            + cel("M26 34H102Q102 84 64 86Q26 84 26 34Z", GOLD, 6, 8) + cel(regular(64, 58, 14, 4), BLOOD, 4, 4))


def can(colour, half_width):
    left, right = 64 - half_width, 64 + half_width
    return (cel(f"M{left + 6} 12H{right - 6}L{right} 26V106L{right - 6} 118H{left + 6}L{left} 106V26Z", STEEL, 6, 6)
            + cel(f"M{left} 28H{right}V104H{left}Z", colour, 5, 7) + stamped(solid("Bolt", ELECTRIC), 64, 66, 58))


def feast():
    steam = "".join(line(f"M{x} 34Q{x - 9} 25 {x} 19T{x} 6", WHITE, 5, opacity=0.8) for x in (40, 62, 84))
    sticks = "M72 56L116 22M78 60L122 36"
    return (steam + line(sticks, INK, 10) + line(sticks, "#e8b06a", 4) + cel("M20 68Q24 40 60 40Q98 40 104 68Z", GOLD_LIGHT, 5)
            + cel("M10 66H116Q112 98 86 108V118H42V108Q14 98 10 66Z", BLOOD, 6, 8, line("M14 80H114", GOLD, 5)))


def lettering(x, y, size):
    return text("EXP", x, y, size, WHITE, stroke=INK, stroke_width=size / 6)


def book(colour, trim):
    return (cel("M28 96H104V118H34Q22 116 22 104Z", "#fff3d8", 5, 4)
            + cel("M22 22Q22 10 34 10H106V102H34Q22 102 22 108Z", colour, 6, 7, outlined("M16 4H38V110H16Z", trim, 4)) + lettering(71, 68, 36))


def scroll(colour):
    return (cel("M28 22H100V106H28Z", "#f7e2b0", 6) + cel("M18 10H110V28H18Z", colour, 5, 5) + cel("M18 100H110V118H18Z", colour, 5, 5)
            + lettering(63, 77, 38))


def chip(colour):
    pins = "".join(f"M{place} 14V114M14 {place}H114" for place in (46, 64, 82))
    return line(pins, INK, 13) + line(pins, GOLD, 5) + cel("M28 28H100V100H28Z", colour, 6) + stamped(symbol("Magic"), 64, 64, 54)


def orb(colour):
    return aura(colour) + cel(star(64, 64, 60, 42, 8), GOLD, 5, 4) + cel(disc(64, 64, 40), colour, 6, 9) + stamped(symbol("Magic"), 64, 64, 56)


def flame(colour, x, y, size):
    core = stamped(path(glyph("Fire"), light(colour, 0.8)), 50, 66, 46)
    return stamped(cel(glyph("Fire"), colour, 560 / size, 7, core), x, y, size)


def torch(colour):
    return flame(colour, 64, 42, 84) + cel("M54 82H74L69 122H59Z", "#a8603a", 5, 4) + cel("M38 68H90L80 86H48Z", STEEL, 5, 4)


def brazier(colour):
    return (aura(colour) + flame(colour, 64, 48, 104) + cel("M46 102H82L92 120H36Z", GOLD, 5, 4)
            + cel("M18 80H110Q102 106 64 106Q26 106 18 80Z", GOLD, 6, 6))


def component(colour):
    return (aura(colour) + cel(gear(64, 64, 58), "#5b5690", 6, 6) + outlined(disc(64, 64, 28), shade(colour, 0.7), 5)
            + stamped(neon(glyph("Hero"), colour, 7), 64, 64, 46))


def badged(body, name, colour):
    """The item with a round badge at its lower right."""
    return body + cel(disc(101, 101, 22), colour, 5, 4) + stamped(line(glyph(name), WHITE, 11), 101, 101, 32)


def crystals(colour, count):
    """A cluster that grows with the count, from 1 to 6."""
    spots = ((34, 80, 64, -38), (95, 82, 60, 24), (64, 58, 108, -6), (46, 100, 42, -64), (84, 102, 40, 50))
    order = ((2,), (0, 2), (0, 1, 2), (0, 1, 2, 3), (0, 1, 2, 3, 4))[min(count, 5) - 1]
    return (aura(colour) if count >= 3 else "") + "".join(at(shard(colour), *spots[i]) for i in order)


def rune(colour, name, tier):
    stone = regular(64, 64, 38 + 3 * tier, 6)
    behind = ("", cel(star(64, 64, 58, 36, 6, 30), STEEL, 5, 4), aura(colour) + cel(star(64, 64, 61, 44, 12), GOLD, 5, 4))[tier - 1]
    return behind + cel(stone, colour, 6, 8, path(regular(64, 64, 28 + 3 * tier, 6), shade(colour, 0.6))) + stamped(
        path(glyph(name), WHITE) + line(glyph(name), WHITE, 7), 64, 64, 44)


def hero_fragment(colour):
    piece = "M22 32H50Q42 10 62 10Q82 10 74 32H100V58Q121 50 121 70Q121 90 100 82V114H72Q80 94 61 94Q42 94 50 114H22Z"
    return aura(colour) + cel(piece, colour, 6) + stamped(symbol("Hero", width=8), 61, 63, 52)


def cube(colour, name="Star", trim=STEEL):
    top, upper_right, lower_right, bottom, lower_left, upper_left = corners = regular(64, 64, 55, 6)
    face = (rect(0, 0, 100, 100, trim) + rect(11, 11, 78, 78, colour, stroke=INK, stroke_width=4)
            + stamped(path(glyph(name), light(colour, 0.35)) + line(glyph(name), WHITE, 9), 50, 50, 62))

    def side(origin, across, down, veil):
        axes = [(point[i] - origin[i]) / 100 for point in (across, down) for i in (0, 1)]
        return group(face + veil, transform=f"matrix({' '.join(map(number, [*axes, *origin]))})")

    centre = (64, 64)
    return (aura(colour) + side(upper_left, top, centre, rect(0, 0, 100, 100, WHITE, opacity=0.3))
            + side(upper_left, centre, lower_left, "") + side(centre, upper_right, bottom, rect(0, 0, 100, 100, "#1c0f45", opacity=0.38))
            + line([upper_left, centre, upper_right], INK, 3) + line([centre, bottom], INK, 3) + outlined(corners, "none", 6)
            + sparkle(64, 64, 13))


def heap(piece, count):
    spots = ((64, 40), (42, 62), (86, 62), (28, 90), (100, 90), (64, 92))
    if count <= 3:
        spots = {2: ((48, 54), (78, 76)), 3: ((64, 42), (39, 84), (89, 84))}[count]
    return "".join(at(piece, x, y, 78 if count <= 3 else 60, 9 * (i % 3 - 1)) for i, (x, y) in enumerate(spots))


def sack(colour, piece):
    spill = at(piece, 52, 26, 42, -15) + at(piece, 76, 24, 42, 14)
    return (spill + cel("M38 28Q64 38 90 28L80 48Q112 68 108 98Q106 119 64 119Q22 119 20 98Q16 68 48 48Z", colour, 6, 9)
            + cel("M44 44H84V54H44Z", GOLD, 5, 3) + at(piece, 64, 86, 48))


def chest(colour, *pieces):
    spots = ((36, 56, 46, -16), (92, 56, 46, 16), (64, 44, 58, 0))
    contents = "".join(at(pieces[i % len(pieces)], *spot) for i, spot in enumerate(spots))
    straps = mirrored(outlined("M26 66H38V120H26Z", GOLD, 4), 64)
    return (cel("M16 68L22 26Q64 8 106 26L112 68Z", shade(colour, 0.35), 6, 5) + contents
            + cel("M12 68H116L110 118H18Z", colour, 6, 7, straps) + cel("M9 66H119V78H9Z", GOLD, 5, 4)
            + cel("M53 72H75V92L64 101L53 92Z", GOLD_LIGHT, 5, 4) + circle(64, 85, 4, INK))


def wheel(x, y, radius=15):
    spokes = line(f"M{x - radius + 4} {y}H{x + radius - 4}M{x} {y - radius + 4}V{y + radius - 4}", INK, 3)
    return outlined(disc(x, y, radius), "#6b4a32", 6) + spokes + circle(x, y, 4, GOLD)


def cart(colour, piece):
    """A wooden cart heaped with pieces."""
    load = at(piece, 40, 46, 44, -14) + at(piece, 86, 44, 44, 14) + at(piece, 63, 32, 50)
    planks = line("M20 76H108M24 92H104", shade(colour, 0.3), 3)
    return (load + cel("M10 58H118L106 102H22Z", colour, 6, 7, planks) + cel("M6 54H122V64H6Z", GOLD, 5, 3)
            + wheel(36, 106) + wheel(92, 106))


def ship(colour, piece):
    """A ship's hull laden to the brim, under a sail."""
    sail = cel("M66 8Q98 26 96 58H66Z", "#f1efff", 5, 5) + line("M64 6V66", "#6b4a32", 5)
    load = at(piece, 30, 66, 40, -12) + at(piece, 98, 66, 40, 12) + at(piece, 48, 58, 42) + at(piece, 80, 60, 42, 6)
    boards = line("M16 90H112M24 104H104", shade(colour, 0.3), 3)
    return sail + load + cel("M4 72H124L104 118H24Z", colour, 6, 7, boards) + cel("M2 68H126V78H2Z", GOLD, 5, 3)


def hoard(piece, colour, kind):
    """A store pack of a currency, drawn as the measure that its name gives: a few pieces, a handful, a bag, a box,
    a cart, a ship, or a vault that overflows."""
    if kind in ("few", "handful", "pile"):
        return heap(piece, {"few": 2, "handful": 3, "pile": 6}[kind])
    if kind == "bag":
        return sack(colour, piece)
    if kind == "box":
        return chest(colour, piece)
    if kind == "cart":
        return cart(colour, piece)
    if kind == "ship":
        return ship(colour, piece)
    overflow = at(piece, 21, 106, 40, -20) + at(piece, 107, 106, 40, 20) + sparkle(16, 26) + sparkle(112, 18, 9)
    return aura(GOLD) + chest("#7a4be0", piece) + overflow


def bundle(colour, piece, tier):
    """An offer pack: a gift box behind more and more of what it holds."""
    spots = ((92, 92, 64, 8), (32, 96, 56, -10), (62, 102, 50, 0))[:tier]
    return (aura(GOLD) if tier == 3 else "") + at(gift(colour), 62, 56, 108) + "".join(at(piece, *spot) for spot in spots)


def gift(colour, ribbon=GOLD):
    band = outlined("M55 30H73V124H55Z", ribbon, 4)
    bow = mirrored(cel("M64 40Q46 4 30 16Q20 36 64 40Z", ribbon, 5, 4), 64)
    return cel("M22 58H106V118H22Z", colour, 6, 8, band) + bow + cel("M14 40H114V62H14Z", light(colour, 0.15), 6, 5, band)


def ticket(colour, name):
    card = "M8 34H120V54Q108 64 120 74V94H8V74Q20 64 8 54Z"
    tear = line("M92 40V88", INK, 3, stroke_dasharray="3 7")
    return at(cel(card, colour, 6, 6, tear) + stamped(symbol(name, width=9), 54, 64, 46), 64, 64, 122, -20)


def charm(colour, mark):
    """An arena item: a steel-rimmed square that holds a 100 x 100 mark."""
    rim = "M30 10H98L118 30V98L98 118H30L10 98V30Z"
    return (cel(rim, STEEL, 6, 5) + at(outlined(rim, radial(colour, shade(colour, 0.65), radius=0.7), 5), 64, 64, 104)
            + stamped(mark, 64, 64, 72))


def experience():
    return cel(star(64, 64, 58, 46, 8, 22.5), "#4aa3ff", 6) + lettering(63, 81, 48)
