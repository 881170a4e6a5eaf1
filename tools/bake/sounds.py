"""Synthesises the sounds of a .sox recipe; docs/content.md describes the format."""
import re
from dataclasses import dataclass, field

import loudness
from workshop import BakeError, in_parallel, run

SOX = ("sox", "-R", "-V1")  # -R seeds the noise, so that a recipe always gives the same file.
WORKING_FORMAT = ("-r", 44100, "-c", 1, "-b", 32)
DEFAULT_PEAK_DB = -3.0
HEADROOM_DB = -12
LOWEST_HZ = 20
OFF_CENTRE = 0.01  # of the peak
SILENT_DB = -60  # under the peak
FADE_SAMPLES = 441  # 10 ms


@dataclass
class Recipe:
    names: list
    peak: float
    loudness: float = None
    variants: int = 1
    layers: list = field(default_factory=list)
    finish: str = ""

    def products(self):
        """Each sound's name, with the number of its name in the heading and that of its variant."""
        if self.variants == 1:
            return [(name, index, 0) for index, name in enumerate(self.names)]
        return [(f"{name}_{n + 1}", index, n) for index, name in enumerate(self.names) for n in range(self.variants)]


def parse_heading(line):
    match = re.fullmatch(r"\[(.+)\]((?:\s+(?:peak|variants|loudness)=-?[\d.]+)*)", line)
    if not match:
        raise ValueError("expected [Name, Other] peak=DB loudness=LU variants=N")
    names = [name.strip() for name in match[1].split(",")]
    options = dict(option.split("=") for option in match[2].split())
    level = float(options["loudness"]) if "loudness" in options else None
    return Recipe(names, float(options.get("peak", DEFAULT_PEAK_DB)), level, int(options.get("variants", 1)))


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


def choose(line, recipe, name, variant):
    """Replaces each {a|b|c} with the sound's own choice: by its name when there is a choice for each name, by its
    variant when there is one for each variant, and otherwise by the sound's place in the heading."""
    def pick(match):
        choices = match[1].split("|")
        if len(recipe.names) > 1 and len(choices) == len(recipe.names):
            return choices[name]
        if recipe.variants > 1 and len(choices) == recipe.variants:
            return choices[variant]
        return choices[(name * recipe.variants + variant) % len(choices)]

    return re.sub(r"\{([^{}]*)\}", pick, line)


def end_of_sound(samples):
    """Where a sound is cut: a short fade after its last sample that is not silent. A sound that ends in sound, such
    as a loop, is kept whole."""
    floor = max(map(abs, samples)) * 10 ** (SILENT_DB / 20)
    last = next((index for index in range(len(samples) - 1, -1, -1) if abs(samples[index]) > floor), 0)
    return min(len(samples), last + 1 + FADE_SAMPLES)


def synthesise(folder, layers, finish, peak, level):
    files = [folder / f"{index}.wav" for index in range(len(layers))]
    for file, layer in zip(files, layers):
        delay, effects = re.fullmatch(r"(?:@(\S+)\s+)?(.*)", layer).groups("0")
        if not re.match(r"synth\s+[\d.]+\s", effects):  # With no length, sox would write for ever.
            raise BakeError(f"a layer starts with 'synth SECONDS': {layer}")
        run(*SOX, *WORKING_FORMAT, "-n", file, *effects.split(), "pad", delay)
    mix, mixed, centred = ["-m", *files] if len(files) > 1 else files, folder / "mix.wav", folder / "centred.wav"
    run(*SOX, *mix, *WORKING_FORMAT, "-e", "floating-point", mixed, "gain", HEADROOM_DB, *finish.split(), "channels", 1)
    # A sweep of a sawtooth or a triangle can leave the mix off centre, which wastes headroom and thumps. A mix that is
    # centred is left alone, so that a loop of whole cycles stays seamless.
    [samples] = loudness.decode(mixed)
    if abs(sum(samples) / len(samples)) > OFF_CENTRE * max(map(abs, samples)):
        run(*SOX, mixed, *WORKING_FORMAT, "-e", "floating-point", centred, "highpass", LOWEST_HZ)
        mixed.unlink()
        mixed = centred
        [samples] = loudness.decode(mixed)
    gain = peak - loudness.peak([samples])
    if level is not None:  # The peak is then a ceiling.
        gain = min(gain, level - loudness.short_term(loudness.decode(mixed, *loudness.k_weighting())))
    # A silent tail only keeps a voice busy.
    end = end_of_sound(samples)
    cut = ["trim", 0, f"{end}s", "fade", "h", 0, f"{end}s", f"{FADE_SAMPLES}s"] if end < len(samples) else []
    run(*SOX, mixed, "-C", 4, folder / "sound.ogg", "gain", gain, *cut)
    for file in [*files, mixed]:
        file.unlink()


def bake(source, workshop):
    def bake_sound(job):
        recipe, name, *place = job
        layers = [choose(layer, recipe, *place) for layer in recipe.layers]
        try:
            folder = workshop.cached(synthesise, layers, choose(recipe.finish, recipe, *place), recipe.peak,
                                     recipe.loudness)
        except BakeError as error:
            raise BakeError(f"sound '{name}': {error}") from None
        workshop.publish(folder / "sound.ogg", f"Sounds/{name}.ogg")

    recipes = parse((workshop.assets / source).read_text(encoding="utf-8"))
    in_parallel(bake_sound, [(recipe, *product) for recipe in recipes for product in recipe.products()])
