#!/usr/bin/env python3
"""Measures baked sounds and music: level, loudness, length, clipping, offset, silence and, for music, the loop's join.

    tools/levels.py [FOLDER...]            # by default build/baked/Sounds and build/baked/Music
    tools/levels.py --pictures DIR FILE... # also draws each file's spectrogram into DIR

Loudness is weighted as the ear hears it (the usual K curve) and given in LU below full scale: `short` is the
loudest 100 ms, which suits a blip, `moment` the loudest 400 ms, and `whole` the gated average, which suits music.
`dc` is the mean of the channel furthest off centre.
A mono sound is heard from the middle of a stereo mix, at the same loudness. For a loop, `step` is the jump between
its last and first sample, `level` the change in level from its last 50 ms to its first, and `spectrum` how far the
last and first 46 ms differ in colour (mean dB over bands); beside each, in brackets, is the same figure across the
middle of the piece (a bar line when it has an even number of bars), which is what the music does anyway.
"""
import argparse
import cmath
import math
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent / "bake"))
from loudness import RATE, decibels, decode, integrated, k_weighting, momentary, peak, short_term  # noqa: E402

SILENT = 10 ** (-60 / 20)
CLIPPED = 0.999
FFT_SIZE = 2048


def fft(values):
    if len(values) == 1:
        return values
    even, odd = fft(values[0::2]), fft(values[1::2])
    turns = [cmath.exp(-2j * math.pi * k / len(values)) * odd[k] for k in range(len(values) // 2)]
    return [even[k] + turns[k] for k in range(len(values) // 2)] + [even[k] - turns[k] for k in range(len(values) // 2)]


def bands(samples):
    """The level of a stretch in third-octave bands from 60 Hz to 16 kHz."""
    window = [value * (0.5 - 0.5 * math.cos(2 * math.pi * n / (len(samples) - 1))) for n, value in enumerate(samples)]
    spectrum = [abs(value) ** 2 for value in fft(window)[:len(samples) // 2]]
    edges, levels = [60 * 2 ** (n / 3) for n in range(25)], []
    for low, high in zip(edges, edges[1:]):
        first, last = int(low * len(samples) / RATE), max(int(low * len(samples) / RATE) + 1, int(high * len(samples) / RATE))
        levels.append(decibels(sum(spectrum[first:last]) + 1e-9))
    return levels


def spectral_distance(a, b):
    return sum(abs(x - y) for x, y in zip(bands(a), bands(b))) / 24


def join(channels):
    """How the end of a loop meets its start."""
    mono = [sum(values) / len(channels) for values in zip(*channels)]
    edge = round(0.05 * RATE)
    step = max(abs(channel[-1] - channel[0]) for channel in channels)
    def level(before, after):
        return decibels(sum(v * v for v in after) / edge) - decibels(sum(v * v for v in before) / edge)

    middle = len(mono) // 2
    return {
        "step": step,
        "level": level(mono[-edge:], mono[:edge]),
        "usual level": level(mono[middle - edge:middle], mono[middle:middle + edge]),
        "spectrum": spectral_distance(mono[-FFT_SIZE:], mono[:FFT_SIZE]),
        "usual": spectral_distance(mono[middle - FFT_SIZE:middle], mono[middle:middle + FFT_SIZE]),
    }


def measure(path, loop):
    channels = decode(path)
    weighted = decode(path, *k_weighting())
    everything = [value for channel in channels for value in channel]
    length = len(channels[0])
    loud = [index for index in range(length) if any(abs(channel[index]) > SILENT for channel in channels)]
    result = {
        "seconds": length / RATE,
        "peak": peak(channels),
        "rms": decibels(sum(v * v for v in everything) / len(everything)),
        "short": short_term(weighted),
        "moment": momentary(weighted),
        "whole": integrated(weighted),
        "clipped": sum(abs(v) >= CLIPPED for v in everything),
        "dc": max((sum(channel) / length for channel in channels), key=abs),
        "lead": (loud[0] if loud else length) / RATE,
        "trail": (length - 1 - loud[-1] if loud else length) / RATE,
        "channels": len(channels),
    }
    if loop:
        result.update(join(channels))
    return result


def draw(path, folder):
    picture = Path(folder) / (str(path).replace("/", "_").removesuffix(".ogg") + ".png")
    subprocess.run(["sox", "-V1", path, "-n", "remix", "-", "spectrogram", "-x", "900", "-y", "300", "-z", "90",
                    "-t", path.name, "-o", picture], check=True)
    return picture


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("paths", nargs="*", type=Path, default=[Path("build/baked/Sounds"), Path("build/baked/Music")])
    parser.add_argument("--pictures", type=Path, help="also draw a spectrogram of each file into this folder")
    arguments = parser.parse_args()
    files = sorted(file for path in arguments.paths for file in ([path] if path.is_file() else path.rglob("*.ogg")))
    if not files:
        sys.exit("no .ogg files found; bake first")
    print(f"{'file':34} {'sec':>5} {'peak':>6} {'rms':>6} {'short':>6} {'moment':>6} {'whole':>6} {'clip':>4} {'dc':>7} "
          f"{'lead':>5} {'trail':>5}   loop: step  level (middle) spectrum (middle)")
    for file in files:
        loop = "Music" in file.parts
        m = measure(file, loop)
        name = "/".join(file.parts[-2:]) if "Music" in file.parts else str(file).split("Sounds/")[-1]
        line = (f"{name:34} {m['seconds']:5.2f} {m['peak']:6.1f} {m['rms']:6.1f} {m['short']:6.1f} {m['moment']:6.1f} "
                f"{m['whole']:6.1f} {m['clipped']:4} {m['dc']:7.4f} {m['lead']:5.3f} {m['trail']:5.3f}")
        if loop:
            line += (f"   {m['step']:.4f} {m['level']:+5.1f} ({m['usual level']:+.1f}) {m['spectrum']:5.1f} "
                     f"({m['usual']:.1f})")
        print(line, flush=True)
        if arguments.pictures:
            arguments.pictures.mkdir(parents=True, exist_ok=True)
            draw(file, arguments.pictures)


if __name__ == "__main__":
    main()
