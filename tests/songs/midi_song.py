"""A Standard MIDI File of one track written from notes in ticks, with the
tempo map that turns its ticks into time: what make_songs.py renders."""

import struct

TPQ = 960  # ticks per quarter: a tick is under half a millisecond at 130 BPM

# General MIDI percussion keys (channel 10).
KICK, RIM, SNARE, CLAP, HAT, PEDAL_HAT, OPEN_HAT = 36, 37, 38, 39, 42, 44, 46
LOW_TOM, MID_TOM, HIGH_TOM, CRASH, RIDE, TAMBOURINE, SHAKER = 45, 47, 50, 49, 51, 54, 70
DRUMS = 9


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append((n & 0x7F) | 0x80)
        n >>= 7
    return bytes(reversed(out))


class Song:
    """Events in ticks on one track, and the tempo map to turn ticks into time."""

    def __init__(self, bpm):
        self.events = []  # (tick, order, bytes): note offs before note ons at one tick
        self.tempos = []  # (tick, microseconds per quarter)
        self.set_tempo(0, bpm)

    def set_tempo(self, tick, bpm):
        us = round(60_000_000 / bpm)
        self.tempos.append((tick, us))
        self.events.append((tick, 0, b"\xff\x51\x03" + us.to_bytes(3, "big")))
        return 60_000_000 / us

    def ms(self, tick):
        """When a tick plays, in ms from the start of the MIDI file."""
        time, last_tick, last_us = 0.0, 0, self.tempos[0][1]
        for t, us in self.tempos[1:]:
            if t >= tick:
                break
            time += (t - last_tick) * last_us / 1000 / TPQ
            last_tick, last_us = t, us
        return time + (tick - last_tick) * last_us / 1000 / TPQ

    def ticks_per_ms(self, tick):
        us = [u for t, u in self.tempos if t <= tick][-1]
        return TPQ * 1000 / us

    def program(self, channel, program, volume=100, pan=64):
        self.events.append((0, 1, bytes([0xC0 | channel, program])))
        self.events.append((0, 1, bytes([0xB0 | channel, 7, volume])))
        self.events.append((0, 1, bytes([0xB0 | channel, 10, pan])))

    def note(self, channel, tick, length, key, velocity, shift_ms=0.0):
        """A note; shift_ms moves it off the grid (swing, a human player)."""
        tick = max(0, tick + round(shift_ms * self.ticks_per_ms(tick)))
        velocity = max(1, min(127, int(velocity)))
        self.events.append((tick, 3, bytes([0x90 | channel, key, velocity])))
        self.events.append((tick + max(1, length), 2, bytes([0x80 | channel, key, 0])))

    def last_tick(self):
        return max(t for t, _, _ in self.events)

    def smf(self):
        track, last = b"", 0
        for tick, _, data in sorted(self.events, key=lambda e: (e[0], e[1])):
            track += vlq(tick - last) + data
            last = tick
        track += vlq(0) + b"\xff\x2f\x00"
        return (b"MThd" + struct.pack(">IHHH", 6, 0, 1, TPQ) + b"MTrk" + struct.pack(">I", len(track)) + track)


def start(bpm, lead_ms):
    """A song whose first bar begins lead_ms in, at the tick nearest to it."""
    song = Song(bpm)
    first = round(lead_ms * song.ticks_per_ms(0))
    return song, first
