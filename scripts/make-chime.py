#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the built-in new-message chime: a rising two-note bell, 16-bit mono PCM.

The output is deterministic, so running the script again gives the committed file
byte for byte. Usage: make-chime.py [OUTPUT.wav]
"""
import math
import struct
import sys
import wave

RATE = 11025  # low rate keeps the resource near 10 KB; the partials stay below 4 kHz
LENGTH_S = 0.46
PEAK = 0.55  # of full scale, leaving headroom where the two notes overlap

# (start in seconds, fundamental in Hz): C6 then G6, a rising fifth.
NOTES = ((0.0, 1046.5), (0.11, 1568.0))
# Bell-like partials: (frequency ratio, relative amplitude, decay rate per second).
PARTIALS = ((1.0, 1.0, 9.0), (2.0, 0.28, 16.0), (3.0, 0.08, 24.0))
ATTACK_S = 0.004
FADE_S = 0.03  # a short fade to silence so the end never clicks


def note_sample(t, freq):
    if t < 0.0:
        return 0.0
    attack = min(1.0, t / ATTACK_S)
    total = 0.0
    for ratio, amplitude, decay in PARTIALS:
        total += amplitude * math.exp(-decay * t) * math.sin(2.0 * math.pi * freq * ratio * t)
    return attack * total


def samples():
    count = int(RATE * LENGTH_S)
    norm = sum(amplitude for _, amplitude, _ in PARTIALS)
    for i in range(count):
        t = i / RATE
        value = sum(note_sample(t - start, freq) for start, freq in NOTES) / norm
        remaining = (count - 1 - i) / RATE
        fade = min(1.0, remaining / FADE_S)
        yield max(-32767, min(32767, round(value * fade * PEAK * 32767)))


def main():
    output = sys.argv[1] if len(sys.argv) > 1 else "resources/media/new-message.wav"
    frames = b"".join(struct.pack("<h", s) for s in samples())
    with wave.open(output, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


if __name__ == "__main__":
    main()
