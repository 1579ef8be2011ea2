"""The sound effects. Each is cut off after the time given with its name, to fit the step that plays it."""

import random
from collections import namedtuple

from clip import mix, noise, saw, tone
from score import Instrument, play

Effect = namedtuple("Effect", "make seconds trim")
EFFECTS = {}


def effect(name, seconds, trim=0):
    """Registers an effect; `trim` is its level in decibels against the others."""

    def register(make):
        EFFECTS[name] = Effect(make, seconds, trim)
        return make

    return register


# Building blocks


def ring(seconds, *pitches):
    """A struck object with the given partials, each weaker and shorter than the one before."""
    return mix(*((0, 1 / rank, tone(seconds / rank**0.5, pitch).struck()) for rank, pitch in enumerate(pitches, 1)))


def click(pitch, seconds=0.07):
    snap = noise(seconds / 2, pitch).band(pitch * 1.5, 1.5).struck()
    return mix((0, 1, ring(seconds, pitch, pitch * 1.63, pitch * 2.71)), (0, 0.8, snap)).rounded(2)


def thump(seconds, pitch):
    return tone(seconds, [pitch, pitch * 0.5, pitch * 0.35, pitch * 0.3]).struck().rounded(2)


def debris(seconds, count, low, high):
    """Pieces landing, ever fewer and fainter, that ring between two pitches."""
    dice = random.Random(count)
    pieces = []
    for piece in range(count):
        progress, pitch = (piece + dice.random()) / count, low + (high - low) * dice.random()
        pieces.append((seconds * progress**1.7, 1 - 0.85 * progress, ring(0.16, pitch, pitch * 1.47, pitch * 2.09)))
    return mix(*pieces)


def shot(seconds):
    blast = noise(seconds).below([5000, 1500, 700, 400]).struck()
    return mix((0, 1, blast), (0, 0.6, thump(0.25, 260))).rounded(2.5)


def explosion(seconds):
    roar = noise(seconds).below([2600, 900, 500, 300, 200]).pulsed([23, 9], 0.4).struck()
    return mix((0, 1, roar), (0, 0.5, thump(seconds / 2, 150))).rounded(3)


def voice(source, *formants):
    """A buzzing source heard through a mouth whose resonances are the given curves."""
    return mix(*((0, 1 / rank, source.band(formant, 4)) for rank, formant in enumerate(formants, 1))).below(5000)


def mew(seconds, pitch, size, vibrato):
    """The mouth opens from "mi" through "a" and closes on "u"; a smaller `size` is a smaller cat."""
    throat = tone(seconds, [pitch * step for step in (0.8, 1.05, 1.15, 1.12, 1.03, 0.9, 0.72)], saw, vibrato)
    mouth = ((500, 900, 1400, 1500, 1300, 900, 650), (2800, 2700, 2400, 2100, 1800, 1500, 1200), (3900, 3600, 3300))
    formants = ([hertz / size for hertz in formant] for formant in mouth)
    return voice(throat, *formants).shaped([0, 0.5, 0.9, 1, 1, 0.9, 0.7, 0.4, 0])


def engine(seconds, firing, brightness):
    """An engine whose firing rate is a curve in hertz."""
    pistons = tone(seconds, firing, saw, vibrato=(11, 0.03))
    exhaust = noise(seconds).band(brightness, 0.8).pulsed(firing)
    growl = pistons.band(brightness, 3)
    return mix((0, 1, pistons.below(brightness * 2)), (0, 0.8, growl), (0, 0.6, exhaust)).rounded(1.8)


# Everywhere


@effect("ok", 0.35, trim=-2)
def ok():
    return play(Instrument.MARIMBA, "g5 c6", 0.06)


@effect("cancel", 0.35, trim=-2)
def cancel():
    return play(Instrument.MARIMBA, "e5 a4", 0.07)


@effect("push", 0.12, trim=-3)
def push():
    return mix((0, 1, tone(0.12, [760, 620, 600]).struck()), (0, 0.3, click(1500, 0.03))).rounded(1.5)


@effect("get", 0.9)
def get():
    sparkle = play(Instrument.CELESTA, "c5 e5 g5 c6 e6+g6 - -", 0.06)
    return mix((0, 1, sparkle), (0, 0.6, play(Instrument.HARP, "c4 g4 c5 e5 g5", 0.06)))


@effect("true", 1.3)
def right_answer():
    notes = "e6 c6 e6 c6 - - - -"
    return mix((0, 1, play(Instrument.VIBRAPHONE, notes, 0.13)), (0, 0.3, play(Instrument.CELESTA, notes, 0.13)))


@effect("false", 0.6, trim=-1)
def wrong_answer():
    def buzz(seconds):
        reeds = mix((0, 1, tone(seconds, 155, saw)), (0, 0.6, tone(seconds, 158, saw)))
        return reeds.below(1300).shaped(lambda time: min(1, time / 0.008, (seconds - time) / 0.03))

    return mix((0, 1, buzz(0.12)), (0.17, 1, buzz(0.36)))


@effect("progress", 1.1)
def progress():
    return mix(
        (0, 1, play(Instrument.VIBRAPHONE, "g5 a5 c6+e6 - - - -", 0.1)),
        (0, 0.7, play(Instrument.PIZZICATO, "g3 a3 c4+g4", 0.1)),
    )


@effect("clear", 3, trim=1)
def clear():
    return mix(
        (0, 1, play(Instrument.TRUMPET, "g4 c5 e5 g5 - e5 f5 - a5 g5 - b5 c6+e5 - - - - - -", 0.115)),
        (0, 0.7, play(Instrument.TROMBONE, ". . . c4+e4 - . c4+f4 - . b3+d4 - . c3+g3+e4 - - - - - -", 0.115)),
        (0.345, 0.5, play(Instrument.TIMPANI, "c3 . . f2 . . g2 . g2 c3 - - -", 0.115)),
        (1.38, 0.35, play(Instrument.GLOCKENSPIEL, "c5 e5 g5 c6 - - -", 0.08)),
        (1.38, 0.2, play(Instrument.DRUMS, "crash")),
    )


@effect("unlock", 0.6)
def unlock():
    spring = ring(0.4, 2350, 3500)
    return mix((0, 0.5, click(1900)), (0.06, 0.4, click(1500)), (0.17, 1, click(760, 0.2)), (0.18, 0.3, spring)).in_room()


# The bathhouse


@effect("neko", 0.9)
def cat():
    return mew(0.7, 620, size=1, vibrato=(7, 0.012)).in_room()


@effect("koneko", 0.6)
def kitten():
    return mew(0.4, 980, size=0.78, vibrato=(9, 0.015)).in_room()


@effect("jiji", 1.2)
def old_cat():
    return mew(1, 310, size=1.25, vibrato=(6.5, 0.04)).pulsed(34, 0.45).in_room()


@effect("nezu", 0.6, trim=-2)
def mouse():
    def squeak(seconds):
        return tone(seconds, [2100, 3100, 3300, 2500], vibrato=(45, 0.03)).shaped([0, 1, 0.8, 0])

    return mix((0, 0.8, squeak(0.08)), (0.13, 0.8, squeak(0.08)), (0.27, 1, squeak(0.18))).in_room()


@effect("ibiki", 2.1, trim=-1)
def snore():
    palate = mix((0, 1, tone(0.95, [30, 38, 44, 36], saw)), (0, 0.5, noise(0.95).pulsed([30, 38, 44, 36])))
    breath_in = voice(palate, [380, 560], [850, 1100]).shaped([0.1, 0.6, 0.9, 1, 0.9, 0]).rounded(2)
    whistle = tone(0.85, [1350, 1250, 1000, 720], vibrato=(7, 0.015))
    breath_out = mix((0, 1, whistle), (0, 0.7, noise(0.85).band(1500, 2)))
    return mix((0, 1, breath_in), (1.15, 0.3, breath_out.shaped([0, 1, 0.8, 0.5, 0])))


@effect("kata", 1.1, trim=-1)
def chattering_teeth():
    chatter = mix((0, 1, click(900, 0.05)), (0.062, 0.7, click(1150, 0.05)))
    return mix(*((0.124 * turn, 1, chatter) for turn in range(7))).in_room()


@effect("fit", 0.4)
def fitting_in():
    return mix((0, 0.5, click(1300)), (0.07, 1, click(620, 0.18)), (0.07, 0.6, thump(0.15, 330))).in_room()


@effect("pan", 0.45)
def bursting_bubble():
    plop = tone(0.16, [450, 1100, 1300]).struck()
    return mix((0, 1, noise(0.12).band(1500, 0.8).struck()), (0, 0.8, plop)).rounded(3).in_room()


@effect("clock_1", 1.5)
def clock_strike():
    return mix((0, 1, play(Instrument.TUBULAR_BELLS, "e4 -", 0.7)), (0, 0.5, ring(3, 165, 331, 392)))


@effect("duct_false", 1.3)
def dead_end():
    groan = tone(0.75, [294, 277, 247, 196], saw, vibrato=(7, 0.025)).band([500, 1200, 600, 1000, 400], 2)
    bonk = ring(0.7, 190, 317, 523, 871, 1340).rounded(2)
    return mix((0, 1, bonk), (0.35, 0.7, groan.shaped([0, 1, 1, 0.9, 0.7, 0]))).in_room()


# The compound


@effect("chainsaw", 2.9)
def chainsaw():
    motor = engine(2.9, [38, 45, 150, 175, 135, 128, 140, 126, 138, 130, 180, 90, 40], 1500).through("highpass -1 700")
    sawdust = noise(1.7).band(2600, 1.5).pulsed(17, 0.5).shaped([0, 1, 0.8, 1, 0.9, 0])
    return mix((0, 1, motor.shaped([0.5, 1, 1, 1, 1, 1, 1, 0.8, 0.2])), (0.75, 0.4, sawdust))


@effect("hasami", 1, trim=-2)
def scissors():
    blades = noise(0.1).band([2500, 4800], 3).shaped([0.1, 0.5, 1, 0.3])
    snip = mix((0, 0.7, blades), (0.09, 1, click(2100, 0.06)))
    return mix((0, 1, snip), (0.3, 0.9, snip), (0.6, 1, snip)).in_room()


@effect("bomb", 1.2, trim=1)
def bomb():
    return explosion(1.3)


@effect("gas_bomb", 2, trim=1)
def gas_explosion():
    return mix((0, 0.7, explosion(0.8)), (0.13, 1, explosion(2.2)), (0.6, 0.15, debris(1.1, 14, 500, 1600)))


@effect("gas_more", 1.4, trim=-3)
def leaking_gas():
    hiss = noise(1.4).band([2400, 3800, 3600, 3300], 1.3).below(6500)
    return hiss.shaped(lambda time: min(1, time / 0.03) * (1 - time / 2))


@effect("switch_kachi", 0.3, trim=-1)
def switch():
    return mix((0, 0.7, click(1050)), (0.05, 1, click(1800, 0.1))).in_room()


@effect("alarm", 2.6, trim=-1)
def alarm():
    """Two whoops, in time with the two flashes of the lamp."""
    whoop = tone(1.05, [420, 760, 880, 900, 860, 620], saw).below(1700).shaped([0.3, 1, 1, 1, 1, 0.7, 0])
    return mix((0, 1, whoop), (1.4, 1, whoop)).in_room()


@effect("radio", 1.6, trim=-1)
def radio_call():
    throat = tone(1.05, [150, 190, 160, 200, 150, 175, 210, 130], saw)
    babble = voice(throat, [700, 350, 750, 450, 300, 720, 400, 650], [1200, 2200, 1300, 900, 2300, 1200, 1900, 1000])
    speech = babble.pulsed([7, 5, 8, 5]).rounded(3).through("highpass 450 lowpass 2800").shaped([0, *[1] * 12, 0])
    static = noise(1.4).band(2000, 1).shaped([1, 0.8, *[0.2] * 10, 1, 0])
    return mix((0, 0.6, static), (0.17, 1, speech), (1.38, 0.35, tone(0.1, 1320).shaped([0, 1, 1, 1, 0])))


@effect("gun_gameover", 1.4)
def fatal_shot():
    fall = tone(0.8, [1300, 1050, 700, 330], vibrato=(8, 0.02)).shaped([0, 1, 1, 0.8, 0])
    return mix((0, 1, shot(0.5)), (0.25, 0.22, fall), (1.03, 0.6, thump(0.25, 220))).in_room()


@effect("ending_ufo", 2.8)
def flying_saucer():
    warble = tone(2.8, [420, 520, 500, 620, 950, 1700], vibrato=(8, 0.09)).shaped([0.2, 1, 1, 1, 0.7, 0])
    hum = tone(2.8, [110, 130, 125, 155, 240, 420], saw).below(600).pulsed([6, 16], 0.7).shaped([0.3, 1, 1, 0.6, 0])
    stars = play(Instrument.CELESTA, "c5 d5 e5 f#5 g#5 a#5 c6 d6 e6", 0.09)
    return mix((0, 1, warble), (0, 0.6, hum), (1.5, 0.5, stars)).in_room()


# The zombies


@effect("gun", 0.8)
def gun():
    return shot(0.6).in_room()


@effect("gun_miss", 1)
def ricochet():
    whine = tone(0.7, [3000, 1900, 1400, 1100, 950], vibrato=(38, 0.03)).shaped([1, 0.8, 0.4, 0.15, 0])
    return mix((0, 1, shot(0.35)), (0.16, 0.4, click(2200)), (0.17, 0.35, whine)).in_room()


@effect("hammer", 1.1)
def hammer_on_bones():
    bones = play(Instrument.XYLOPHONE, "c6 g#5 a5 f5 d#5 e5 c5 . a4 . f#4", 0.05)
    return mix((0, 1, thump(0.3, 300)), (0, 0.9, click(520, 0.2)), (0.16, 0.8, bones)).in_room()


# The ninjas


@effect("tubowareru", 0.9)
def breaking_pot():
    crack = noise(0.25).band(1700, 0.8).struck()
    shards = debris(0.6, 22, 900, 2700)
    return mix((0, 1, crack), (0, 0.6, ring(0.2, 430, 690, 1130)), (0.02, 0.8, shards)).rounded(1.6).in_room()


@effect("horse", 1.9)
def horse():
    throat = tone(1.05, [620, 1100, 1150, 1000, 860, 700, 540, 400], saw, vibrato=(11, 0.09))
    whinny = voice(throat, [1100, 1000, 650], [2400, 2100, 1500]).pulsed(11, 0.65).shaped([0.1, 1, 1, 0.9, 0.8, 0.6, 0])
    hooves = play(Instrument.DRUMS, "tick tock tock . tick tock tock . tick tock tock", 0.075)
    return mix((0, 1, whinny), (0.9, 0.6, hooves)).in_room()


# The car


@effect("lock", 0.55, trim=-1)
def locked_handle():
    tug = mix((0, 0.7, click(1250)), (0.05, 1, click(480, 0.12)), (0.05, 0.5, thump(0.1, 240)))
    return mix((0, 1, tug), (0.2, 0.9, tug)).in_room()


@effect("glass-crack", 1.2, trim=-1)
def breaking_glass():
    crack = noise(0.4).band(3600, 0.9).struck()
    splinters = debris(0.9, 36, 2200, 4600)
    return mix((0, 1, crack), (0, 0.5, click(1400)), (0.03, 0.8, splinters)).below(8000).rounded(1.5).in_room()


@effect("car-engine", 2.4)
def starting_car():
    starter = tone(0.75, [190, 230, 250], saw, vibrato=(8, 0.18)).band(900, 1.2).pulsed(8, 0.85).shaped([1, 1, 1, 1, 0])
    running = engine(1.8, [28, 85, 105, 62, 42, 36, 35, 35], 420).shaped([0.3, 1, 1, 0.8, 0.6, 0.6, 0.5, 0.2])
    return mix((0, 0.6, starter), (0.6, 1, running))


@effect("car-drift", 2)
def drifting_car():
    pitch = [1250, 1500, 1420, 1540, 1380, 1100]
    scrape = noise(1.3).band([hertz * 1.4 for hertz in pitch], 12)
    tyres = mix((0, 1, tone(1.3, pitch, vibrato=(31, 0.025))), (0, 1, scrape))
    motor = engine(2, [60, 115, 95, 105, 135, 150], 520).shaped([0.6, 1, 0.8, 0.9, 0.8, 0])
    return mix((0, 0.65, motor), (0.15, 1, tyres.shaped([0, 1, 0.9, 1, 0.7, 0])))
