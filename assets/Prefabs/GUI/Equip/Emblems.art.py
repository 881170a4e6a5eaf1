"""The emblems: one crest each, shown as a card picture, its base, worn, on a hero's card, in a fight and as an item."""
from art import *
from UI.glyphs import stamped

FOLDER = "Prefabs/GUI/Equip/Emblem"

# Each beast is a silhouette in a 100 x 100 box; its inner outlines are holes.
DRAGON = ("M6 50L22 42L32 30L46 26L70 4L62 28L92 16L74 40L94 44L76 54L90 68L72 68L78 92L44 94Q56 76 46 66L20 76L14 68L36 56L12 60Z"
          "M36 42L52 35L48 45Z")
TURTLE = (outline_of(regular(50, 54, 31, 6)) + outline_of(regular(50, 54, 19, 6)) + outline_of(regular(50, 54, 13, 6))
          + "M40 24Q38 3 50 2Q62 3 60 24L50 19ZM20 36L30 30Q16 16 4 36L19 48ZM80 36L70 30Q84 16 96 36L81 48Z"
            "M20 72L34 81Q24 94 12 88ZM80 72L66 81Q76 94 88 88ZM45 87L50 98L55 87L50 89Z")
TIGER = ("M14 10L36 20H64L86 10L88 36L96 60L82 64L84 76L66 80L60 94H40L34 80L16 76L18 64L4 60L12 36Z"
         "M22 44L42 52L38 59L27 55ZM78 44L58 52L62 59L73 55ZM40 66H60L53 75V80L62 85H38L47 80V75Z"
         "M38 26H62V31H53V36H60V41H53V48H47V41H40V36H47V31H38Z")
FALCON = "M94 18L80 34L94 42L80 54L90 70L74 70L76 92L58 80L44 94Q46 68 32 60Q18 58 14 70Q0 52 18 38Q28 16 56 18ZM32 38L58 32L50 45Q40 48 32 38Z"
RHINO = "M10 8Q20 36 32 44L38 26L48 42L66 30L70 10L84 24L80 32L96 40V84L70 88L52 80L26 88Q8 84 10 66L14 58Q2 36 10 8ZM52 54L68 48L64 58ZM14 74L38 70L36 76Z"
SNAKE = ("M22 20Q34 4 58 8Q84 14 82 34Q78 50 52 56Q34 62 38 72Q46 82 66 74Q82 66 94 76Q80 76 72 86Q48 102 26 86Q10 66 30 50Q42 42 58 38"
         "Q68 32 56 28Q44 38 26 32L10 38L14 29L4 25Z" + disc(40, 19, 4))
WHALE = ("M4 60Q4 36 34 36Q54 38 66 54Q76 56 76 42Q62 38 62 22Q74 22 80 32Q86 22 98 24Q98 40 86 44Q88 76 58 82L62 94L44 84Q6 84 4 60Z"
         "M30 32Q28 18 16 18Q26 6 33 20Q40 6 50 18Q38 18 36 32ZM10 67Q26 72 42 67Q26 78 10 67Z" + disc(28, 55, 4))
PHOENIX = ("M50 4L58 14L68 18L57 24L58 40Q80 36 94 10Q100 32 86 44L94 46Q86 60 72 60L76 66L60 68L72 92L56 82L50 99L44 82L28 92L40 68L24 66"
           "L28 60Q14 60 6 46L14 44Q0 32 6 10Q20 36 42 40Q38 20 50 4Z")
EMBLEMS = (
    ("#ff7a2b", DRAGON, star(64, 64, 61, 50, 8)),
    ("#4fd6b0", TURTLE, regular(64, 64, 59, 8, 22.5)),
    ("#ffb52b", TIGER, star(64, 64, 61, 48, 5)),
    ("#5dd6ff", FALCON, star(64, 64, 62, 53, 4)),
    ("#a9b6dc", RHINO, "M64 6L114 20V68Q113 104 64 122Q15 104 14 68V20Z"),
    ("#a56bff", SNAKE, star(64, 64, 61, 49, 6)),
    ("#4a8bff", WHALE, regular(64, 64, 60, 6)),
    ("#ff3b5c", PHOENIX, star(64, 64, 60, 52, 14)),
)


def silhouette(beast, fill):
    return stamped(path(beast, fill, fill_rule="evenodd"), 64, 64, 62)


def crest(colour, beast, shape):
    return (cel(shape, colour, 6) + outlined(disc(64, 64, 39), radial(shade(colour, 0.55), shade(colour, 0.9)), 4)
            + silhouette(beast, gradient(WHITE, light(colour, 0.3))))


def halo(colour):
    return circle(64, 64, 64, radial((0.45, colour, 0.8), (1, colour, 0)))


for index, (colour, beast, shape) in enumerate(EMBLEMS):
    body = crest(colour, beast, shape)
    base = halo(colour) + circle(64, 64, 56, PANEL_BOTTOM, stroke=colour, stroke_width=2, opacity=0.8)
    worn = halo(colour) + path(star(64, 64, 64, 30, 12), light(colour), opacity=0.7) + move(body, 12.8, 12.8, scale=0.8)
    # The fight tints this one in its owner's colour.
    in_fight = glow(outlined(shape, WHITE, 6, WHITE, fill_opacity=0.25) + silhouette(beast, WHITE), 3)
    sprite(f"{FOLDER}/FormEmblem/{index}", body, 128, 128, scale=2)
    sprite(f"{FOLDER}/FormEmblem/Base_{index}", base, 128, 128, scale=1.5)
    sprite(f"{FOLDER}/FormEmblem/Active/{index}", worn, 128, 128, scale=2.5)
    sprite(f"{FOLDER}/FormHero/{index}", body, 128, 128)
    sprite(f"{FOLDER}/Ingame/{index}", move(in_fight, 7.7, 7.7, scale=0.88), 128, 128)
    sprite(f"Prefabs/GUI2/ItemIcons/emblem_{index}", body, 128, 128, scale=2)
