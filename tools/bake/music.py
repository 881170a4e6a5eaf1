"""Performs an ABC score and cuts it into a loop whose start carries the echo of its end."""
import re
from array import array
from pathlib import Path

import loudness
from workshop import BakeError, run

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
# Every piece is brought to one loudness, well under the effects (docs/content.md), unless its peak would pass the ceiling.
LOUDNESS_LU = -17
PEAK_DB = -1
TAIL_SECONDS = 3
DEFAULT_MICROSECONDS_PER_BEAT = 500_000
META, SET_TEMPO = 0xFF, 0x51


def read_number(data, at):
    value = 0
    while True:
        value = value << 7 | data[at] & 0x7F
        at += 1
        if data[at - 1] < 0x80:
            return value, at


def scan_track(track, tempos):
    """Adds the track's tempo changes, by tick, and returns its length in ticks."""
    at = tick = status = 0
    while at < len(track):
        delta, at = read_number(track, at)
        tick += delta
        if track[at] & 0x80:
            status, at = track[at], at + 1
        if status < 0xF0:
            at += 1 if status >> 4 in (0xC, 0xD) else 2
            continue
        is_tempo = status == META and track[at] == SET_TEMPO
        length, at = read_number(track, at + (status == META))
        if is_tempo:
            tempos[tick] = int.from_bytes(track[at:at + length], "big")
        at += length
    return tick


def written_seconds(midi):
    """The length of the score to the nearest half beat, since abc2midi ends a track a little late."""
    beat = int.from_bytes(midi[12:14], "big")
    tempos, end, at = {0: DEFAULT_MICROSECONDS_PER_BEAT}, 0, 14
    while at < len(midi):
        length = int.from_bytes(midi[at + 4:at + 8], "big")
        end = max(end, scan_track(midi[at + 8:at + 8 + length], tempos))
        at += 8 + length
    end = round(2 * end / beat) * beat / 2
    starts = sorted(tick for tick in tempos if tick < end)
    return sum((stop - start) * tempos[start] for start, stop in zip(starts, starts[1:] + [end])) / beat / 1e6


def centre(path, raw):
    """Writes the piece to `raw` with each channel's mean taken out and returns it, one array a channel. The sound
    font leaves some pieces off centre, which wastes headroom; taking out a constant keeps the loop's join as it was,
    where a high pass would not."""
    channels = loudness.decode(path)
    means = [sum(channel) / len(channel) for channel in channels]
    centred = [array("f", (value - mean for value in channel)) for channel, mean in zip(channels, means)]
    interleaved = array("f", bytes(4 * len(channels) * len(channels[0])))
    for index, channel in enumerate(centred):
        interleaved[index::len(channels)] = channel
    raw.write_bytes(interleaved.tobytes())
    return centred


def perform(folder, score):
    abc, midi, take, tail = (folder / name for name in ("score.abc", "score.mid", "take.wav", "tail.wav"))
    abc.write_text(score, encoding="utf-8")
    report = run("abc2midi", abc, "-o", midi).decode(errors="replace")
    if "Error" in report or not midi.exists():
        raise BakeError(report.strip())
    run("fluidsynth", "-niq", "-g", 0.3, "-r", RATE, "-O", "float", "-o", "synth.dynamic-sample-loading=1",
        "-F", take, SOUND_FONT, midi)
    length = round(written_seconds(midi.read_bytes()) * RATE)
    inputs = [take]
    if re.search(r"^%\s*once\s*$", score, re.MULTILINE):
        length += TAIL_SECONDS * RATE
    else:
        run("sox", "-V1", take, tail, "pad", 0, TAIL_SECONDS, "trim", f"{length}s", TAIL_SECONDS)
        inputs = ["-m", take, tail]
    loop = folder / "loop.wav"
    run("sox", "-R", "-V1", *inputs, "-e", "floating-point", "-b", 32, loop, "trim", 0, f"{length}s")
    level = loudness.integrated(loudness.decode(loop, *loudness.k_weighting()))
    raw = folder / "centred.f32"
    centred = centre(loop, raw)
    gain = min(LOUDNESS_LU - level, PEAK_DB - loudness.peak(centred))
    run("sox", "-R", "-V1", "-t", "f32", "-r", RATE, "-c", len(centred), raw, "-C", 3, folder / "music.ogg", "gain",
        gain)
    for file in (take, tail, loop, raw):
        file.unlink(missing_ok=True)


def bake(source, workshop):
    folder = workshop.cached(perform, (workshop.assets / source).read_text(encoding="utf-8"))
    workshop.publish(folder / "music.ogg", f"Music/{Path(source).stem}.ogg")
