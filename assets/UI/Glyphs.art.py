"""Every glyph twice: UI/Glyph glows in its own colour; UI/Symbol is white, for buttons and for tinting."""
from art import *
from glyphs import GLYPHS, stamped, symbol

# The fight button shows its symbol half as large again as the others.
LARGE_SYMBOLS = {"Fight"}

for name, (colour, shape) in GLYPHS.items():
    sprite(f"UI/Glyph/{name}", stamped(neon(shape, colour, 4.4), 64, 64, 100), 128, 128, scale=1.25)
    sprite(f"UI/Symbol/{name}", stamped(symbol(name), 48, 48, 92), 96, 96,
           scale=1.875 if name in LARGE_SYMBOLS else 1.25)
