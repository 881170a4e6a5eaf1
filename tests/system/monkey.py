"""A careless player on the headless game for a while, from a save or a first launch.

Fails if the run fails (an error, a screen without a way out, a sanitizer's report) or if memory keeps rising from
the middle of the run to its end. What is in memory at a moment depends on what is open and on who fights, so each
stretch is judged by its floor, the level that it keeps coming back to; a floor is a low percentile, so that a single
scene load does not make it. The objects in use are judged by screen (the scene and what can be tapped); all objects,
which include the screens kept for their next opening, by scene and more loosely. The heap holds the art of what was
met so far and, from a first launch, rises for a while as more is met; it fails only if its floor at the end lies
above its peak before the end: memory that is never given back.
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
# What the floor at the end may lie above the one at the middle, or the heap's above its peak before: a share and a
# fixed allowance.
ACTIVE_GROWTH, ACTIVE_ALLOWANCE = 0.1, 100
OBJECT_GROWTH, OBJECT_ALLOWANCE = 0.5, 500
HEAP_GROWTH, HEAP_ALLOWANCE = 0.25, 32 << 20


def floor(values):
    values = sorted(values)
    return values[len(values) * FLOOR_PERCENTILE // 100]


def floors(samples, key, place):
    """The floor of each place, such as a scene, that was seen often enough. A place of None is left out."""
    places = {}
    for sample in samples:
        if (where := place(sample)) is not None:
            places.setdefault(where, []).append(sample[key])
    return {where: floor(values) for where, values in places.items() if len(values) >= LEAST_SAMPLES}


def rises(what, before, after, growth, allowance, before_is="at the middle"):
    print(f"{what}: {before} {before_is}, {after} at the end")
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
    heap_peak = max(sample["heapBytes"] for sample in stats[: -len(end)])
    heap_floor = floor([sample["heapBytes"] for sample in end])
    failed = rises("heapBytes floor", heap_peak, heap_floor, HEAP_GROWTH, HEAP_ALLOWANCE, "as the peak before the end")
    for key, place, growth, allowance in (
        ("objects", lambda sample: sample["screen"][0], OBJECT_GROWTH, OBJECT_ALLOWANCE),
        # With nothing to tap, a screen is passing or covered, and cannot be told from another.
        ("activeObjects", lambda sample: sample["screen"] if len(sample["screen"]) > 1 else None, ACTIVE_GROWTH,
         ACTIVE_ALLOWANCE),
    ):
        before, after = floors(middle, key, place), floors(end, key, place)
        for where in sorted(before.keys() & after.keys()):
            name = where if isinstance(where, str) else f"{where[0]} with {len(where) - 1} controls"
            failed |= rises(f"{key} floor in {name}", before[where], after[where], growth, allowance)
    print("errors:", stats[-1]["errors"], "frames:", stats[-1]["frames"])
    sys.exit(1 if failed else 0)


main()
