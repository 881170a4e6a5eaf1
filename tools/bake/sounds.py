"""Synthesises the sounds of a .sox recipe; docs/content.md describes the format."""
import re
from dataclasses import dataclass, field

from workshop import BakeError, in_parallel, run

SOX = ("sox", "-R", "-V1")  # -R seeds the noise, so that a recipe always gives the same file.
WORKING_FORMAT = ("-r", 44100, "-c", 1, "-b", 32)
DEFAULT_PEAK_DB = -3.0
HEADROOM_DB = -12


@dataclass
class Recipe:
    names: list
    peak: float
    layers: list = field(default_factory=list)
    finish: str = ""


def parse_heading(line):
    match = re.fullmatch(r"\[(.+)\]((?:\s+(?:peak|variants)=-?[\d.]+)*)", line)
    if not match:
        raise ValueError("expected [Name, Other] peak=DB variants=N")
    names = [name.strip() for name in match[1].split(",")]
    options = dict(option.split("=") for option in match[2].split())
    if "variants" in options:
        names = [f"{name}_{n + 1}" for name in names for n in range(int(options["variants"]))]
    return Recipe(names, float(options.get("peak", DEFAULT_PEAK_DB)))


def parse(text):
    recipes, macros = [], {}
    for number, line in enumerate(text.splitlines(), 1):
        try:
            line = re.sub(r"\$(\w+)", lambda match: macros[match[1]], re.sub(r"(^|\s)#.*", "", line)).strip()
            if macro := re.fullmatch(r"(\w+)\s*=\s*(.+)", line):
                macros[macro[1]] = macro[2]
            elif line.startswith("["):
                recipes.append(parse_heading(line))
            elif line and not recipes:
                raise ValueError("a layer needs a [Name] above it")
            elif line.startswith("then "):
                recipes[-1].finish += line.removeprefix("then")
            elif line:
                recipes[-1].layers.append(line)
        except KeyError as error:
            raise BakeError(f"line {number}: no macro named {error}") from None
        except ValueError as error:
            raise BakeError(f"line {number}: {error}") from None
    return recipes


def choose(line, variant):
    """Replaces each {a|b|c} with the variant's own choice."""
    def pick(match):
        choices = match[1].split("|")
        return choices[variant % len(choices)]

    return re.sub(r"\{([^{}]*)\}", pick, line)


def synthesise(folder, layers, finish, peak):
    files = [folder / f"{index}.wav" for index in range(len(layers))]
    for file, layer in zip(files, layers):
        delay, effects = re.fullmatch(r"(?:@(\S+)\s+)?(.*)", layer).groups("0")
        if not re.match(r"synth\s+[\d.]+\s", effects):  # With no length, sox would write for ever.
            raise BakeError(f"a layer starts with 'synth SECONDS': {layer}")
        run(*SOX, *WORKING_FORMAT, "-n", file, *effects.split(), "pad", delay)
    mix = ["-m", *files] if len(files) > 1 else files
    run(*SOX, *mix, "-C", 4, folder / "sound.ogg", "gain", HEADROOM_DB, *finish.split(), "channels", 1, "gain", "-n", peak)
    for file in files:
        file.unlink()


def bake(source, workshop):
    def bake_sound(job):
        recipe, variant, name = job
        layers = [choose(layer, variant) for layer in recipe.layers]
        try:
            folder = workshop.cached(synthesise, layers, choose(recipe.finish, variant), recipe.peak)
        except BakeError as error:
            raise BakeError(f"sound '{name}': {error}") from None
        workshop.publish(folder / "sound.ogg", f"Sounds/{name}.ogg")

    recipes = parse((workshop.assets / source).read_text(encoding="utf-8"))
    in_parallel(bake_sound, [(recipe, *named) for recipe in recipes for named in enumerate(recipe.names)])
