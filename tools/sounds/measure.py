"""Measurements of clips, and the bounds that the committed ones keep."""

import math
import statistics

from clip import RATE, Clip, amplitude, decibels, frames

# Levels are the root mean square of every sample of the whole clip, in decibels against full scale.
EFFECT_LEVEL, MUSIC_LEVEL = -17, -23
TOLERANCE = 0.5
# What the effects' median level may be, how far any effect may lie from it, and how far under it the music lies.
EFFECTS_MEDIAN, EFFECTS_SPREAD, MUSIC_UNDER = (-20, -14), 4, (3, 9)
# An effect at its peak over the music can pass full scale for a sample or two, and the mixer clips those.
CEILING = -1
LONGEST_LEAD_MS = 20
SHORTEST_MUSIC, LONGEST_MUSIC = 45, 75
LARGEST_SEAM_JUMP = 1.5
# The end of a track runs on into its start, so it must not fall quiet.
TAIL_SECONDS, LARGEST_TAIL_DROP = 0.5, 3


def level(clip):
    """The root mean square of all the samples, in dB."""
    return decibels(math.sqrt(math.fsum(sample * sample for sample in clip.samples) / len(clip.samples)))


def tail_drop(clip):
    """How far the level of the last `TAIL_SECONDS` lies under that of the whole clip, in dB."""
    tail = Clip(clip.samples[-frames(TAIL_SECONDS) * clip.channels :], clip.channels)
    return level(clip) - level(tail)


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
    target = EFFECT_LEVEL + effect.trim
    return [
        ("seconds", clip.length / RATE, 0.05, effect.seconds),
        ("peak", decibels(clip.peak), -math.inf, CEILING),
        ("level", level(clip), target - TOLERANCE, target + TOLERANCE),
        ("lead-ms", 1000 * onset(clip) / RATE, 0, LONGEST_LEAD_MS),
        ("end", decibels(max(map(abs, clip.samples[-frames(0.002) :]))), -math.inf, -45),
    ]


def music_readings(clip):
    return [
        ("seconds", clip.length / RATE, SHORTEST_MUSIC, LONGEST_MUSIC),
        ("peak", decibels(clip.peak), -math.inf, CEILING),
        ("level", level(clip), MUSIC_LEVEL - TOLERANCE, MUSIC_LEVEL + TOLERANCE),
        ("lead-ms", 1000 * onset(clip) / RATE, 0, LONGEST_LEAD_MS),
        ("seam", seam_jump(clip), 0, LARGEST_SEAM_JUMP),
        ("tail-drop", tail_drop(clip), -LARGEST_TAIL_DROP, LARGEST_TAIL_DROP),
    ]


def set_readings(effect_levels, music_levels):
    """Rows of (quantity, value, least, most) for the levels of all the effects and tracks, each a dict by name."""
    median = statistics.median(effect_levels.values())
    farthest = max(effect_levels, key=lambda name: abs(effect_levels[name] - median))
    return [
        ("effects' median level", median, *EFFECTS_MEDIAN),
        (f"farthest from it: {farthest}", abs(effect_levels[farthest] - median), 0, EFFECTS_SPREAD),
        *((f"{name} under it", median - value, *MUSIC_UNDER) for name, value in music_levels.items()),
    ]
