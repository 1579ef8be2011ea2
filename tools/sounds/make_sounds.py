#!/usr/bin/env python3
"""Makes the clips of content/sounds/, or measures them."""

import argparse
import sys
from pathlib import Path

import measure
from clip import RATE, Clip, amplitude, frames
from effects import EFFECTS
from music import MUSIC

FOLDER = Path(__file__).resolve().parents[2] / "content" / "sounds"
NAMES = [*EFFECTS, *MUSIC]
# Decoding an Ogg overshoots the peak that was encoded by up to this many decibels.
OVERSHOOT = 0.8


def path_of(name):
    return FOLDER / f"{name}.ogg"


def finished_effect(effect):
    clip = effect.make().through("highpass 40")
    clip = Clip(clip.samples[measure.onset(clip) :][: frames(effect.seconds)])
    seconds = clip.length / RATE
    clip = clip.shaped(lambda time: min(1, time / 0.001, (seconds - time) / (seconds * 0.15)))
    gain = amplitude(measure.EFFECT_LOUDNESS + effect.trim - measure.loudness(clip, measure.EFFECT_WINDOW))
    return clip.scaled(min(gain, amplitude(measure.EFFECT_CEILING - OVERSHOOT) / clip.peak))


def make(name):
    if name in EFFECTS:
        clip = finished_effect(EFFECTS[name])
    else:
        clip = MUSIC[name]()
        clip = clip.scaled(amplitude(measure.MUSIC_LOUDNESS - measure.loudness(clip)))
    clip.save(path_of(name))
    if Clip.load(path_of(name)).length != clip.length:
        sys.exit(f"{name}: encoding changed the number of frames")


def check(name):
    """Prints the readings of the decoded file, and tells whether all are within their bounds."""
    if not path_of(name).exists():
        print(f"{name:20}MISSING")
        return False
    clip = Clip.load(path_of(name))
    readings = measure.effect_readings(clip, EFFECTS[name]) if name in EFFECTS else measure.music_readings(clip)
    faults = [f"BAD {what} ({least}..{most})" for what, value, least, most in readings if not least <= value <= most]
    print(f"{name:19}", *(f"{what} {value:6.2f} " for what, value, _, _ in readings), *faults)
    return not faults


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", metavar="NAME", help="the clips to work on (default: all)")
    parser.add_argument("--check", action="store_true", help="only measure the files that are there")
    arguments = parser.parse_args()
    if unknown := set(arguments.names) - set(NAMES):
        parser.error(f"no such clip: {', '.join(sorted(unknown))}")
    failures = 0
    for name in arguments.names or NAMES:
        if not arguments.check:
            make(name)
        failures += not check(name)
    return f"clips out of bounds: {failures}" if failures else 0


if __name__ == "__main__":
    sys.exit(main())
