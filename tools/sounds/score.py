"""The score notation (see README.md), and its rendering by FluidSynth."""

import os
import re
import struct
import subprocess
import tempfile
from array import array
from dataclasses import dataclass
from enum import IntEnum
from pathlib import Path

from clip import RATE, Clip

SOUND_FONT = os.environ.get("SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")
STEPS_PER_BAR = 8
RING_OUT_SECONDS = 3


class Instrument(IntEnum):
    """General MIDI programs, counted from 0."""

    DRUMS = -1
    CELESTA = 8
    GLOCKENSPIEL = 9
    VIBRAPHONE = 11
    MARIMBA = 12
    XYLOPHONE = 13
    TUBULAR_BELLS = 14
    ACCORDION = 21
    NYLON_GUITAR = 24
    JAZZ_GUITAR = 26
    UPRIGHT_BASS = 32
    PIZZICATO = 45
    HARP = 46
    TIMPANI = 47
    STRINGS = 48
    TRUMPET = 56
    TROMBONE = 57
    MUTED_TRUMPET = 59
    BASSOON = 70
    CLARINET = 71
    FLUTE = 73
    KOTO = 107


DRUM_KEYS = {
    "kick": 36, "rim": 37, "snare": 38, "hat": 42, "pedal": 44, "crash": 49, "ride": 51,
    "bongo": 60, "conga": 63, "shaker": 70, "tick": 76, "tock": 77, "triangle": 81,
}  # fmt: skip
SEMITONES = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10)}

NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
PAN, REVERB = 10, 91
DRUM_CHANNEL = 9


@dataclass(frozen=True)
class Part:
    instrument: Instrument
    notes: str
    velocity: int = 90
    pan: int = 0
    transpose: int = 0


def key_of(name):
    if name.isdigit():
        return int(name)
    if name in DRUM_KEYS:
        return DRUM_KEYS[name]
    letter, accidental, octave = re.fullmatch(r"([a-g])([#b]?)(\d)", name).groups()
    return 12 * (int(octave) + 1) + SEMITONES[letter] + ACCIDENTALS[accidental]


def steps_of(notes):
    bars = [bar.split() for bar in notes.split("|") if bar.strip()]
    for bar in bars:
        if "|" in notes and len(bar) != STEPS_PER_BAR:
            raise ValueError(f"a bar of {len(bar)} steps: {' '.join(bar)}")
    return [step for bar in bars for step in bar]


def accompany(chords, figure, lowest):
    """The notes of the one-bar `figure` played on each of `chords`, from the note `lowest` upwards."""
    floor = key_of(lowest)
    bars = []
    for chord in chords.split():
        letter, accidental, kind = re.fullmatch(r"([A-G])([#b]?)(.*)", chord).groups()
        root = floor + (key_of(f"{letter.lower()}{accidental}4") - floor) % 12
        shape = CHORD_SHAPES[kind]
        voicing = sorted(floor + (root + interval - floor) % 12 for interval in shape)
        keys = {"R": [root], "T": [root + shape[1]], "F": [root + 7], "O": [root + 12], "C": voicing}
        keys |= {"low": voicing[:1], "mid": voicing[1:2], "top": voicing[-1:]}
        bars.append(" ".join(step if step in ".-" else "+".join(map(str, keys[step])) for step in figure.split()))
    return " | ".join(bars) + " |"


def _events(part, channel, time_of):
    yield 0, bytes([PROGRAM | channel, max(part.instrument, 0)])
    yield 0, bytes([CONTROL | channel, PAN, 64 + part.pan])
    yield 0, bytes([CONTROL | channel, REVERB, 50])
    steps = steps_of(part.notes)
    for start, step in enumerate(steps):
        if step in ".-":
            continue
        end = start + 1
        while steps[end : end + 1] == ["-"]:
            end += 1
        # Leaning on the beats keeps a line from sounding mechanical.
        velocity = part.velocity + (4, -6, 0, -6)[start % 4]
        for name in step.split("+"):
            key = key_of(name) + part.transpose
            yield time_of(start), bytes([NOTE_ON | channel, key, velocity])
            yield time_of(end - 0.1), bytes([NOTE_OFF | channel, key, 0])


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)


def _midi_file(events):
    """At the default tempo of two beats a second, 500 ticks to the beat make a tick one millisecond."""
    track, now = b"", 0
    for seconds, message in sorted(events, key=lambda event: event[0]):
        tick = round(seconds * 1000)
        track += _variable_length(tick - now) + message
        now = tick
    track += _variable_length(RING_OUT_SECONDS * 1000) + b"\xff\x2f\x00"
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 500) + b"MTrk" + struct.pack(">I", len(track)) + track


def perform(parts, step_seconds, swing=0):
    """The parts in stereo with their reverb tail. Every second step comes late by `swing` of a step."""

    def time_of(step):
        return (step + swing * (1 - abs(step % 2 - 1))) * step_seconds

    free = (channel for channel in range(16) if channel != DRUM_CHANNEL)
    events = []
    for part in parts:
        events += _events(part, DRUM_CHANNEL if part.instrument is Instrument.DRUMS else next(free), time_of)
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
        midi.write_bytes(_midi_file(events))
        settings = f"-r {RATE} -C 0 -o synth.dynamic-sample-loading=1 -o synth.reverb.room-size=0.5".split()
        output = ["-T", "raw", "-O", "float", "-F", raw]
        subprocess.run(["fluidsynth", "-niq", *settings, *output, SOUND_FONT, midi], check=True)
        return Clip(array("f", raw.read_bytes()), channels=2)


def play(instrument, notes, step_seconds=0.1):
    """One line in mono, as a layer for an effect."""
    return perform([Part(instrument, notes, velocity=100)], step_seconds).mono()
