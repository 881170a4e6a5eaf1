"""Bakes sources side by side, each in a process of its own so that their imports never meet."""
import multiprocessing
import os
import sys
import traceback
from functools import partial
from pathlib import Path

import atlas
import music
import sounds
from workshop import BakeError, Workshop

TOOLS = Path(__file__).resolve().parent
BAKERS = {".svg": atlas.bake_picture, ".py": atlas.bake_family, ".sox": sounds.bake, ".abc": music.bake}


def watch_reads(assets):
    """A set that gathers every file under assets/ that this process opens, imports included."""
    reads = set()

    def note(event, arguments):
        if event == "open" and isinstance(arguments[0], (str, Path)):
            path = os.path.abspath(arguments[0])
            if path.startswith(assets + os.sep) and "__pycache__" not in path:
                reads.add(path)

    sys.addaudithook(note)
    return reads


def run(source, assets, output):
    reads = watch_reads(assets)
    workshop = Workshop(Path(assets), Path(output))
    try:
        sprites = BAKERS[Path(source).suffix](source, workshop) or {}
    except BakeError as error:
        return source, None, str(error)
    except Exception:
        return source, None, traceback.format_exc(limit=-3)
    # An import that was served from compiled code never opened its source.
    modules = (getattr(module, "__file__", None) or "" for module in list(sys.modules.values()))
    reads.update(path for path in modules if path.startswith((assets + os.sep, str(TOOLS))))
    return source, {"inputs": sorted(reads), "products": sorted(workshop.products), "sprites": sprites}, None


def run_all(sources, assets, output):
    """Returns (source, ledger entry, error) for each source; one of the last two is None."""
    with multiprocessing.get_context("fork").Pool(maxtasksperchild=1) as pool:
        return pool.map(partial(run, assets=assets, output=output), sources, chunksize=1)
