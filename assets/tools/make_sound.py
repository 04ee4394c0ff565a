"""Makes one sound effect from its recipe, at the loudness that all of them share.

Each line of a recipe is one voice, written as a chain of sox effects; the voices are mixed.
"""

import argparse
import math
import subprocess
from array import array
from itertools import accumulate, zip_longest
from pathlib import Path

RATE = 44100
SYNTHESIS_RATE = 4 * RATE  # bright waveforms alias when they are made at the final rate
RAW = ["--type", "f32", "--rate", str(RATE), "--channels", "1"]
LOUDNESS_DB = -18  # of the loudest tenth of a second
HIGHEST_PEAK_DB = -3  # leaves room for the encoder's overshoot
SILENCE_AFTER = 0.05  # seconds


def sox(*arguments, samples=b""):
    # -R seeds the noise: the same recipe always gives the same file.
    return subprocess.run(["sox", "-R", *arguments], input=bytes(samples),
                          stdout=subprocess.PIPE, check=True).stdout


def voices(recipe):
    chains = [line.partition("#")[0].split() for line in recipe.read_text().splitlines()]
    return [array("f", sox("--rate", str(SYNTHESIS_RATE), "--null", *RAW, "-", *chain))
            for chain in chains if chain]


def loudness(samples):
    window = RATE // 10
    energy = list(accumulate(sample * sample for sample in samples))
    return math.sqrt(max(end - start for start, end in zip(energy, energy[window:])) / window)


def levelled(samples):
    gain = min(10 ** (LOUDNESS_DB / 20) / loudness(samples),
               10 ** (HIGHEST_PEAK_DB / 20) / max(map(abs, samples)))
    return array("f", (sample * gain for sample in samples))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("recipe", type=Path)
    parser.add_argument("mp3", type=Path)
    args = parser.parse_args()

    mix = [sum(moment) for moment in zip_longest(*voices(args.recipe), fillvalue=0)]
    sox(*RAW, "-", "--compression", "96", "--comment", "", args.mp3, "pad", "0", str(SILENCE_AFTER),
        samples=levelled(mix))


if __name__ == "__main__":
    main()
