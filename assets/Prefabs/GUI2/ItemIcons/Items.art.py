"""The icon of every item, pack and store category."""
import json
from pathlib import Path

from art import *
from goods import *
from treasure import CURRENCIES, coin, gem, icon
from UI.glyphs import CLASS_GLYPHS, glyph, stamped, symbol

HEALTH, BLUE, GREEN, WOOD = "#ff4d6a", "#4aa3ff", "#5fd469", "#a8603a"
CUBE_PACKS = Path(__file__).parents[3] / "Configs/GachaComponent.json"
LARGE_PACK = {"gold": 1000, "diamond": 25, "rep": 200, "frag_destiny": 50}
CUBES = {"tutorial": cube(FIRE, "Hero"), "daily": cube("#2cc9c0", "Gift"), "green": cube(GREEN, "Potion"), "blue": cube("#3f7bff"),
         "platinum": cube("#8f9ad6", "Crown", GOLD), "destiny": cube("#9a4bff", "Moon", GOLD)}


def tiers(prefix, *bodies):
    for tier, body in enumerate(bodies, 1):
        icon(f"{prefix}{tier}", body)


def for_team(body):
    return badged(body, "Team", BLUE)


def healing(tier):
    return potion(HEALTH, tier, symbol("Plus", width=16))


def supplies():
    tiers("heal_", *map(healing, range(1, 5)), *map(for_team, (medical_case(GREEN, 1), medical_case(HEALTH, 2), fountain(HEALTH))))
    tiers("revive_", feather("#d8ecff"), aura(FIRE) + feather(FIRE), for_team(horn()), for_team(grail()))
    tiers("stamina_", can(GREEN, 24), aura(BLUE) + can(BLUE, 34), for_team(feast()))
    tiers("exp_", book(BLUE, STEEL), scroll(BLUE), aura(GOLD) + book(DARK, GOLD))
    tiers("dmg_", chip(BLOOD), badged(shard(BLOOD), "Upgrade", FIRE), orb(BLOOD))
    tiers("tf_", flame(FIRE, 64, 64, 104), torch(FIRE), brazier("#ffd23b"))


def fragments():
    for grade, colour in enumerate(TIER_COLOURS, 1):
        icon(f"fragExp_{grade}", crystals(colour, grade))
    for (word, colour), name in zip(CLASS_COLOURS.items(), CLASS_GLYPHS):
        for tier in range(1, 4):
            icon(f"fragExp_{word.capitalize()}{tier}", rune(colour, name, tier))
    icon("heroFrag_GokuMaster", hero_fragment(GOLD))
    icon("heroFrag_GokuMasterDark", component(DARK))


def cubes():
    for name, body in CUBES.items():
        icon(f"gacha_{name}", body, scale=4)
    for name, pack in json.loads(CUBE_PACKS.read_text(encoding="utf-8")).items():
        icon(name, heap(CURRENCIES[pack["type"]], 3 if pack["amount"] < LARGE_PACK[pack["type"]] else 6))


def packs():
    # Each picture is the measure that the pack's name gives (一袋 a bag, 一箱 a box, 一车 a cart ...).
    tiers("gold_", *(hoard(coin(), WOOD, kind) for kind in ("bag", "box", "cart", "ship")))
    tiers("diamond", *(hoard(gem(), "#3f5bd0", kind) for kind in ("few", "handful", "bag", "box", "cart", "vault")))
    destiny = CURRENCIES["frag_destiny"]
    tiers("diamondToFragDes_", heap(destiny, 3), chest("#7a4be0", destiny))
    icon("gloryToFragDes_1", at(CURRENCIES["glory"], 48, 50, 92) + at(destiny, 88, 80, 88))
    offers = (("starter", HEALTH, gem(), ("099", "499", "999")), ("daily_cube", BLUE, CUBES["platinum"], ("099", "499", "1999")),
              ("daily_potion", GREEN, healing(3), ("099", "499", "999")), ("daily_money", DARK, coin(), ("099", "499", "999")))
    for name, colour, piece, prices in offers:
        for tier, price in enumerate(prices, 1):
            icon(f"ud1_{name}_{price}", bundle(colour, piece, tier), scale=3)


def arena_items():
    whirl = "".join(move(line("M0 -14Q26 -22 42 6", "#e3c2ff", 8), 50, 50, turn) for turn in range(0, 360, 60))
    bomb = (line("M62 30Q70 8 86 14", GOLD_LIGHT, 5) + outlined(disc(46, 58, 35), "#3a3660", 8) + path(star(88, 14, 14, 5, 6), ELECTRIC)
            + stamped(line(glyph("Clock"), WHITE, 9), 46, 58, 52))
    hood = outlined("M50 8Q84 26 84 62L92 90H8L16 62Q16 26 50 8Z", "#dfe3ff", 8) + path("M50 30Q70 42 68 66L50 78L32 66Q30 42 50 30Z", INK)
    marks = {
        "hyper": (FIRE, solid("Bolt", ELECTRIC)),
        "spirit": (GREEN, solid("Fire", "#e4fff0")),
        "cloak": (BLUE, hood + line("M40 55L45 57M60 55L55 57", ICE, 4)),
        "weak": ("#8a7aa8", move(symbol("Upgrade", "#ff9d97", 13), 100, 100, 180)),
        "bhole": ("#7a3be0", whirl + circle(50, 50, 19, INK, stroke=WHITE, stroke_width=3)),
        "zhour": (BLOOD, bomb),
        "frozen": ("#2f9df5", symbol("Frost")),
        "poison": ("#6ab82a", solid("Skull", "#f0ffd8")),
    }
    for name, (colour, mark) in marks.items():
        icon(name, charm(colour, mark))


def store_categories():
    """The gold and diamond categories share their currency's icon."""
    icon("promo", gift(HEALTH))
    icon("limited", badged(chest(BLUE, gem(), coin()), "Clock", FIRE))
    icon("potions", healing(3))
    icon("boosts", badged(flame(FIRE, 60, 62, 116), "Upgrade", GREEN))
    icon("emblems", cel(star(64, 64, 60, 46, 8), DARK, 6) + stamped(solid("Emblem", GOLD_LIGHT), 64, 64, 70))
    icon("cubes", CUBES["blue"])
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
