"""A careless player on the headless game for a while, from a save or a first launch.

Fails if the run fails (an error, a screen without a way out, a sanitizer's report) or if memory keeps rising from
the middle of the run to its end. What is in memory at a moment depends on what is open and on who fights, so each
stretch is judged by its floor, the level that it keeps coming back to: for the objects, by scene; for the heap, over
all. A floor is a low percentile, so that a single scene load does not make it.
"""

import argparse
import json
import subprocess
import sys
import tempfile

SAMPLE_SECONDS = 10
FLOOR_PERCENTILE = 10
# A scene seen fewer times than this in either stretch is not compared.
LEAST_SAMPLES = 4
# What the floor at the end may lie above the one at the middle: a share and a fixed allowance.
OBJECT_GROWTH, OBJECT_ALLOWANCE = 0.1, 200
HEAP_GROWTH, HEAP_ALLOWANCE = 0.5, 48 << 20


def floor(values):
    return sorted(values)[len(values) * FLOOR_PERCENTILE // 100]


def object_floors(samples):
    scenes = {}
    for sample in samples:
        scenes.setdefault(sample["scene"], []).append(sample["objects"])
    return {scene: floor(counts) for scene, counts in scenes.items() if len(counts) >= LEAST_SAMPLES}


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
    script = "".join(f"monkey {SAMPLE_SECONDS}\nprint stats\nprint scene\n" for _ in range(samples))
    with tempfile.TemporaryDirectory() as data:
        command = [args.drive, "--data-dir", data, "--seed", str(args.seed), "-"]
        if args.save:
            command[1:1] = ["--save", args.save]
        run = subprocess.run(command, input=script, capture_output=True, text=True)
    if run.returncode != 0:
        sys.stderr.write(run.stderr[-20000:])  # the last moves and the error
        sys.exit(f"the run failed with status {run.returncode}")
    lines = run.stdout.splitlines()
    stats = [dict(json.loads(stats), scene=json.loads(scene)) for stats, scene in zip(lines[::2], lines[1::2])]
    if len(stats) != samples:
        sys.exit(f"{len(stats)} samples of {samples}")

    quarter = samples // 4
    middle, end = stats[quarter : 2 * quarter], stats[-quarter:]
    heap = [[sample["heapBytes"] for sample in stretch] for stretch in (middle, end)]
    failed = rises("heap floor", floor(heap[0]), floor(heap[1]), HEAP_GROWTH, HEAP_ALLOWANCE)
    middle_objects, end_objects = object_floors(middle), object_floors(end)
    for scene in sorted(middle_objects.keys() & end_objects.keys()):
        failed |= rises(f"object floor in {scene}", middle_objects[scene], end_objects[scene], OBJECT_GROWTH,
                        OBJECT_ALLOWANCE)
    print("errors:", stats[-1]["errors"], "frames:", stats[-1]["frames"])
    sys.exit(1 if failed else 0)


main()
