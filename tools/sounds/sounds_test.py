"""Tests of the measurements and the mastering."""

import math
import re
import subprocess
import tempfile
import unittest
from pathlib import Path

import measure
from clip import RATE, Clip, amplitude, decibels, frames, noise, tone
from make_sounds import mastered


def stereo(left, right):
    return Clip([sample for pair in zip(left.samples, right.samples) for sample in pair], 2)


def steady(seconds, value):
    return Clip([value, -value] * frames(seconds / 2))


def gains(before, after):
    """The gain that turned each frame of `before` into `after`, from its left channel."""
    return [late / early for early, late in zip(before.samples[:: before.channels], after.samples[:: after.channels])]


class Level(unittest.TestCase):
    def test_the_level_is_that_of_all_the_samples_together(self):
        half = Clip([0.5, -0.5] * 500)
        for clip, expected in [
            (tone(0.5, 441), -3.01),
            (half, -6.02),
            (stereo(half, Clip([0] * 1000)), -9.03),
        ]:
            self.assertAlmostEqual(measure.level(clip), expected, places=2)

    def test_the_readings_agree_with_those_of_sox_on_the_decoded_file(self):
        clip = stereo(tone(1, 330).scaled(0.6), noise(1).scaled(0.1))
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder, "clip.ogg")
            clip.save(path)
            stats = subprocess.run(["sox", path, "-n", "stats"], capture_output=True, text=True, check=True).stderr
            decoded = Clip.load(path)
        for what, value in [("RMS lev dB", measure.level(decoded)), ("Pk lev dB", decibels(decoded.peak))]:
            overall = float(re.search(rf"^{what}\s+(\S+)", stats, re.MULTILINE).group(1))
            self.assertAlmostEqual(value, overall, delta=0.01, msg=what)

    def test_a_tail_that_falls_quiet_shows(self):
        # The last quarter of a second changes, so half of what is measured.
        for last, drop in [(0.4, 0), (0.2, 1.61), (0, 2.43), (0.8, -2.6)]:
            clip = Clip(steady(1.75, 0.4).samples + steady(0.25, last).samples)
            self.assertAlmostEqual(measure.tail_drop(stereo(clip, clip)), drop, places=2, msg=f"tail at {last}")


class Limiting(unittest.TestCase):
    CEILING, ATTACK, RELEASE = 0.5, 0.0015, 0.08

    def burst_at(self, seconds):
        """A steady hum, with a loud knock in its right channel at `seconds`."""
        knock, right = frames(seconds), steady(0.5, 0.2).samples
        right[knock : knock + 20] = [0.95] * len(right[knock : knock + 20])
        return stereo(steady(0.5, 0.3), Clip(right)), knock

    def test_no_sample_comes_above_the_ceiling_wherever_the_peak_lies(self):
        for seconds in [0, 0.2, 0.5 - 10 / RATE]:
            clip, _ = self.burst_at(seconds)
            limited = clip.limited(self.CEILING, self.ATTACK, self.RELEASE)
            self.assertEqual(limited.length, clip.length)
            self.assertLessEqual(limited.peak, self.CEILING + 1e-9, f"knock at {seconds} s")

    def test_the_gain_eases_down_ahead_of_the_peak_on_both_channels_and_comes_back_after(self):
        clip, knock = self.burst_at(0.2)
        limited = clip.limited(self.CEILING, self.ATTACK, self.RELEASE)
        left, right = gains(clip, limited), gains(Clip(clip.samples[1:], 2), Clip(limited.samples[1:], 2))
        deepest = self.CEILING / 0.95
        self.assertAlmostEqual(min(left), deepest, places=6)
        for a, b in zip(left, right):
            self.assertAlmostEqual(a, b, places=9)
        # No step is larger than the whole dip spread over the attack: nothing is cut flat.
        steps = [abs(after - before) for before, after in zip(left, left[1:])]
        self.assertLessEqual(max(steps), (1 - deepest) / frames(self.ATTACK) + 1e-9)
        self.assertEqual(left[: knock - frames(self.ATTACK)], [1] * (knock - frames(self.ATTACK)))
        self.assertLess(left[knock + 20 + frames(self.RELEASE) // 4], 1)
        self.assertAlmostEqual(left[knock + 20 + 2 * frames(self.RELEASE)], 1, places=6)

    def test_mastering_wins_back_the_level_that_limiting_takes(self):
        knocks = Clip([0.9 if frame % 4410 < 30 else 0 for frame in range(frames(1))])
        clip = Clip([a + b for a, b in zip(knocks.samples, tone(1, 300).scaled(0.02).samples)])
        finished = mastered(clip, target=-17, ceiling=-1.2)
        self.assertAlmostEqual(measure.level(finished), -17, delta=0.05)
        self.assertLessEqual(decibels(finished.peak), -1.2 + 1e-6)


class Together(unittest.TestCase):
    def test_the_effect_farthest_from_the_median_on_either_side_and_music_too_close_to_it_are_out_of_bounds(self):
        effects = {"a": -17, "b": -17.5, "c": -16.5, "d": -21.2, "e": -13.3}
        music = {"quiet": -23, "loud": -15}
        for change, expected in [
            ({}, {"farthest from it: d": (4.2, False)}),
            ({"d": -20}, {"farthest from it: e": (3.7, True)}),
            ({"d": -20, "e": -12.6}, {"farthest from it: e": (4.4, False)}),
        ]:
            rows = measure.set_readings(effects | change, music)
            found = {what: (round(value, 2), least <= value <= most) for what, value, least, most in rows}
            expected |= {"effects' median level": (-17, True), "quiet under it": (6, True)}
            expected |= {"loud under it": (-2, False)}
            self.assertEqual(found, expected, change)


if __name__ == "__main__":
    unittest.main()
