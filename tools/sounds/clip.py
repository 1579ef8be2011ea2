"""Sampled sound, and the sources and filters that the effects are built from.

Wherever a *curve* is asked for, give a number, a list of evenly spaced points, or a function of the time in seconds.
"""

import math
import random
import subprocess
from array import array
from collections import deque
from dataclasses import dataclass
from itertools import accumulate

RATE = 44100


def frames(seconds):
    return round(seconds * RATE)


def amplitude(level):
    return 10 ** (level / 20)


def decibels(value):
    return 20 * math.log10(max(value, 1e-9))


def trace(curve, count):
    """The curve's value at each of `count` frames."""
    if callable(curve):
        return [curve(frame / RATE) for frame in range(count)]
    if not isinstance(curve, list):
        return [curve] * count
    places = (math.modf(frame * (len(curve) - 1) / count) for frame in range(count))
    return [curve[int(point)] * (1 - part) + curve[int(point) + 1] * part for part, point in places]


def raw_format(channels):
    return ["-t", "f32", "-r", str(RATE), "-c", str(channels)]


def run_sox(arguments, samples=()):
    # -R fixes the dither and the Ogg serial number, so that the same input gives the same bytes.
    done = subprocess.run(
        ["sox", "-R", "-V1", *arguments], input=array("f", samples).tobytes(), stdout=subprocess.PIPE, check=True
    )
    return array("f", done.stdout)


@dataclass(frozen=True)
class Clip:
    """Interleaved samples. Only music has two channels, and the methods that take a curve are not for music."""

    samples: list
    channels: int = 1

    @staticmethod
    def load(path):
        channels = int(subprocess.check_output(["sox", "--info", "-c", path]))
        return Clip(run_sox([path, *raw_format(channels), "-"]), channels)

    def save(self, path):
        run_sox([*raw_format(self.channels), "-", "-C", "4", "--comment", "", path], self.samples)

    @property
    def length(self):
        return len(self.samples) // self.channels

    @property
    def peak(self):
        return max(map(abs, self.samples))

    def mono(self):
        return Clip([left + right for left, right in zip(self.samples[::2], self.samples[1::2])])

    def scaled(self, gain):
        return Clip([sample * gain for sample in self.samples], self.channels)

    def peaking_at(self, peak):
        return self.scaled(peak / self.peak)

    def limited(self, ceiling, attack=0.0015, release=0.08):
        """The clip with no sample above `ceiling`, an amplitude.

        The gain of all channels together eases down over `attack` seconds ahead of each peak that is too high, and it
        comes back by 20 dB in `release` seconds after it, so that nothing is cut flat and nothing pumps.
        """
        span, channels = max(1, frames(attack)), self.channels
        loudest = (max(map(abs, frame)) for frame in zip(*[iter(self.samples)] * channels))
        wanted = [ceiling / sample if sample > ceiling else 1 for sample in loudest]
        # The least gain wanted over the next `span` frames, held low as it recovers.
        recovery, gain, held, window = amplitude(20 / frames(release)), 1, [], deque()
        for frame, want in enumerate(wanted + [1] * (span - 1)):
            while window and window[-1][1] >= want:
                window.pop()
            window.append((frame, want))
            if window[0][0] <= frame - span:
                window.popleft()
            if frame >= span - 1:
                gain = min(window[0][1], gain * recovery)
                held.append(gain)
        # Each frame's gain is the mean of the held gains of the `span` frames up to it, and each of those is at most
        # what that frame wants, since their windows all take it in.
        sums = [0, *accumulate([held[0]] * (span - 1) + held)]
        gains = [(sums[frame + span] - sums[frame]) / span for frame in range(len(held))]
        return Clip([sample * gains[index // channels] for index, sample in enumerate(self.samples)], channels)

    def through(self, effects):
        """The clip after a chain of sox effects."""
        # Sox clips at full scale, so the clip goes in well below it.
        gain = 0.25 / self.peak
        stream = [*raw_format(self.channels), "-"]
        result = run_sox([*stream, *stream, *effects.split()], self.scaled(gain).samples)
        return Clip(result, self.channels).scaled(1 / gain)

    def in_room(self, seconds=0.3):
        return self.through(f"pad 0 {seconds} reverb 35 60 50 0 0 -6")

    def shaped(self, curve):
        return Clip([sample * gain for sample, gain in zip(self.samples, trace(curve, self.length))])

    def struck(self):
        """The clip with a sharp attack, dying away by its end."""
        seconds = self.length / RATE
        return self.shaped(lambda time: min(1, time / 0.001) * math.exp(-6 * time / seconds))

    def pulsed(self, rate, depth=1):
        """The clip throbbing at `rate`, a curve in hertz."""
        throb = tone(self.length / RATE, rate).samples
        return Clip([sample * (1 - depth * (1 - wave) / 2) for sample, wave in zip(self.samples, throb)])

    def rounded(self, drive):
        """The clip with its peaks squashed, which gives a short knock some body."""
        return Clip([math.tanh(sample) for sample in self.peaking_at(drive).samples])

    def band(self, centre, sharpness):
        return Clip([band / sharpness for band, _ in self._state_variable_filter(centre, sharpness)])

    def below(self, cutoff):
        return Clip([low for _, low in self._state_variable_filter(cutoff, 0.7)])

    def _state_variable_filter(self, frequency, sharpness):
        first = second = 0
        for sample, hertz in zip(self.samples, trace(frequency, self.length)):
            gain = math.tan(math.pi * hertz / RATE)
            band = (first + gain * (sample - second)) / (1 + gain * (gain + 1 / sharpness))
            low = second + gain * band
            first, second = 2 * band - first, 2 * low - second
            yield band, low


def sine(phase, _step):
    return math.sin(math.tau * phase)


def saw(phase, step):
    # The jump is spread over two frames, or it would alias into a whine.
    edge = min(phase, 1 - phase) / step
    return 2 * phase - 1 + (math.copysign((1 - edge) ** 2, 0.5 - phase) if edge < 1 else 0)


def tone(seconds, pitch, wave=sine, vibrato=(0, 0)):
    """A tone whose pitch is a curve in hertz; `vibrato` is a rate in hertz and a share of the pitch."""
    rate, depth = vibrato
    samples, phase = [], 0
    for frame, hertz in enumerate(trace(pitch, frames(seconds))):
        step = hertz * (1 + depth * math.sin(math.tau * rate * frame / RATE)) / RATE
        samples.append(wave(phase, step))
        phase = (phase + step) % 1
    return Clip(samples)


def noise(seconds, seed=0):
    dice = random.Random(seed)
    return Clip([2 * dice.random() - 1 for _ in range(frames(seconds))])


def mix(*layers):
    """Adds up layers of (start in seconds, peak, clip)."""
    samples = [0] * max(frames(start) + clip.length for start, _, clip in layers)
    for start, peak, clip in layers:
        for frame, sample in enumerate(clip.peaking_at(peak).samples, frames(start)):
            samples[frame] += sample
    return Clip(samples)
