"""A chip tune as a tracker module plays it, written sample by sample: two
pulse channels (a lead, and chords as a fast arpeggio that changes note every
tick), a stepped triangle bass and a noise channel for the drums. Every note
starts on a tick of one fixed grid (rows of six ticks, four rows a beat), so
the tempo is mechanically exact: the test of a finder's last hundredth."""

import array
import math
import random
import wave

RATE = 44100
SPEED = 6  # ticks a row
ROWS_PER_BEAT = 4
MINOR = [0, 2, 3, 5, 7, 8, 10]
PROGRESSION = [0, 8, 3, 10]  # i VI III VII


def frequency(key):
    return 440 * 2 ** ((key - 69) / 12)


class ChipSong:
    """Notes per channel on a tick grid; renders to a list of samples."""

    render_delay_ms = 0.0  # written where the grid says

    def __init__(self, bpm, lead_ms, whole_sample_ticks=False):
        self.tick_samples = RATE * 60 / bpm / ROWS_PER_BEAT / SPEED
        if whole_sample_ticks:
            # As a module player renders: every tick the same whole number of
            # samples, so the tempo heard is a little off the one asked for.
            self.tick_samples = round(self.tick_samples)
        self.bpm = RATE * 60 / (self.tick_samples * ROWS_PER_BEAT * SPEED)
        self.start = round(lead_ms * RATE / 1000)
        self.notes = []  # (first tick, ticks, voice, key or None, volume 0..15, decay a tick)

    def sample_of(self, tick):
        return self.start + round(tick * self.tick_samples)

    def first_beat_ms(self):
        return self.start * 1000 / RATE

    def row(self, row):
        return row * SPEED

    def add(self, tick, ticks, voice, key, volume, decay=0.0):
        self.notes.append((tick, ticks, voice, key, volume, decay))

    def last_tick(self):
        return max(t + n for t, n, *_ in self.notes)

    def samples(self, rng):
        noise = [rng.choice((-1.0, 1.0)) for _ in range(RATE)]
        mix = array.array("d", bytes(8 * (self.sample_of(self.last_tick()) + RATE)))
        for tick, ticks, voice, key, volume, decay in self.notes:
            phase = 0.0
            for k in range(ticks):
                begin, end = self.sample_of(tick + k), self.sample_of(tick + k + 1)
                # Volume in sixteen steps, as the chips have it.
                level = round(volume * (1 - decay) ** k) / 15 * 0.2
                if level <= 0:
                    break
                n = end - begin
                if voice == "noise":
                    # key here is how many samples one noise value lasts: low for a hat, high for a kick.
                    chunk = [level * noise[((begin + i) // key) % RATE] for i in range(n)]
                else:
                    # An arpeggio: key is a list of keys, one a tick in turn.
                    f = frequency(key[k % len(key)] if isinstance(key, list) else key) / RATE
                    if voice == "triangle":
                        chunk = [level * (abs(((phase + i * f) % 1) * 4 - 2) - 1) for i in range(n)]
                    else:
                        duty = 0.25 if voice == "pulse1" else 0.125
                        chunk = [level if (phase + i * f) % 1 < duty else -level for i in range(n)]
                    phase = (phase + n * f) % 1
                mix[begin:end] = array.array("d", [a + b for a, b in zip(mix[begin:end], chunk)])
        return mix

    def write_wav(self, path, rng):
        mix = self.samples(rng)
        frames = array.array("h", [max(-32767, min(32767, int(v * 32767))) for v in mix])
        with wave.open(path, "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(frames.tobytes())

    def length_ms(self):
        return self.sample_of(self.last_tick()) * 1000 / RATE


def chip(bpm, lead_ms, seconds, seed, intro_bars=0, groove=SPEED, whole_sample_ticks=False):
    """A chip tune: lead in eighths and sixteenths, chord arpeggios in
    eighths, triangle bass in octave eighths, kick on one and three, snare
    on two and four, hats on the off-beats. The first intro_bars have the
    arpeggios and the bass alone; a groove other than six ticks makes every
    even row that long and every odd row the rest of twelve (a swing that
    leaves the beats where they are); whole_sample_ticks rounds the tick to
    whole samples. Returns (song, first beat ms, bars)."""
    song = ChipSong(bpm, lead_ms, whole_sample_ticks)
    rng = random.Random(seed)
    beat = ROWS_PER_BEAT * SPEED

    def row_tick(row):
        return row // 2 * 2 * SPEED + (groove if row % 2 else 0)

    bars = max(8, round((seconds * 1000 - lead_ms) / (240_000 / bpm)))
    key = 57
    for bar in range(bars):
        tick = bar * 4 * beat
        degree = PROGRESSION[(bar // 2) % 4]
        root = key + degree
        chord = [root, root + (3 if degree == 0 else 4), root + 7]
        drums = bar >= intro_bars
        for b in range(4):
            at = tick + b * beat
            if drums:
                if b % 2 == 0:
                    song.add(at, 4, "noise", 24, 15, 0.35)
                else:
                    song.add(at, 8, "noise", 2, 13, 0.2)
                song.add(at + row_tick(2), 2, "noise", 1, 7, 0.5)
            for half in range(2):
                off = row_tick(2 * half)
                song.add(at + off, beat // 2 - 3, "triangle", root - 24 + 12 * half, 15)
                song.add(at + off, beat // 2 - 2, "pulse2", [k + 12 for k in chord], 9, 0.06)
        if drums and bar >= intro_bars + 1:
            row = 0
            while row < 16:
                length = min(rng.choice([1, 2, 2, 4]) if row % 2 == 0 else 1, 16 - row)
                k = root + 12 + MINOR[rng.randrange(7)]
                begin = tick + row_tick(row)
                song.add(begin, tick + row_tick(row + length) - begin - 1, "pulse1", k, 12, 0.04)
                row += length
    return song, song.first_beat_ms(), bars
