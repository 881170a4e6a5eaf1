"""The arena's badges: each tier has its metal and more wing, and each level one more chevron. Also the result's titles."""
from art import *

TIERS = {"Bronze": ("#d98a4f", "#8a3a2a"), "Silver": ("#c4cdf0", "#3d5aa6"), "Gold": ("#ffc933", "#c8322f"),
         "Crystal": ("#7de9ff", "#2247b8"), "Legend": ("#ff7ad9", "#5a1bb6")}


def badge(tier, metal, enamel, chevrons):
    blade = cel("M0 0L-16 -34L0 -100L14 -40Z", metal, 6, 5)
    wing = "".join(move(blade, 96, 138, -32 - 21 * i, 1.05 - 0.07 * i) for i in reversed(range(tier + 1)))
    aura = circle(128, 122, 122, radial((0.3, metal, 0.7), (1, metal, 0))) if tier >= 2 else ""
    crest = cel("M104 62L98 24L116 38L128 10L140 38L158 24L152 62Z", metal, 6, 5) if tier >= 3 else ""
    plate = cel(regular(128, 118, 72, 6), metal, 7, 8) + outlined(regular(128, 118, 54, 6), gradient(light(enamel, 0.2), shade(enamel)), 5)
    marks = "".join(move(cel("M-42 -18L0 0L42 -18V0L0 18L-42 0Z", light(metal, 0.3), 5, 4), 128, 190 + 22 * i) for i in range(chevrons))
    return aura + mirrored(wing, 128) + crest + plate + cel(star(128, 120, 40, 18), light(metal, 0.35), 5, 5) + marks


for tier, (name, colours) in enumerate(TIERS.items()):
    sprite(f"Prefabs/GUI2/Rank/{name}", badge(tier, *colours, 0), 256, 256)
    for level in range(3):
        for folder in ("Rank", "Rank/SampleSize"):
            sprite(f"Prefabs/GUI2/{folder}/{name}{level}", badge(tier, *colours, level + 1), 256, 256)

for name, words in {"Season": "赛季结算", "VipUp": "会员升级", "VipFirst": "成为会员"}.items():
    sprite(f"UI/Standing/{name}", text(words, 300, 122, 120, "#ffd24d", stroke=INK, stroke_width=16), 600, 160)

ARROW = "M14 46H66V18L118 64L66 110V82H14Z"
for name, colour, turn in (("Up", "#8fe63a", -25), ("Kept", "#c4cdf0", 0), ("Down", "#ff3b5c", 25)):
    sprite(f"UI/Standing/{name}", move(move(cel(ARROW, colour, 6, 7), -64, -64), 72, 72, turn), 144, 144)
