"""The things that items look like, each drawn in a 128 x 128 box. A tier counts from 1."""
from art import *
from treasure import at, shard, sparkle
from UI.glyphs import glyph, stamped, symbol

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


def wings(colour):
    return mirrored(cel("M56 60Q30 52 6 22Q2 48 16 58L8 60Q14 76 28 78L22 84Q38 96 56 86Z", colour, 5, 5), 64)


def revive(colour, tier):
    halo = ellipse(64, 22, 24, 8, stroke=INK, stroke_width=12) + ellipse(64, 22, 24, 8, stroke=GOLD_LIGHT, stroke_width=5)
    heart = stamped(cel(glyph("Heart"), colour, 7, 9), 64, 76, 74 + 4 * tier)
    return (aura(GOLD) if tier >= 3 else "") + wings(GOLD if tier >= 3 else "#eef0ff") + heart + (halo if tier >= 2 else "")


def badged(body, name, colour):
    """The item with a round badge at its lower right."""
    return body + cel(disc(101, 101, 22), colour, 5, 4) + stamped(line(glyph(name), WHITE, 11), 101, 101, 32)


def booster(colour, name, tier):
    body = "M32 24H96V104H32Z"
    pips = "".join(circle(64 + 14 * (i - (tier - 1) / 2), 110, 4.5, WHITE, stroke=INK, stroke_width=2) for i in range(tier))
    cap = GOLD if tier >= 3 else STEEL
    return ((aura(colour) if tier >= 2 else "") + cel(body, colour, 6, 9) + cel("M36 9H92L102 18V28H26V18Z", cap, 5, 4)
            + cel("M26 100H102V112L94 120H34L26 112Z", cap, 5, 4) + stamped(symbol(name, width=10), 64, 64, 54) + pips)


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
            + stamped(path(glyph(name), WHITE, opacity=0.85) + line(glyph(name), WHITE, 7), 50, 50, 56))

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


def hoard(piece, colour, tier):
    """A store pack of a currency, from a couple of pieces (1) to an overflowing chest (6)."""
    if tier <= 3:
        return heap(piece, (2, 3, 6)[tier - 1])
    if tier == 4:
        return sack(colour, piece)
    overflow = at(piece, 21, 106, 40, -20) + at(piece, 107, 106, 40, 20) + sparkle(16, 26) + sparkle(112, 18, 9)
    return chest(colour, piece) if tier == 5 else aura(GOLD) + chest("#7a4be0", piece) + overflow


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
    return cel(star(64, 64, 58, 46, 8, 22.5), "#4aa3ff", 6) + text("EXP", 63, 81, 48, WHITE, stroke=INK, stroke_width=8)
