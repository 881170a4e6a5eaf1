"""A careless player on the headless game for a while, from a save or a first launch.

Fails if the run fails (an error, a screen without a way out, a sanitizer's report) or if memory keeps rising from
the middle of the run to its end. What is in memory at a moment depends on what is open and on who fights, so each
stretch is judged by its floor, the level that it keeps coming back to; a floor is a low percentile, so that a single
scene load does not make it. The objects in use are judged by screen (the scene and what can be tapped); all objects,
which include the screens kept for their next opening, and the heap are judged over all screens, more loosely.
"""

import argparse
import json
import subprocess
import sys
import tempfile

SAMPLE_SECONDS = 10
FLOOR_PERCENTILE = 10
# A screen seen fewer times than this in either stretch is not compared.
LEAST_SAMPLES = 2
# What the floor at the end may lie above the one at the middle: a share and a fixed allowance.
ACTIVE_GROWTH, ACTIVE_ALLOWANCE = 0.1, 100
OBJECT_GROWTH, OBJECT_ALLOWANCE = 0.5, 500
HEAP_GROWTH, HEAP_ALLOWANCE = 0.5, 48 << 20


def floor(values):
    values = sorted(values)
    return values[len(values) * FLOOR_PERCENTILE // 100]


def active_floors(samples):
    screens = {}
    for sample in samples:
        screens.setdefault(sample["screen"], []).append(sample["activeObjects"])
    return {screen: floor(counts) for screen, counts in screens.items() if len(counts) >= LEAST_SAMPLES}


def rises(what, before, after, growth, allowance):
    print(f"{what}: {before} at the middle, {after} at the end")
    if after <= before * (1 + growth) + allowance:
        return False
    print(f"{what} keeps rising", file=sys.stderr)
    return True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("drive")
    parser.add_argument("--save", help="a document to start from; none for a first launch")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--minutes", type=float, default=10)
    args = parser.parse_args()

    samples = max(8, round(args.minutes * 60 / SAMPLE_SECONDS))
    script = "".join(f"monkey {SAMPLE_SECONDS}\nprint stats\nprint scene\nprint buttons\n" for _ in range(samples))
    with tempfile.TemporaryDirectory() as data:
        command = [args.drive, "--data-dir", data, "--seed", str(args.seed), "-"]
        if args.save:
            command[1:1] = ["--save", args.save]
        run = subprocess.run(command, input=script, capture_output=True, text=True)
    if run.returncode != 0:
        sys.stderr.write(run.stderr[-20000:])  # the last moves and the error
        sys.exit(f"the run failed with status {run.returncode}")
    lines = run.stdout.splitlines()
    stats = [
        dict(json.loads(stats), screen=(json.loads(scene), *sorted(json.loads(buttons))))
        for stats, scene, buttons in zip(lines[::3], lines[1::3], lines[2::3])
    ]
    if len(stats) != samples:
        sys.exit(f"{len(stats)} samples of {samples}")

    quarter = samples // 4
    middle, end = stats[quarter : 2 * quarter], stats[-quarter:]
    failed = False
    for key, growth, allowance in (("objects", OBJECT_GROWTH, OBJECT_ALLOWANCE),
                                   ("heapBytes", HEAP_GROWTH, HEAP_ALLOWANCE)):
        before, after = (floor([sample[key] for sample in stretch]) for stretch in (middle, end))
        failed |= rises(f"{key} floor", before, after, growth, allowance)
    middle_active, end_active = active_floors(middle), active_floors(end)
    for screen in sorted(middle_active.keys() & end_active.keys()):
        failed |= rises(f"objects in use in {screen[0]} with {len(screen) - 1} controls", middle_active[screen],
                        end_active[screen], ACTIVE_GROWTH, ACTIVE_ALLOWANCE)
    print("errors:", stats[-1]["errors"], "frames:", stats[-1]["frames"])
    sys.exit(1 if failed else 0)


main()
