"""The VIP badges: each level adds feathers, and every second one a finer metal."""
from art import *

METALS = (("#d98a4f", "#7a3a2a"), ("#c4cdf0", "#3d4a96"), ("#ffc933", "#b8322f"), ("#7de9ff", "#2247b8"), ("#ffd95c", "#7a2bd6"))
SHIELD = "M128 58L184 78V140Q184 190 128 222Q72 190 72 140V78Z"


def badge(level):
    metal, enamel = METALS[(level - 1) // 2]
    feather = cel("M0 0Q-20 -40 0 -92Q20 -40 0 0Z", metal, 6, 6)
    wing = "".join(move(feather, 92, 150, -34 - 20 * i, 1.12 - 0.09 * i) for i in reversed(range(level // 2)))
    crown = cel("M96 68L88 26L111 42L128 14L145 42L168 26L160 68Z", metal, 6, 6) if level >= 5 else ""
    rays = circle(128, 128, 128, radial((0.3, metal, 0.8), (1, metal, 0))) if level >= 7 else ""
    ink = {"stroke": INK, "stroke_width": 9}
    return (rays + mirrored(wing, 128) + crown + cel(SHIELD, metal, 7, 8)
            + move(outlined(SHIELD, gradient(light(enamel, 0.15), shade(enamel)), 5), 25.6, 27, scale=0.8)
            + text("VIP", 127, 116, 32, light(metal), **ink) + text(level, 125, 180, 72, WHITE, **ink))


for level in range(1, 11):
    sprite(f"Prefabs/GUI2/Vip/vip{level}", badge(level), 256, 256, scale=1.5)
