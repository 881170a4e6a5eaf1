"""Turns the art and sound sources under ASSETS into atlases and Ogg files under OUTPUT.

usage: bake.py ASSETS OUTPUT

Every build runs this, so finding that nothing changed costs only a stat of each source.
"""
import json
import os
import sys

sys.dont_write_bytecode = True

SOURCE_SUFFIXES = (".svg", ".art.py", ".sox", ".abc")
SPRITE_INDEX = "sprites.json"
LEDGER = "ledger.json"
PRODUCT_FOLDERS = ("atlases", "Sounds", "Music")


def files_under(root):
    for folder, _, names in os.walk(root):
        for name in names:
            yield os.path.relpath(os.path.join(folder, name), root)


def stamp(path):
    try:
        status = os.stat(path)
    except OSError:
        return None
    return [status.st_mtime_ns, status.st_size]


def read_ledger(output):
    """What each source read and produced when it was last baked."""
    try:
        with open(os.path.join(output, LEDGER), encoding="utf-8") as file:
            return json.load(file)
    except (OSError, ValueError):
        return {}


def is_fresh(entry, output):
    return (all(stamp(path) == seen for path, seen in entry["inputs"].items())
            and all(os.path.exists(os.path.join(output, path)) for path in entry["products"]))


def write_json(path, value):
    with open(path + ".new", "w", encoding="utf-8") as file:
        file.write(json.dumps(value, ensure_ascii=False, sort_keys=True))
    os.replace(path + ".new", path)


def find_clashes(ledger):
    owners = {}
    for source, entry in sorted(ledger.items()):
        for name in [*entry["sprites"], *entry["products"]]:
            if owners.setdefault(name, source) != source:
                yield f"{source}: '{name}' is also made by {owners[name]}"


def remove_stale_products(ledger, output):
    wanted = {path for entry in ledger.values() for path in entry["products"]}
    for folder in PRODUCT_FOLDERS:
        for name in files_under(os.path.join(output, folder)):
            if os.path.join(folder, name) not in wanted:
                os.remove(os.path.join(output, folder, name))


def bake(assets, output):
    """Brings the output up to date and returns the errors."""
    sources = sorted(path for path in files_under(assets) if path.endswith(SOURCE_SUFFIXES))
    previous = read_ledger(output)
    ledger = {s: previous[s] for s in sources if s in previous and is_fresh(previous[s], output)}
    stale = [source for source in sources if source not in ledger]
    index = os.path.join(output, SPRITE_INDEX)
    if not stale and len(ledger) == len(previous) and os.path.exists(index):
        return list(find_clashes(ledger))

    import jobs  # Importing it takes longer than the whole check above.

    os.makedirs(output, exist_ok=True)
    errors = []
    for source, entry, error in jobs.run_all(stale, assets, output):
        if error:
            errors.append(f"{source}: {error}")
        else:
            ledger[source] = {**entry, "inputs": {path: stamp(path) for path in entry["inputs"]}}
    remove_stale_products(ledger, output)
    write_json(index, {name: sprite for entry in ledger.values() for name, sprite in entry["sprites"].items()})
    write_json(os.path.join(output, LEDGER), ledger)
    return errors + list(find_clashes(ledger))


def main(arguments):
    if len(arguments) != 2 or not os.path.isdir(arguments[0]):
        return __doc__
    errors = bake(*map(os.path.abspath, arguments))
    return "\n".join(f"bake: error: {error}" for error in errors) or 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
