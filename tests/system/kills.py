"""Kills the game at random moments of play and checks, on every start, that the save loads and is the player's own.

The game runs headless on one data folder, first with the veteran's save, once to the menus. Then each run waits for
the menus, prints what it loaded and plays carelessly until SIGKILL ends it, at a moment up to a few times as long as
the first run took; a last run only loads. A run that loaded a new save, or one older than what an earlier run
loaded, fails the test; so does a run that could not start at all.

With --purchases, each run instead buys a diamond pack and is killed inside the purchase: at a line that its grant logs,
or at a random moment from the confirmation to the reward popup. The start after it must hold the purchase as often as
the host's own record says that it was paid for, and the host must then owe nothing.
"""

import argparse
import json
import random
import re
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
# A start after a kill: whatever the host still owes is handed over once the menus stand.
DELIVERED = HOLDINGS + "wait 1\n" + HOLDINGS.split("\n", 2)[2]
BUY = """tap Store
until tappable Tab_diamond
tap Tab_diamond
wait 0.5
tap Row_{sku}/Button_Buy
until tappable Button_Confirm
tap Button_Confirm
wait 60
"""
CONFIRMED = re.compile(r"^Purchase of diamond_\d confirmed$")
OWED = re.compile(r"^Purchase [0-9a-f]{32} of diamond_\d is paid and owed")
GRANTED = "IAP DONE: "
PACKS = [f"diamond{number}" for number in range(1, 5)]  # the rows on screen as the shelf opens
LEDGER = "purchases.json"


def pack_sizes():
    equips = json.loads(Path("assets/Configs/Equips.json").read_text())
    return {sku: equips["diamond_pack"][sku]["buyAmount"] for sku in PACKS}


def vip_levels():
    """What reaching each VIP level costs in diamonds bought, and what it pays, from the first level on."""
    levels = list(json.loads(Path("assets/Configs/VIP.json").read_text()).values())
    return [level["cost"] for level in levels], [level["reward"].get("diamond", 0) for level in levels]


def pattern_of(line):
    """A pattern that finds this line of the grant in any run: ids and packs differ from run to run."""
    pattern = re.escape(line)
    pattern = re.sub(r"[0-9a-f]{32}", "[0-9a-f]{32}", pattern)
    return "^" + re.sub(r"diamond(\\?_)?\d", lambda found: found.group(0)[:-1] + r"\d", pattern) + "$"


def grant_lines(err):
    """The lines that a purchase logs from the host's record of it to the end of its grant, the reward popup shown."""
    lines = err.splitlines()
    first = next(index for index, line in enumerate(lines) if OWED.match(line))
    last = next(index for index, line in enumerate(lines) if line.startswith(GRANTED))
    return lines[first:last + 1]


def paid(data):
    """The purchases that the host took, as its own record holds them, and those it still owes."""
    ledger = data / "game" / LEDGER
    entries = json.loads(ledger.read_text())["purchases"] if ledger.exists() else []
    return len(entries), [entry["id"] for entry in entries if not entry["delivered"]]


def watch(game, chance, span):
    """Kills the game at a random moment up to `span` seconds after the player confirms."""
    def kill_after_confirming():
        for line in game.stderr:
            if CONFIRMED.match(line.rstrip("\n")):
                time.sleep(chance.uniform(0, span))
                game.send_signal(signal.SIGKILL)
                return
    watcher = threading.Thread(target=kill_after_confirming, daemon=True)
    watcher.start()
    return watcher


def check_purchase(run, before, after, sku, size, times_paid, vip):
    """The purchase of `sku` between two starts is held as often as it was paid for, 0 or 1 times: counted, and paid in
    diamonds (twice as much on a pack's first purchase, which a launch event may double), beside what the VIP levels
    that it reached pay; the VIP level is never above what the diamonds bought reach."""
    costs, vip_rewards = vip
    diamonds, bought, packs, level = after
    was_bought = before[2].get(sku, 0)
    if packs.get(sku, 0) != was_bought + times_paid:
        sys.exit(f"run {run} holds {packs.get(sku, 0)} purchases of {sku}, after {was_bought} and {times_paid} paid")
    others = [{key: count for key, count in held.items() if key != sku} for held in (before[2], packs)]
    if others[0] != others[1]:
        sys.exit(f"run {run} holds other purchases than were made: {before[2]} then {packs}")
    got = bought - before[1]
    rewarded = sum(vip_rewards[before[3]:level])
    sizes = [0] if times_paid == 0 else [size, 2 * size] if was_bought == 0 else [size]
    if diamonds - before[0] != got + rewarded or got not in sizes:
        sys.exit(f"run {run} was paid {diamonds - before[0]} diamonds ({got} bought, {rewarded} for VIP levels"
                 f" {before[3]} to {level}) for {times_paid} of {sku} of {size}")
    reached = sum(1 for cost in costs if cost <= bought)
    if not before[3] <= level <= reached:
        sys.exit(f"run {run} is at VIP level {level}, after {before[3]}, with {bought} diamonds bought")


def start(args, data, script_text, seed, extra=()):
    data.mkdir(exist_ok=True)
    script = data / "run.drive"
    script.write_text(script_text)
    command = [args.drive, "--data-dir", data / "game", "--seed", str(seed), *extra, script]
    return subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


def holdings_of(game, run, expected_status=0):
    out, err = game.communicate(timeout=120)
    lines = out.splitlines()
    if game.returncode != expected_status or len(lines) < 4:
        sys.stderr.write(err[-4000:])
        sys.exit(f"run {run} ended with status {game.returncode} before it showed what the player owns")
    return [json.loads(line) for line in lines[-4:]], err


def purchases(args, chance):
    """Each purchase is killed in one of three ways in turn: at the first line of its grant, at one of the grant's other
    lines, or at a random moment from the confirmation to the reward popup. A start after it must hold it as often as
    the host took the money for it, and once it is done the host must owe nothing."""
    sizes, vip = pack_sizes(), vip_levels()
    kinds = {"first line": 0, "other lines": 0, "random moments": 0}
    taken_at_random = handed_over = 0
    with tempfile.TemporaryDirectory() as folder:
        data = Path(folder)
        # A purchase that nothing kills shows the lines of a grant and how long it takes.
        game = start(args, data, HOLDINGS + BUY.format(sku=PACKS[0]), 1, ["--save", args.save])
        confirmed_at = granted_at = None
        held_before = None
        out_lines, err_lines = [], []
        reader = threading.Thread(target=lambda: out_lines.extend(game.stdout), daemon=True)
        reader.start()
        for line in game.stderr:
            err_lines.append(line)
            if CONFIRMED.match(line.rstrip("\n")):
                confirmed_at = time.monotonic()
            if line.startswith(GRANTED):
                granted_at = time.monotonic()
        game.wait(timeout=120)
        reader.join()
        lines = grant_lines("".join(err_lines))
        if game.returncode != 0 or not lines or confirmed_at is None or granted_at is None:
            sys.stderr.write("".join(err_lines)[-4000:])
            sys.exit("the purchase that nothing killed did not go through")
        span = granted_at - confirmed_at
        held_before = [json.loads(line) for line in out_lines[:4]]
        game = start(args, data, HOLDINGS, 2)
        held, _ = holdings_of(game, 1)
        check_purchase(1, held_before, held, PACKS[0], sizes[PACKS[0]], 1, vip)
        patterns = [pattern_of(line) for line in lines]
        # The host's line, then those that every purchase logs; the first line of the game's grant is that of a first
        # purchase only.
        others = patterns[:1] + patterns[2:]
        print(f"a grant logs {len(lines)} lines from the host's record to the reward popup, in {span * 1000:.1f} ms:",
              lines)

        for run in range(2, args.kills + 2):
            sku = PACKS[run % len(PACKS)]
            kind = list(kinds)[run % 3]
            # Only a player's first purchase unlocks the achievement, so a kill there starts afresh from the veteran's.
            place = data / f"first{run}" if kind == "first line" else data
            flags = ["--save", args.save] if kind == "first line" else []
            if kind == "first line":
                flags += ["--kill-at", patterns[1]]
            elif kind == "other lines":
                flags += ["--kill-at", others[run // 3 % len(others)]]
            taken, _ = paid(place)
            game = start(args, place, HOLDINGS + BUY.format(sku=sku), 2 * run, flags)
            if kind == "random moments":
                watch(game, chance, span).join(timeout=60)
                game.kill()
            before, err = holdings_of(game, run, -signal.SIGKILL)
            times_paid = paid(place)[0] - taken
            if kind != "random moments" and times_paid != 1:
                sys.exit(f"run {run} was killed in its grant, but the host took {times_paid} purchases")
            kinds[kind] += 1
            taken_at_random += times_paid if kind == "random moments" else 0
            # Whatever the host owes is handed over at the next start; it then owes nothing.
            game = start(args, place, DELIVERED, 2 * run + 1)
            after, err = holdings_of(game, run)
            handed_over += GRANTED in err
            check_purchase(run, before, after, sku, sizes[sku], times_paid, vip)
            if paid(place)[1]:
                sys.stderr.write(err[-4000:])
                sys.exit(f"run {run}: the host still owes {paid(place)[1]} after a start")
    print(f"{sum(kinds.values())} kills in a purchase ({', '.join(f'{count} at {kind}' for kind, count in kinds.items())},"
          f" {taken_at_random} of these after the host took the money); {handed_over} purchases were granted at the start"
          f" after their kill; each next start held the purchase as often as it"
          f" was paid, and the host owed nothing after it")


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
