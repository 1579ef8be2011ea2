"""The three music tracks. Each is 32 bars in the form A A' B A'."""

from clip import Clip, frames
from score import STEPS_PER_BAR, Instrument, Part, accompany, perform, steps_of

REST = ". . . . . . . . |" * 8


def loop(parts, tempo, swing=0):
    """Performs the parts in quavers and folds what rings on after the last bar onto the first."""
    lengths = {len(steps_of(part.notes)) for part in parts}
    if len(lengths) != 1:
        raise ValueError(f"the parts differ in length: {sorted(steps / STEPS_PER_BAR for steps in lengths)} bars")
    step_seconds = 30 / tempo
    performance = perform(parts, step_seconds, swing).through("highpass 45 treble -2 6000")
    end = frames(lengths.pop() * step_seconds) * performance.channels
    samples = performance.samples[:end]
    for index, sample in enumerate(performance.samples[end:]):
        samples[index] += sample
    return Clip(samples, performance.channels)


def bathhouse():
    """Stages 0 and 2: a shuffling pentatonic tune like an old popular song, which tiptoes into the minor for B."""
    opening = "a4 - c5 d5 c5 - a4 g4 | f4 - d4 f4 a4 - - . |"
    a = f"""{opening} g4 - g4 a4 d5 - c5 a4 | g4 - - - . c4 e4 g4 |
        a4 - c5 d5 f5 - d5 c5 | d5 - f5 d5 bb4 - c5 d5 | d5 - b4 g4 a4 - b4 d5 | c5 - - - - . . . |"""
    a2 = f"""{opening} d5 - d5 c5 d5 - f5 d5 | c5 - a4 c5 a4 - - . |
        g4 - a4 bb4 d5 - bb4 g4 | c5 - d5 c5 g4 - a4 g4 | f4 - a4 c5 d5 - c5 a4 |"""
    # The last time, the tune climbs back to its first note, so that the loop runs on without a pause.
    a2, last = a2 + "f4 - - - - . . . |", a2 + "f4 - - - . c4 e4 g4 |"
    b = """d5 . f5 . a5 g#5 a5 . | g5 . d5 . bb4 - d5 . | c#5 . e5 . a5 g5 f5 e5 | f5 e5 d5 . a4 - - . |
        bb4 . d5 . f5 - g5 f5 | c5 . f5 . a5 - g5 f5 | d5 - g5 - b4 - d5 - | c5 . bb4 . g4 . e4 g4 |"""
    counter = """c4 - - - f4 - e4 - | d4 - - - a3 - - - | bb3 - - - d4 - f4 - | f4 - - - c4 - a3 - |
        bb3 - - - d4 - - - | e4 - - - bb3 - - - | a3 - - - bb3 - c4 - | a3 - - - - . . . |"""
    a2_chords = " F Dm Bb F Gm C7 F F "
    chords = "F Dm Gm C7 F Bb G7 C7" + a2_chords + "Dm Gm A7 Dm Bb F G7 C7" + a2_chords
    stroll = "kick . shaker shaker kick . shaker . |" * 7 + "kick . shaker shaker tick tick tock . |"
    tiptoe = "kick . tock . kick . tock tick |" * 8
    parts = [
        Part(Instrument.CLARINET, a + REST + REST + last, 70, pan=-8),
        Part(Instrument.ACCORDION, REST + a2 + REST + REST, 102, pan=8),
        Part(Instrument.MARIMBA, REST + REST + b + REST, 96, pan=12),
        Part(Instrument.BASSOON, REST + REST + b + REST, 62, pan=-16, transpose=-24),
        Part(Instrument.VIBRAPHONE, REST * 3 + last, 104, pan=24, transpose=12),
        Part(Instrument.STRINGS, REST + counter + REST + counter, 56, pan=-28),
        Part(Instrument.NYLON_GUITAR, accompany(chords, ". . C . . . C C", "g3"), 58, pan=28),
        Part(Instrument.UPRIGHT_BASS, accompany(chords, "R - - . F - - .", "a1"), 88),
        Part(Instrument.DRUMS, stroll * 2 + tiptoe + stroll, 76),
    ]
    return loop(parts, tempo=112, swing=0.3)


def puzzling():
    """Stages 3 and 4 and the quizzes: a koto thinks it over above a ticking wood block, and a flute answers."""
    opening = "a4 . c5 d5 e5 . e5 . | g5 e5 d5 c5 e5 - . . | d5 . f5 . a5 . f5 d5 | e5 d5 c5 d5 a4 - . . |"
    a = opening + "a4 . c5 . f5 - e5 c5 | b4 . d5 . g5 - e5 d5 | f5 . d5 . a4 c5 d5 f5 | e5 - - . b4 . g#4 . |"
    a2 = opening + "a5 . g5 a5 f5 . c5 . | d5 e5 f5 a5 f5 . d5 . | e5 . b4 . d5 c5 b4 g#4 |"
    a2, last = a2 + "a4 - - - . . . . |", a2 + "a4 - - - . e4 g#4 b4 |"
    b = """a5 - - g5 a5 - c6 - | b5 - g5 - d5 - - . | e5 - g5 a5 g5 - e5 d5 | c5 - e5 - a4 - - . |
        d5 - - e5 f5 - a5 - | g5 - d5 e5 g5 - b5 - | c6 - g5 - e5 - d5 c5 | b4 - e5 - g#5 - - . |"""
    a_chords, a2_chords, b_chords = "Am Am Dm Am F G Dm E7 ", "Am Am Dm Am F Dm E7 Am ", "F G C Am Dm G C E7 "
    chords = a_chords + a2_chords + b_chords + a2_chords
    pluck = ". . C . . C . ."
    plucks = accompany(a_chords + a2_chords, pluck, "g3") + REST + accompany(a2_chords, pluck, "g3")
    ripples = accompany(b_chords, "low mid top mid low mid top mid", "g3")
    held = accompany(a2_chords + b_chords + a2_chords, "C - - - - - - -", "e3")
    ticking = "kick . tick . . kick tock . |" * 7 + "kick . tick . tock tock tick . |"
    flowing = "kick . shaker shaker conga . shaker . |" * 8
    parts = [
        Part(Instrument.KOTO, a + REST + REST + last, 116, pan=-10),
        Part(Instrument.MARIMBA, REST + a2 + REST + REST, 94, pan=10),
        Part(Instrument.FLUTE, REST + REST + b + REST, 72),
        Part(Instrument.CLARINET, REST * 3 + last, 56, pan=20, transpose=-12),
        Part(Instrument.PIZZICATO, plucks, 60, pan=28),
        Part(Instrument.HARP, REST * 2 + ripples + REST, 56, pan=28),
        Part(Instrument.STRINGS, REST + held, 42, pan=-28),
        Part(Instrument.UPRIGHT_BASS, accompany(chords, "R - . R F - . .", "a1"), 88),
        Part(Instrument.DRUMS, ticking * 2 + flowing + ticking, 78),
    ]
    return loop(parts, tempo=108)


def sneaking():
    """Stages 1 and 5: a swinging caper for creeping past the guards, whose bass starts to walk in B."""
    opening = "g4 . bb4 d5 . c#5 d5 . | f5 - d5 bb4 c5 d5 . . | c5 . eb5 g5 . f#5 g5 . | bb5 - g5 f5 d5 - . . |"
    a = opening + "eb5 - g5 bb5 . g5 eb5 . | d5 - f#5 a5 . f#5 c5 . | bb4 d5 g5 d5 bb4 . g4 . | a4 - - . d5 c5 bb4 a4 |"
    a2 = opening + "g5 - eb5 bb4 . eb5 g5 . | f#5 - d5 a4 . c5 bb4 a4 | g4 . bb4 . d5 f5 f#5 g5 |"
    a2, last = a2 + ". . g4 - - . . . |", a2 + ". . g4 - - bb4 a4 f#4 |"
    b = """g5 - - eb5 c5 - eb5 g5 | a5 - - f5 eb5 - c5 . | d5 - f5 - bb5 - a5 f5 | g5 - - - . eb5 f5 g5 |
        eb5 - - c5 g5 - eb5 c5 | d5 - - bb4 g4 - bb4 d5 | c#5 - e5 - g5 - e5 c#5 | d5 . f#5 . a5 . . . |"""
    a_chords, a2_chords = "Gm Gm7 Cm Gm Eb D7 Gm D7 ", "Gm Gm7 Cm Gm Eb D7 Gm Gm "
    b_chords = "Cm7 F7 Bb Eb Cm Gm A7 D7 "
    chords = a_chords + a2_chords + b_chords + a2_chords
    creep, walk = "R - . R T - F .", "R - T - F - T -"
    sections = (a_chords + a2_chords, creep), (b_chords, walk), (a2_chords, creep)
    bass = "".join(accompany(section, figure, "a1") for section, figure in sections)
    hushed = "kick+hat . rim hat hat . rim hat |" * 7 + "kick+hat . rim . bongo bongo conga conga |"
    riding = "kick+ride . ride+pedal ride ride . ride+pedal ride |" * 8
    parts = [
        Part(Instrument.VIBRAPHONE, a + REST + REST + last, 120, pan=12),
        Part(Instrument.MUTED_TRUMPET, REST + a2 + REST + REST, 86, pan=-12),
        Part(Instrument.FLUTE, REST + REST + b + REST, 74),
        Part(Instrument.CLARINET, REST * 3 + last, 56, pan=-20, transpose=-12),
        Part(Instrument.STRINGS, REST * 2 + accompany(b_chords, "C - - - - - - -", "g3") + REST, 40, pan=-28),
        Part(Instrument.JAZZ_GUITAR, accompany(chords, "C - . C . . . .", "f3"), 74, pan=28),
        Part(Instrument.UPRIGHT_BASS, bass, 82),
        Part(Instrument.DRUMS, hushed * 2 + riding + hushed, 76),
    ]
    return loop(parts, tempo=126, swing=0.3)


MUSIC = {"bgm": bathhouse, "bgm_grandpa": puzzling, "bgm_grandpa_stage2": sneaking}
