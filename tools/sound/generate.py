#!/usr/bin/env python3
"""Makes the sound clips under assets/ from the tables in lines/. Needs espeak-ng, sox and lame.

    tools/sound/generate.py [TABLE...]      all tables by default

A table is a text file of such lines:

    [sound/zelk/nam]                        the folder under assets/ for the clips that follow
    bg1 = Chia bài nào!                     bg1.mp3, spoken
    df1 = ! synth 0.1 pinknoise             df1.mp3, made by these sox effects out of nothing
    # a comment
"""
import subprocess
import sys
import tempfile
import wave
from array import array
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from math import sqrt
from pathlib import Path

TABLES = Path(__file__).resolve().parent / "lines"
ASSETS = TABLES.parents[2] / "assets"

SAMPLE_RATE = 22050
KILOBITS = 32
VOICE = ["-v", "vi", "-s", "160", "-p", "42"]
# Trims the silence at both ends, takes the edge off the voice and evens it out.
POLISH = ("gain -6 silence 1 0.01 0.3% reverse silence 1 0.01 0.3% reverse highpass 80 treble -4 "
          "compand 0.005,0.1 -60,-60,-30,-22,0,-10 0 -90 0.005")
# As shares of full scale: every clip gets this RMS level, unless its peak would then pass the ceiling.
LOUDNESS = 0.1
CEILING = 0.85


@dataclass
class Clip:
    path: Path
    line: str


def read_table(table):
    folder = None
    for number, row in enumerate(table.read_text(encoding="utf-8").splitlines(), 1):
        row = row.strip()
        if not row or row.startswith("#"):
            continue
        if row.startswith("["):
            folder = ASSETS / row.strip("[]")
            continue
        name, _, line = (part.strip() for part in row.partition("="))
        if not folder or not line:
            sys.exit(f"{table}:{number}: expected [folder], and then name = line")
        yield Clip(folder / f"{name}.mp3", line)


def run(*command):
    subprocess.run([str(word) for word in command], check=True)


def sox(source, target, effects):
    # -R and -D keep chance out, so that an unchanged line gives an unchanged file.
    run("sox", "-R", "-D", "-V1", source, "-r", SAMPLE_RATE, "-c", 1, "-b", 16, target, *effects.split())


def levelling_gain(path):
    with wave.open(str(path)) as sound:
        samples = [sample / 32768 for sample in array("h", sound.readframes(sound.getnframes()))]
    rms = sqrt(sum(sample * sample for sample in samples) / len(samples))
    return min(LOUDNESS / rms, CEILING / max(map(abs, samples)))


def make(clip):
    with tempfile.TemporaryDirectory() as folder:
        spoken, shaped, level = (Path(folder, f"{step}.wav") for step in ("spoken", "shaped", "level"))
        if clip.line.startswith("!"):
            sox("-n", shaped, clip.line[1:])
        else:
            run("espeak-ng", *VOICE, "-w", spoken, clip.line)
            sox(spoken, shaped, POLISH)
        sox(shaped, level, f"vol {levelling_gain(shaped):.4f} pad 0.02 0.08")
        clip.path.parent.mkdir(parents=True, exist_ok=True)
        run("lame", "--quiet", "-m", "m", "-b", KILOBITS, "-t", level, clip.path)


def main():
    tables = [Path(name) for name in sys.argv[1:]] or sorted(TABLES.glob("*.txt"))
    clips = [clip for table in tables for clip in read_table(table)]
    with ThreadPoolExecutor(4) as pool:
        list(pool.map(make, clips))
    print(f"{len(clips)} clips, {sum(clip.path.stat().st_size for clip in clips) // 1024} KiB")


if __name__ == "__main__":
    main()
