#!/usr/bin/env python3
"""Checks what SDL's disk audio driver wrote while one game was played in the window.

The file is raw signed 16-bit stereo at 44.1 kHz. Each sound that starts is found by the
rise of its loudness, and its pitch is measured by counting zero crossings in its first
30 ms. The game must not be silent, must start with a click (the Play button), and must then
sound one hit tone or miss tone per ball: the hits bright, the misses dull, and the click
higher than both.

    sound_check.py FILE.raw HITS BALLS      exits 1 with the reason when a check fails
"""
import array
import statistics
import sys

RATE = 44100
BLOCK = RATE // 200  # 5 ms
QUIET = 300  # a block below this peak is silence (full scale is 32767)


def mono(path):
    samples = array.array("h")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    if sys.byteorder != "little":
        samples.byteswap()
    return [(samples[i] + samples[i + 1]) // 2 for i in range(0, len(samples) - 1, 2)]


def onsets(signal):
    """Start sample of every sound: a block louder than twice the loudest of the 20 ms
    before it, and at least 80 ms after the previous start."""
    peaks = [max(map(abs, signal[i:i + BLOCK])) for i in range(0, len(signal) - BLOCK, BLOCK)]
    found = []
    for b in range(4, len(peaks)):
        before = max(peaks[b - 4:b])
        if peaks[b] > QUIET and peaks[b] > 2 * before:
            if not found or b - found[-1] >= 16:
                found.append(b)
    return [b * BLOCK for b in found]


def pitch(signal, start):
    window = signal[start:start + RATE * 30 // 1000]
    crossings = sum(1 for a, b in zip(window, window[1:]) if (a < 0) != (b < 0))
    return crossings / 2 / (len(window) / RATE)


def main():
    path, hits, balls = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    signal = mono(path)
    loudest = max(map(abs, signal), default=0)
    sounds = [(start / RATE, pitch(signal, start)) for start in onsets(signal)]
    for seconds, hz in sounds:
        print(f"  {seconds:7.3f} s  {hz:6.0f} Hz")
    problems = []
    if loudest < 3000:
        problems.append(f"the game is silent (loudest sample {loudest})")
    elif loudest >= 32767:
        problems.append("a sound clips")
    if not sounds:
        problems.append("no sound starts")
    else:
        click = sounds[0][1]
        bright = [hz for _, hz in sounds if 1050 <= hz <= 1700]
        dull = [hz for _, hz in sounds if 200 <= hz <= 600]
        if click < 2000:
            problems.append(f"the first sound (the Play click) is at {click:.0f} Hz")
        if len(bright) < hits:
            problems.append(f"{len(bright)} hit tones for {hits} hits")
        if len(dull) < balls - hits:
            problems.append(f"{len(dull)} miss tones for {balls - hits} misses")
        if bright and click < 1.4 * statistics.median(bright):
            problems.append("the click is not higher than the hit tone")
    for p in problems:
        print("sound check:", p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
