"""White pieces that every map tints for itself: grass, motes, clouds, light and the barriers at the edges."""
from scenery import *

PALE = Tone("#b4b4b4", WHITE, "#808080", WHITE)
dice = seeded("common scenery")

sheet("Prefabs/Environment/Grass", [move(tuft(dice, 46, PALE), 40, 50) for _ in range(4)], 80, 50, pivot=(0.5, 0), scale=1.5)
sprite(FOLDER + "Kelp", move(vine(dice, 150, PALE), 40, 180), 80, 180, pivot=(0.5, 0))
sprite(FOLDER + "Fern", move(fern(dice, 56, PALE), 70, 68), 140, 70, pivot=(0.5, 0), scale=1.5)
sprite(FOLDER + "Reed", move(tuft(dice, 60, PALE, 5) + joined(line([(x / 3, 0), (x, -y)], PALE.base, 1.5) + line([(x, -y), (x * 1.1, -y - 13)], WHITE, 5)
                                                             for x, y in ((-12, 58), (4, 72), (17, 50))), 45, 90), 90, 90, pivot=(0.5, 0), scale=1.5)

MOTES = {
    "Glow": halo(0, 0, 16, WHITE, 0.9) + circle(0, 0, 3.5, WHITE),
    "Flake": circle(0, 0, 12, radial((0.5, WHITE, 1), (1, WHITE, 0))),
    "Leaf": move(leaf(28, 13, WHITE, 4), -2, 14),
    "Bubble": circle(0, 0, 13, WHITE, fill_opacity=0.12, stroke=WHITE, stroke_width=2) + ellipse(5, -6, 3.5, 2.5, WHITE),
    "Streak": path("M-16 0L12 -3L16 0L12 3Z", WHITE),
    "Glint": halo(0, 0, 12, WHITE, 0.6) + path(star(0, 0, 16, 2.5, 4), WHITE),
    "Smoke": circle(0, 0, 16, radial((0.3, WHITE, 0.8), (1, WHITE, 0))),
}
for name, body in MOTES.items():
    sprite(f"{FOLDER}Motes/{name}", move(body, 16, 16), 32, 32, scale=1.5)

sprite(FOLDER + "Cloud", move(cloud(dice, 300, Tone("#ece4ec", WHITE, None, None)), 170, 66), 340, 70)
sprite(FOLDER + "Shaft", path("M40 0H60L100 400H0Z", radial((0, WHITE, 1), (1, WHITE, 0), centre=(0.5, 0), radius=1)), 100, 400, pivot=(0.5, 1), scale=0.6)
sprite(FOLDER + "Curtain", rect(0, 0, 60, 8, gradient((0, WHITE, 0), (0.85, WHITE, 0.35), (0.95, WHITE, 1), (1, WHITE, 0), end=(1, 0))), 60, 8, pivot=(1, 0.5))
cells = joined(path(regular(x, y + (17.32 if column % 2 else 0), 18, 6, 30), WHITE, fill_opacity=0.04 + 0.05 * column, stroke=WHITE, stroke_width=1.5, opacity=0.2 + 0.2 * column)
               for column, x in enumerate(range(20, 111, 30)) for y in (0, 34.64, 69.28, 103.92))
sprite(FOLDER + "Barrier", cells + rect(116, 0, 4, 104, WHITE), 120, 104, pivot=(1, 0.5))
