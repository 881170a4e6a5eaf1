"""The posters of the fight menu."""

from art import *

WIDTH, HEIGHT, LEAN = 640, 780, 100
FRAME = f"M{LEAN + 6} 6H{WIDTH - 6}L{WIDTH - LEAN - 6} {HEIGHT - 6}H6Z"
for name in ("Galaxy", "Versus", "Arena", "Shade"):
    sprite(f"UI/Mode/{name}", path(FRAME, "#222"), WIDTH, HEIGHT)
