#!/usr/bin/env python3
"""Synthesizes the program's sound effects into resources/sounds/.

Every sound is built from sine partials with smooth envelopes, so the output
is the same on every run and never clips. Usage:

    tools/make-sounds.py [output-folder]
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
PEAK = 0.7  # of full scale, leaves headroom for the sum of partials
FADE_IN = 0.004  # seconds; a hard start would click


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def bell(freq, seconds, decay, partials=((1.0, 1.0), (2.0, 0.35), (3.0, 0.12))):
    """A struck tone: a few harmonics under an exponential decay."""
    count = int(RATE * seconds)
    out = []
    for i in range(count):
        t = i / RATE
        value = sum(gain * math.sin(2 * math.pi * freq * ratio * t) for ratio, gain in partials)
        envelope = math.exp(-t / decay) * min(1.0, t / FADE_IN)
        # A short fade at the very end so the decay tail stops without a click.
        envelope *= min(1.0, (count - i) / (RATE * 0.01))
        out.append(value * envelope)
    return out


def glide(start_freq, end_freq, seconds):
    """A tone whose pitch falls (or rises) exponentially, with a soft envelope."""
    count = int(RATE * seconds)
    out = []
    phase = 0.0
    for i in range(count):
        t = i / RATE
        freq = start_freq * (end_freq / start_freq) ** (t / seconds)
        phase += 2 * math.pi * freq / RATE
        value = math.sin(phase) + 0.25 * math.sin(2 * phase)
        envelope = min(1.0, t / 0.01) * (1.0 - t / seconds) ** 0.7
        out.append(value * envelope)
    return out


def mix(*tracks):
    """Adds tracks, each given as (offset in seconds, samples)."""
    length = max(int(RATE * offset) + len(samples) for offset, samples in tracks)
    out = [0.0] * length
    for offset, samples in tracks:
        start = int(RATE * offset)
        for i, value in enumerate(samples):
            out[start + i] += value
    return out


def normalized(samples, peak=PEAK):
    top = max(abs(value) for value in samples)
    return [value * peak / top for value in samples]


def write(folder, name, samples):
    frames = b"".join(struct.pack("<h", round(value * 32767)) for value in samples)
    with wave.open(os.path.join(folder, name), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def note(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12)


C5, E5, G5, C6, E6, G6, A6 = (note(n) for n in (3, 7, 10, 15, 19, 22, 24))


def sounds():
    yield "Word Found 1.wav", normalized(bell(C6, 0.45, 0.12))
    yield "Word Found 2.wav", normalized(mix((0.0, bell(E6, 0.35, 0.09)), (0.09, bell(G6, 0.4, 0.11))))
    yield "Word Found 3.wav", normalized(mix((0.0, bell(G6, 0.3, 0.07)), (0.08, bell(C6, 0.3, 0.07)),
                                             (0.16, bell(A6, 0.4, 0.12))))
    arpeggio = [(0.12 * step, bell(freq, 0.5, 0.15)) for step, freq in enumerate((C5, E5, G5, C6))]
    chord = [(0.5, bell(freq, 1.0, 0.35)) for freq in (C5, E5, G5, C6)]
    yield "Puzzle Completed.wav", normalized(mix(*arpeggio, *chord))
    # A soft, quiet tick: it repeats every second near the end of a game.
    yield "Little Time Left.wav", normalized(bell(1760.0, 0.08, 0.015, ((1.0, 1.0),)), peak=0.35)
    yield "Time Out.wav", normalized(glide(660.0, 165.0, 0.8))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources", "sounds")
    os.makedirs(folder, exist_ok=True)
    for name, samples in sounds():
        write(folder, name, samples)


if __name__ == "__main__":
    main()
