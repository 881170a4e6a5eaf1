"""The game's palette, and ways to derive tones from it. A colour is "#rrggbb"."""

INK = "#0b0a1a"
WHITE = "#ffffff"
PANEL_TOP = "#2c2a66"
PANEL_BOTTOM = "#15143a"
EDGE = "#8f86d8"
GOLD_LIGHT = "#ffe08a"
GOLD = "#ffb52b"
GOLD_DARK = "#e8611a"

FIRE = "#ff7a2b"
DARK = "#a56bff"
TOXIC = "#8fe63a"
ICE = "#5df2ff"
BLOOD = "#ff3b5c"
ELECTRIC = "#ffe23b"
CLASS_COLOURS = {"FIRE": FIRE, "DARK": DARK, "TOXIC": TOXIC, "ICE": ICE, "BLOOD": BLOOD, "ELECTRIC": ELECTRIC}


def mix(start, end, amount):
    channels = zip(bytes.fromhex(start[1:]), bytes.fromhex(end[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in channels).hex()


def shade(colour, amount=0.4):
    """Darker and cooler, as the game's shadows are."""
    return mix(colour, "#1c0f45", amount)


def light(colour, amount=0.45):
    return mix(colour, WHITE, amount)
