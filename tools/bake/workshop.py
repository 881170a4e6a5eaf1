"""What every baker works with: the folders, the content cache and the outside programs."""
import hashlib
import os
import shutil
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

THREADS_PER_SOURCE = 3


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


class Workshop:
    def __init__(self, assets, output):
        self.assets = assets
        self.output = output
        self.cache = Path(os.environ.get("BRAWLVANE_BAKE_CACHE") or output.parent / "bake-cache")
        self.products = []

    def cached(self, make, *arguments):
        """The folder that make(folder, *arguments) fills, made only if these arguments and make's module are new."""
        code = Path(make.__code__.co_filename).read_bytes()
        key = hashlib.sha256(code + repr((make.__name__, arguments)).encode()).hexdigest()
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
