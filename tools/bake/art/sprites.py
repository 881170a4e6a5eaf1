"""How a source declares its sprites."""
from collections import namedtuple

from .paint import definitions_for
from .shapes import element

Sprite = namedtuple("Sprite", "path svg size pivot units border scale soft apart page", defaults=(False, False, None))

declared = {}


def sprite(path, svg_body, width, height, pivot=(0.5, 0.5), units=100, border=(0, 0, 0, 0), scale=1, soft=False,
           apart=False, page=None):
    """Declares the sprite `path`, drawn in a width x height box whose origin is top left.

    pivot: 0..1 with y up. units: SVG units per world unit. scale: pixels per SVG unit.
    border: the nine-slice insets (left, bottom, right, top), or one number for all four.
    soft: it has no detail to lose, like a glow, so however finely it is drawn the game may keep it smaller.
    apart: it shares its atlas page with no other sprite.
    page: it shares its atlas pages only with the sprites given the same name, such as the pieces of one set piece
    that a fight shows only where one hero is in it; the device then holds and makes only the pages that are shown.
    """
    if path in declared:
        raise ValueError(f"sprite '{path}' is declared twice")
    svg = element("svg", definitions_for(svg_body) + svg_body, xmlns="http://www.w3.org/2000/svg",
                  viewBox=f"0 0 {width} {height}", preserveAspectRatio="none",
                  **{"xmlns:xlink": "http://www.w3.org/1999/xlink"})
    insets = [border] * 4 if isinstance(border, (int, float)) else list(border)
    declared[path] = Sprite(path, svg, [width, height], list(pivot), units, insets, scale, soft, apart, page)


def sheet(path, frames, width, height, **options):
    """Declares "path#0", "path#1"... from a list of bodies."""
    for index, body in enumerate(frames):
        sprite(f"{path}#{index}", body, width, height, **options)
