"""The icon of every item, pack and store category."""
from art import *
from goods import *
from treasure import CURRENCIES, coin, gem, icon
from UI.glyphs import CLASS_GLYPHS, symbol

HEALTH, BLUE, GREEN, WOOD = "#ff4d6a", "#4aa3ff", "#5fd469", "#a8603a"


def supplies():
    for tier in range(1, 5):
        icon(f"heal_{tier}", potion(HEALTH, tier, symbol("Plus", width=16)))
        icon(f"revive_{tier}", revive(HEALTH, tier))
        icon(f"dmg_{tier}", booster(FIRE, "Sword", tier))


def fragments():
    for grade, colour in enumerate(TIER_COLOURS, 1):
        icon(f"fragExp_{grade}", crystals(colour, grade))
    for (word, colour), name in zip(CLASS_COLOURS.items(), CLASS_GLYPHS):
        for tier in range(1, 4):
            icon(f"fragExp_{word.capitalize()}{tier}", rune(colour, name, tier))
    icon("heroFrag_GokuMaster", hero_fragment(GOLD))
    icon("heroFrag_GokuMasterDark", hero_fragment(DARK))


def cubes():
    icon("gacha_green", cube(GREEN))
    icon("gacha_platinum", cube(DARK, "Crown", GOLD))


def packs():
    for tier in range(1, 7):
        icon(f"gold_{tier}", hoard(coin(), WOOD, tier))
        icon(f"diamond_{tier}", hoard(gem(), "#3f5bd0", tier))


def arena_items():
    whirl = "".join(move(line("M0 -14Q26 -22 42 6", "#e3c2ff", 8), 50, 50, turn) for turn in range(0, 360, 60))
    hourglass = outlined("M26 12H74Q74 38 56 50Q74 62 74 88H26Q26 62 44 50Q26 38 26 12Z", GLASS, 8) + path("M50 62L67 84H33ZM37 28H63L50 44Z", GOLD_DARK)
    hood = outlined("M50 8Q84 26 84 62L92 90H8L16 62Q16 26 50 8Z", "#dfe3ff", 8) + path("M50 30Q70 42 68 66L50 78L32 66Q30 42 50 30Z", INK)
    marks = {
        "hyper": (FIRE, solid("Bolt", ELECTRIC)),
        "spirit": (GREEN, solid("Fire", "#e4fff0")),
        "cloak": (BLUE, hood + line("M40 55L45 57M60 55L55 57", ICE, 4)),
        "weak": ("#8a7aa8", move(symbol("Upgrade", "#ff9d97", 13), 100, 100, 180)),
        "bhole": ("#7a3be0", whirl + circle(50, 50, 19, INK, stroke=WHITE, stroke_width=3)),
        "zhour": (BLOOD, hourglass),
        "frozen": ("#2f9df5", symbol("Frost")),
        "poison": ("#6ab82a", solid("Skull", "#f0ffd8")),
    }
    for name, (colour, mark) in marks.items():
        icon(name, charm(colour, mark))


def store_categories():
    """The gold and diamond categories share their currency's icon."""
    icon("promo", gift(HEALTH))
    icon("limited", badged(chest(BLUE, gem(), coin()), "Clock", FIRE))
    icon("potions", potion(HEALTH, 3, symbol("Plus", width=16)))
    icon("boosts", booster(FIRE, "Upgrade", 1))
    icon("emblems", cel(star(64, 64, 60, 46, 8), DARK, 6) + stamped(solid("Emblem", GOLD_LIGHT), 64, 64, 70))
    icon("cubes", cube(BLUE))
    icon("exp_ups", crystals(GREEN, 3))
    icon("tickets", ticket(GOLD, "Star"))
    icon("special", aura(GOLD) + cel(star(64, 68, 58, 29), GOLD, 6, 8))
    icon("misc", sack(WOOD, shard(BLUE)))
    icon("exchange", badged(at(gem(), 46, 44, 84) + at(coin(), 62, 84, 76), "Swap", GREEN))


icon("exp", experience())
icon("rp", CURRENCIES["rep"])
supplies()
fragments()
cubes()
packs()
arena_items()
store_categories()
