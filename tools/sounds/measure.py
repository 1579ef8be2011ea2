"""Measurements of clips, and the bounds that the committed ones keep."""

import math
from itertools import accumulate

from clip import RATE, amplitude, decibels, frames

EFFECT_LOUDNESS, MUSIC_LOUDNESS = -17, -27
TOLERANCE = 0.5
# The two ceilings add up to less than full scale, so an effect over the music does not clip either.
EFFECT_CEILING, MUSIC_CEILING = -3, -11
LONGEST_LEAD_MS = 20
SHORTEST_MUSIC, LONGEST_MUSIC = 45, 75
LARGEST_SEAM_JUMP = 1.5
EFFECT_WINDOW = 0.2


def loudness(clip, window=None):
    """The K-weighted level of the loudest `window` seconds, or of the whole clip, as played on two speakers."""
    weighted = clip.through("highpass 38 0.5q treble 4 1500 0.7q").samples
    energy = [0, *accumulate(sample * sample for sample in weighted)]
    span = frames(window) * clip.channels if window else len(weighted)
    starts = range(0, max(1, len(weighted) - span), 64)
    loudest = max(energy[min(start + span, len(weighted))] - energy[start] for start in starts)
    return decibels(math.sqrt(2 * loudest / span)) - 0.691


def onset(clip):
    """The first frame that comes within 40 dB of the peak."""
    threshold = clip.peak * amplitude(-40)
    return next(index for index, sample in enumerate(clip.samples) if abs(sample) >= threshold) // clip.channels


def seam_jump(clip):
    """The step from the last frame to the first against the largest step of the last 10 ms.

    The start is no yardstick, since the attack of the first beat would hide a click.
    """
    near, jumps = frames(0.01), []
    for channel in range(clip.channels):
        samples = clip.samples[channel :: clip.channels]
        joined = [*samples[-near:], samples[0]]
        steps = [abs(after - before) for before, after in zip(joined, joined[1:])]
        jumps.append(steps.pop() / max(*steps, 1e-9))
    return max(jumps)


def effect_readings(clip, effect):
    """Rows of (quantity, value, least, most)."""
    target = EFFECT_LOUDNESS + effect.trim
    return [
        ("seconds", clip.length / RATE, 0.05, effect.seconds),
        ("peak", decibels(clip.peak), -math.inf, EFFECT_CEILING),
        ("loudness", loudness(clip, EFFECT_WINDOW), target - TOLERANCE, target + TOLERANCE),
        ("lead-ms", 1000 * onset(clip) / RATE, 0, LONGEST_LEAD_MS),
        ("end", decibels(max(map(abs, clip.samples[-frames(0.002) :]))), -math.inf, -45),
    ]


def music_readings(clip):
    return [
        ("seconds", clip.length / RATE, SHORTEST_MUSIC, LONGEST_MUSIC),
        ("peak", decibels(clip.peak), -math.inf, MUSIC_CEILING),
        ("loudness", loudness(clip), MUSIC_LOUDNESS - TOLERANCE, MUSIC_LOUDNESS + TOLERANCE),
        ("lead-ms", 1000 * onset(clip) / RATE, 0, LONGEST_LEAD_MS),
        ("seam", seam_jump(clip), 0, LARGEST_SEAM_JUMP),
    ]
