"""What every baker works with: the folders, the content cache and the outside programs."""
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from types import ModuleType

THREADS_PER_SOURCE = 3
TOOLS = Path(__file__).resolve().parent


class BakeError(Exception):
    """A fault in a source, reported without a stack trace."""


def run(*command, feed=None):
    try:
        result = subprocess.run([str(word) for word in command], input=feed or b"", capture_output=True)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed (see packages.txt)") from None
    if result.returncode != 0:
        raise BakeError((result.stderr or result.stdout).decode(errors="replace").strip())
    return result.stdout


def in_parallel(function, items):
    with ThreadPoolExecutor(THREADS_PER_SOURCE) as pool:
        return list(pool.map(function, items))


def bake_code(module):
    """(name, source) of a bake module and of every bake module that it draws on, in order of name."""
    sources, waiting = {}, [module]
    while waiting:
        module = waiting.pop()
        path = Path(getattr(module, "__file__", None) or "/").resolve()
        if module.__name__ in sources or TOOLS not in path.parents:
            continue
        sources[module.__name__] = path.read_bytes()
        for value in vars(module).values():
            used = value if isinstance(value, ModuleType) else sys.modules.get(getattr(value, "__module__", None))
            waiting += [used] if used else []
    return sorted(sources.items())


class Workshop:
    def __init__(self, assets, output):
        self.assets = assets
        self.output = output
        self.cache = Path(os.environ.get("BRAWLVANE_BAKE_CACHE") or output.parent / "bake-cache")
        self.products = []

    def cached(self, make, *arguments):
        """The folder that make(folder, *arguments) fills, made only if these arguments or the bake code that make
        draws on are new."""
        code = bake_code(sys.modules[make.__module__])
        key = hashlib.sha256(repr((code, make.__name__, arguments)).encode()).hexdigest()
        folder = self.cache / key[:2] / key[2:32]
        if folder.exists():
            return folder
        folder.parent.mkdir(parents=True, exist_ok=True)
        draft = Path(tempfile.mkdtemp(dir=folder.parent))
        try:
            make(draft, *arguments)
            draft.rename(folder)
        except OSError:
            if not folder.exists():  # Otherwise another bake made the same thing first.
                raise
        finally:
            shutil.rmtree(draft, ignore_errors=True)
        return folder

    def publish(self, file, product):
        if product in self.products:
            raise BakeError(f"'{product}' is defined twice")
        self.products.append(product)
        target = self.output / product
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(file, target)
