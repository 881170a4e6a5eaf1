#!/usr/bin/env python3
"""Measures the shipped game, `build/brawlvane`, in its own process in a real window, played through the window's input.

    bench/in_the_game.py --before OTHER/build [--after build] [--watch-seconds 600] [--peer] [--runs N]

Each build, and with --peer the shipped 2D game SuperTux (Debian's `supertux`) as a yardstick, runs under Xvfb with
Mesa's software GL at 1280x720. A frame logger preloaded into the process (bench/frame_logger.c, built here) writes
the time of every picture shown; memory is the process's own peak resident size (VmHWM, from /proc), set back before
each scene (clear_refs), so that each scene's figure is its own. The game is played with xdotool, as a player taps:
the veteran's save, its popups closed, every screen the home leads to and back, the galaxy, then watch mode.

Figures, for each build (times in ms, memory in MiB):
- the longest frame from the first picture until the menus take input, with the driver's shader cache empty (as on a
  player's first launch) and filled by a launch before, from the veteran's save and from an empty data folder (which
  boots into the opening fight);
- each scene's peak memory: the home, each screen, the home after every screen, the galaxy, watch mode's whole run;
- each screen's opening: the longest frame in the second after the tap;
- watch mode's first round: the longest frame from the tap until the round takes input.

A run that measured nothing fails and says why.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from launch import peak_memory_mib, prepare_data_folder
from side_by_side import cell

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PEER = "/usr/games/supertux2"
PEER_LEVEL = "/usr/share/games/supertux2/levels/world1/above_arctic_skies.stl"
FIRST_FRAME = "The first frame is on the screen."
MENUS_READY = "The scene MainGUI takes input."
FIGHT_READY = "The scene Main Ingame takes input."
ENV = dict(os.environ, LIBGL_ALWAYS_SOFTWARE="1", SDL_AUDIODRIVER="dummy", ALSOFT_DRIVERS="null")

# Where a player taps, in the window's pixels (1280x720).
DAILY_REWARD_TAKE = (640, 578)
DAILY_REWARDS_CLOSE = (1060, 82)
OFFER_CLOSE = (1072, 135)
SCREENS = [("heroes", (860, 390)), ("cubes", (1085, 390)), ("store", (830, 540)), ("inventory", (1055, 540)),
           ("quests", (65, 130))]
FIGHT_BUTTON = (1010, 215)
GALAXY = (260, 420)
SETTINGS = (1232, 30)
WATCH = (640, 530)
SETTLE_SECONDS = 8
OPEN_SECONDS = 5
OPENING_SECONDS = 1.0
# Of the play that fills the shader cache: watch mode's first round and the start of its second.
FILL_WATCH_SECONDS = 120


def progress(text):
    sys.stderr.write(f"{time.strftime('%H:%M:%S')} {text}\n")


def build_frame_logger(folder):
    library = os.path.join(folder, "frame_logger.so")
    subprocess.run(["cc", "-O2", "-shared", "-fPIC", "-o", library, os.path.join(ROOT, "bench/frame_logger.c"),
                    "-ldl"], check=True)
    return library


class Game:
    """One process in the window: its lines on stderr with the time each came, its frames, its memory."""

    def __init__(self, command, logger, env, scratch):
        self.frame_log = os.path.join(scratch, f"frames-{time.monotonic_ns()}")
        env = dict(env, LD_PRELOAD=logger, FRAME_LOG=self.frame_log)
        self.lines = []
        self.process = subprocess.Popen(command, cwd=ROOT, env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, text=True, errors="replace")
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stderr:
            self.lines.append((time.monotonic_ns(), line.strip()))

    def wait_for(self, text, seconds):
        """The clock's time of the first line that says it; fails once the time is up or the game has ended."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            for at, line in list(self.lines):
                if line == text:
                    return at
            if self.process.poll() is not None:
                raise RuntimeError(f"the game ended before it said: {text}\n" + self.tail())
            time.sleep(0.05)
        raise RuntimeError(f"the game did not say within {seconds} s: {text}\n" + self.tail())

    def tail(self):
        return "\n".join(line for _, line in self.lines[-15:])

    def frames(self):
        try:
            with open(self.frame_log) as log:
                return [int(line) for line in log if line.strip()]
        except FileNotFoundError:
            return []

    def longest_frame_ms(self, begin, end):
        """The longest time between two pictures shown that ends within [begin, end] (clock nanoseconds)."""
        frames = self.frames()
        gaps = [(b - a) / 1e6 for a, b in zip(frames, frames[1:]) if begin < b <= end]
        if not gaps:
            raise RuntimeError("no frame was shown: is the frame logger preloaded?")
        return max(gaps)

    def peak_mib(self):
        return peak_memory_mib(self.process.pid)

    def reset_peak(self):
        with open(f"/proc/{self.process.pid}/clear_refs", "w") as clear:
            clear.write("5")

    def tap(self, place, wait):
        subprocess.run(["xdotool", "mousemove", str(place[0]), str(place[1]), "click", "1"], check=True)
        time.sleep(wait)

    def key(self, name, wait):
        subprocess.run(["xdotool", "key", name], check=True)
        time.sleep(wait)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()


def launch(build, logger, scratch, env, veteran):
    """Starts a game on a fresh data folder; returns it with the longest frame under the loading bar."""
    data = tempfile.mkdtemp(dir=scratch)
    if veteran:
        shutil.rmtree(data)
        shutil.copytree(veteran, data)
    game = Game([os.path.join(build, "brawlvane"), "--data-dir", data], logger, env, scratch)
    first = game.wait_for(FIRST_FRAME, 60)
    ready = game.wait_for(MENUS_READY if veteran else FIGHT_READY, 120)
    return game, game.longest_frame_ms(first, ready)


def measure_launches(build, logger, scratch, veteran, figures):
    cache = tempfile.mkdtemp(dir=scratch, prefix="shader-cache-")
    for name, env in (("Cold", dict(ENV, MESA_SHADER_CACHE_DISABLE="true")),
                      ("Warm", dict(ENV, MESA_SHADER_CACHE_DIR=cache))):
        for start, data in (("veteran", veteran), ("first", None)):
            if name == "Warm":
                # A launch before fills the cache.
                game, _ = launch(build, logger, scratch, env, data)
                time.sleep(2)
                game.stop()
            game, longest = launch(build, logger, scratch, env, data)
            game.stop()
            figures[f"bar{name}{start.title()}Ms"] = longest
            progress(f"{build}: {start} launch, shader cache {name.lower()}: {longest:.1f} ms")
    return cache


def play(build, logger, scratch, veteran, cache, watch_seconds, figures):
    """The veteran's menus, every screen, the galaxy and watch mode, in one process, the shader cache filled by the
    same play before: the driver's compiler, paged in and at work, would add its own memory to each scene's."""
    game, _ = launch(build, logger, scratch, dict(ENV, MESA_SHADER_CACHE_DIR=cache), veteran)
    try:
        time.sleep(2)
        for place in (DAILY_REWARD_TAKE, DAILY_REWARDS_CLOSE, OFFER_CLOSE):
            game.tap(place, 2)
        game.reset_peak()
        time.sleep(SETTLE_SECONDS)
        figures["homeMiB"] = game.peak_mib()
        for name, place in SCREENS:
            game.reset_peak()
            tapped = time.monotonic_ns()
            game.tap(place, OPEN_SECONDS)
            figures[f"{name}Ms"] = game.longest_frame_ms(tapped, tapped + int(OPENING_SECONDS * 1e9))
            figures[f"{name}MiB"] = game.peak_mib()
            progress(f"{build}: {name}: {figures[name + 'Ms']:.1f} ms, {figures[name + 'MiB']:.1f} MiB")
            game.key("Escape", 3)
        game.reset_peak()
        time.sleep(SETTLE_SECONDS)
        figures["homeAfterMiB"] = game.peak_mib()
        game.tap(FIGHT_BUTTON, 3)
        game.reset_peak()
        tapped = time.monotonic_ns()
        game.tap(GALAXY, SETTLE_SECONDS)
        figures["galaxyMs"] = game.longest_frame_ms(tapped, tapped + int(OPENING_SECONDS * 1e9))
        figures["galaxyMiB"] = game.peak_mib()
        progress(f"{build}: galaxy: {figures['galaxyMs']:.1f} ms, {figures['galaxyMiB']:.1f} MiB")
        game.key("Escape", 3)
        game.tap(SETTINGS, 3)
        game.reset_peak()
        tapped = time.monotonic_ns()
        game.tap(WATCH, 0)
        ready = game.wait_for(FIGHT_READY, 120)
        figures["watchBarMs"] = game.longest_frame_ms(tapped, ready)
        progress(f"{build}: watch mode's first round under the bar: {figures['watchBarMs']:.1f} ms")
        time.sleep(max(0, watch_seconds - (time.monotonic_ns() - tapped) / 1e9))
        figures["watchMiB"] = game.peak_mib()
        progress(f"{build}: watch mode, {watch_seconds:.0f} s: {figures['watchMiB']:.1f} MiB")
    finally:
        game.stop()


def measure_build(build, logger, scratch, watch_seconds):
    figures = {}
    veteran = os.path.join(tempfile.mkdtemp(dir=scratch), "data")
    prepare_data_folder(build, veteran)
    try:
        cache = measure_launches(build, logger, scratch, veteran, figures)
        play(build, logger, scratch, veteran, cache, FILL_WATCH_SECONDS, {})
        play(build, logger, scratch, veteran, cache, watch_seconds, figures)
    except (RuntimeError, OSError, subprocess.CalledProcessError) as error:
        figures["failed"] = f"{build}: {error}"
        sys.stderr.write(figures["failed"] + "\n")
    return figures


def measure_peer(logger, scratch, seconds):
    """SuperTux in one of its levels: the longest frame of its start, and its peak over the time given."""
    figures = {}
    home = tempfile.mkdtemp(dir=scratch)
    env = dict(ENV, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"), XDG_CONFIG_HOME=os.path.join(home, "config"))
    game = Game([PEER, "--window", "--geometry", "1280x720", "--renderer", "opengl", "--disable-sound",
                 "--disable-music", PEER_LEVEL], logger, env, scratch)
    try:
        started = time.monotonic_ns()
        time.sleep(seconds)
        frames = game.frames()
        if len(frames) < 2:
            raise RuntimeError("SuperTux showed no frames\n" + game.tail())
        figures["startMs"] = game.longest_frame_ms(started, started + int(10e9))
        figures["levelMiB"] = game.peak_mib()
    except (RuntimeError, OSError) as error:
        figures["failed"] = f"SuperTux: {error}"
        sys.stderr.write(figures["failed"] + "\n")
    finally:
        game.stop()
    return figures


ROWS = [
    ("barColdVeteranMs", "longest frame under the loading bar, veteran's save, shader cache empty", "33 ms"),
    ("barWarmVeteranMs", "the same, shader cache filled", "33 ms"),
    ("barColdFirstMs", "longest frame under the loading bar, first launch, shader cache empty", "33 ms"),
    ("barWarmFirstMs", "the same, shader cache filled", "33 ms"),
    ("watchBarMs", "longest frame under the loading bar, watch mode's first round", "33 ms"),
    ("heroesMs", "opening frame, the heroes", "16.7 ms"),
    ("cubesMs", "opening frame, the cubes", "16.7 ms"),
    ("storeMs", "opening frame, the store", "16.7 ms"),
    ("inventoryMs", "opening frame, the inventory", "16.7 ms"),
    ("questsMs", "opening frame, the quests", "16.7 ms"),
    ("galaxyMs", "opening frame, the galaxy", "16.7 ms"),
    ("homeMiB", "peak memory, the home", "205 MiB"),
    ("heroesMiB", "peak memory, the heroes", "205 MiB"),
    ("cubesMiB", "peak memory, the cubes", "205 MiB"),
    ("storeMiB", "peak memory, the store", "205 MiB"),
    ("inventoryMiB", "peak memory, the inventory", "205 MiB"),
    ("questsMiB", "peak memory, the quests", "205 MiB"),
    ("homeAfterMiB", "peak memory, the home after every screen", "205 MiB"),
    ("galaxyMiB", "peak memory, the galaxy", "205 MiB"),
    ("watchMiB", "peak memory, watch mode", "205 MiB"),
]
PEER_ROWS = {"barWarmVeteranMs": "startMs", "watchMiB": "levelMiB"}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--before", required=True)
    parser.add_argument("--after", default=os.path.join(ROOT, "build"))
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--watch-seconds", type=float, default=600)
    parser.add_argument("--peer", action="store_true", help="SuperTux beside them, as a yardstick")
    parser.add_argument("--inside-display", action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if not args.inside_display and "DISPLAY" not in os.environ:
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1280x720x24", sys.executable, __file__,
                               *sys.argv[1:], "--inside-display"])
    scratch = tempfile.mkdtemp(prefix="in-the-game-")
    try:
        logger = build_frame_logger(scratch)
        runs = {args.before: [], args.after: [], "peer": []}
        loads = []
        for _ in range(args.runs):
            for build in (args.before, args.after):
                loads.append(os.getloadavg()[0])
                runs[build].append(measure_build(build, logger, scratch, args.watch_seconds))
            if args.peer:
                loads.append(os.getloadavg()[0])
                runs["peer"].append(measure_peer(logger, scratch, min(args.watch_seconds, 60)))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    return report(args, runs, loads)


def measured(runs, key):
    return [figures[key] for figures in runs if key in figures]


def report(args, runs, loads):
    print(f"runs: {args.runs}; watch mode {args.watch_seconds:.0f} s; load average as each began: "
          f"{min(loads):.1f} to {max(loads):.1f} on {os.cpu_count()} processors")
    print("| What | Before | After |" + (" SuperTux |" if args.peer else "") + " Budget |")
    print("|---|---|---|" + ("---|" if args.peer else "") + "---|")
    for key, what, budget in ROWS:
        cells = [cell(measured(runs[build], key)) for build in (args.before, args.after)]
        if args.peer:
            cells.append(cell(measured(runs["peer"], PEER_ROWS[key])) if key in PEER_ROWS else "")
        print(f"| {what} | " + " | ".join(cells) + f" | {budget} |")
    failures = [figures["failed"] for figures in runs[args.after] + runs["peer"] if "failed" in figures]
    anything = any(key in figures for figures in runs[args.after] for key, _, _ in ROWS)
    for failure in failures:
        print(f"failed: {failure.splitlines()[0]}")
    if not anything:
        print("The build after measured nothing.")
        sys.stderr.write("The build after measured nothing.\n")
    return 1 if failures or not measured else 0


if __name__ == "__main__":
    sys.exit(main())
