"""Gradients, filters and the cel-shaded manner. A sprite gets the definitions that it refers to by itself."""
import hashlib
import re

from .colours import INK, WHITE, light, shade
from .shapes import element, group, line, move, path

_definitions = {}


def define(tag, content, **attributes):
    """Registers a gradient, filter, clip or mask and returns its url(#id)."""
    name = "d" + hashlib.sha1(element(tag, content, **attributes).encode()).hexdigest()[:10]
    _definitions[name] = element(tag, content, id=name, **attributes)
    return f"url(#{name})"


def definitions_for(body):
    used, unread = set(), [body]
    while unread:
        found = set(re.findall(r"url\(#(\w+)\)", unread.pop())) & _definitions.keys() - used
        used |= found
        unread += [_definitions[name] for name in found]
    return element("defs", "".join(_definitions[name] for name in sorted(used)))


def _stops(stops):
    """Each stop is a colour, (colour, opacity) or (offset, colour, opacity); those with no offset are spread evenly."""
    written = ""
    for index, stop in enumerate(stops):
        stop = (stop, 1) if isinstance(stop, str) else stop
        offset, colour, opacity = stop if len(stop) == 3 else (index / (len(stops) - 1), *stop)
        written += element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)
    return written


def gradient(*stops, start=(0, 0), end=(0, 1)):
    """A linear fill across the shape's box, top to bottom unless told otherwise."""
    return define("linearGradient", _stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1])


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius)


def blur(body, radius):
    # The region is in user space because a straight line has an empty box.
    return group(body, filter=define("filter", element("feGaussianBlur", stdDeviation=radius),
                                     filterUnits="userSpaceOnUse", x=-2048, y=-2048, width=6144, height=6144))


def glow(body, radius):
    """The body over a blurred copy of itself."""
    return blur(body, radius) + body


def clip(body, shape):
    return group(body, clip_path=define("clipPath", path(shape)))


def outlined(shape, fill, width=5, ink=INK, **attributes):
    return path(shape, fill, stroke=ink, stroke_width=width, stroke_linejoin="round", **attributes)


def cel(shape, colour, width=5, depth=7, detail=""):
    """A shape lit from the upper left: base tone, shade, highlight, any detail clipped to it, and the outline."""
    lit = path(shape, light(colour)) + move(path(shape, colour), depth * 0.7, depth * 0.7)
    lit = move(clip(move(lit, depth, depth), shape), -depth, -depth)
    return path(shape, shade(colour)) + clip(lit + detail, shape) + outlined(shape, "none", width)


def neon(shape, colour, width=4):
    """A white-hot line in a halo of colour."""
    return (blur(line(shape, colour, width * 2.6), width * 1.2) + line(shape, colour, width * 1.6)
            + line(shape, WHITE, width * 0.8))
