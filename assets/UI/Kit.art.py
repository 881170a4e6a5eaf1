"""Panels, buttons and controls. White sprites are meant to be tinted."""
from art import *
from glyphs import stamped, symbol
from plates import chamfered, slanted

PANEL = gradient((PANEL_TOP, 0.95), (PANEL_BOTTOM, 0.95))
WELL = gradient(("#07061a", 0.9), ("#100e2c", 0.9))
DIM_EDGE = "#4b4790"
FACES = {
    "Gold": (GOLD_LIGHT, "#ff9a1f", GOLD_DARK),
    "Indigo": ("#6c66d6", "#4540a4", "#2c2878"),
    "Green": ("#c2f97f", "#4fc63f", "#1f8f42"),
    "Red": ("#ff9d97", "#f0405a", "#ad1c48"),
    "Blue": ("#9ce8ff", "#2f9df5", "#2559d0"),
    "Grey": ("#6a6985", "#4b4a66", "#37364f"),
}


def edged(shape, fill, edge=EDGE, width=3):
    return path(shape, fill, stroke=edge, stroke_width=width)


def glossy(width, height, lean, tones):
    """A slanted, inked plate with a gloss on its upper part and a dark lip below."""
    face = slanted(width, height, lean, 5)
    sheen = rect(0, 0, width, height * 0.42, WHITE, opacity=0.17) + rect(0, height - 13, width, 13, shade(tones[2], 0.3))
    return (path(slanted(width, height, lean, 0.5), INK) + path(face, gradient(*tones)) + clip(sheen, face)
            + edged(face, "none", gradient(light(tones[0], 0.6), tones[1]), 2.5))


def panels():
    sprite("UI/White", rect(0, 0, 8, 8, WHITE), 8, 8)
    sprite("UI/Panel/Plain", edged(chamfered(128, 256, 22, 2), PANEL), 128, 256, border=28)
    sprite("UI/Panel/Inset", edged(chamfered(96, 96, 14, 1), WELL, "#34316e", 2), 96, 96, border=20)
    # Rows show their corners larger than most panels do, up to 1.4 times their size in a 720-line window.
    sprite("UI/Panel/Row", edged(chamfered(96, 120, 16, 1), gradient("#38357e", "#242258"), "#5e58ad", 2), 96, 120, border=20,
           scale=1.5)
    sprite("UI/Panel/RowGold", edged(chamfered(96, 120, 16, 2), gradient("#7a4f3c", "#3e2747"), GOLD), 96, 120,
           border=20, scale=1.5)
    sprite("UI/Panel/Solid", path(chamfered(96, 96, 18), WHITE), 96, 96, border=20)
    sprite("UI/Panel/Slant", edged(slanted(160, 200, 40, 2), PANEL), 160, 200, border=(48, 4, 48, 4))
    sprite("UI/Panel/SlantSolid", path(slanted(160, 200, 40, 1), WHITE), 160, 200, border=(48, 4, 48, 4))
    sprite("UI/Panel/SlantStripe", clip(rect(0, 187, 160, 10, WHITE), slanted(160, 200, 40, 3)), 160, 200, border=(48, 0, 48, 0))
    sprite("UI/Panel/Pill", edged(slanted(96, 52, 14, 1.5), INK, DIM_EDGE, 2.5), 96, 52, border=(20, 0, 20, 0))
    sprite("UI/Panel/Tag", path(slanted(64, 40, 10, 0.5), gradient(WHITE, "#cfcfdc")), 64, 40, border=(14, 0, 14, 0))
    sprite("UI/Panel/TopBar", rect(0, 0, 16, 96, gradient(("#2c2a66", 0.97), ("#17153f", 0.97))) + rect(0, 93, 16, 3, EDGE),
           16, 96, border=(0, 6, 0, 0))
    selected = chamfered(104, 104, 18, 0)
    sprite("UI/Panel/Selected", move(blur(edged(selected, "none", GOLD, 10), 5) + edged(selected, "none", GOLD_LIGHT, 5), 16, 16),
           136, 136, border=48)
    sprite("UI/Panel/Shadow", blur(rect(48, 48, 96, 96, WHITE), 16), 192, 192, border=92, scale=0.5, soft=True)
    fading = gradient((0, WHITE, 0), (0.25, WHITE, 1), (0.75, WHITE, 1), (1, WHITE, 0), end=(1, 0))
    # A fading line, no detail to lose: drawn a texel to a pixel, it would keep the whole kit at its full size.
    sprite("UI/Panel/Divider", rect(0, 0, 256, 4, fading), 256, 4, soft=True)
    band = gradient((0, PANEL_BOTTOM, 0), (0.2, PANEL_BOTTOM, 0.93), (0.8, PANEL_BOTTOM, 0.93), (1, PANEL_BOTTOM, 0), end=(1, 0))
    rule = gradient((GOLD, 0), GOLD_LIGHT, (GOLD, 0), end=(1, 0))
    sprite("UI/Panel/Banner", rect(0, 0, 512, 96, band) + rect(0, 0, 512, 3, rule) + rect(0, 93, 512, 3, rule), 512, 96,
           border=(0, 6, 0, 6))
    heading = gradient(("#5650c0", 0.9), ("#5650c0", 0), end=(1, 0))
    sprite("UI/Panel/Heading", path([(30, 0), (400, 0), (400, 64), (16, 64)], heading) + path(slanted(24, 64, 14), GOLD),
           400, 64, border=(34, 0, 0, 0))


def dialog():
    width, height, header = 320, 400, 100
    shape = chamfered(width, height, 44, 5)
    slashes = "".join(move(path(slanted(34, header, 22), WHITE, opacity=0.07), 30 + 24 * i) for i in range(3))
    head = rect(0, 0, width, header, gradient("#4f49b4", "#332f85")) + slashes + rect(0, header, width, 3, EDGE)
    under_head = rect(0, header + 3, width, 14, gradient((INK, 0.45), (INK, 0)))
    corners = "M5 84V46L46 5H104M315 316V354L274 395H216"
    sprite("UI/Panel/Dialog",
           outlined(shape, gradient("#2c2a66", "#17163f"), 10) + clip(head + under_head, shape) + edged(shape, "none")
           + line(corners, GOLD, 6, stroke_linecap="butt"), width, height, border=(120, 90, 110, 120))


def buttons():
    for name, tones in FACES.items():
        sprite(f"UI/Button/{name}", glossy(128, 96, 20, tones), 128, 96, border=(30, 0, 30, 0), scale=1.5)
        face = disc(48, 48, 42)
        sprite(f"UI/Button/Round{name}", circle(48, 48, 47, INK) + edged(face, gradient(*tones), light(tones[0], 0.3), 2.5)
               + clip(ellipse(48, 18, 46, 28, WHITE, opacity=0.16), face), 96, 96, scale=1.5)
    sprite("UI/Button/GoldLarge", glossy(200, 256, 52, FACES["Gold"]), 200, 256, border=(62, 0, 62, 0))
    sprite("UI/Tab/Off", edged(slanted(128, 80, 18, 2), PANEL, DIM_EDGE), 128, 80, border=(26, 0, 26, 0))
    lit = slanted(128, 80, 18, 2)
    sprite("UI/Tab/On", edged(lit, gradient("#7c74ee", "#433cab"), "#d3ceff") + clip(rect(0, 71, 128, 9, GOLD), lit), 128, 80,
           border=(26, 0, 26, 0))


def controls():
    for name, fill, edge in (("Off", WELL, DIM_EDGE), ("On", gradient("#1f8f42", "#62d648"), "#c2f97f")):
        sprite(f"UI/Control/Switch{name}", edged(slanted(132, 56, 14, 2), fill, edge), 132, 56)
    sprite("UI/Control/Knob", glossy(62, 64, 15, (WHITE, "#dcd9ff", "#a59fe6")), 62, 64, scale=1.5)
    sprite("UI/Control/Box", edged(chamfered(56, 56, 11, 2), WELL), 56, 56)
    sprite("UI/Control/Field", edged(chamfered(96, 80, 14, 2), WELL, "#6a64b8"), 96, 80, border=20)
    sprite("UI/Control/Scroll", rect(0, 0, 12, 12, WHITE, rx=5), 12, 12, border=5, scale=2)
    sprite("UI/Bar/Track", edged(slanted(64, 36, 10, 1), INK, "#5e58ad", 2), 64, 36, border=(14, 0, 14, 0), scale=2)
    fills = {**FACES, "Violet": ("#e3c2ff", "#a56bff", "#6b3bd6"), "White": (WHITE, "#e8e8f0", "#b8b8c8")}
    for name in ("Gold", "Green", "Red", "Blue", "Violet", "White"):
        shape = slanted(512, 28, 8)
        sprite(f"UI/Bar/{name}", path(shape, gradient(*fills[name])) + clip(rect(0, 2, 512, 7, WHITE, opacity=0.22), shape),
               512, 28, border=(10, 0, 10, 0))


def marks():
    dot = circle(24, 24, 22, INK) + circle(24, 24, 18.5, gradient("#ff7b8a", "#e81e45"), stroke=WHITE, stroke_width=3)
    sprite("UI/Mark/Badge", dot, 48, 48, border=(23, 0, 23, 0), scale=2)
    sprite("UI/Mark/Attention", dot + line("M24 14V25M24 33V33.5", WHITE, 5), 48, 48, scale=2)
    sprite("UI/Mark/Done", cel(disc(48, 48, 42), "#4fc63f", 6) + stamped(symbol("Check", width=13), 48, 48, 58), 96, 96)
    shackle = "M30 48V32Q30 12 48 12Q66 12 66 32V48"
    keyhole = circle(48, 62, 7, INK) + rect(45, 62, 6, 16, INK)
    sprite("UI/Mark/Lock", line(shackle, INK, 19) + line(shackle, "#c9c6ee", 9)
           + cel("M16 42H80V82L72 91H24L16 82Z", GOLD, 6) + keyhole, 96, 96, scale=1.5)
    five = star(20, 25, 19, 9.5)
    facets = "".join(path([(20, 25), five[i], five[i + 1]], GOLD_DARK, opacity=0.4) for i in range(0, 10, 2))
    gold_star = path(five, gradient("#fff3b0", GOLD)) + facets + outlined(five, "none", 2.5)
    sprite("UI/Mark/Star", gold_star, 40, 48, scale=2)
    sprite("UI/Mark/StarLarge", gold_star, 40, 48, scale=5)
    sprite("UI/Mark/StarEmpty", outlined(five, "#1b1946", 2.5, DIM_EDGE), 40, 48, scale=2)
    sprite("UI/Mark/Arrow", cel("M8 33H48V12L90 48L48 84V63H8Z", GOLD, 6), 96, 96)
    sprite("UI/Mark/Disc", circle(64, 64, 63, WHITE), 128, 128)
    sprite("UI/Mark/Ring", circle(64, 64, 58, stroke=WHITE, stroke_width=8), 128, 128, scale=1.5)
    sprite("UI/Mark/Hexagon", edged(regular(64, 64, 60, 6), PANEL, EDGE, 4), 128, 128, scale=1.5)
    sprite("UI/Mark/Spinner", "".join(line([polar(48, 48, 24, 30 * i), polar(48, 48, 42, 30 * i)], WHITE, 7, opacity=(i + 1) / 12)
                                      for i in range(12)), 96, 96)


def lights():
    soft = radial((0, WHITE, 1), (0.3, WHITE, 0.55), (0.65, WHITE, 0.14), (1, WHITE, 0))
    # Soft light is drawn larger than it is kept: fewer pixels show the same.
    sprite("UI/Light/Glow", circle(128, 128, 128, soft), 256, 256, scale=0.5, soft=True)
    rays = "".join(outline_of([(256, 256), polar(256, 256, 300, 22.5 * i - spread), polar(256, 256, 300, 22.5 * i + spread)])
                   for i, spread in enumerate((6.5, 3) * 8))
    sprite("UI/Light/Rays", clip(circle(256, 256, 256, radial(WHITE, (WHITE, 0.45), (WHITE, 0))), rays), 512, 512,
           scale=0.5, soft=True)
    sprite("UI/Light/Sparkle", circle(48, 48, 30, soft) + path(star(48, 48, 46, 7, 4), WHITE), 96, 96)
    sprite("UI/Light/Halo", glow(circle(128, 128, 104, stroke=WHITE, stroke_width=7), 7), 256, 256)
    sprite("UI/Light/Fade", rect(0, 0, 8, 128, gradient((WHITE, 0), WHITE)), 8, 128, soft=True)
    sprite("UI/Light/FadeSide", rect(0, 0, 128, 8, gradient(WHITE, (WHITE, 0), end=(1, 0))), 128, 8, soft=True)
    sprite("UI/Light/Streak", ellipse(256, 24, 256, 24, soft), 512, 48, soft=True)
    rim = ellipse(320, 60, 296, 40, stroke=WHITE, stroke_width=4)
    sprite("UI/Light/Pedestal", ellipse(320, 60, 296, 40, INK, opacity=0.85) + glow(rim, 6)
           + ellipse(320, 60, 236, 29, stroke=WHITE, stroke_width=2, stroke_dasharray="46 18", opacity=0.45), 640, 120)


panels()
dialog()
buttons()
controls()
marks()
lights()
