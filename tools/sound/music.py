#!/usr/bin/env python3
"""Makes the lobby's background music, assets/sound/Zelk_bg_music.mp3: a quiet pentatonic loop. Needs lame.

    tools/sound/music.py

A plucked zither plays a slow tune in the five-note scale over a soft drone and a low bell. Everything is worked out
here from the tables below, and no chance is involved, so an unchanged script gives an unchanged file. The loop ends
where it started: the last bar leads back into the first, and every voice has died away by then.
"""
import math
import subprocess
import tempfile
import wave
from array import array
from pathlib import Path

TARGET = Path(__file__).resolve().parents[2] / "assets" / "sound" / "Zelk_bg_music.mp3"

SAMPLE_RATE = 22050
KILOBITS = 48
BEAT = 0.6  # seconds: 100 beats a minute
PEAK = 0.5  # of full scale; the game plays it at 60 % on top

# The scale, as semitones above the tonic D: do re mi sol la.
PENTATONIC = [0, 2, 4, 7, 9]
TONIC = 146.83  # D3

# The tune: (degree of the scale, counting on into higher octaves; beats). None is a rest.
TUNE = [
    (5, 1), (7, 1), (8, 2), (7, 1), (5, 1), (4, 2),
    (2, 1), (4, 1), (5, 1), (7, 1), (5, 4),
    (8, 1), (9, 1), (10, 2), (9, 1), (8, 1), (7, 2),
    (5, 1), (7, 1), (4, 1), (2, 1), (0, 2), (None, 2),
    (2, 1), (4, 1), (5, 2), (4, 1), (2, 1), (1, 2),
    (0, 1), (1, 1), (2, 1), (4, 1), (2, 4),
    (5, 1), (4, 1), (2, 2), (1, 1), (2, 1), (4, 2),
    (2, 1), (1, 1), (0, 4), (None, 2),
]
# The drone: one root a bar of four beats, following the tune.
ROOTS = [0, 0, 3, 0, 1, 0, 3, 0, 1, 0, 3, 4, 0, 0, 3, 0]


def frequency(degree, octave_shift=0):
    octave, step = divmod(degree, len(PENTATONIC))
    return TONIC * 2 ** (octave + octave_shift + PENTATONIC[step] / 12)


def pluck(samples, start, pitch, length, loudness):
    """A zither string: a few harmonics that decay, the higher ones faster, and a touch of vibrato late on."""
    first = int(start * SAMPLE_RATE)
    count = int(length * SAMPLE_RATE)
    for i in range(count):
        t = i / SAMPLE_RATE
        bend = 1 + 0.004 * math.sin(2 * math.pi * 5.5 * t) * min(1, t / 0.6)
        phase = 2 * math.pi * pitch * bend * t
        attack = min(1, t / 0.004)
        value = (
            math.sin(phase) * math.exp(-t * 2.2)
            + 0.35 * math.sin(2 * phase) * math.exp(-t * 4.5)
            + 0.12 * math.sin(3 * phase) * math.exp(-t * 7)
        )
        samples[(first + i) % len(samples)] += loudness * attack * value


def pad(samples, start, pitch, length, loudness):
    """A soft drone of a fifth, swelling in and out over the bar."""
    first = int(start * SAMPLE_RATE)
    count = int(length * SAMPLE_RATE)
    for i in range(count):
        t = i / SAMPLE_RATE
        swell = math.sin(math.pi * i / count) ** 2
        value = math.sin(2 * math.pi * pitch * t) + 0.5 * math.sin(2 * math.pi * pitch * 1.5 * t)
        samples[(first + i) % len(samples)] += loudness * swell * value


def render():
    beats = sum(length for _, length in TUNE)
    samples = [0.0] * int(beats * BEAT * SAMPLE_RATE)
    time = 0.0
    for degree, length in TUNE:
        if degree is not None:
            pluck(samples, time, frequency(degree), length * BEAT + 1.2, 0.3)
        time += length * BEAT
    for bar, root in enumerate(ROOTS):
        pad(samples, bar * 4 * BEAT, frequency(root, -1), 4 * BEAT + 0.6, 0.06)
        # A low bell on the first beat of every other bar.
        if bar % 2 == 0:
            pluck(samples, bar * 4 * BEAT, frequency(root, -1), 3.5, 0.12)
    loudest = max(abs(sample) for sample in samples)
    return [sample * PEAK / loudest for sample in samples]


def main():
    samples = render()
    with tempfile.TemporaryDirectory() as folder:
        raw = Path(folder, "music.wav")
        with wave.open(str(raw), "wb") as sound:
            sound.setnchannels(1)
            sound.setsampwidth(2)
            sound.setframerate(SAMPLE_RATE)
            sound.writeframes(array("h", (round(sample * 32767) for sample in samples)).tobytes())
        TARGET.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["lame", "--quiet", "-m", "m", "-b", str(KILOBITS), "-t", str(raw), str(TARGET)], check=True)
    print(f"{len(samples) / SAMPLE_RATE:.1f} s, {TARGET.stat().st_size // 1024} KiB")


if __name__ == "__main__":
    main()
