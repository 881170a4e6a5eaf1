"""Loudness as the ear weighs it: the usual K curve, then mean squares, in LU below full scale."""
import math
import subprocess
from array import array

RATE = 44100


def k_weighting(rate=RATE):
    """The two filters of the K curve, a shelf that lifts the highs by 4 dB and a high pass, as sox biquad effects."""
    gain, q, frequency = 3.999843853973347, 0.7071752369554196, 1681.974450955533
    k = math.tan(math.pi * frequency / rate)
    high, band = 10 ** (gain / 20), 10 ** (gain / 20 * 0.4996667741545416)
    shelf = (high + band * k / q + k * k, 2 * (k * k - high), high - band * k / q + k * k,
             1 + k / q + k * k, 2 * (k * k - 1), 1 - k / q + k * k)
    q, frequency = 0.5003270373238773, 38.13547087602444
    k = math.tan(math.pi * frequency / rate)
    norm = 1 + k / q + k * k  # The pass band is left at exactly 1, as the curve is defined.
    high_pass = (norm, -2 * norm, norm, norm, 2 * (k * k - 1), 1 - k / q + k * k)
    return ["biquad", *map(repr, shelf), "biquad", *map(repr, high_pass)]


def decode(path, *effects, rate=RATE):
    """The file's samples as floats, one array a channel."""
    channels = int(subprocess.run(["sox", "--i", "-c", path], capture_output=True, text=True, check=True).stdout)
    raw = subprocess.run(["sox", "-V1", path, "-t", "f32", "-r", str(rate), "-", *effects], capture_output=True,
                         check=True).stdout
    samples = array("f")
    samples.frombytes(raw)
    return [samples[channel::channels] for channel in range(channels)]


def decibels(power):
    return 10 * math.log10(power) if power > 1e-12 else -120.0


def loudness(power):
    return -0.691 + decibels(power)


def window_powers(channels, seconds, hop=0.01, rate=RATE):
    """The channels' summed mean square over each window of so many seconds, a hop apart."""
    size, step = max(1, round(seconds * rate)), max(1, round(hop * rate))
    length = len(channels[0])
    totals = [0.0] * (length + 1)
    for channel in channels:
        total = 0.0
        for index, value in enumerate(channel):
            total += value * value
            totals[index + 1] += total
    return [(totals[min(start + size, length)] - totals[start]) / size
            for start in range(0, max(1, length - size + 1), step)]


def short_term(weighted):
    """The loudest 100 ms: how loud a blip or a blow sounds."""
    return loudness(max(window_powers(weighted, 0.1)))


def momentary(weighted):
    """The loudest 400 ms."""
    return loudness(max(window_powers(weighted, 0.4)))


def integrated(weighted):
    """The gated average over the whole, which suits music."""
    powers = [power for power in window_powers(weighted, 0.4, 0.1) if loudness(power) > -70]
    if not powers:
        return -120.0
    relative = loudness(sum(powers) / len(powers)) - 10
    powers = [power for power in powers if loudness(power) > relative]
    return loudness(sum(powers) / len(powers))


def peak(channels):
    """The highest sample, in dB of full scale."""
    highest = max(max(map(abs, channel)) for channel in channels)
    return 20 * math.log10(highest) if highest > 1e-9 else -180.0
