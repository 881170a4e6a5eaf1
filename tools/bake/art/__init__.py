"""The drawing kit of the *.art.py sources: `from art import *`. Shapes are SVG text, joined with +."""
from .colours import *
from .paint import *
from .shapes import *
from .sprites import sheet, sprite
