"""Rasterises the sprites of one source and packs them into the pages of one atlas."""
import io
import json
import runpy
import sys
from xml.etree import ElementTree

from PIL import Image, ImageFilter

from workshop import BakeError, in_parallel, run

PAGE_SIZE = 2048
MARGIN = 2
BLEED_RADIUS = 3


def rasterise(folder, name, svg, size):
    try:
        png = run("rsvg-convert", "--width", size[0], "--height", size[1], feed=svg.encode())
    except BakeError as error:
        raise BakeError(f"sprite '{name}': {error}") from None
    bleed(Image.open(io.BytesIO(png)).convert("RGBA")).save(folder / "sprite.png", compress_level=1)


def bleed(image):
    """Gives clear pixels the colour of their neighbours, so that filtering draws no dark fringe."""
    alpha = image.getchannel("A")
    if alpha.getextrema()[0] > 0:
        return image
    spread = image.convert("RGBa").filter(ImageFilter.BoxBlur(BLEED_RADIUS)).convert("RGBA")
    spread.paste(image, mask=alpha.point(lambda value: 255 if value else 0))
    spread.putalpha(alpha)
    return spread


def place(sizes):
    """Packs on shelves, tallest first, and returns (page, x, y) for each size."""
    shelves, page_heights, places = [], [], [None] * len(sizes)

    def open_shelf(height):
        page = next((i for i, used in enumerate(page_heights) if used + height <= PAGE_SIZE), len(page_heights))
        if page == len(page_heights):
            page_heights.append(0)
        shelves.append([page, 0, page_heights[page]])
        page_heights[page] += height + 2 * MARGIN
        return shelves[-1]

    for index in sorted(range(len(sizes)), key=lambda i: -sizes[i][1]):
        width, height = sizes[index]
        shelf = next((s for s in shelves if s[1] + width <= PAGE_SIZE), None) or open_shelf(height)
        places[index] = tuple(shelf)
        shelf[1] += width + 2 * MARGIN
    return places


def paste_with_margin(page, image, x, y):
    """Repeats the image's edges into its margin, so that a stretched sprite stays solid to its rim."""
    width, height = image.size
    page.paste(image, (x, y))
    for step in range(1, MARGIN + 1):
        page.paste(image.crop((0, 0, 1, height)), (x - step, y))
        page.paste(image.crop((width - 1, 0, width, height)), (x + width - 1 + step, y))
    left, right = x - MARGIN, x + width + MARGIN
    for step in range(1, MARGIN + 1):
        page.paste(page.crop((left, y, right, y + 1)), (left, y - step))
        page.paste(page.crop((left, y + height - 1, right, y + height)), (left, y + height - 1 + step))


def pack(folder, files, groups):
    """Sprites of different groups never share a page."""
    images = [Image.open(io.BytesIO(file.read_bytes())) for file in files]
    places, pages = [None] * len(images), 0
    for group in sorted(set(groups)):
        members = [index for index, member in enumerate(groups) if member == group]
        for index, (page, x, y) in zip(members, place([images[index].size for index in members])):
            places[index] = (pages + page, x, y)
        pages = 1 + max(page for page, _, _ in filter(None, places))
    for number in range(pages):
        members = [(image, x, y) for image, (page, x, y) in zip(images, places) if page == number]
        page = Image.new("RGBA", (max(x + image.width for image, x, _ in members),
                                  max(y + image.height for image, _, y in members)))
        for member in members:
            paste_with_margin(page, *member)
        page.save(folder / f"{number}.png", compress_level=2)
    (folder / "places.json").write_text(json.dumps(places))


def pixel_size(sprite):
    size = tuple(max(1, round(side * sprite.scale)) for side in sprite.size)
    if max(size) > PAGE_SIZE:
        raise BakeError(f"sprite '{sprite.path}' is {size[0]}x{size[1]} pixels, over {PAGE_SIZE}; lower its scale")
    return size


def bake_sprites(sprites, name, workshop):
    """Publishes the pages and returns the sprites' entries for sprites.json."""
    files = in_parallel(lambda s: workshop.cached(rasterise, s.path, s.svg, pixel_size(s)) / "sprite.png", sprites)
    # A sprite kept apart has a page of its own, so that it alone sets how finely the device keeps that page.
    groups = [f"sprite {index:05}" if sprite.apart else f"page {sprite.page}" if sprite.page else ""
              for index, sprite in enumerate(sprites)]
    folder = workshop.cached(pack, files, groups)
    prefix = "atlases/" + name.replace("/", "-")
    for page in folder.glob("*.png"):
        workshop.publish(page, f"{prefix}_{page.name}")
    places = json.loads((folder / "places.json").read_text())
    return {
        sprite.path: {"page": f"{prefix}_{page}.png", "rect": [x, y, *pixel_size(sprite)], "size": sprite.size,
                      "pivot": sprite.pivot, "units": sprite.units, "border": sprite.border,
                      **({"soft": True} if sprite.soft else {})}
        for sprite, (page, x, y) in zip(sprites, places)
    }


def bake_family(source, workshop):
    from art.sprites import declared

    path = workshop.assets / source
    sys.path[1:1] = [str(path.parent), str(workshop.assets)]
    runpy.run_path(str(path), run_name="__main__")
    return bake_sprites(list(declared.values()), source.removesuffix(".art.py"), workshop)


def bake_picture(source, workshop):
    from art.sprites import Sprite

    svg = (workshop.assets / source).read_text(encoding="utf-8")
    root = ElementTree.fromstring(svg)

    def numbers(attribute, default=""):
        return [float(word) for word in root.get(attribute, default).replace("px", "").replace(",", " ").split()]

    name = source.removesuffix(".svg")
    size = numbers("width") + numbers("height") or numbers("viewBox")[2:]
    sprite = Sprite(name, svg, size, numbers("data-pivot", "0.5 0.5"), *numbers("data-units", "100"),
                    numbers("data-border", "0 0 0 0"), *numbers("data-scale", "1"))
    return bake_sprites([sprite], name, workshop)
