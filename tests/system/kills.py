"""Kills the game at random moments of play and checks, on every start, that the save loads and is the player's own.

The game runs headless on one data folder, first with the veteran's save, once to the menus. Then each run waits for
the menus, prints what it loaded and plays carelessly until SIGKILL ends it, at a moment up to a few times as long as
the first run took; a last run only loads. A run that loaded a new save, or one older than what an earlier run
loaded, fails the test; so does a run that could not start at all.

With --purchases, each run instead buys a diamond pack and is killed as soon as the purchase is granted, at once or up
to 20 ms later. Each next start must hold every purchase once: the pack counted once more, and its diamonds once.
"""

import argparse
import json
import random
import signal
import subprocess
import sys
import tempfile
import threading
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


# Each run of the purchases: what the player owns, then a purchase of one pack.
HOLDINGS = f"""until scene MainGUI 60
expect save playerId == "{PLAYER}"
print save diamond
print save boughtDiamonds
print save IAP.packs
print save userStats.vipLevel
"""
BUY = """tap Store
until tappable Tab_diamond
tap Tab_diamond
wait 0.5
tap Row_{sku}/Button_Buy
until tappable Button_Confirm
tap Button_Confirm
wait 60
"""
GRANTED = "IAP DONE: "
PACKS = [f"diamond{number}" for number in range(1, 5)]  # the rows on screen as the shelf opens
LATEST_KILL_AFTER_A_GRANT = 0.02


def pack_sizes():
    equips = json.loads(Path("assets/Configs/Equips.json").read_text())
    return {sku: equips["diamond_pack"][sku]["buyAmount"] for sku in PACKS}


def vip_diamonds():
    """The diamonds that reaching each VIP level pays, from the first level on."""
    levels = json.loads(Path("assets/Configs/VIP.json").read_text()).values()
    return [level["reward"].get("diamond", 0) for level in levels]


def kill_when_granted(game, delay):
    """Kills the game `delay` seconds after it logs a grant; False if it never did."""
    granted = threading.Event()

    def watch():
        # Read as it comes and killed from here, the game has the least time to go on after the grant.
        for line in game.stderr:
            if line.startswith(GRANTED):
                time.sleep(delay)
                game.send_signal(signal.SIGKILL)
                granted.set()
                return

    watcher = threading.Thread(target=watch, daemon=True)
    watcher.start()
    watcher.join(timeout=60)
    game.kill()
    game.wait(timeout=120)
    return granted.is_set()


def check_purchase(run, before, after, sku, size, vip_rewards):
    """The purchase of `sku` between two starts is held once: counted once, and paid once (twice as much on a pack's
    first purchase, which a launch event may double), beside what the VIP levels that it reached pay."""
    diamonds, bought, packs, vip = after
    was_bought = before[2].get(sku, 0)
    if packs.get(sku, 0) != was_bought + 1:
        sys.exit(f"run {run + 1} holds {packs.get(sku, 0)} purchases of {sku}, after {was_bought} and one more")
    others = [{key: count for key, count in held.items() if key != sku} for held in (before[2], packs)]
    if others[0] != others[1]:
        sys.exit(f"run {run + 1} holds other purchases than were made: {before[2]} then {packs}")
    paid = bought - before[1]
    rewarded = sum(vip_rewards[before[3]:vip])
    if diamonds - before[0] != paid + rewarded or paid not in ([size, 2 * size] if was_bought == 0 else [size]):
        sys.exit(f"run {run + 1} was paid {diamonds - before[0]} diamonds ({paid} bought, {rewarded} for VIP levels"
                 f" {before[3]} to {vip}) for {sku} of {size}")


def purchases(args, chance):
    sizes, vip_rewards = pack_sizes(), vip_diamonds()
    held = None
    with tempfile.TemporaryDirectory() as folder:
        data = Path(folder)
        for run in range(args.kills + 1):
            killed = run < args.kills
            sku = PACKS[run % len(PACKS)]
            script = data / "run.drive"
            script.write_text(HOLDINGS + BUY.format(sku=sku) if killed else HOLDINGS)
            command = [args.drive, "--data-dir", data / "game", "--seed", str(run + 1), script]
            if run == 0:
                command[1:1] = ["--save", args.save]
            game = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            delay = 0 if run % 2 == 0 else chance.uniform(0, LATEST_KILL_AFTER_A_GRANT)
            if killed and not kill_when_granted(game, delay):
                sys.exit(f"run {run + 1} granted no purchase of {sku}")
            out, err = game.communicate(timeout=120)
            lines = out.splitlines()
            if len(lines) < 4 or (not killed and game.returncode != 0):
                sys.stderr.write(err[-4000:])
                sys.exit(f"run {run + 1} ended with status {game.returncode} before it showed what the player owns")
            holdings = tuple(json.loads(line) for line in lines[:4])
            if held:
                bought = PACKS[(run - 1) % len(PACKS)]
                check_purchase(run, held, holdings, bought, sizes[bought], vip_rewards)
            held = holdings
    print(f"{args.kills} kills right after a purchase was granted; each next start held every purchase once;"
          f" the packs bought: {held[2]}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("drive")
    parser.add_argument("--save", required=True)
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--purchases", action="store_true")
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    print("seed", seed)
    chance = random.Random(seed)
    if args.purchases:
        return purchases(args, chance)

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
