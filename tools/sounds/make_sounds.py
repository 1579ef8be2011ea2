#!/usr/bin/env python3
"""Makes the clips of content/sounds/, or measures them."""

import argparse
import sys
from pathlib import Path

import measure
from clip import RATE, Clip, amplitude, decibels, frames
from effects import EFFECTS
from music import MUSIC

FOLDER = Path(__file__).resolve().parents[2] / "content" / "sounds"
NAMES = [*EFFECTS, *MUSIC]
# Limiting aims this far under the ceiling, and the decoded file must keep half of it: decoding an Ogg can overshoot
# the peak that was encoded.
MARGIN = 0.2
ROUNDS = 8


def path_of(name):
    return FOLDER / f"{name}.ogg"


def finished_effect(effect):
    clip = effect.make().through("highpass 40")
    clip = Clip(clip.samples[measure.onset(clip) :][: frames(effect.seconds)])
    seconds = clip.length / RATE
    return clip.shaped(lambda time: min(1, time / 0.001, (seconds - time) / (seconds * 0.15)))


def mastered(clip, target, ceiling):
    """The clip at the level `target`, its peaks limited to `ceiling`; limiting takes some level, so it is won back."""
    for _ in range(ROUNDS):
        clip = clip.scaled(amplitude(target - measure.level(clip)))
        if clip.peak <= amplitude(ceiling):
            break
        clip = clip.limited(amplitude(ceiling))
    return clip


def make(name):
    if name in EFFECTS:
        clip, target = finished_effect(EFFECTS[name]), measure.EFFECT_LEVEL + EFFECTS[name].trim
    else:
        clip, target = MUSIC[name](), measure.MUSIC_LEVEL
    ceiling = measure.CEILING - MARGIN
    for _ in range(ROUNDS):
        finished = mastered(clip, target, ceiling)
        finished.save(path_of(name))
        decoded = Clip.load(path_of(name))
        if decoded.length != finished.length:
            sys.exit(f"{name}: encoding changed the number of frames")
        overshoot = decibels(decoded.peak) - (measure.CEILING - MARGIN / 2)
        if overshoot <= 0:
            return
        ceiling -= overshoot + MARGIN / 2
    sys.exit(f"{name}: the decoded peak stays above the ceiling")


def faults_of(readings):
    return [f"BAD {what} ({least}..{most})" for what, value, least, most in readings if not least <= value <= most]


def check(name):
    """Prints the readings of the decoded file and gives its level, or None if a reading is out of its bounds."""
    if not path_of(name).exists():
        print(f"{name:20}MISSING")
        return None
    clip = Clip.load(path_of(name))
    readings = measure.effect_readings(clip, EFFECTS[name]) if name in EFFECTS else measure.music_readings(clip)
    faults = faults_of(readings)
    print(f"{name:19}", *(f"{what} {value:6.2f} " for what, value, _, _ in readings), *faults)
    return None if faults else measure.level(clip)


def check_together(levels):
    """Prints how the levels of all the clips lie against each other, and tells whether that is within bounds."""
    for name in set(NAMES) - set(levels):
        if path_of(name).exists():
            levels[name] = measure.level(Clip.load(path_of(name)))
    if set(levels) != set(NAMES):
        print("together           not measured, since clips are missing")
        return False
    effects, music = ({name: levels[name] for name in names} for names in (EFFECTS, MUSIC))
    readings = measure.set_readings(effects, music)
    faults = faults_of(readings)
    for what, value, least, most in readings:
        print(f"{what:40}{value:6.2f}", *faults_of([(what, value, least, most)]))
    return not faults


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", metavar="NAME", help="the clips to work on (default: all)")
    parser.add_argument("--check", action="store_true", help="only measure the files that are there")
    arguments = parser.parse_args()
    if unknown := set(arguments.names) - set(NAMES):
        parser.error(f"no such clip: {', '.join(sorted(unknown))}")
    failures, levels = 0, {}
    for name in arguments.names or NAMES:
        if not arguments.check:
            make(name)
        if (value := check(name)) is None:
            failures += 1
        else:
            levels[name] = value
    failures += not check_together(levels)
    return f"clips out of bounds: {failures}" if failures else 0


if __name__ == "__main__":
    sys.exit(main())
