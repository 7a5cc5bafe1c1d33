"""Songs in the styles whose beat level a tempo finder mistakes most: a
shuffle (swung eighths over a slow quarter beat), a march, a slow ballad with
running eighths, a waltz, a triplet groove with a two-against-three figure,
an electronic piece with dotted-eighth stabs, ragtime and swing. Each builder
takes (bpm, lead_ms, seconds, seed) and returns (song, first tick, bars); the
song's tempo is its quarter note, as its own score counts it."""

import random

from midi_song import (CLAP, CRASH, DRUMS, HAT, KICK, OPEN_HAT, PEDAL_HAT, RIDE, RIM, SNARE, TPQ, start)

TRIPLET = TPQ // 3
EIGHTH = TPQ // 2
SIXTEENTH = TPQ // 4
BASS_DRUM, CYMBAL = 35, 57  # concert bass drum and a second crash, for the band

# Programs of the General MIDI set.
PIANO, HONKY_TONK, ORGAN, VIBES = 0, 3, 16, 11
ACOUSTIC_BASS, FINGER_BASS, SYNTH_BASS = 32, 33, 38
STRINGS, PIZZICATO, PAD = 48, 45, 89
TRUMPET, TROMBONE, TUBA, HORN, BRASS = 56, 57, 58, 60, 61
FLUTE, CLARINET, SAW_LEAD, SQUARE_LEAD = 73, 71, 81, 80

# Blues in twelve bars and a plain cadence, as roots (MIDI keys) of triads or sevenths.
BLUES = [0, 0, 0, 0, 5, 5, 0, 0, 7, 5, 0, 7]
CADENCE = [0, 9, 5, 7]  # I vi IV V


def triad(root, minor=False):
    return [root, root + (3 if minor else 4), root + 7]


def seventh(root):
    return [root, root + 4, root + 7, root + 10]


def bars_for(bpm, lead_ms, seconds, beats_per_bar=4):
    return max(8, round((seconds * 1000 - lead_ms) / (beats_per_bar * 60_000 / bpm)))


def shuffle(bpm, lead_ms, seconds, seed):
    """A blues shuffle: swung eighth hats (the off-beat on the third triplet),
    kick on one and three, snare on two and four, a boogie bass in swung
    eighths and piano chords; slower than 75 BPM the piano plays every
    triplet, a slow 12/8 blues."""
    song, first = start(bpm, lead_ms)
    rng = random.Random(seed)
    slow = bpm < 75
    song.program(0, PIANO if slow else ORGAN, 90, 44)
    song.program(1, FINGER_BASS, 105, 64)
    song.program(2, TRUMPET if slow else PIANO, 85, 84)
    bars = bars_for(bpm, lead_ms, seconds)
    key = 45 if slow else 40
    for bar in range(bars):
        tick = first + bar * 4 * TPQ
        root = key + BLUES[bar % 12]
        if bar % 12 == 0:
            song.note(DRUMS, tick, TPQ, CRASH, 100)
        for beat in range(4):
            at = tick + beat * TPQ
            song.note(DRUMS, at, TRIPLET, KICK if beat % 2 == 0 else SNARE, 105 if beat % 2 == 0 else 95)
            song.note(DRUMS, at, TRIPLET, HAT, 80)
            song.note(DRUMS, at + 2 * TRIPLET, TRIPLET, HAT, 62)
            # Boogie: root, fifth, sixth, fifth, each on the beat and its swung off-beat.
            step = [0, 7, 9, 7][beat]
            song.note(1, at, 2 * TRIPLET - 30, root - 12 + step, 100)
            song.note(1, at + 2 * TRIPLET, TRIPLET - 30, root - 12 + step, 78)
            if slow:
                for third in range(3):
                    for k in seventh(root + 12):
                        song.note(0, at + third * TRIPLET, TRIPLET - 20, k, 72 if third == 0 else 58)
            elif beat in (1, 3):
                for k in seventh(root + 12):
                    song.note(0, at + 2 * TRIPLET, TRIPLET + 60, k, 70)
        if bar % 4 >= 2:
            # A riff on the beats' triplets, as a horn or a right hand plays it.
            for beat in range(4):
                if rng.random() < 0.6:
                    third = rng.choice([0, 2])
                    song.note(2, tick + beat * TPQ + third * TRIPLET, TRIPLET * 2 - 40,
                              root + 12 + rng.choice([0, 3, 5, 7, 10]), 88)
    return song, first, bars


def march(bpm, lead_ms, seconds, seed):
    """A military march in 2/4: tuba on the beats, horns on the off-beat
    eighths, bass drum and cymbal on one, a snare figure in sixteenths with
    rolls, and a trumpet tune. It opens with a bar of snare roll alone."""
    song, first = start(bpm, lead_ms)
    rng = random.Random(seed)
    song.program(0, TUBA, 110, 64)
    song.program(1, HORN, 80, 40)
    song.program(2, TRUMPET, 95, 88)
    song.program(3, FLUTE, 70, 96)
    bars = bars_for(bpm, lead_ms, seconds, 2)
    # The roll before the first bar: sixteenths growing louder, no beat of its own.
    for step in range(8):
        song.note(DRUMS, first - 2 * TPQ + step * SIXTEENTH, SIXTEENTH, SNARE, 40 + step * 7)
    snare = ["9.5.", "9.55"]
    key = 58
    for bar in range(bars):
        tick = first + bar * 2 * TPQ
        root = key + CADENCE[(bar // 2) % 4]
        minor = CADENCE[(bar // 2) % 4] == 9
        if bar % 4 == 0:
            song.note(DRUMS, tick, TPQ, CYMBAL, 95)
        song.note(DRUMS, tick, TPQ // 2, BASS_DRUM, 110)
        song.note(DRUMS, tick + TPQ, TPQ // 2, BASS_DRUM, 85)
        for beat in range(2):
            for step, mark in enumerate(snare[(bar + beat) % 2]):
                if mark != ".":
                    song.note(DRUMS, tick + beat * TPQ + step * SIXTEENTH, SIXTEENTH, SNARE, int(mark) * 11 + 15)
            song.note(0, tick + beat * TPQ, EIGHTH - 40, root - 24 + (0 if beat == 0 else 7), 105)
            for k in triad(root, minor):
                song.note(1, tick + beat * TPQ + EIGHTH, EIGHTH - 60, k, 82)
        if bar >= 2:
            # A tune of quarters, dotted eighths and sixteenths.
            rhythm = rng.choice([[(0, 2), (2, 2)], [(0, 3), (3, 1), (4, 4)], [(0, 2), (2, 1), (3, 1), (4, 4)]])
            for step, length in rhythm:
                k = root + 12 + rng.choice([0, 4 if not minor else 3, 7, 12])
                song.note(2, tick + step * SIXTEENTH, length * SIXTEENTH - 40, k, 96)
                if bar % 8 >= 4:
                    song.note(3, tick + step * SIXTEENTH, length * SIXTEENTH - 40, k + 12, 75)
    return song, first, bars


def march_strings(bpm, lead_ms, seconds, seed):
    """An orchestral march in 2/4 without drums: the tuba alone on the beats
    under a string tremolo in 32nds, sustained horn chords and a trumpet
    tune; a steady pulse that stands out little."""
    song, first = start(bpm, lead_ms)
    rng = random.Random(seed)
    song.program(0, TUBA, 100, 64)
    song.program(1, HORN, 90, 40)
    song.program(2, TRUMPET, 95, 88)
    song.program(3, STRINGS, 80, 70)
    bars = bars_for(bpm, lead_ms, seconds, 2)
    key = 58
    for bar in range(bars):
        tick = first + bar * 2 * TPQ
        root = key + CADENCE[(bar // 2) % 4]
        minor = CADENCE[(bar // 2) % 4] == 9
        for beat in range(2):
            at = tick + beat * TPQ
            song.note(0, at, TPQ - 40, root - 24 + (0 if beat == 0 else 7), 90)
            for step in range(8):
                for k in triad(root, minor):
                    song.note(3, at + step * TPQ // 8, TPQ // 8, k, 60)
        for k in triad(root, minor):
            song.note(1, tick, 2 * TPQ - 30, k, 80)
        for step, length in rng.choice([[(0, 2), (2, 2)], [(0, 3), (3, 1), (4, 4)], [(0, 4), (4, 4)]]):
            song.note(2, tick + step * SIXTEENTH, length * SIXTEENTH - 20, root + 12 + rng.choice([0, 4, 7]), 90)
    return song, first, bars


def ballad(bpm, lead_ms, seconds, seed):
    """A slow ballad: piano arpeggios in running straight eighths, even in
    strength, over a bass in half notes and soft strings; a soft kick on one
    and three and a side stick on two and four."""
    song, first = start(bpm, lead_ms)
    rng = random.Random(seed)
    song.program(0, PIANO, 100, 54)
    song.program(1, ACOUSTIC_BASS, 100, 64)
    song.program(2, STRINGS, 70, 74)
    song.program(3, FLUTE, 85, 90)
    bars = bars_for(bpm, lead_ms, seconds)
    key = 50
    for bar in range(bars):
        tick = first + bar * 4 * TPQ
        root = key + CADENCE[bar % 4]
        minor = CADENCE[bar % 4] == 9
        chord = triad(root, minor)
        pattern = [chord[0], chord[1] + 12, chord[2], chord[0] + 12, chord[2] + 12, chord[0] + 12, chord[2], chord[1] + 12]
        for i, k in enumerate(pattern):
            song.note(0, tick + i * EIGHTH, EIGHTH + 200, k, 74 + rng.randint(-4, 4))
        for half in range(2):
            song.note(1, tick + half * 2 * TPQ, 2 * TPQ - 40, root - 24, 95)
        for k in chord:
            song.note(2, tick, 4 * TPQ - 20, k + 12, 60)
        for beat in range(4):
            song.note(DRUMS, tick + beat * TPQ, TPQ // 4, KICK if beat % 2 == 0 else RIM, 80 if beat % 2 == 0 else 70)
        if bar % 4 >= 1:
            for step, length in rng.choice([[(0, 3), (3, 1)], [(0, 2), (2, 2)], [(1, 3)]]):
                song.note(3, tick + step * TPQ, length * TPQ - 60, root + 24 + rng.choice([0, 4, 7]), 85)
    return song, first, bars


def waltz(bpm, lead_ms, seconds, seed):
    """A waltz in 3/4: the bass on one, the chord on two and three, a tune
    in dotted halves and quarters."""
    song, first = start(bpm, lead_ms)
    rng = random.Random(seed)
    song.program(0, PIZZICATO, 110, 50)
    song.program(1, STRINGS, 80, 74)
    song.program(2, CLARINET, 90, 90)
    bars = bars_for(bpm, lead_ms, seconds, 3)
    key = 55
    for bar in range(bars):
        tick = first + bar * 3 * TPQ
        root = key + CADENCE[(bar // 2) % 4]
        minor = CADENCE[(bar // 2) % 4] == 9
        song.note(0, tick, TPQ - 40, root - 24, 110)
        for beat in (1, 2):
            for k in triad(root, minor):
                song.note(1, tick + beat * TPQ, TPQ - 120, k, 78)
        if bar >= 2:
            for step, length in rng.choice([[(0, 3)], [(0, 2), (2, 1)], [(0, 1), (1, 1), (2, 1)]]):
                song.note(2, tick + step * TPQ, length * TPQ - 60, root + 12 + rng.choice([0, 4, 7, 12]), 92)
    return song, first, bars


def hemiola(bpm, lead_ms, seconds, seed):
    """A triplet groove: kick on every beat, clap on two and four, hats on
    every triplet and a loud synth stab on every second triplet, so that it
    repeats every two thirds of a beat (two against three)."""
    song, first = start(bpm, lead_ms)
    song.program(0, SAW_LEAD, 105, 70)
    song.program(1, SYNTH_BASS, 100, 64)
    song.program(2, PAD, 70, 40)
    bars = bars_for(bpm, lead_ms, seconds)
    key = 57
    for bar in range(bars):
        tick = first + bar * 4 * TPQ
        root = key + [0, 8, 3, 10][(bar // 2) % 4]
        if bar % 8 == 0:
            song.note(DRUMS, tick, TPQ, CRASH, 100)
        for beat in range(4):
            at = tick + beat * TPQ
            song.note(DRUMS, at, TRIPLET, KICK, 110)
            if beat % 2:
                song.note(DRUMS, at, TRIPLET, CLAP, 95)
            for third in range(3):
                song.note(DRUMS, at + third * TRIPLET, TRIPLET // 2, HAT, 60 if third else 72)
            song.note(1, at, TPQ - 60, root - 24, 100)
        for third in range(0, 12, 2):
            for k in triad(root, minor=True):
                song.note(0, tick + third * TRIPLET, TRIPLET - 40, k + 12, 112)
        for k in triad(root, minor=True):
            song.note(2, tick, 4 * TPQ - 20, k, 60)
    return song, first, bars


def dotted(bpm, lead_ms, seconds, seed):
    """Electronic, half-time drums (kick on one, snare on three) under loud
    synth stabs every dotted eighth (three sixteenths; the bar ends on two),
    a bass on the stabs and hats on the eighths."""
    song, first = start(bpm, lead_ms)
    song.program(0, SAW_LEAD, 112, 64)
    song.program(1, SYNTH_BASS, 105, 64)
    bars = bars_for(bpm, lead_ms, seconds)
    key = 52
    for bar in range(bars):
        tick = first + bar * 4 * TPQ
        root = key + [0, 0, 5, 3][(bar // 2) % 4]
        if bar % 8 == 0:
            song.note(DRUMS, tick, TPQ, CRASH, 100)
        song.note(DRUMS, tick, SIXTEENTH, KICK, 115)
        song.note(DRUMS, tick + 2 * TPQ, SIXTEENTH, SNARE, 110)
        for eighth in range(8):
            song.note(DRUMS, tick + eighth * EIGHTH, SIXTEENTH, HAT, 55)
        for step in (0, 3, 6, 9, 12, 14):
            for k in triad(root, minor=True):
                song.note(0, tick + step * SIXTEENTH, 2 * SIXTEENTH, k + 12, 115)
            song.note(1, tick + step * SIXTEENTH, 2 * SIXTEENTH, root - 24, 105)
    return song, first, bars


def ragtime(bpm, lead_ms, seconds, seed):
    """Piano ragtime in 2/4: the left hand a bass octave on every beat and a
    chord on every off-beat eighth, the right hand syncopated sixteenths
    (sixteenth, eighth, sixteenth) and chords."""
    song, first = start(bpm, lead_ms)
    rng = random.Random(seed)
    song.program(0, HONKY_TONK, 100, 50)
    song.program(1, PIANO, 100, 78)
    bars = bars_for(bpm, lead_ms, seconds, 2)
    key = 55
    for bar in range(bars):
        tick = first + bar * 2 * TPQ
        root = key + CADENCE[(bar // 2) % 4]
        minor = CADENCE[(bar // 2) % 4] == 9
        for beat in range(2):
            at = tick + beat * TPQ
            low = root - 24 + (0 if beat == 0 else -5)
            song.note(0, at, EIGHTH - 40, low, 100)
            song.note(0, at, EIGHTH - 40, low - 12, 90)
            for k in triad(root, minor):
                song.note(0, at + EIGHTH, EIGHTH - 60, k - 12, 82)
            figure = rng.choice([[(0, 1), (1, 2), (3, 1)], [(0, 2), (2, 1), (3, 1)], [(1, 2), (3, 1)], [(0, 1), (1, 1), (2, 2)]])
            for step, length in figure:
                k = root + 12 + rng.choice([0, 4 if not minor else 3, 7, 12])
                song.note(1, at + step * SIXTEENTH, length * SIXTEENTH - 30, k, 92)
                song.note(1, at + step * SIXTEENTH, length * SIXTEENTH - 30, k - 12, 80)
    return song, first, bars


def swing(bpm, lead_ms, seconds, seed):
    """A jazz combo in swing: the ride's "ding, ding-a-ding" (the off-beat on
    the third triplet), the pedal hat on two and four, a walking bass in
    quarters and piano chords on swung off-beats, vibes on top."""
    song, first = start(bpm, lead_ms)
    rng = random.Random(seed)
    song.program(0, ACOUSTIC_BASS, 115, 64)
    song.program(1, PIANO, 85, 50)
    song.program(2, VIBES, 85, 84)
    bars = bars_for(bpm, lead_ms, seconds)
    changes = [2, 7, 0, 0, 2, 7, 0, 9]  # ii V I I ii V I VI
    key = 48
    for bar in range(bars):
        tick = first + bar * 4 * TPQ
        root = key + changes[bar % 8]
        for beat in range(4):
            at = tick + beat * TPQ
            song.note(DRUMS, at, TRIPLET, RIDE, 88 if beat % 2 else 80, rng.uniform(-6, 6))
            if beat % 2:
                song.note(DRUMS, at + 2 * TRIPLET, TRIPLET, RIDE, 62, rng.uniform(-6, 6))
                song.note(DRUMS, at, TRIPLET, PEDAL_HAT, 85)
            walk = [0, 4, 7, 10][beat] if rng.random() < 0.7 else [0, 2, 5, 9][beat]
            song.note(0, at, TPQ - 60, root - 24 + walk, 108, rng.uniform(-5, 5))
        for beat, third in rng.choice([[(0, 0), (1, 2)], [(1, 2), (3, 0)], [(0, 2), (2, 2)], [(2, 0)]]):
            for k in seventh(root):
                song.note(1, tick + beat * TPQ + third * TRIPLET, TRIPLET * 2, k + 12, 72)
        if bar % 4 >= 1:
            for beat in range(4):
                for third in (0, 2):
                    if rng.random() < 0.45:
                        song.note(2, tick + beat * TPQ + third * TRIPLET, TRIPLET * 2 - 40,
                                  root + 24 + rng.choice([0, 2, 4, 7, 9]), 80 + (8 if third == 0 else 0))
    return song, first, bars


BUILDERS = ("shuffle", "march", "march_strings", "ballad", "waltz", "hemiola", "dotted", "ragtime", "swing")
