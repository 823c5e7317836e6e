#!/usr/bin/python3
"""Synthesises the game's sound effects into data/sounds/ (mono, 16-bit, 11025 Hz WAV).

The sounds are our own, made from sine tones, sweeps and seeded noise: running this again makes
the same bytes. Usage: tools/make-sounds.py [output folder]
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 11025
PEAK = 0.7  # the loudest sample, of full scale: room for mixing with the desktop's own sounds


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def envelope(i, n, attack=0.005, release=0.03):
    """A linear fade in and out, so no sound starts or ends with a click."""
    a = max(1, int(RATE * attack))
    r = max(1, int(RATE * release))
    return min(1.0, i / a, (n - 1 - i) / r)


def tone(freq, seconds, decay=0.0, harmonics=(1.0,), release=0.03):
    """A tone with a few harmonics; decay (per second) lets it ring out like a struck bell."""
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        s = sum(a * math.sin(2 * math.pi * freq * (k + 1) * t) for k, a in enumerate(harmonics))
        out.append(s * math.exp(-decay * t) * envelope(i, n, release=release))
    return normalise(out, 1.0)


def sweep(start, end, seconds, decay=0.0):
    """A tone gliding from start to end Hz (exponentially, as the ear hears pitch)."""
    n = int(RATE * seconds)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        freq = start * (end / start) ** (i / n)
        phase += 2 * math.pi * freq / RATE
        s = math.sin(phase) + 0.3 * math.sin(2 * phase)
        out.append(s * math.exp(-decay * t) * envelope(i, n))
    return normalise(out, 1.0)


def noise(seconds, seed, decay, smooth):
    """Seeded noise through a one-pole low-pass: smooth near 1 rumbles, near 0 hisses."""
    rng = random.Random(seed)
    n = int(RATE * seconds)
    out, last = [], 0.0
    for i in range(n):
        t = i / RATE
        last = smooth * last + (1 - smooth) * rng.uniform(-1, 1)
        out.append(last * math.exp(-decay * t) * envelope(i, n, attack=0.002, release=0.05))
    return normalise(out, 1.0)


def mix(*parts):
    """Adds (gain, offset in seconds, samples) parts into one sound."""
    length = max(int(RATE * offset) + len(samples) for _, offset, samples in parts)
    out = [0.0] * length
    for gain, offset, samples in parts:
        start = int(RATE * offset)
        for i, s in enumerate(samples):
            out[start + i] += gain * s
    return out


def normalise(samples, level):
    peak = max(abs(s) for s in samples) or 1.0
    return [s * level / peak for s in samples]


def notes(freqs, each, gap=0.0, decay=6.0):
    """Bell-like notes one after the other."""
    parts = []
    for k, f in enumerate(freqs):
        parts.append((1.0, k * (each + gap), tone(f, each * 1.6, decay=decay, harmonics=(1.0, 0.35, 0.12))))
    return mix(*parts)


def semitone(base, steps):
    return base * 2 ** (steps / 12)


def sounds():
    a4 = 440.0
    s = {}
    # a cell marked or unmarked: a short, soft tick
    s["mark"] = tone(1320, 0.045, decay=60, harmonics=(1.0, 0.2), release=0.01)
    # a bombing: the blast, then what it hit
    blast = noise(0.30, seed=1, decay=9, smooth=0.85)
    thump = sweep(120, 45, 0.30, decay=8)
    s["bomb_victims"] = mix((0.8, 0, blast), (0.7, 0, thump), (0.35, 0.16, notes([semitone(a4, 3)], 0.12, decay=12)))
    # only Dragons hit: the blast and a low growl that falls
    growl = [v * (0.6 + 0.4 * math.sin(2 * math.pi * 23 * i / RATE)) for i, v in enumerate(sweep(180, 70, 0.40, decay=3))]
    s["bomb_dragons"] = mix((0.8, 0, blast), (0.7, 0, thump), (0.8, 0.10, growl))
    # nothing hit: a dull, short thud
    s["bomb_nothing"] = mix((0.5, 0, noise(0.20, seed=2, decay=18, smooth=0.95)), (0.6, 0, sweep(90, 50, 0.20, decay=14)))
    # the kill bonuses: two to five rising notes, each bonus starting higher
    for k, name in enumerate(["double", "triple", "master", "ultra"]):
        base = semitone(a4, 2 * k)
        steps = [0, 4, 7, 12, 16][: k + 2]
        s["kill_" + name] = notes([semitone(base, st) for st in steps], 0.07)
    # the game won: a fanfare that ends on a held chord
    fanfare = notes([semitone(a4, st) for st in (3, 7, 10, 15)], 0.10)
    chord = mix(*[(0.5, 0, tone(semitone(a4, st), 0.45, decay=3, harmonics=(1.0, 0.3))) for st in (3, 7, 10, 15)])
    s["win"] = mix((1.0, 0, fanfare), (0.9, 0.40, chord))
    # a duel: the other player's positions arrived (two notes up), their result arrived (three notes)
    s["duel_positions"] = notes([semitone(a4, 7), semitone(a4, 12)], 0.08)
    s["duel_result"] = notes([semitone(a4, 12), semitone(a4, 7), semitone(a4, 12)], 0.07)
    # another player joined (a glide up) or left (a glide down)
    s["connected"] = sweep(330, 880, 0.22, decay=2)
    s["disconnected"] = sweep(880, 330, 0.22, decay=2)
    return s


def write(path, samples):
    samples = normalise(samples, PEAK)
    frames = b"".join(struct.pack("<h", int(round(v * 32767))) for v in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "sounds")
    os.makedirs(folder, exist_ok=True)
    for name, samples in sounds().items():
        path = os.path.join(folder, name + ".wav")
        write(path, samples)
        print(f"{path}: {len(samples) / RATE:.2f} s, {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    main()
