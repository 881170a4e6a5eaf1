"""Kills the game at random moments of play and checks, on every start, that the save loads and is the player's own.

The game runs headless on one data folder, first with the veteran's save, once to the menus. Then each run waits for
the menus, prints what it loaded and plays carelessly until SIGKILL ends it, at a moment up to a few times as long as
the first run took; a last run only loads. A run that loaded a new save, or one older than what an earlier run
loaded, fails the test; so does a run that could not start at all.
"""

import argparse
import json
import random
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PLAYER = "00000000-0000-4000-8000-000000000001"
# Each run: the menus, a check that the save is the veteran's and not a new one, what it had played, then play.
SCRIPT = f"""until scene MainGUI 60
expect save playerId == "{PLAYER}"
expect save doneTutorial == true
print save timePlayed
"""
PLAY = "monkey 3600\n"  # longer than any run lasts
# The latest kill, after the start: this many times as long as it takes to reach the menus, within bounds.
LATEST_KILL_SHARE, LATEST_KILL, LATEST_KILL_ON_A_BUSY_MACHINE = 4, 1.5, 6


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("drive")
    parser.add_argument("--save", required=True)
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=None)
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    print("seed", seed)
    chance = random.Random(seed)

    loaded = []
    latest_kill = LATEST_KILL
    with tempfile.TemporaryDirectory() as folder:
        data = Path(folder)
        for run in range(args.kills + 2):
            killed = 0 < run <= args.kills
            script = data / "run.drive"
            script.write_text(SCRIPT + PLAY if killed else SCRIPT)
            command = [args.drive, "--quiet", "--data-dir", data / "game", "--seed", str(run + 1), script]
            if run == 0:
                command[1:1] = ["--save", args.save]
            start = time.monotonic()
            game = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            if killed:
                time.sleep(chance.uniform(0, latest_kill))
                game.send_signal(signal.SIGKILL)
            out, err = game.communicate(timeout=120)
            if run == 0:
                took = time.monotonic() - start
                latest_kill = min(max(LATEST_KILL, LATEST_KILL_SHARE * took), LATEST_KILL_ON_A_BUSY_MACHINE)
            lines = out.splitlines()
            if game.returncode != (-signal.SIGKILL if killed else 0) or (not killed and not lines):
                sys.stderr.write(err[-4000:])
                sys.exit(f"run {run + 1} ended with status {game.returncode}")
            if lines:
                played = json.loads(lines[0])
                if loaded and played < max(loaded):
                    sys.exit(f"run {run + 1} loaded {played} s played, after an earlier one had {max(loaded)}")
                loaded.append(played)
    print(f"{args.kills} kills within {latest_kill:.1f} s of a start; {len(loaded)} runs got as far as the menus and"
          f" each loaded the save; time played went from {loaded[0]} to {loaded[-1]} s")
    if len(loaded) < args.kills // 2 or loaded[-1] <= loaded[0]:
        sys.exit("too few runs reached the menus, or none kept its play")


main()
