"""The survey charts under the node maps, one a star system. They are grey so that each planet can tint its own."""
from art import *

WIDTH, HEIGHT = 2400, 1350


def grey(level):
    return mix("#000000", WHITE, level)


def blob(dice, corners, roughness):
    return [polar(0, 0, 1 + dice.uniform(-roughness, roughness), 360 * i / corners) for i in range(corners)]


def terraces(dice, x, y, radius, corners, roughness):
    """A mesa seen from above and a little to the south: each step shows its cliff."""
    shape, body = blob(dice, corners, roughness), ""
    for step in range(3):
        size = radius * (1 - 0.29 * step)
        top = [(x + px * size, y + py * size * 0.6 - 16 * step) for px, py in shape]
        body += move(path(top, grey(0.11 + 0.03 * step)), 0, 16)
        body += outlined(top, grey(0.29 + 0.04 * step), 3, grey(0.4 + 0.05 * step))
        # The rim that faces the light, from the west round to the north.
        lit = [px < 0.35 and py < 0.35 for px, py in shape]
        start = next(i for i in range(len(shape)) if lit[i] and not lit[i - 1])
        rim = [top[(start + i) % len(top)] for i in range(len(top)) if lit[(start + i) % len(top)]]
        body += line(rim, grey(0.58 + 0.06 * step), 3.5, stroke_linecap="round")
    return body


def crater(x, y, radius):
    return (ellipse(x, y, radius, radius * 0.6, grey(0.33)) + ellipse(x, y, radius * 0.8, radius * 0.46, grey(0.16))
            + ellipse(x, y + radius * 0.1, radius * 0.68, radius * 0.35, grey(0.22)))


def rift(dice):
    y = dice.uniform(0, HEIGHT)
    points = [(x, y := y + dice.uniform(-70, 70)) for x in range(-100, WIDTH + 200, 130)]
    return line(points, grey(0.15), 26) + line(points, grey(0.44), 5)


def chart(name, corners, roughness, craters, rifts):
    dice = seeded(name)
    body = rect(0, 0, WIDTH, HEIGHT, grey(0.24)) + "".join(rift(dice) for _ in range(rifts))
    for _ in range(craters):
        body += crater(dice.uniform(0, WIDTH), dice.uniform(0, HEIGHT), dice.uniform(18, 80))
    for row in range(3):
        for column in range(4):
            x, y = (column + dice.uniform(0.1, 0.9)) * WIDTH / 4, (row + dice.uniform(0.2, 0.8)) * HEIGHT / 3
            body += terraces(dice, x, y, dice.uniform(110, 300), corners, roughness)
    grid = "".join(f"M{x} 0V{HEIGHT}" for x in range(0, WIDTH, 150)) + "".join(f"M0 {y}H{WIDTH}" for y in range(0, HEIGHT, 150))
    vignette = rect(0, 0, WIDTH, HEIGHT, radial((0.5, "#000000", 0), (1, "#000000", 0.7), radius=0.72))
    sprite(f"Prefabs/GUI/Galaxy/Ground_{name}", body + line(grid, WHITE, 2, opacity=0.05) + vignette, WIDTH, HEIGHT, scale=0.6)


chart("0", corners=22, roughness=0.09, craters=10, rifts=2)
chart("1", corners=11, roughness=0.22, craters=22, rifts=4)
chart("2", corners=6, roughness=0.16, craters=6, rifts=3)
chart("3", corners=16, roughness=0.34, craters=40, rifts=1)
