#!/usr/bin/env python3
"""Runs the real-window benchmarks of two builds side by side and prints their figures in one table.

    bench/side_by_side.py --before OTHER/build [--after build] [--runs N] [--only NAME,...] [--memory]
                          [--shader-cache warm|cold]
    bench/side_by_side.py --before OTHER/build [--after build] --instructions NAME

Each benchmark runs alone in a process of its own, so that what it reads is the first of the process and its peak
memory its own, under Xvfb with Mesa's software GL; the two builds take turns, run by run, so that a change in the
machine's load falls on both. Each cell is the median over the runs, with the range after it.

The software driver keeps the shaders it compiles in a cache on disk, and a launch that finds them there neither
compiles them on its frames nor pages in its compiler. `--shader-cache warm` (the default) gives each build a cache of
its own, filled by one run of each benchmark before those measured, as every launch after a player's first finds it;
`--shader-cache cold` switches the cache off, so that every run draws as a first launch does. `--memory` runs only
what measures peak memory: a fight, watch mode, and the home screen with every screen opened from it.

With --instructions, the one benchmark NAME (TrueFormInAWindow/HERO or ScreensInAWindow, which count their frames one
by one) runs under callgrind for both builds at once, and the instructions of each counted frame on the game's own
thread are printed side by side: what a loaded machine does to times does not touch them. It takes half an hour.
The shader cache is as `--shader-cache` says there too: the driver compiles on that thread.
"""

import argparse
import glob
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# (benchmark, counter, what it is, budget)
ROWS = [
    ("ScreensInAWindow", "heroesMs", "longest frame, opening the heroes", "25 ms"),
    ("ScreensInAWindow", "storeMs", "longest frame, opening the store", "25 ms"),
    ("ScreensInAWindow", "questsMs", "longest frame, opening the quests", "25 ms"),
    ("ScreensInAWindow", "inventoryMs", "longest frame, opening the inventory", "25 ms"),
    ("ScreensInAWindow", "cubesMs", "longest frame, opening the cubes", "25 ms"),
    ("ScreensInAWindow", "galaxyMs", "longest frame, opening the galaxy", "25 ms"),
    ("ScreensInAWindow", "modesMs", "longest frame, opening the fight button's modes", "25 ms"),
    ("ScreensInAWindow", "homeMiB", "peak memory, the home screen", "220 MiB"),
    ("ScreensInAWindow", "heroesMiB", "peak memory, the heroes", "220 MiB"),
    ("ScreensInAWindow", "storeMiB", "peak memory, the store", "220 MiB"),
    ("ScreensInAWindow", "questsMiB", "peak memory, the quests", "220 MiB"),
    ("ScreensInAWindow", "inventoryMiB", "peak memory, the inventory", "220 MiB"),
    ("ScreensInAWindow", "cubesMiB", "peak memory, the cubes", "220 MiB"),
    ("ScreensInAWindow", "galaxyMiB", "peak memory, the galaxy", "220 MiB"),
    ("ScreensInAWindow", "modesMiB", "peak memory, the fight button's modes", "220 MiB"),
    ("ScreensInAWindow", "homeAfterMiB", "peak memory, the home screen after every screen", "220 MiB"),
    ("FightInAWindow", "peakMiB", "peak memory, a fight", "220 MiB"),
    ("WatchModeInAWindow", "peakMiB", "peak memory, watch mode", "220 MiB"),
    ("DailyPopupInAWindow", "withMedianMs", "home frame with the daily popup, median", ""),
    ("DailyPopupInAWindow", "withCpuMs", "the same, processor time of a frame", ""),
    ("DailyPopupInAWindow", "withoutMedianMs", "home frame without it, median", ""),
    ("DailyPopupInAWindow", "withoutCpuMs", "the same, processor time of a frame", ""),
    ("TrueFormInAWindow/Blood1", "trueFormMs", "the true form's change with the count", "25 ms"),
    ("TrueFormInAWindow/Blood1", "trueFormMedianMs", "the same, its median frame", ""),
    ("ComputerFightFrame", "gameSeconds", "a headless fight, times real time", "100"),
    ("ComputerFightFrameFramed", "gameSeconds", "the same, framed every frame as a drawn one is", ""),
]
MEMORY = ("ScreensInAWindow", "FightInAWindow", "WatchModeInAWindow")


ENV = dict(os.environ, LIBGL_ALWAYS_SOFTWARE="1", SDL_AUDIODRIVER="dummy", ALSOFT_DRIVERS="null")
# {build: the driver's shader cache of its own}, when warm.
SHADER_CACHES = {}


def env_of(build):
    return dict(ENV, MESA_SHADER_CACHE_DIR=SHADER_CACHES[build]) if build in SHADER_CACHES else ENV


# {(build, bench): why it gave no figures}, from its last run that gave none.
MISSING = {}


def run(build, bench):
    env = env_of(build)
    result = subprocess.run([os.path.join(build, "brawlvane-bench"), f"--benchmark_filter=^{bench}(/|$)",
                             "--benchmark_format=json"], capture_output=True, text=True, env=env, cwd=ROOT)
    benchmarks = json.loads(result.stdout).get("benchmarks") if result.returncode == 0 and result.stdout.strip() else None
    if not benchmarks:
        # One that this build lacks, or that failed: its cells stay empty, and the end of the run says why.
        reason = result.stderr.strip()[-2000:] or "not in this build"
        MISSING[(build, bench)] = reason
        sys.stderr.write(f"{build}: {bench}: {reason}\n")
        return {}
    return benchmarks[0]


def count_instructions(builds, bench):
    """{build: {what: [instructions of frame 0, 1, ...]}}, on the game's own thread, from one run under callgrind."""
    folders = {build: tempfile.mkdtemp(prefix="instructions-") for build in builds}
    runs = [subprocess.Popen(["valgrind", "--tool=callgrind", "--instr-atstart=no", "--separate-threads=yes",
                              f"--callgrind-out-file={folders[build]}/out", os.path.join(build, "brawlvane-bench"),
                              f"--benchmark_filter=^{bench}(/|$)"], env=env_of(build), cwd=ROOT,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) for build in builds]
    for process in runs:
        process.wait()
    counted = {}
    for build, folder in folders.items():
        frames = {}
        for dump in glob.glob(f"{folder}/out.*-01"):
            text = open(dump, encoding="utf-8", errors="replace").read()
            trigger = re.search(r"^desc: Trigger: Client Request: (.*) frame (\d+)$", text, re.M)
            # The dump's own total; its summary line is sometimes garbled.
            total = re.search(r"^totals: (\d+)$", text, re.M)
            if trigger and total:
                frames.setdefault(trigger.group(1), {})[int(trigger.group(2))] = int(total.group(1))
        counted[build] = {what: [by_frame[i] for i in sorted(by_frame)] for what, by_frame in frames.items()}
    return counted


def print_instructions(before, after, bench):
    counted = count_instructions([before, after], bench)
    print(f"{bench} under callgrind, millions of instructions a frame on the game's own thread")
    print("| What | Heaviest frame, before | After | Median frame, before | After | Frames over twice the median, "
          "before | After | All its frames, before | After |")
    print("|---|---|---|---|---|---|---|---|---|")
    for what in counted[before]:
        cells = []
        for frames in (counted[before][what], counted[after].get(what, [])):
            if not frames:
                cells.append(("-",) * 4)
                continue
            heaviest = max(range(len(frames)), key=frames.__getitem__)
            median = statistics.median(frames)
            over = [f"{i}" for i, count in enumerate(frames) if count > 2 * median]
            cells.append((f"{frames[heaviest] / 1e6:.1f} (frame {heaviest})", f"{median / 1e6:.1f}",
                          ", ".join(over) or "none", f"{sum(frames) / 1e6:.1f}"))
        print(f"| {what} | " + " | ".join(f"{cells[0][i]} | {cells[1][i]}" for i in range(4)) + " |")
    if counted[after]:
        return 0
    message = f"{bench} counted no frame in {after}: it failed under callgrind, or has no counted frames"
    print(message)
    sys.stderr.write(message + "\n")
    return 1


def cell(values):
    if not values:
        return "-"
    low, high, mid = min(values), max(values), statistics.median(values)
    return f"{mid:.1f}" if len(values) == 1 else f"{mid:.1f} ({low:.1f} to {high:.1f})"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--before", required=True)
    parser.add_argument("--after", default=os.path.join(ROOT, "build"))
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--only", default="", help="benchmarks to run, comma-separated")
    parser.add_argument("--memory", action="store_true", help="only the peak memory of every scene")
    parser.add_argument("--instructions", default="", help="one benchmark to count under callgrind instead")
    parser.add_argument("--shader-cache", choices=("warm", "cold"), default="warm",
                        help="the driver's cache of compiled shaders: filled ahead for each build, or off")
    parser.add_argument("--inside-display", action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if not args.inside_display and "DISPLAY" not in os.environ:
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1280x720x24", sys.executable, __file__,
                               *sys.argv[1:], "--inside-display"])


    rows = [row for row in ROWS if not args.memory or (row[0] in MEMORY and row[1].endswith("MiB"))]
    benches = [args.instructions] if args.instructions else list(dict.fromkeys(row[0] for row in rows))
    if args.only:
        benches = [bench for bench in benches if bench in args.only.split(",")]
    if not benches:
        parser.error(f"no benchmark here is named in --only {args.only}")
    try:
        prepare_shader_caches(args, benches)
        if args.instructions:
            return print_instructions(args.before, args.after, args.instructions)
        return measure(args, rows, benches)
    finally:
        for folder in SHADER_CACHES.values():
            shutil.rmtree(folder, ignore_errors=True)


def prepare_shader_caches(args, benches):
    if args.shader_cache == "cold":
        ENV["MESA_SHADER_CACHE_DISABLE"] = "true"
        return
    for build in (args.before, args.after):
        SHADER_CACHES[build] = tempfile.mkdtemp(prefix="shader-cache-")
        for bench in benches:
            run(build, bench)


def measure(args, rows, benches):
    figures = {(build, bench): [] for build in (args.before, args.after) for bench in benches}
    # The machine may be shared: the load over the last minute, as each benchmark begins.
    loads = []
    for _ in range(args.runs):
        for bench in benches:
            for build in (args.before, args.after):
                loads.append(os.getloadavg()[0])
                figures[(build, bench)].append(run(build, bench))

    print(f"runs: {args.runs}; the driver's shader cache {args.shader_cache}; load average as each began: "
          f"{min(loads):.1f} to {max(loads):.1f} on {os.cpu_count()} processors")
    print("| What | Before | After | Budget |")
    print("|---|---|---|---|")
    for bench, counter, what, budget in rows:
        if bench not in benches:
            continue
        before, after = ([r[counter] for r in figures[(build, bench)] if counter in r]
                         for build in (args.before, args.after))
        print(f"| {what} | {cell(before)} | {cell(after)} | {budget} |")
    return check_measured(args, figures, benches)


def check_measured(args, figures, benches):
    """Fails the run when the build after gave no figures for a benchmark, and says why; the build before may lack one."""
    failed = [bench for bench in benches if not any(figures[(args.after, bench)])]
    for bench in failed:
        reason = MISSING.get((args.after, bench), "no figures")
        message = f"{bench} measured nothing in {args.after}: {reason.splitlines()[-1] if reason else ''}"
        print(message)
        sys.stderr.write(message + "\n")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
