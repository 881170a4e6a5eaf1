"""SVG elements and the geometry behind them. Keywords become attributes: stroke_width=3 is stroke-width="3"."""
import math
import random
from xml.sax.saxutils import escape


def number(value):
    return f"{value:.3f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def element(tag, content="", **attributes):
    written = "".join(f' {name.replace("_", "-")}="{number(value)}"'
                      for name, value in attributes.items() if value is not None)
    return f"<{tag}{written}>{content}</{tag}>"


def outline_of(shape, closed=True):
    """Path data for a shape, which is either path data already or a list of points."""
    if isinstance(shape, str):
        return shape
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in shape) + ("Z" if closed else "")


def path(shape, fill="none", **attributes):
    return element("path", d=outline_of(shape), fill=fill, **attributes)


polygon = path


def line(shape, colour, width, **attributes):
    """An open stroke with round ends and corners."""
    style = {"stroke_linecap": "round", "stroke_linejoin": "round", **attributes}
    return path(outline_of(shape, closed=False), stroke=colour, stroke_width=width, **style)


def rect(x, y, width, height, fill="none", **attributes):
    return element("rect", x=x, y=y, width=width, height=height, fill=fill, **attributes)


def circle(x, y, radius, fill="none", **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, radius_x, radius_y, fill="none", **attributes):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **attributes)


def text(words, x, y, size, fill, **attributes):
    """Title lettering, centred on x with its baseline at y."""
    style = {"font_family": "Smiley Sans", "text_anchor": "middle", "paint_order": "stroke",
             "stroke_linejoin": "round", **attributes}
    return element("text", escape(str(words)), x=x, y=y, font_size=size, fill=fill, **style)


def group(*parts, **attributes):
    return element("g", "".join(parts), **attributes)


def move(body, x=0, y=0, rotate=0, scale=1):
    """Scales (by a number or an x, y pair), turns clockwise in degrees, then shifts."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    return group(body, transform=f"translate({number(x)} {number(y)}) rotate({number(rotate)}) "
                                 f"scale({number(scale_x)} {number(scale_y)})")


def mirrored(body, x=0):
    """The body and its reflection about the vertical line at x."""
    return body + move(body, 2 * x, scale=(-1, 1))


def polar(x, y, radius, degrees):
    """The point at a bearing from (x, y): 0 is up, 90 is right."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def regular(x, y, radius, sides, turn=0):
    return [polar(x, y, radius, turn + 360 * i / sides) for i in range(sides)]


def star(x, y, outer, inner, tips=5, turn=0):
    return [polar(x, y, inner if i % 2 else outer, turn + 180 * i / tips) for i in range(2 * tips)]


def disc(x, y, radius, radius_y=None):
    """A circle or an ellipse as path data, for the helpers that take a shape."""
    arc = f"A{number(radius)} {number(radius_y or radius)} 0 1 0"
    return f"M{number(x - radius)} {number(y)}{arc} {number(x + radius)} {number(y)}{arc} {number(x - radius)} {number(y)}Z"


def seeded(seed):
    """A random source that gives the same picture on every bake."""
    return random.Random(str(seed))
