#!/usr/bin/env python3
"""Writes a set of songs with a known tempo and first beat, to measure the
tempo finder against: drum grooves, full mixes and pieces in the styles whose
beat level is easy to mistake (styles.py: shuffle, march, ballad, waltz,
ragtime, swing, ...) written as Standard MIDI Files here and rendered with
fluidsynth and the small General MIDI sound font, and chip tunes written
sample by sample on an exact tick grid (chip.py); encoded as Ogg Vorbis with
sox.

    make_songs.py OUTDIR [--only NAME,...] [--keep-midi] [--unless-current] [--variation N]

--unless-current leaves a set alone that is newer than this script.

OUTDIR/manifest.tsv lists, for every song: name, bpm (the tempo the MIDI file
really plays: its tempo is whole microseconds per quarter note), first_beat_ms
(when the first beat of the song's grid sounds in the audio), kind, and for
songs whose tempo changes, segments "start_ms:bpm:first_beat_ms;..." for each
steady stretch, and excerpts "start_ms-end_ms;..." for songs to be analysed
in parts too (a player's cut from the start or from a few seconds in).

The first beat is the first beat of the grid on which something sounds; for a
song that opens with pads alone, that is the first pad chord (pads swell in
slowly, so it is earlier than any sharp attack heard there). A pickup note
before it does not count.

Everything is fixed by seeds, so the same fluidsynth and sound font give the
same audio."""

import os
import random
import shutil
import subprocess
import sys
import tempfile

import chip
import styles
from midi_song import (CLAP, CRASH, DRUMS, HAT, HIGH_TOM, KICK, LOW_TOM, MID_TOM, OPEN_HAT, RIDE, RIM, SNARE, TAMBOURINE,
                       TPQ, start)

SOUND_FONT_PLACES = ["/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"]
RATE = 44100

# fluidsynth starts a note at the first 64-sample block after its time, and
# TimGM6mb's percussion begins within a sample of the note on: a rendered click
# sounds 2.0 to 3.9 ms after its MIDI time (measured on claves, side stick,
# kick, snare and hi-hat), 3 ms on average.
RENDER_DELAY_MS = 3.0


# ------------------------------------------------------------------ the drums

# A groove is one bar of sixteenths per drum, each step a velocity digit
# (1 soft .. 9 loud) or "." for silence.
GROOVES = {
    "rock": {KICK: "9.....7.9.......", SNARE: "....9.......9...", HAT: "7.5.7.5.7.5.7.5."},
    "rock_b": {KICK: "9.....7.9.7.....", SNARE: "....9.......9..5", HAT: "7.5.7.5.7.5.7.5."},
    "shuffle": {KICK: "9.......8.....6.", SNARE: "....9.......9...", HAT: "8.6.8.6.8.6.8.6."},
    "hiphop": {KICK: "9......7..9.....", SNARE: "....9.......9...", HAT: "6464646464646464"},
    "break": {KICK: "9.........7..7..", SNARE: "....9..3.3..9..3", HAT: "7.5.7.5.7.5.7.5."},
    "break_b": {KICK: "9.7.......9.....", SNARE: "....9..3.3..9.3.", HAT: "7.5.7.5.7.6.7.5."},
    "halftime": {KICK: "9.....6.......5.", SNARE: "........9.......", HAT: "7.5.7.5.7.5.7.5."},
    "four_open": {KICK: "9...9...9...9...", CLAP: "....7.......7...", OPEN_HAT: "..9...9...9...9.", HAT: "3...3...3...3..."},
    "four": {KICK: "9...9...9...9...", CLAP: "....8.......8...", HAT: "..7...7...7...7."},
    "dnb": {KICK: "9.........9.....", SNARE: "....9.......9...", HAT: "6.4.6.4.6.4.6.4.", RIDE: "5...5...5...5..."},
    "sixteenths": {KICK: "9.....8.9.....8.", SNARE: "....9.......9...", HAT: "8585858585858585"},
    "ballad": {KICK: "7.......6.5.....", RIM: "....6.......6...", HAT: "4.3.4.3.4.3.4.3."},
    "soft_kick": {KICK: "4...4...4...4..."},
    "eurobeat": {KICK: "9...9...9...9...", SNARE: "....8.......8...", OPEN_HAT: "..6...6...6...6.", TAMBOURINE: "3333333333333333"},
}


def drum_bar(song, tick, groove, rng, swing=0.0, swing16=False, human_ms=0.0, human_vel=0, scale=1.0):
    """One bar of a groove from tick. swing delays every off-beat eighth (or
    sixteenth) by that share of the beat; human_ms and human_vel let a player
    miss the grid at random by up to that much."""
    for key, steps in GROOVES[groove].items():
        for step, mark in enumerate(steps):
            if mark == ".":
                continue
            t = tick + step * TPQ // 4
            if swing and ((swing16 and step % 2 == 1) or (not swing16 and step % 4 == 2)):
                t += round(swing * TPQ)
            shift = rng.uniform(-human_ms, human_ms) if human_ms else 0.0
            velocity = (int(mark) * 13 + 10 + (rng.randint(-human_vel, human_vel) if human_vel else 0)) * scale
            song.note(DRUMS, t, TPQ // 8, key, velocity, shift)


def fill(song, tick, rng, beats=2):
    """A fill over the last beats of the bar at tick: snare and toms in
    sixteenths, louder towards the next bar."""
    start = tick + (4 - beats) * TPQ
    for step in range(4 * beats):
        key = [SNARE, SNARE, HIGH_TOM, HIGH_TOM, MID_TOM, MID_TOM, LOW_TOM, LOW_TOM][step * 8 // (4 * beats)]
        song.note(DRUMS, start + step * TPQ // 4, TPQ // 8, key, 70 + step * 40 // (4 * beats))
    drum_bar_part(song, tick, "rock", beats_kept=4 - beats)


def drum_bar_part(song, tick, groove, beats_kept):
    for key, steps in GROOVES[groove].items():
        for step, mark in enumerate(steps[: beats_kept * 4]):
            if mark != ".":
                song.note(DRUMS, tick + step * TPQ // 4, TPQ // 8, key, int(mark) * 13 + 10)


def crash(song, tick, velocity=110):
    song.note(DRUMS, tick, TPQ, CRASH, velocity)


# ------------------------------------------------------------- the harmony

MINOR = [0, 2, 3, 5, 7, 8, 10]
MAJOR = [0, 2, 4, 5, 7, 9, 11]
PROGRESSIONS = {
    "minor": [(0, MINOR), (5, MINOR), (2, MINOR), (6, MINOR)],  # i VI III VII
    "major": [(0, MAJOR), (4, MAJOR), (5, MAJOR), (3, MAJOR)],  # I V vi IV
    "dark": [(0, MINOR), (0, MINOR), (5, MINOR), (4, MINOR)],   # i i VI v
}


def chord(root, scale, degree):
    """The triad on a degree of the scale, as MIDI keys above root."""
    return [root + scale[(degree + i) % 7] + 12 * ((degree + i) // 7) for i in (0, 2, 4)]


class Band:
    """Bass, pads and a lead over a chord progression, one chord a bar."""

    def __init__(self, song, rng, key_root=57, progression="minor", pad=89, bass=38, lead=81,
                 pad_volume=80, bass_volume=100, lead_volume=90):
        self.song, self.rng, self.root = song, rng, key_root
        self.chords = PROGRESSIONS[progression]
        self.scale = self.chords[0][1]
        song.program(0, pad, pad_volume, 40)
        song.program(1, bass, bass_volume, 64)
        song.program(2, lead, lead_volume, 88)

    def triad(self, bar):
        degree, scale = self.chords[bar % len(self.chords)]
        return chord(self.root, scale, degree)

    def pads(self, tick, bar, velocity=80, bars=1):
        for key in self.triad(bar):
            self.song.note(0, tick, bars * 4 * TPQ - 10, key, velocity)
        self.song.note(0, tick, bars * 4 * TPQ - 10, self.triad(bar)[0] - 12, velocity - 10)

    def bass(self, tick, bar, style="eighths", velocity=100):
        root = self.triad(bar)[0] - 24
        if style == "eighths":
            for i in range(8):
                self.song.note(1, tick + i * TPQ // 2, TPQ // 2 - 40, root + (12 if i % 4 == 3 else 0), velocity - (0 if i % 2 == 0 else 15))
        elif style == "offbeat":
            for i in range(4):
                self.song.note(1, tick + i * TPQ + TPQ // 2, TPQ // 2 - 40, root, velocity)
        elif style == "synco":
            for step, length in ((0, 3), (3, 3), (6, 2), (10, 2), (12, 4)):
                self.song.note(1, tick + step * TPQ // 4, length * TPQ // 4 - 30, root, velocity)
        elif style == "whole":
            self.song.note(1, tick, 4 * TPQ - 30, root, velocity)

    def lead(self, tick, bar, velocity=95):
        """A phrase of eighths and quarters over the chord, from a few rhythms."""
        rhythms = [[0, 2, 4, 6], [0, 3, 4, 6, 7], [0, 1, 2, 4, 6], [0, 2, 3, 5, 6], [0, 4, 6]]
        onsets = self.rng.choice(rhythms)
        triad = self.triad(bar)
        for i, eighth in enumerate(onsets):
            end = onsets[i + 1] if i + 1 < len(onsets) else 8
            if self.rng.random() < 0.5:
                key = self.rng.choice(triad) + 12
            else:
                key = self.root + 12 + self.rng.choice(self.scale)
            accent = 10 if eighth % 2 == 0 else 0
            self.song.note(2, tick + eighth * TPQ // 2, (end - eighth) * TPQ // 2 - 40, key, velocity - 10 + accent)


# ---------------------------------------------------------------- the songs

def bars_for(bpm, lead_ms, seconds):
    return max(8, round((seconds * 1000 - lead_ms) / (240_000 / bpm)))


def groove_song(bpm, lead_ms, seconds, seed, groove, alt=None, fills_every=0, **feel):
    song, first = start(bpm, lead_ms)
    rng = random.Random(seed)
    bars = bars_for(bpm, lead_ms, seconds)
    crash(song, first)
    for bar in range(bars):
        tick = first + bar * 4 * TPQ
        if fills_every and bar % fills_every == fills_every - 1 and bar < bars - 1:
            fill(song, tick, rng)
            crash(song, tick + 4 * TPQ)
        else:
            drum_bar(song, tick, alt if alt and bar % 2 else groove, rng, **feel)
    return song, first, bars


def mix_song(bpm, lead_ms, seconds, seed, groove, intro_bars=0, breakdown=None, pickup=False,
             bass_style="eighths", drum_scale=1.0, lead_bars=True, **band):
    """Drums, bass, pads and a lead. An intro of pads alone comes first when
    intro_bars; breakdown (first bar, bars) leaves the drums out there."""
    song, first = start(bpm, lead_ms)
    rng = random.Random(seed)
    b = Band(song, rng, **band)
    bars = bars_for(bpm, lead_ms, seconds)
    if pickup:
        # The lead comes in half a beat before the first beat.
        song.note(2, first - TPQ // 2, TPQ // 2 - 40, b.triad(0)[2] + 12, 100)
    for bar in range(bars):
        tick = first + bar * 4 * TPQ
        in_breakdown = breakdown and breakdown[0] <= bar < breakdown[0] + breakdown[1]
        b.pads(tick, bar, 70 if bar < intro_bars else 85)
        if bar < intro_bars or in_breakdown:
            continue
        if bar == intro_bars or (breakdown and bar == breakdown[0] + breakdown[1]):
            crash(song, tick)
        drum_bar(song, tick, groove, rng, scale=drum_scale)
        b.bass(tick, bar, bass_style)
        if lead_bars and (bar - intro_bars) % 8 >= 2:
            b.lead(tick, bar)
    return song, first, bars


def tempo_change_song(bpm_a, bars_a, bpm_b, bars_b, lead_ms, seed, groove_a, groove_b):
    """A full mix whose tempo changes at a bar line; returns its steady stretches."""
    song, first = start(bpm_a, lead_ms)
    rng = random.Random(seed)
    b = Band(song, rng, progression="major", pad=48, bass=33, lead=80)
    real_a = 60_000_000 / song.tempos[0][1]
    change = first + bars_a * 4 * TPQ
    real_b = song.set_tempo(change, bpm_b)
    for bar in range(bars_a + bars_b):
        tick = first + bar * 4 * TPQ
        if bar in (0, bars_a):
            crash(song, tick)
        b.pads(tick, bar)
        drum_bar(song, tick, groove_a if bar < bars_a else groove_b, rng)
        b.bass(tick, bar, "eighths" if bar < bars_a else "synco")
        if bar % 4 >= 1:
            b.lead(tick, bar)
    segments = [(song.ms(first), real_a), (song.ms(change), real_b)]
    return song, first, bars_a + bars_b, segments


def songs():
    """(name, kind, builder[, excerpts]) for every song; kind says what makes it hard."""
    return [
        ("groove_straight_150", "groove: straight rock, kick 1 and 3, snare 2 and 4",
         lambda: groove_song(150, 412, 30, 1, "rock", alt="rock_b")),
        ("groove_swing8_111", "groove: swung eighths, off-beats a third of a beat late",
         lambda: groove_song(111.11, 633, 32, 2, "shuffle", swing=1 / 6)),
        ("groove_swing16_92", "groove: hip-hop, swung sixteenths",
         lambda: groove_song(92, 275, 34, 3, "hiphop", swing=1 / 12, swing16=True)),
        ("groove_human_133", "groove: humanised, up to 12 ms off the grid, velocities varied",
         lambda: groove_song(133.33, 150, 30, 4, "rock", alt="rock_b", human_ms=12, human_vel=12)),
        ("groove_fills4_174", "groove: fill every 4 bars, crash after",
         lambda: groove_song(174.5, 520, 30, 5, "rock", fills_every=4)),
        ("groove_fills8_128", "groove: sixteenth hats, fill every 8 bars",
         lambda: groove_song(128, 95, 32, 6, "sixteenths", fills_every=8)),
        ("groove_break_157", "groove: breakbeat, syncopated kick, ghost snares",
         lambda: groove_song(157.25, 330, 30, 7, "break", alt="break_b")),
        ("groove_halftime_145", "groove: half-time feel, snare on 3",
         lambda: groove_song(145.5, 710, 30, 8, "halftime")),
        ("groove_four_open_138", "groove: four on the floor, loud open hats on the off-beats",
         lambda: groove_song(138, 205, 30, 9, "four_open")),
        ("groove_dnb_172", "groove: drum and bass two-step with ride",
         lambda: groove_song(172, 380, 28, 10, "dnb", human_ms=8, human_vel=8)),
        ("groove_human_swing_186", "groove: humanised (15 ms) and swung eighths",
         lambda: groove_song(186.6, 260, 28, 11, "rock", swing=1 / 8, human_ms=15, human_vel=15)),
        ("groove_sixteenths_200", "groove: busy sixteenth hats at 200",
         lambda: groove_song(200, 545, 26, 12, "sixteenths", fills_every=8)),
        ("mix_pop_128", "mix: drums, bass, pads, lead",
         lambda: mix_song(128, 300, 32, 21, "rock", progression="major", pad=89, bass=33, lead=80)),
        ("mix_intro8_140", "mix: 8 bars of quiet pads alone first; first beat = first pad chord",
         lambda: mix_song(140, 480, 36, 22, "four", intro_bars=8, bass_style="offbeat", pad=88, lead=81)),
        ("mix_intro4_165", "mix: 4 bars of quiet pads alone first; first beat = first pad chord",
         lambda: mix_song(165.25, 250, 30, 23, "break", intro_bars=4, bass_style="synco", pad=50, lead=62)),
        ("mix_breakdown_150", "mix: 8 bars without drums in the middle",
         lambda: mix_song(150, 170, 36, 24, "four", breakdown=(8, 8), bass_style="offbeat", progression="dark")),
        ("mix_soft_kick_120", "mix: only a soft kick under loud pads and bass",
         lambda: mix_song(120, 640, 32, 25, "soft_kick", bass_style="whole", pad=48, pad_volume=120,
                          lead_volume=70, progression="major")),
        ("mix_pickup_136", "mix: a lead note half a beat before the first beat",
         lambda: mix_song(136.36, 700, 30, 26, "rock", pickup=True, progression="major", lead=56)),
        ("mix_trance_142", "mix: four on the floor, off-beat bass",
         lambda: mix_song(142, 120, 32, 27, "four_open", bass_style="offbeat", pad=90, lead=81)),
        ("mix_eurobeat_155", "mix: eurobeat, tambourine sixteenths",
         lambda: mix_song(155.55, 440, 30, 28, "eurobeat", progression="minor", pad=50, lead=62)),
        ("mix_ballad_76", "mix: slow ballad, piano lead, rim clicks",
         lambda: mix_song(76, 860, 34, 29, "ballad", bass_style="whole", progression="major", pad=48, bass=32, lead=0)),
        ("mix_halftime_178", "mix: half-time drums under eighth bass",
         lambda: mix_song(178, 330, 30, 30, "halftime", progression="dark", pad=89, lead=81)),
    ]


def tempo_change_songs():
    return [
        ("change_150_180", "tempo change: 150 to 180 at bar 12",
         lambda: tempo_change_song(150, 12, 180, 14, 350, 41, "rock", "sixteenths")),
        ("change_128_96", "tempo change: 128 to 96 at bar 8",
         lambda: tempo_change_song(128, 8, 96, 8, 220, 42, "four", "hiphop")),
    ]


def style_songs():
    """Music whose beat level is easy to mistake, and tempos that are exact."""
    return [
        ("shuffle_64", "shuffle: slow 12/8 blues, piano on every triplet, swung hats",
         lambda: styles.shuffle(64, 540, 26, 51)),
        ("shuffle_86", "shuffle: swung eighth hats and boogie bass over kick 1 and 3",
         lambda: styles.shuffle(86, 310, 24, 52)),
        ("shuffle_112", "shuffle: swung eighth hats and boogie bass, organ on the off-beats",
         lambda: styles.shuffle(112, 180, 24, 53)),
        ("march_106", "march: 2/4, tuba on the beats, horns on the off-beats, snare sixteenths, a roll first",
         lambda: styles.march(106, 1500, 24, 54)),
        ("march_strings_105", "march: no drums, the tuba alone on the beats under a string tremolo",
         lambda: styles.march_strings(105, 300, 26, 65), ((0, 8000), (6000, 14000), (12000, 20000))),
        ("ballad_eighths_68", "ballad: piano in even running eighths, soft kick and side stick",
         lambda: styles.ballad(68, 700, 28, 55)),
        ("ballad_eighths_60", "ballad: running eighths at the slowest chart tempo",
         lambda: styles.ballad(60, 450, 26, 64)),
        ("waltz_180", "waltz: 3/4, bass on one, chords on two and three, no drums",
         lambda: styles.waltz(180, 420, 22, 56)),
        ("hemiola_120", "triplets: kick every beat, loud stabs every second triplet (two against three)",
         lambda: styles.hemiola(120, 260, 22, 57)),
        ("dotted_145", "electronic: half-time drums, loud stabs every dotted eighth",
         lambda: styles.dotted(145, 350, 22, 58)),
        ("ragtime_96", "ragtime: 2/4 stride left hand (bass on the beat, chord on the off-beat eighth)",
         lambda: styles.ragtime(96, 480, 24, 59)),
        ("swing_150", "swing: ride ding-a-ding, hat on 2 and 4, walking bass",
         lambda: styles.swing(150, 230, 22, 60)),
        ("chip_170", "chip: square waves on an exact tick grid, 4 bars of arpeggios and bass before the drums",
         lambda: chip.chip(170, 200, 22, 61, intro_bars=4)),
        ("chip_186", "chip: square waves, 186 BPM asked, ticks rounded to whole samples as a module player does",
         lambda: chip.chip(186, 90, 22, 62, whole_sample_ticks=True)),
        ("chip_154", "chip: square waves on an exact tick grid, rows of 7 and 5 ticks (swung sixteenths)",
         lambda: chip.chip(154, 333, 22, 63, intro_bars=2, groove=7)),
    ]


# ------------------------------------------------------------- rendering

def sound_font():
    for place in [os.environ.get("STEPWRIGHT_SOUND_FONT", "")] + SOUND_FONT_PLACES:
        if place and os.path.exists(place):
            return place
    sys.exit("make_songs.py: no General MIDI sound font (Debian: timgm6mb-soundfont)")


def render_chip(song, path, work, seed):
    base = os.path.join(work, os.path.basename(path)[:-4])
    song.write_wav(base + ".wav", random.Random(seed))
    length = song.length_ms() / 1000 + 0.3
    # Square waves overshoot when resampled: 3 dB of room.
    subprocess.run(["sox", "-R", base + ".wav", "-c", "2", path, "trim", "0", "%.3f" % length, "gain", "-n", "-3"],
                   check=True)


def render(song, path, font, work, keep_midi):
    base = os.path.join(work, os.path.basename(path)[:-4])
    with open(base + ".mid", "wb") as f:
        f.write(song.smf())
    subprocess.run(["fluidsynth", "-ni", "-F", base + ".wav", "-r", str(RATE), font, base + ".mid"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # Up to a second and a half of the last notes' tail; normalised as a master would be.
    length = min(40.0, song.ms(song.last_tick()) / 1000 + 1.5)
    # -R: the same dither, so the same audio, on every run.
    subprocess.run(["sox", "-R", base + ".wav", path, "trim", "0", "%.3f" % length, "fade", "t", "0", "%.3f" % length, "1",
                    "gain", "-n", "-1"], check=True)
    if keep_midi:
        shutil.copy(base + ".mid", path[:-4] + ".mid")


def onset_error_ms(path, beat_ms, bpm):
    """How far the first sharp attack near each of a few beats is from where the
    manifest says the beat is, at most: the check that the render delay and the
    tick arithmetic above are right."""
    raw = subprocess.run(["sox", path, "-t", "s16", "-c", "1", "-r", str(RATE), "-"], check=True,
                         stdout=subprocess.PIPE).stdout
    samples = memoryview(raw).cast("h")
    worst = 0.0
    for beat in (0, 4, 16):
        expected = beat_ms + beat * 60_000 / bpm
        begin = int((expected - 40) * RATE / 1000)
        window = [abs(v) for v in samples[begin:begin + int(0.08 * RATE)]]
        before, peak = max(window[: int(0.025 * RATE)]), max(window)
        threshold = before + 0.2 * (peak - before)
        onset = next(i for i, v in enumerate(window) if v > threshold)
        worst = max(worst, abs((begin + onset) * 1000 / RATE - expected))
    return worst


# Songs whose beats open with a sharp drum hit right on the grid, where the
# rendered audio must show the beat within 2 ms of the manifest.
CHECKED = ("groove_straight_150", "groove_fills8_128", "groove_four_open_138", "mix_pop_128", "change_128_96")


def varied(build, factor, n):
    return lambda bpm, lead_in, secs, seed, **k: build(round(bpm * factor, 2), lead_in + 41 * n, secs, seed + 1000 * n,
                                                      **k)


def vary(n):
    """A set held out from tuning: every song a few percent faster or slower
    (by n), with other random choices and another lead-in. The finder's
    settings were chosen on the plain set; this one shows whether they
    carry over."""
    factor = 1 + 0.037 * n * (-1) ** n
    g = globals()
    groove, mix, change = g["groove_song"], g["mix_song"], g["tempo_change_song"]
    g["groove_song"] = lambda bpm, lead_in, secs, seed, /, *a, **k: groove(round(bpm * factor, 2), lead_in + 41 * n, secs,
                                                                    seed + 1000 * n, *a, **k)
    g["mix_song"] = lambda bpm, lead_in, secs, seed, /, *a, **k: mix(round(bpm * factor, 2), lead_in + 41 * n, secs,
                                                              seed + 1000 * n, *a, **k)
    for module, names in ((styles, styles.BUILDERS), (chip, ("chip",))):
        for name in names:
            setattr(module, name, varied(getattr(module, name), factor, n))
    g["tempo_change_song"] = lambda a, bars_a, b, bars_b, lead_in, seed, /, *rest: change(
        round(a * factor, 2), bars_a, round(b * factor, 2), bars_b, lead_in + 41 * n, seed + 1000 * n, *rest)


def main():
    args = sys.argv[1:]
    if not args or args[0].startswith("-"):
        sys.exit(__doc__)
    out = args[0]
    only = set(args[args.index("--only") + 1].split(",")) if "--only" in args else None
    keep_midi = "--keep-midi" in args
    if "--variation" in args:
        vary(int(args[args.index("--variation") + 1]))
    manifest = os.path.join(out, "manifest.tsv")
    here = os.path.dirname(os.path.abspath(__file__))
    sources = [os.path.join(here, f) for f in ("make_songs.py", "midi_song.py", "styles.py", "chip.py")]
    if ("--unless-current" in args and os.path.exists(manifest)
            and os.path.getmtime(manifest) >= max(os.path.getmtime(f) for f in sources)):
        print("%s is current" % out)
        return
    font = sound_font()
    os.makedirs(out, exist_ok=True)
    # No manifest until every song of this run is written.
    if os.path.exists(manifest):
        os.remove(manifest)
    rows = []
    with tempfile.TemporaryDirectory() as work:
        for number, (name, kind, build, *more) in enumerate(songs() + tempo_change_songs() + style_songs()):
            if only and name not in only:
                continue
            excerpts = ";".join("%d-%d" % span for span in (more[0] if more else ()))
            made = build()
            song, first = made[0], made[1]
            if isinstance(song, chip.ChipSong):
                render_chip(song, os.path.join(out, name + ".ogg"), work, number)
                rows.append("%s\t%.4f\t%.1f\t%s\t\t%s" % (name, song.bpm, first, kind, excerpts))
                continue
            bpm = 60_000_000 / song.tempos[0][1]
            first_ms = song.ms(first) + RENDER_DELAY_MS
            segments = ""
            if len(made) == 4:
                # The first stretch starts with the song; later ones at their bar line.
                segments = ";".join("%.0f:%.4f:%.1f" % (0 if i == 0 else ms + RENDER_DELAY_MS, b, ms + RENDER_DELAY_MS)
                                    for i, (ms, b) in enumerate(made[3]))
            render(song, os.path.join(out, name + ".ogg"), font, work, keep_midi)
            if name in CHECKED:
                error = onset_error_ms(os.path.join(out, name + ".ogg"), first_ms, bpm)
                if error > 2:
                    sys.exit("make_songs.py: %s: a beat sounds %.1f ms away from the manifest's" % (name, error))
            rows.append("%s\t%.4f\t%.1f\t%s\t%s\t%s" % (name, bpm, first_ms, kind, segments, excerpts))
    with open(manifest, "w") as f:
        f.write("name\tbpm\tfirst_beat_ms\tkind\tsegments\texcerpts\n")
        f.write("".join(r + "\n" for r in rows))
    print("%d songs in %s" % (len(rows), out))


if __name__ == "__main__":
    main()
