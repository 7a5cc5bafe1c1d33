#!/usr/bin/env python3
"""Converts every pump chart of a folder of simfiles with stepwright-cli and
sums up what came through.

    scripts/sweep_simfiles.py [FOLDER] [--cli build/src/cli/stepwright-cli]
                              [--feet FEET_FOLDER] [--jobs N] [--limit FILES]

FOLDER defaults to ../shared/data/piu-train. Each .ssc/.sm file is listed
with `charts --json`, and each chart is converted on its own with
`convert --chart N` into a scratch folder. Printed: charts seen, converted,
refused (with their reasons), warnings by kind (numbers taken out), and how
many charts came through whole (no warning of a touching-hold join or of a
hold head without its tail). With --feet (default
../shared/data/piu-feet when it exists) every annotated chart's judged notes
(taps and hold heads) are counted in the converted chart and held against
the players' annotation, which lists exactly the notes the game judges.
Exit status 1 when an annotated chart's count differs.
"""

import argparse
import collections
import concurrent.futures
import csv
import json
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SHARED = os.path.join(os.path.dirname(ROOT), "shared", "data")
# Warnings that mean a note the game judges is not in the chart (a lone
# tail, a note in a warp or one the song never reaches is not judged).
LOSING = ("one long note", "heads without a tail")


def judged_notes(ptn_path):
    """Taps and long-note heads of a chart of ours (rows of 13 codes)."""
    count = 0
    previous = None
    with open(ptn_path, "rb") as f:
        for raw in f:
            line = raw.rstrip(b"\r\n")
            if len(line) != 13 or line[:1] in (b"#", b"|"):
                continue
            for panel in range(10):
                code = line[panel:panel + 1]
                if code == b"1":
                    count += 1
                elif code == b"4" and (previous is None or previous[panel:panel + 1] != b"4"):
                    count += 1
            previous = line
    return count


def kind_of(warning):
    """A warning without its numbers, names and lists: what kind of thing it says."""
    warning = re.sub(r"^.*?\.ptn: ", "", warning)
    warning = re.sub(r"(left out): .*$", r"\1: ...", warning)
    warning = re.sub(r"\(at rows [^)]*\)", "(at rows ...)", warning)
    return re.sub(r"\d[\d.,]*", "N", re.sub(r"'[^']*'", "'K'", warning)).strip()


def sweep_file(cli, path, scratch):
    """Every chart of one file, each converted on its own with --chart N."""
    listing = subprocess.run([cli, "charts", "--json", path], capture_output=True, text=True)
    if listing.returncode != 0:
        return {"path": path, "listing_error": listing.stderr.strip(), "charts": []}
    results = []
    for chart in json.loads(listing.stdout)["charts"]:
        result = {"number": chart["number"], "stepsType": chart["stepsType"],
                  "importable": chart.get("importable", True), "warnings": [], "refused": None}
        results.append(result)
        if not result["importable"]:
            result["refused"] = chart.get("reason", "not importable")
            continue
        ptn = os.path.join(scratch, "%d-%d.ptn" % (abs(hash(path)), chart["number"]))
        run = subprocess.run([cli, "convert", path, ptn, "--chart", str(chart["number"])],
                             capture_output=True, text=True)
        if run.returncode != 0:
            result["refused"] = run.stderr.strip().splitlines()[-1] if run.stderr.strip() else "?"
            continue
        prefix = path + ": "
        result["warnings"] = [line[len(prefix):] if line.startswith(prefix) else line
                              for line in run.stderr.splitlines()]
        result["judged"] = judged_notes(ptn)
        os.remove(ptn)
    return {"path": path, "charts": results}


def annotations(feet, train):
    """(ssc path, our chart number) -> judged notes, from the players' annotations."""
    index = os.path.join(feet, "index.tsv")
    if not os.path.exists(index):
        return {}
    rows = list(csv.DictReader(open(index, encoding="utf-8"), delimiter="\t"))
    counted = {}
    for row in rows:
        path = os.path.join(train, row["ssc_path"])
        number = row["chart_number_among_pump_charts"]
        if not number:
            number = halfdouble_number(path, int(row["notedata_index"]))
        counted[(path, int(number))] = int(row["taps"]) + int(row["holds"])
    return counted


def halfdouble_number(path, notedata_index):
    """Half-double charts are numbered after the file's single and double ones."""
    text = open(path, encoding="utf-8", errors="replace").read()
    types = [t.strip() for t in re.findall(r"#STEPSTYPE:([^;]*);", text)]
    before = sum(t in ("pump-single", "pump-double") for t in types)
    among = sum(t == "pump-halfdouble" for t in types[:notedata_index])
    return before + among + 1


def report(swept, feet):
    charts = [c for f in swept for c in f["charts"]]
    listing_errors = [f for f in swept if "listing_error" in f]
    converted = [c for c in charts if c["refused"] is None]
    refused = collections.Counter(c["refused"] for c in charts if c["refused"] is not None)
    by_type = collections.Counter((c["stepsType"], c["refused"] is None) for c in charts)
    kinds = collections.Counter()
    charts_with = collections.Counter()
    for c in converted:
        seen = set()
        for warning in c["warnings"]:
            kinds[kind_of(warning)] += 1
            seen.add(kind_of(warning))
        charts_with.update(seen)
    losing = [c for c in converted if any(any(l in w for l in LOSING) for w in c["warnings"])]
    print("files: %d (%d not listed)" % (len(swept), len(listing_errors)))
    for f in listing_errors:
        print("  not listed: %s: %s" % (f["path"], f["listing_error"]))
    print("charts: %d, converted: %d, refused: %d" % (len(charts), len(converted),
                                                     len(charts) - len(converted)))
    for (steps, ok), n in sorted(by_type.items()):
        print("  %-16s %s %d" % (steps, "converted" if ok else "refused  ", n))
    print("kept whole (no warning that loses a judged note): %d" % (len(converted) - len(losing)))
    print("refused, by reason:")
    for reason, n in refused.most_common():
        print("  %5d  %s" % (n, reason))
    print("warnings by kind (charts with it, times said):")
    for kind, n in charts_with.most_common():
        print("  %5d %6d  %s" % (n, kinds[kind], kind))
    status = 0
    if feet:
        checked = mismatched = 0
        for f in swept:
            for c in f["charts"]:
                expected = feet.get((f["path"], c["number"]))
                if expected is None or "judged" not in c:
                    continue
                checked += 1
                if c["judged"] != expected:
                    mismatched += 1
                    print("  notes differ: %s chart %d (%s): %d here, %d judged by the game"
                          % (f["path"], c["number"], c["stepsType"], c["judged"], expected))
        print("annotated charts checked: %d, judged notes equal: %d" % (checked, checked - mismatched))
        status = 1 if mismatched else 0
    return status


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder", nargs="?", default=os.path.join(SHARED, "piu-train"))
    parser.add_argument("--cli", default=os.path.join(ROOT, "build", "src", "cli", "stepwright-cli"))
    parser.add_argument("--feet", default=os.path.join(SHARED, "piu-feet"))
    parser.add_argument("--limit", type=int, default=0, help="only the first N files")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = parser.parse_args()
    files = []
    for top, _, names in os.walk(args.folder):
        files += [os.path.join(top, n) for n in names if n.lower().endswith((".ssc", ".sm"))]
    files.sort()
    if args.limit:
        files = files[:args.limit]
    with tempfile.TemporaryDirectory() as scratch:
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            swept = list(pool.map(lambda p: sweep_file(args.cli, p, scratch), files))
    feet = annotations(args.feet, args.folder) if os.path.isdir(args.feet) else {}
    return report(swept, feet)


if __name__ == "__main__":
    sys.exit(main())
