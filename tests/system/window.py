"""The real window on a virtual screen, played with real key and mouse events.

Run under an X server (`xvfb-run -a -s "-screen 0 1280x720x24" window.py GAME`). From a first launch it waits for
the opening lesson, answers its first line with a click and dashes on with the keyboard, pauses and resumes with a
click, and checks each time that the picture is a drawn one and that it changed where it should. Then it asks the
game to quit as the desktop does and expects a clean end with the save written.
"""

import argparse
import os
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from PIL import ImageChops, ImageGrab, ImageStat

# Where things are in the 1280x720 picture of the opening lesson.
DIALOGUE = (400, 160, 880, 235)  # the teacher's words
CONTINUE, CONTINUE_SHOWN = (893, 262), (950, 265)  # the orange button under them, and a point clear of its word
RESUME, RESUME_SHOWN = (640, 576), (752, 580)  # the pause menu's orange button
ORANGE_SPOT = 4  # pixels around a point that are judged


def is_orange(picture, point):
    x, y = point
    spot = picture.crop((x - ORANGE_SPOT, y - ORANGE_SPOT, x + ORANGE_SPOT, y + ORANGE_SPOT))
    red, green, blue = ImageStat.Stat(spot).mean
    return red > 200 and 90 < green < 190 and blue < 110


def xdotool(*words):
    return subprocess.run(["xdotool", *map(str, words)], check=True, capture_output=True, text=True, timeout=30).stdout


def grab(out, name):
    picture = ImageGrab.grab(xdisplay=os.environ["DISPLAY"]).convert("RGB")
    picture.save(out / f"{name}.png")
    return picture


def is_drawn(picture):
    """Not one colour: many tones, spread far."""
    spread = ImageStat.Stat(picture).stddev
    return max(spread) > 20 and len(picture.getcolors(1 << 24) or []) > 1000


def change(before, after, box):
    """The mean difference of two pictures over a part, 0 to 255."""
    return max(ImageStat.Stat(ImageChops.difference(before.crop(box), after.crop(box))).mean)


def wait_for(what, holds, limit):
    end = time.monotonic() + limit
    while not holds():
        if time.monotonic() > end:
            sys.exit(f"still not {what} after {limit} s")
        time.sleep(0.25)


def settled(out, name, box):
    """The screen once a part of it has stopped changing, as words that are typed out."""
    picture = grab(out, name)
    for _ in range(40):
        time.sleep(0.25)
        before, picture = picture, grab(out, name)
        if change(before, picture, box) < 1:
            break
    return picture


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("--out", type=Path, default=Path("build/window"))
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)

    with tempfile.TemporaryDirectory() as data:
        log = open(args.out / "game.log", "w")
        game = subprocess.Popen([args.game, "--data-dir", data], stdout=log, stderr=subprocess.STDOUT)
        try:
            window = xdotool("search", "--sync", "--name", "Brawlvane").split()[0]
            xdotool("windowfocus", "--sync", window)
            wait_for("drawn", lambda: is_drawn(grab(args.out, "first")), 30)
            wait_for("taught", lambda: is_orange(grab(args.out, "lesson"), CONTINUE_SHOWN), 30)
            lesson = settled(args.out, "lesson", DIALOGUE)

            xdotool("mousemove", *CONTINUE, "click", "1")
            wait_for("on to the next line", lambda: change(lesson, grab(args.out, "next"), DIALOGUE) > 10, 10)
            next_line = settled(args.out, "next", DIALOGUE)
            xdotool("keydown", "d")
            time.sleep(0.2)
            xdotool("keyup", "d")
            wait_for("past the dash", lambda: change(next_line, grab(args.out, "dashed"), DIALOGUE) > 10, 10)

            xdotool("key", "Escape")
            wait_for("paused", lambda: is_orange(grab(args.out, "paused"), RESUME_SHOWN), 10)
            xdotool("mousemove", *RESUME, "click", "1")
            wait_for("resumed", lambda: not is_orange(grab(args.out, "resumed"), RESUME_SHOWN), 10)
        finally:
            game.send_signal(signal.SIGTERM)
            status = game.wait(30)
            log.close()
        if status != 0:
            sys.exit(f"the game ended with status {status}; see {args.out / 'game.log'}")
        if not any(file.stat().st_size > 0 for file in Path(data).glob("*.db")):
            sys.exit("the game quit without a save")
    print("played, paused, resumed and quit")


main()
