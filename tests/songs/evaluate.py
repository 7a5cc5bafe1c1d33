#!/usr/bin/env python3
"""How well `CLI analyze` finds the tempo and first beat of the songs that
make_songs.py wrote to SONGDIR.

    evaluate.py SONGDIR CLI [--variants] [--json FILE]
                [--require-within-005 F] [--require-invariant F]
                [--require-group REGEX=F ...]

Every song is analysed whole; a song whose tempo changes also stretch by
stretch with --from/--to (its whole-song answer is shown, not scored, against
the nearest stretch's tempo), and a song with excerpts also each of them. A table per song, then the summary.

--variants also analyses every song changed as a player's copy might be (5 ms
of silence in front, 24 dB quieter, resampled to 48 and 22.05 kHz, mono; all
written as WAV, and the unchanged audio as WAV too, to tell the format's part) and
tells whether the answer stayed: tempo within 0.05 BPM, first beat within 5 ms
of the original's answer moved by what the change moved.

--require-group holds the songs whose names match REGEX to a share within
0.05 BPM of their own.

Exits 0, unless a --require threshold (a share, 0 to 1) is not met (1), or
the analysis crashed or printed something it should not (2)."""

import argparse
import concurrent.futures
import csv
import json
import os
import re
import subprocess
import sys
import tempfile

WITHIN = 0.05  # BPM: as exact as a chart's tempo needs to be over a song
CLOSE = 1.0
BEAT_OFF_MS = 10.0
VARIANT_BEAT_MS = 5.0
# (label, ratio of found to true tempo)
OCTAVES = [("x2", 2.0), ("x1/2", 0.5), ("x3/2", 1.5), ("x2/3", 2 / 3), ("x3", 3.0), ("x1/3", 1 / 3), ("x4/3", 4 / 3),
           ("x3/4", 0.75)]
# (name, sox effects, how far the first beat moves in ms)
VARIANTS = [
    # The same audio as WAV: what the others change besides the file format.
    ("wav", [], 0.0),
    ("silence5ms", ["pad", "0.005"], 5.0),
    ("minus24dB", ["vol", "-24dB"], 0.0),
    ("rate48k", ["rate", "-v", "48000"], 0.0),
    ("rate22k", ["rate", "-v", "22050"], 0.0),
    ("mono", ["remix", "-"], 0.0),
]


class Broken(Exception):
    pass


def analyze(cli, path, span):
    """(bpm, first beat ms, None, other level bpm or None) or (None, None, why, None)."""
    command = [cli, "analyze", path]
    if span:
        command += ["--from", str(round(span[0])), "--to", str(round(span[1]))]
    try:
        run = subprocess.run(command, capture_output=True, text=True)
    except OSError as error:
        raise Broken("%s: %s" % (cli, error))
    if run.returncode < 0 or run.returncode > 1:
        raise Broken("%s: exit %d: %s" % (" ".join(command), run.returncode, run.stderr.strip()))
    if run.returncode == 1:
        return None, None, run.stderr.strip().split(": ")[-1] or "no answer", None
    tempo = re.search(r"^tempo (\S+) BPM$", run.stdout, re.M)
    beat = re.search(r"^first beat (-?\d+) ms$", run.stdout, re.M)
    if not tempo or not beat:
        raise Broken("%s printed:\n%s" % (" ".join(command), run.stdout))
    other = re.search(r"^other level (\S+) BPM, closeness \S+$", run.stdout, re.M)
    return float(tempo.group(1)), float(beat.group(1)), None, float(other.group(1)) if other else None


def octave(found, true):
    for label, ratio in OCTAVES:
        if abs(found / true - ratio) < 0.02 * ratio:
            return label
    return ""


def beat_offset(found_ms, true_ms, bpm):
    """Where the found first beat falls in the true beat grid: ms from the
    nearest true beat, -period/2 .. period/2."""
    period = 60_000 / bpm
    return (found_ms - true_ms + period / 2) % period - period / 2


def length_ms(path):
    return float(subprocess.run(["soxi", "-D", path], capture_output=True, text=True, check=True).stdout) * 1000


def cases(songdir):
    """(song, label, file, span or None, true bpm, true first beat, scored)."""
    out = []
    with open(os.path.join(songdir, "manifest.tsv")) as f:
        for row in csv.DictReader(f, delimiter="\t"):
            path = os.path.join(songdir, row["name"] + ".ogg")
            if not row["segments"]:
                out.append((row["name"], "whole", path, None, float(row["bpm"]), float(row["first_beat_ms"]), True))
                # Parts of a steady song: the same tempo and beat grid.
                for span in filter(None, (row.get("excerpts") or "").split(";")):
                    begin, end = (float(v) for v in span.split("-"))
                    out.append((row["name"], span, path, (begin, end), float(row["bpm"]),
                                float(row["first_beat_ms"]), True))
                continue
            stretches = [[float(v) for v in s.split(":")] for s in row["segments"].split(";")]
            out.append((row["name"], "whole", path, None, stretches, None, False))
            ends = [s[0] for s in stretches[1:]] + [length_ms(path)]
            for (begin, bpm, first), end in zip(stretches, ends):
                out.append((row["name"], "%d-%d" % (begin, end), path, (begin, end), bpm, first, True))
    return out


def score(case, found):
    name, label, _, _, true_bpm, true_first, scored = case
    bpm, first, why, other = found
    if not scored:
        # A song whose tempo changes, whole: against the stretch nearest the answer.
        nearest = min(true_bpm, key=lambda s: abs(s[1] - bpm)) if bpm else true_bpm[0]
        true_bpm, true_first = nearest[1], nearest[2]
    result = {"song": name, "range": label, "true_bpm": true_bpm, "true_first_ms": true_first, "scored": scored,
              "bpm": bpm, "first_ms": first, "why": why, "other_bpm": other}
    if bpm is not None:
        offset = beat_offset(first, true_first, true_bpm)
        period = 60_000 / true_bpm
        result.update(error=bpm - true_bpm, octave=octave(bpm, true_bpm), beat_offset=offset,
                      other_is_true=other is not None and abs(other - true_bpm) <= CLOSE,
                      beat_off=abs(offset) > BEAT_OFF_MS, off_beat=abs(abs(offset) - period / 2) < period / 8)
    return result


def variant_file(path, effects, directory, name):
    out = os.path.join(directory, name + "_" + os.path.basename(path)[:-4] + ".wav")
    # -R: the same dither on every run.
    subprocess.run(["sox", "-R", path, out] + effects, check=True)
    return out


def answer_text(answer):
    return "%.2f BPM at %.0f ms" % answer[:2] if answer[0] is not None else "no answer"


def share(part, whole):
    return "%d/%d (%.0f%%)" % (part, whole, 100 * part / whole if whole else 0)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("songdir")
    parser.add_argument("cli")
    parser.add_argument("--variants", action="store_true")
    parser.add_argument("--json")
    parser.add_argument("--require-within-005", type=float)
    parser.add_argument("--require-invariant", type=float)
    parser.add_argument("--require-group", action="append", default=[])
    args = parser.parse_args()
    if args.require_invariant is not None:
        args.variants = True

    all_cases = cases(args.songdir)
    pool = concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 1)
    try:
        found = list(pool.map(lambda c: analyze(args.cli, c[2], c[3]), all_cases))
        results = [score(c, f) for c, f in zip(all_cases, found)]

        print("%-24s %-11s %9s %9s %8s %8s %8s %7s %s" %
              ("song", "range", "true", "found", "error", "beat", "beat err", "octave", "note"))
        for r in results:
            if r["bpm"] is None:
                print("%-24s %-11s %9.4f %9s %8s %8.1f %8s %7s %s" %
                      (r["song"], r["range"], r["true_bpm"], "-", "-", r["true_first_ms"], "-", "-", r["why"]))
                continue
            note = "off-beat" if r["off_beat"] else ("beat off" if r["beat_off"] else "")
            if r["other_bpm"] is not None:
                note = (note + " other level %.2f" % r["other_bpm"]).strip()
            if not r["scored"]:
                note = (note + " not scored: tempo changes").strip()
            print("%-24s %-11s %9.4f %9.2f %+8.2f %8.1f %+8.1f %7s %s" %
                  (r["song"], r["range"], r["true_bpm"], r["bpm"], r["error"], r["true_first_ms"],
                   r["beat_offset"], r["octave"] or "no", note))

        scored = [r for r in results if r["scored"]]
        answered = [r for r in scored if r["bpm"] is not None]
        within = sum(abs(r["error"]) <= WITHIN for r in answered)
        summary = {
            "cases": len(scored),
            "within_005": within / len(scored),
            "within_1": sum(abs(r["error"]) <= CLOSE for r in answered) / len(scored),
            "octave_errors": sum(bool(r["octave"]) for r in answered),
            "no_answer": len(scored) - len(answered),
            "beat_off": sum(r["beat_off"] for r in answered),
            "off_beat": sum(r["off_beat"] for r in answered),
        }
        print("\nwithin %.2f BPM: %s" % (WITHIN, share(within, len(scored))))
        print("within %.0f BPM:    %s" % (CLOSE, share(sum(abs(r["error"]) <= CLOSE for r in answered), len(scored))))
        kinds = ", ".join("%s %d" % (label, sum(r["octave"] == label for r in answered)) for label, _ in OCTAVES)
        print("octave errors:   %s (%s)" % (share(summary["octave_errors"], len(scored)), kinds))
        print("no answer:       %s" % share(summary["no_answer"], len(scored)))
        elsewhere = [r for r in answered if r["octave"]]
        summary["other_level_named"] = sum(r["other_bpm"] is not None for r in answered)
        summary["true_named_as_other"] = sum(r["other_is_true"] for r in elsewhere)
        print("other level named: %s; of the answers at another level, the true tempo named: %d/%d" %
              (share(summary["other_level_named"], len(answered)), summary["true_named_as_other"], len(elsewhere)))
        print("first beat more than %.0f ms off the true grid: %s, of them on an off-beat: %d" %
              (BEAT_OFF_MS, share(summary["beat_off"], len(answered)), summary["off_beat"]))

        if args.variants:
            print("\nvariants: does the answer stay (tempo within %.2f BPM, first beat within %.0f ms)?" %
                  (WITHIN, VARIANT_BEAT_MS))
            stayed_all, checks = 0, 0
            summary["variants"] = {}
            with tempfile.TemporaryDirectory() as directory:
                for name, effects, shift in VARIANTS:
                    def run(pair):
                        case, _ = pair
                        path = variant_file(case[2], effects, directory, name + "_" + case[1])
                        span = case[3] and (case[3][0] + shift, case[3][1] + shift)
                        try:
                            return analyze(args.cli, path, span)
                        finally:
                            os.remove(path)
                    pairs = [(c, f) for c, f, r in zip(all_cases, found, results) if r["scored"]]
                    answers = list(pool.map(run, pairs))
                    moved = []
                    for (case, original), answer in zip(pairs, answers):
                        # Both must answer: a song with no answer has none to keep.
                        same = (original[0] is not None and answer[0] is not None
                                and abs(answer[0] - original[0]) <= WITHIN
                                and abs(answer[1] - original[1] - shift) <= VARIANT_BEAT_MS)
                        if not same:
                            moved.append("%s%s: %s -> %s" % (case[0], " " + case[1] if case[3] else "",
                                                            answer_text(original), answer_text(answer)))
                    stayed = len(pairs) - len(moved)
                    stayed_all += stayed
                    checks += len(pairs)
                    summary["variants"][name] = stayed / len(pairs)
                    print("  %-11s stayed %s" % (name, share(stayed, len(pairs))))
                    for line in moved:
                        print("      moved: " + line)
            summary["invariant"] = stayed_all / checks
            print("invariant overall: %s" % share(stayed_all, checks))
    except Broken as broken:
        print("evaluate.py: " + str(broken), file=sys.stderr)
        return 2
    finally:
        pool.shutdown()

    if args.json:
        with open(args.json, "w") as f:
            json.dump({"summary": summary, "songs": results}, f, indent=1)
    failed = False
    if args.require_within_005 is not None and summary["within_005"] < args.require_within_005:
        print("FAIL: within %.2f BPM %.2f < %.2f" % (WITHIN, summary["within_005"], args.require_within_005))
        failed = True
    for group in args.require_group:
        pattern, wanted = group.rsplit("=", 1)
        members = [r for r in results if r["scored"] and re.search(pattern, r["song"])]
        hits = sum(r["bpm"] is not None and abs(r["error"]) <= WITHIN for r in members)
        reached = hits / len(members) if members else 0
        print("songs matching %s: within %.2f BPM %s" % (pattern, WITHIN, share(hits, len(members))))
        if reached < float(wanted):
            print("FAIL: %s within %.2f BPM %.2f < %s" % (pattern, WITHIN, reached, wanted))
            failed = True
    if args.require_invariant is not None and summary["invariant"] < args.require_invariant:
        print("FAIL: invariant %.2f < %.2f" % (summary["invariant"], args.require_invariant))
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
