#!/usr/bin/env python3
"""Times the game's launch in a real window and reads its peak memory.

    bench/launch.py [--runs N] [--build build]

Each run starts build/brawlvane under Xvfb, with Mesa's software GL, on a fresh copy of a data folder that holds the
veteran save, so that the game boots straight into the menus, and then on an empty data folder, as a first launch
does, which boots into the tutorial fight. It reports, as medians over the runs, the seconds from
the start of the process to the first frame on the screen and to the menus taking input, and the peak resident memory
after the menus have run a while. A bare SDL window with a GL context on the same machine is measured beside it.
"""

import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FIRST_FRAME = "The first frame is on the screen."
MENUS_READY = "The scene MainGUI takes input."
FIGHT_READY = "The scene Main Ingame takes input."
SETTLE_SECONDS = 8


def prepare_data_folder(build, folder):
    """Stores the veteran save through the drive tool, which writes the same store that the game reads."""
    subprocess.run([os.path.join(build, "brawlvane-drive"), "--quiet", "--data-dir", folder, "--save",
                    os.path.join(ROOT, "tests/saves/veteran.json"), "-"], input=b"wait 0.1\n", check=True,
                   cwd=ROOT, stdout=subprocess.DEVNULL)


def peak_memory_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    raise RuntimeError("no VmHWM")


def launch_once(build, template, ready_line=MENUS_READY):
    """Returns (first frame s, scene ready s, peak MiB) of one launch; without a template the data folder is empty."""
    with tempfile.TemporaryDirectory() as scratch:
        data = os.path.join(scratch, "data")
        if template:
            shutil.copytree(template, data)
        else:
            os.mkdir(data)
        env = dict(os.environ, LIBGL_ALWAYS_SOFTWARE="1", SDL_AUDIODRIVER="dummy", ALSOFT_DRIVERS="null")
        start = time.monotonic()
        game = subprocess.Popen([os.path.join(build, "brawlvane"), "--data-dir", data], cwd=ROOT, env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        seen = {}
        try:
            for line in game.stderr:
                line = line.strip()
                if line in (FIRST_FRAME, ready_line) and line not in seen:
                    seen[line] = time.monotonic() - start
                if ready_line in seen:
                    break
            if ready_line not in seen:
                raise RuntimeError("the game ended before its first scene took input")
            time.sleep(SETTLE_SECONDS)
            memory = peak_memory_mib(game.pid)
        finally:
            game.send_signal(signal.SIGTERM)
            try:
                game.communicate(timeout=10)
            except subprocess.TimeoutExpired:
                game.kill()
    return seen[FIRST_FRAME], seen[ready_line], memory


def bare_window_mib():
    """The memory of a window with a GL ES context and nothing in it, for comparison."""
    probe = (
        "import ctypes, time\n"
        "sdl = ctypes.CDLL('libSDL2-2.0.so.0')\n"
        "sdl.SDL_Init(0x20)\n"
        "sdl.SDL_GL_SetAttribute(21, 4)\n"  # context profile: ES
        "sdl.SDL_GL_SetAttribute(17, 2)\n"  # major version
        "sdl.SDL_CreateWindow.restype = ctypes.c_void_p\n"
        "window = sdl.SDL_CreateWindow(b'bare', 0, 0, 1280, 720, 0x2)\n"
        "sdl.SDL_GL_CreateContext.argtypes = [ctypes.c_void_p]\n"
        "sdl.SDL_GL_CreateContext(ctypes.c_void_p(window))\n"
        "sdl.SDL_GL_SwapWindow.argtypes = [ctypes.c_void_p]\n"
        "[sdl.SDL_GL_SwapWindow(ctypes.c_void_p(window)) for _ in range(30)]\n"
        "print(open('/proc/self/status').read().split('VmHWM:')[1].split()[0])\n")
    env = dict(os.environ, LIBGL_ALWAYS_SOFTWARE="1")
    result = subprocess.run([sys.executable, "-c", probe], capture_output=True, text=True, env=env)
    return int(result.stdout.strip()) / 1024 if result.returncode == 0 else float("nan")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--inside-display", action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if not args.inside_display and "DISPLAY" not in os.environ:
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1280x720x24", sys.executable, __file__,
                               "--runs", str(args.runs), "--build", args.build, "--inside-display"])

    with tempfile.TemporaryDirectory() as template:
        prepare_data_folder(args.build, template)
        runs = [launch_once(args.build, template) for _ in range(args.runs)]
    first_launches = [launch_once(args.build, None, FIGHT_READY) for _ in range(args.runs)]
    first, ready, memory = (statistics.median(column) for column in zip(*runs))
    first_launch_memory = statistics.median(run[2] for run in first_launches)
    print(f"runs: {args.runs}")
    print(f"first frame: {first:.3f} s (worst {max(r[0] for r in runs):.3f} s; budget 0.4 s)")
    print(f"menus take input: {ready:.3f} s (worst {max(r[1] for r in runs):.3f} s; budget 1.5 s)")
    print(f"peak memory: {memory:.0f} MiB (worst {max(r[2] for r in runs):.0f} MiB; budget 220 MiB)")
    print(f"first launch, tutorial fight takes input: {statistics.median(r[1] for r in first_launches):.3f} s")
    print(f"first launch peak memory: {first_launch_memory:.0f} MiB "
          f"(worst {max(r[2] for r in first_launches):.0f} MiB; the veteran's figure above)")
    print(f"bare GL window: {bare_window_mib():.0f} MiB")


if __name__ == "__main__":
    main()
